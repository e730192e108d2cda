/*
 * Shows how the selected reputation is earned, as a table of sections with a progress bar. refresh
 * drives it: _refreshData turns the reward configuration and the hero's achievements into section
 * and row infos and adds up the points, the table then asks for cells built from those infos, and
 * the progress panel is drawn from the same sums. showUI makes the table, so it has to run before
 * refresh can load rows into it. A click on a target's link closes the screen and leads to the
 * target's place.
 */
#include "Game/View/Hall/HPrestigeObtainedView.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationChapterReward.h"
#include "Game/Config/Reputation/ReputationRewardInfo.h"
#include "Game/Config/Reputation/ReputationTargetReward.h"
#include "Game/Config/Reputation/ReputationTargetsInfo.h"
#include "Game/Model/Character/AbstractTaskTarget.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Model/Hall/HPrestigeTabInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"

namespace {

constexpr int kFurthestTrigger = 59;
constexpr int kTutorial = 86;
const eng::Color3B kLockedColour(129, 129, 129);
const eng::Color3B kTextColour(255, 255, 190);
const eng::Color3B kDoneColour(255, 246, 0);
const eng::Color3B kAmountColour(218, 5, 226);
const eng::Color3B kRatioColour(227, 193, 142);

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, because it would be found at every position.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A null text counts as empty, so an entry without a description still gives a usable title.
std::string textOf(eng::String* text) { return text ? text->str() : std::string(); }

// The target of a link line: the line retains it, so it must not be the cell that holds the line.
class LinkTarget : public eng::Ref {
public:
    static LinkTarget* create(HPObtainCellInfo* info) {
        auto* target = eng::autoreleased(new LinkTarget());
        // The target holds its own reference to the info, paired with the release in the
        // destructor, so a click does not depend on the row for it.
        eng::safeAssign(target->info_, info);
        return target;
    }
    ~LinkTarget() override { eng::safeRelease(info_); }
    void onClick(void* data) {
        (void)data;
        HPObtainCell::onClick(info_);
    }

private:
    LinkTarget() = default;
    HPObtainCellInfo* info_ = nullptr;
};

}  // namespace

// ---- Header ----

HPObtainHeader* HPObtainHeader::create() {
    auto* cell = eng::autoreleased(new HPObtainHeader());
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(eng::Size(HPrestigeObtainedView::kWidth, HPrestigeObtainedView::kHeaderHeight));
    return cell;
}

HPObtainHeader::~HPObtainHeader() { eng::safeRelease(info_); }

void HPObtainHeader::setInfo(HPObtainSectionInfo* info) { eng::safeAssign(info_, info); }

void HPObtainHeader::layout() {
    // Starting from an empty cell lets layout run again without stacking a second title on the
    // first.
    removeAllChildrenWithCleanup(true);
    if (!info_) return;
    eng::Node* title = HPrestigeNode::sectionTitleNode(info_->title, info_->locked);
    const eng::Size size = getContentSize();
    // Half of the space left over on each axis: a title of 654 by 36 fills the header and sits at
    // 0, 0.
    title->setPosition((size.width - title->getContentSize().width) / 2,
                       (size.height - title->getContentSize().height) / 2);
    addChild(title, 1, 1);
}

// ---- Row ----

HPObtainCell* HPObtainCell::create() {
    auto* cell = eng::autoreleased(new HPObtainCell());
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(eng::Size(HPrestigeObtainedView::kWidth, HPrestigeObtainedView::kRowHeight));
    return cell;
}

HPObtainCell::~HPObtainCell() { eng::safeRelease(info_); }

void HPObtainCell::setInfo(HPObtainBaseInfo* info) { eng::safeAssign(info_, info); }

// Gives null when the slot is empty or its child is not a link label, so callers have to test the
// result.
CCLinkLabel* HPObtainCell::linkAt(int tag) const { return dynamic_cast<CCLinkLabel*>(getChildByTag(tag)); }

// Brings both kinds of row down to one list of items: a target row hands over its one or two
// targets, a chapter row itself. Without an info the list stays empty and the row blank.
void HPObtainCell::layout() {
    removeAllChildrenWithCleanup(true);
    std::vector<HPObtainCellInfo*> items;
    if (auto* row = dynamic_cast<HPObtainTargetCellInfo*>(info_)) {
        for (eng::Ref* object : *row->items) items.push_back(static_cast<HPObtainCellInfo*>(object));
    } else if (auto* chapter = dynamic_cast<HPObtainCellInfo*>(info_)) {
        items.push_back(chapter);
    }
    const float y = getContentSize().height / 2;
    // The right column starts 12 past the middle of the row: 654 / 2 + 12 = 339.
    const float xs[] = {24.0f, getContentSize().width / 2 + 12.0f};
    // The limit of 2 matches the two positions in xs; a further item would read past its end.
    for (std::size_t i = 0; i < items.size() && i < 2; ++i) {
        HPObtainCellInfo* item = items[i];
        CCLinkLabel* line = item->isTarget ? CCLinkLabel::CreateLinkLabelWithNoLine(item->title, 18)
                                           : CCLinkLabel::createLabel(item->title, 18);
        if (!line) continue;
        // Done wins over locked, so a target already achieved in a locked group still gets the
        // done colour.
        line->setTextColor(item->done ? kDoneColour : (item->locked ? kLockedColour : kTextColour));
        line->setPosition(xs[i], y - line->getContentSize().height / 2);
        if (item->isTarget) {
            // If the cell itself were the target, cell and line would hold each other and neither
            // would be released.
            LinkTarget* target = LinkTarget::create(item);
            line->setBlock(target, static_cast<CCLinkLabel::Handler>(&LinkTarget::onClick), nullptr);
        }
        const int tag = i == 0 ? kLeftTag : kRightTag;
        addChild(line, 1, tag);
        if (item->done) {
            if (eng::Sprite* mark = eng::Sprite::create("Prestige_icon_obtain.png")) {
                mark->setPosition(xs[i] + line->getContentSize().width + 6 + mark->getContentSize().width / 2, y);
                // The offset keeps the marks apart from the links they belong to: tags 11 and 12
                // beside 1 and 2.
                addChild(mark, 2, kDoneMarkTag + tag);
            }
        }
    }
}

// Works from the info alone and needs no cell. Chapters and locked targets end here without
// closing the screen.
void HPObtainCell::onClick(const HPObtainCellInfo* info) {
    if (!info || !info->isTarget || info->locked) return;
    // Just the low byte of the property counts and it must be at least 16: 271 has a low byte of
    // 15 and stops, 272 has 16 and passes.
    if ((Hero::getInstance()->getPropNum(kTutorial) & 0xff) <= 15) return;
    // Copied first: closing the screen releases the rows.
    const int trigger = info->triggerId;
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    // The screen is already being closed at this point, so a trigger the hero cannot go to falls
    // back to toWoldMap rather than leading nowhere.
    if (AbstractTaskTarget::heroCanToTriggerID(trigger))
        AbstractTaskTarget::toTriggerID(trigger);
    else
        AbstractTaskTarget::toWoldMap();
}

// ---- Tab ----

HPrestigeObtainedView* HPrestigeObtainedView::create() {
    // The view joins the autorelease pool only after init has succeeded, which is why a failed one
    // is deleted directly.
    auto* view = new HPrestigeObtainedView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

// table_ is missing here because the view takes no reference of its own: as a child it is held by
// the node's child list.
HPrestigeObtainedView::~HPrestigeObtainedView() {
    eng::safeRelease(sections_);
    eng::safeRelease(cells_);
}

void HPrestigeObtainedView::setSectionNodeList(eng::Array* sections) { eng::safeAssign(sections_, sections); }

void HPrestigeObtainedView::setCellList(eng::Array* cells) { eng::safeAssign(cells_, cells); }

void HPrestigeObtainedView::showUI() {
    // A second call keeps the table that is already there instead of adding another under the same
    // tag.
    if (table_) return;
    table_ = HTableView::create(this, eng::Size(kWidth, 428));
    if (!table_) return;
    table_->tableDelegate = this;
    // Fits CellForSubSection, which makes a new cell on every call and never looks for one to
    // reuse.
    table_->recycleCells = false;
    table_->setOpenWay(kHTableViewOpenAll);
    table_->setPosition(290, 32);
    addChild(table_, 1, kTableTag);
}

// The order matters: reloading reads the row counts and infos from sections_, and the progress
// panel reads the sums, so the data has to be rebuilt before both.
void HPrestigeObtainedView::refresh() {
    _refreshData();
    if (table_) table_->reloadData();
    _updateProgress();
}

// Pairs target k with target k + half, so a group reads down the left column and then down the
// right. Five targets have a half of 3 and give the rows (0, 3), (1, 4) and (2). perTarget is
// added to total for each target placed and to earned for those done; the caller's sums carry on
// from row to row.
HPObtainBaseInfo* HPrestigeObtainedView::_parketObtainCellInfo(eng::Array* targets, std::size_t k, std::size_t half,
                                                              int perTarget, bool locked, int& earned, int& total) {
    HPObtainTargetCellInfo* row = HPObtainTargetCellInfo::create();
    for (std::size_t index : {k, k + half}) {
        // An odd count leaves the last row without a right target: with five targets, k = 2 leads
        // to index 5 and is skipped. A half of 0 would name the same target twice.
        if (index >= targets->count() || (index == k + half && half == 0)) continue;
        auto* target = static_cast<ReputationTargetReward*>(targets->objectAtIndex(index));
        // In a target, m_iValue3 selects the achievement, m_iValue2 is the count needed and
        // m_iValue1 the trigger a click goes to. The achieved count is not capped, so a title can
        // end in (12/10).
        const int achieved = CDataCenter::GetInstance()->GetAchieveInfo(target->m_iValue3, 1);
        HPObtainCellInfo* item = HPObtainCellInfo::create();
        item->isTarget = true;
        item->title = eng::String::createWithFormat("%s(%d/%d)", textOf(target->getDes()).c_str(), achieved,
                                                    target->m_iValue2)
                          ->str();
        item->done = achieved >= target->m_iValue2;
        item->locked = locked;
        item->triggerId = target->m_iValue1;
        row->items->addObject(item);
        total += perTarget;
        if (item->done) earned += perTarget;
    }
    return row;
}

// Replaces the lists and clears the sums before looking anything up. When the record is missing,
// the table is therefore empty and _updateProgress draws no panel, instead of both showing the
// reputation selected before.
void HPrestigeObtainedView::_refreshData() {
    eng::Array* sections = eng::Array::create();
    // The member and the local name share one array, so sections added further down appear in
    // sections_ too.
    setSectionNodeList(sections);
    setCellList(eng::Array::create());
    earned_ = total_ = 0;
    hasRecord_ = false;
    HPCellInfo* info = getInfo();
    ConfigDataCenter* data = ConfigDataCenter::current();
    ReputationRewardInfo* reward = info && data ? data->getReputationRewardInfoByType(info->key()) : nullptr;
    if (!reward) {
        if (info) eng::log("HPrestigeObtainedView: no reward record for key %d", info->key());
        return;
    }
    hasRecord_ = true;
    const int perChapter = reward->m_iMapsReward;
    HPObtainSectionInfo* chapters = HPObtainSectionInfo::create();
    // The text holds %1 where the points go: with 20 points per chapter, "%1" becomes "20".
    chapters->title = replaceAll(stringResText(30183), "%1", std::to_string(perChapter));
    const int furthest = Hero::getInstance()->getPropNum(kFurthestTrigger);
    if (eng::Array* list = reward->getChapters()) {
        for (eng::Ref* object : *list) {
            auto* chapter = static_cast<ReputationChapterReward*>(object);
            HPObtainCellInfo* item = HPObtainCellInfo::create();
            item->title = textOf(chapter->getDes());
            // Chapters are done in the order of their ids: with furthest at 12, ids up to and
            // including 12 count as done.
            item->done = furthest >= chapter->m_iChapterID;
            chapters->items->addObject(item);
            total_ += perChapter;
            if (item->done) earned_ += perChapter;
        }
    }
    // The chapter section comes first and is added even without chapters; its header then has no
    // rows below it.
    sections->addObject(chapters);
    if (eng::Array* groups = reward->getTargets()) {
        for (eng::Ref* object : *groups) {
            auto* group = static_cast<ReputationTargetsInfo*>(object);
            HPObtainSectionInfo* section = HPObtainSectionInfo::create();
            const std::string per = replaceAll(stringResText(30179), "%1", std::to_string(group->m_iValue2));
            section->title = stringResText(30180) + "(" + per + ")";
            // In a group, m_iValue1 is the level that opens it and m_iValue2 the points per
            // target. Reaching the level exactly is enough. Locked targets still count towards the
            // total and, when done, towards the earned points.
            section->locked = info->level < group->m_iValue1;
            eng::Array* targets = group->getTargets();
            const std::size_t n = targets ? targets->count() : 0;
            // Rounded up so that an odd target gets a row of its own: 5 gives 3 rows, 4 gives 2.
            // With no targets it is 0 and the loop never touches the null list.
            const std::size_t half = (n + 1) / 2;
            for (std::size_t k = 0; k < half; ++k)
                section->items->addObject(
                    _parketObtainCellInfo(targets, k, half, group->m_iValue2, section->locked, earned_, total_));
            sections->addObject(section);
        }
    }
}

void HPrestigeObtainedView::_updateProgress() {
    // The old panel goes before the record is checked, so a reputation without one does not keep
    // the previous progress on screen.
    if (getChildByTag(kProgressTag)) removeChildByTag(kProgressTag, true);
    if (!hasRecord_) return;
    eng::Node* panel = eng::Node::create();
    panel->setPosition(312, 482);
    addChild(panel, 2, kProgressTag);
    // Used when the background picture is missing, because the bar and both labels are placed from
    // this width.
    float width = 400.0f;
    if (eng::Sprite* back = eng::Sprite::create("Prestige_prize_progress_bg.png")) {
        back->setAnchorPoint(eng::Point(0, 0.5f));
        back->setPosition(0, 0);
        panel->addChild(back, 0);
        width = back->getContentSize().width;
    }
    // A total of 0 leaves nothing to earn: the bar is full and the ratio 100 %.
    const float ratio = total_ > 0 ? std::min(1.0f, static_cast<float>(earned_) / static_cast<float>(total_)) : 1.0f;
    if (eng::Sprite* bar = eng::Sprite::create("Prestige_prize_progress.png")) {
        bar->setAnchorPoint(eng::Point(0, 0.5f));
        bar->setPosition((width - bar->getContentSize().width) / 2, 0);
        // The anchor at the left end makes the bar shrink towards the left. With 30 of 120 earned
        // the ratio is 0.25, the bar a quarter of its length and the label 25.0%.
        bar->setScaleX(ratio);
        panel->addChild(bar, 1, kBarTag);
    }
    HCommonFun::addLabelInNodeW(panel, 2, kAmountTag, eng::Point(width / 2, 0),
                                eng::String::createWithFormat("%d/%d", earned_, total_)->str().c_str(), "Arial-Bold",
                                18, 0, kAmountColour);
    HCommonFun::addLabelInNodeW(panel, 2, kRatioTag, eng::Point(width + 12, 0),
                                eng::String::createWithFormat("%0.1f%%", ratio * 100.0f)->str().c_str(), "Arial-Bold",
                                20, 0, kRatioColour, eng::TextHAlignment::Left);
}

int HPrestigeObtainedView::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return sections_ ? static_cast<int>(sections_->count()) : 0;
}

int HPrestigeObtainedView::NubSubSectionForTableView(const HTableView* table, int section) {
    (void)table;
    // An invalid section has 0 rows, which CellForSubSection also relies on for its own range
    // check.
    if (!sections_ || section < 0 || static_cast<std::size_t>(section) >= sections_->count()) return 0;
    return static_cast<int>(static_cast<HPObtainSectionInfo*>(sections_->objectAtIndex(section))->items->count());
}

eng::Size HPrestigeObtainedView::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kWidth, kHeaderHeight);
}

eng::Size HPrestigeObtainedView::SizeForSubSection(const HTableView* table, int section) {
    (void)table;
    (void)section;
    return eng::Size(kWidth, kRowHeight);
}

HTableCell* HPrestigeObtainedView::CellForSection(const HTableView* table, int section) {
    (void)table;
    if (!sections_ || section < 0 || static_cast<std::size_t>(section) >= sections_->count()) return nullptr;
    HPObtainHeader* header = HPObtainHeader::create();
    header->setInfo(static_cast<HPObtainSectionInfo*>(sections_->objectAtIndex(section)));
    header->layout();
    return header;
}

HTableCell* HPrestigeObtainedView::CellForSubSection(const HTableView* table, int section, int row) {
    (void)table;
    // Rows count from 1 and items from 0, so row 1 reads item 0 and row 0 gets no cell. Passing
    // this test also proves that sections_ exists and the section is valid.
    if (row < 1 || row > NubSubSectionForTableView(table, section)) return nullptr;
    auto* info = static_cast<HPObtainSectionInfo*>(sections_->objectAtIndex(section));
    HPObtainCell* cell = HPObtainCell::create();
    cell->setInfo(static_cast<HPObtainBaseInfo*>(info->items->objectAtIndex(static_cast<std::size_t>(row - 1))));
    cell->layout();
    // The list keeps the cells made since the last refresh, which swaps in a new list.
    if (cells_) cells_->addObject(cell);
    return cell;
}
