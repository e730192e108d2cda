/*
 * Draws the reputation tab: a title, a progress panel, a description and a list of level prizes
 * with claim buttons. The view's showUI rebuilds everything from info_, and createPrizePanel works
 * out for each cell whether its prize is taken, next in line or claimable before the cell draws
 * itself. A claim goes from the cell to the socket proxy and only marks the cell as pending. New
 * server data enters through onServerData, which refreshes the view and announces whether a
 * further prize can be taken.
 */
#include "Game/View/Hall/HPrestigeInfoView.h"

#include <algorithm>
#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Config/Reputation/ReputationPrizeInfo.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/View/Hall/HPrestigeLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kLevelColour(255, 246, 0);
const eng::Color3B kDescColour(255, 255, 190);
// Indexed by quality 0 to 5; qualityColour checks that range, so a longer table needs its limit
// changed as well.
const eng::Color3B kQualityColours[] = {{255, 255, 255}, {41, 228, 27}, {41, 161, 255},
                                        {218, 5, 226},   {255, 153, 0}, {231, 0, 0}};

// Missing configuration, an unknown id or an absent text all give an empty string, so labels can
// be built without checks.
std::string res(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop for ever. The searched text must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

eng::Color3B qualityColour(int quality) { return quality >= 0 && quality <= 5 ? kQualityColours[quality] : kWhite; }

// Right for nodes anchored at their left edge and not scaled, such as the left-aligned labels laid
// out here; a null node counts as 0.
float rightOf(eng::Node* node) { return node ? node->getPositionX() + node->getContentSize().width : 0; }

}  // namespace

// ---- Level prize ----

HPrestigeInfoCell* HPrestigeInfoCell::create() {
    auto* cell = new HPrestigeInfoCell();
    // An object that failed to initialise has not been handed to the autorelease pool yet, so it
    // is deleted directly.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    return eng::autoreleased(cell);
}

HPrestigeInfoCell::~HPrestigeInfoCell() { eng::safeRelease(prize_); }

// The cell holds its own reference to the prize, which the destructor gives back.
void HPrestigeInfoCell::setPrizeInfo(ReputationPrizeInfo* prize) { eng::safeAssign(prize_, prize); }

void HPrestigeInfoCell::showUI() {
    removeAllChildrenWithCleanup(true);
    // The old button went with the children. Without this reset refresh would take it for a live
    // one and use a dangling pointer.
    claim_ = nullptr;
    eng::Sprite* back = eng::Sprite::create("Prestige_info_cell.png");
    // The fallback size keeps the rows laid out when the background picture cannot be loaded.
    const eng::Size size = back ? back->getContentSize() : eng::Size(320, 44);
    setContentSize(size);
    if (back) {
        back->setPosition(size.width / 2, size.height / 2);
        addChild(back, 0);
    }
    const float y = size.height / 2;
    HCommonFun::addLabelInNode(this, 1, 1, eng::Point(12, y), eng::String::createWithFormat("Lv.%d", prizeLevel),
                               "Arial", 18, 0, kLevelColour, eng::TextHAlignment::Left);
    if (prize_) {
        const float x = 80;
        const char* icon = nullptr;
        // Types 1, 2 and 5 are plain amounts with an icon. Types 3 and 4 have no icon and are
        // named from the card or goods configuration further down; other types show the level
        // alone.
        switch (prize_->m_iType) {
            case 1: icon = "MoneyIcon_yinbi.png"; break;
            case 2: icon = "MoneyIcon_jingbi.png"; break;
            case 5: icon = "port_icon_exp_prize.png"; break;
            default: break;
        }
        ConfigDataCenter* data = ConfigDataCenter::current();
        if (icon) {
            eng::Sprite* picture = eng::Sprite::create(icon);
            float textX = x;
            if (picture) {
                picture->setPosition(x + picture->getContentSize().width / 2, y);
                addChild(picture, 1);
                // With an icon 30 wide, its centre lies at 95 and the number starts at 114.
                // Without the picture the number moves up to 80.
                textX += picture->getContentSize().width + 4;
            }
            HCommonFun::addLabelInNode(this, 1, kPrizeTag, eng::Point(textX, y),
                                       eng::String::createWithFormat("%d", prize_->m_iNum), "Arial", 18, 0, kWhite,
                                       eng::TextHAlignment::Left);
        } else if (prize_->m_iType == 3 || prize_->m_iType == 4) {
            std::string name;
            eng::Color3B colour = kWhite;
            bool known = false;
            if (prize_->m_iType == 3) {
                if (CardInfo* card = data ? data->getCardInfoOf(prize_->m_iID) : nullptr) {
                    name = card->getName() ? card->getName()->str() : std::string();
                    colour = qualityColour(card->m_iQuality);
                    known = true;
                }
            } else if (GoodsInfo* goods = data ? data->GetGoodsInfoByID(prize_->m_iID) : nullptr) {
                name = goods->getName() ? goods->getName()->str() : std::string();
                colour = qualityColour(goods->GetRank());
                known = true;
            }
            // An id the configuration does not know shows neither name nor amount.
            if (known) {
                eng::LabelTTF* label = HCommonFun::addLabelInNode(this, 1, kPrizeTag, eng::Point(x, y),
                                                                  ("[" + name + "]").c_str(), "Arial", 16, 0, colour,
                                                                  eng::TextHAlignment::Left);
                // A single piece goes without a count; from two on, "x2" follows right behind the
                // name, wherever that ends.
                if (prize_->m_iNum >= 2)
                    HCommonFun::addLabelInNode(this, 1, kPrizeTag + 1, eng::Point(rightOf(label) + 4, y),
                                               eng::String::createWithFormat("x%d", prize_->m_iNum), "Arial", 16, 0,
                                               kWhite, eng::TextHAlignment::Left);
            }
        }
    }
    refresh();
}

// Brings the right-hand side of the cell in line with its state: a mark when taken, a button when
// next, nothing otherwise. It can be called repeatedly, but needs the content size that showUI
// sets.
void HPrestigeInfoCell::refresh() {
    const eng::Size size = getContentSize();
    removeChildByTag(kTakenTag, true);
    if (taken_) {
        // Removing by this tag takes out the menu and the button inside it, so claim_ has to be
        // cleared along with it.
        removeChildByTag(kClaimTag, true);
        claim_ = nullptr;
        if (eng::Sprite* mark = eng::Sprite::create("Prestige_icon_obtain.png")) {
            mark->setPosition(size.width - mark->getContentSize().width / 2 - 6, size.height / 2);
            addChild(mark, 2, kTakenTag);
        }
        return;
    }
    if (!isNext_) {
        removeChildByTag(kClaimTag, true);
        claim_ = nullptr;
        return;
    }
    // An existing button is kept and only its enabled state is renewed below.
    if (!claim_) {
        claim_ = HCommonFun::getScaleMenuItemSprite("LimitTimeActivity_lingqu.png", nullptr, nullptr, this,
                                                    static_cast<eng::SEL_MenuHandler>(&HPrestigeInfoCell::onObtainPrize),
                                                    true);
        if (!claim_) return;
        claim_->setTag(kClaimTag);
        claim_->setPosition(size.width - claim_->getContentSize().width / 2 - 6, size.height / 2);
        eng::Menu* menu = eng::Menu::createWithItem(claim_);
        // With the menu at the origin, the button's position counts in the cell's own coordinates.
        menu->setPosition(0, 0);
        addChild(menu, 3, kClaimTag);
    }
    // The next prize shows its button even before the needed level is reached, but disabled; a
    // request under way disables it too.
    claim_->setEnabled(canTake_ && !pending_);
}

void HPrestigeInfoCell::onObtainPrize(eng::Ref* sender) {
    (void)sender;
    // Checks the state again in the handler, so a repeated tap sends no second request while one
    // is pending.
    if (pending_ || taken_ || !canTake_) return;
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* socket = dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME));
    if (socket) socket->sendCreditLevelPrize(key, prizeLevel);
    // Taken only once the server's reputation data says so.
    pending_ = true;
    refresh();
}

// ---- Information tab ----

HPrestigeInfoView* HPrestigeInfoView::create() {
    auto* view = new HPrestigeInfoView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

// Gives the localised word for a level band; both ends of each band belong to it, so 22 is still
// "Well" and 23 is "Rare". Levels below 16, negative ones included, fall to "Normal".
std::string HPrestigeInfoView::qualitFromLevel(int level) {
    const char* key = "Normal";
    if (level >= 16 && level <= 22) key = "Well";
    else if (level >= 23 && level <= 29) key = "Rare";
    else if (level >= 30 && level <= 34) key = "Epic";
    else if (level >= 35 && level <= 39) key = "Legend";
    else if (level >= 40) key = "Guards";
    return HLocalizedStringGetter::getStringByKey(key);
}

void HPrestigeInfoView::showUI() {
    // Clearing first makes repeated calls harmless, and without info_ the view ends up empty
    // rather than showing old data.
    removeAllChildrenWithCleanup(true);
    if (!info_) return;
    if (eng::Sprite* back = eng::Sprite::create("port_shezhidi.png")) {
        back->setPosition(656, 520);
        addChild(back, 0);
    }
    HCommonFun::addLabelInNode(this, 3, kTitleTag, eng::Point(656, 523), (info_->name + res(30170)).c_str(),
                               "Arial-Bold", 26, 0, kWhite);
    createProgressPanel();
    createDesc();
    // Has to come after the title, the panel and the description exist, since it measures the
    // first two and moves the latter ones.
    clearTabTitle();
    createPrizePanel();
}

namespace {

// The two titles have different parents, so their boxes can be compared only in a common space.
// Taking minimum and absolute difference keeps the box valid when a negative scale swaps the
// corners.
eng::Rect boxInWindow(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    const eng::Point low = node->convertToWorldSpace(eng::Point(0, 0));
    const eng::Point high = node->convertToWorldSpace(eng::Point(size.width, size.height));
    return eng::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                     std::fabs(high.y - low.y));
}

}  // namespace

void HPrestigeInfoView::clearTabTitle() {
    // The progress panel's own title must not lie on the tab's title: the panel, the description and the
    // quality line move down together by what they would cover.
    eng::Node* tabTitle = getChildByTag(kTitleTag);
    eng::Node* panel = getChildByTag(kProgressTag);
    eng::Node* panelTitle = panel ? panel->getChildByTag(kPanelTitleTag) : nullptr;
    if (!tabTitle || !panelTitle) return;
    const eng::Rect above = boxInWindow(tabTitle);
    const eng::Rect below = boxInWindow(panelTitle);
    if (!above.intersectsRect(below)) return;
    // If the tab title's lower edge is at 510 and the panel title reaches up to 516, everything
    // moves down by 8, leaving a gap of 2. The distance is measured in window units, so it fits a
    // view that is not scaled.
    const float shift = below.getMaxY() - above.getMinY() + 2.0f;
    // The quality line exists only for some levels, so a tag without a node is passed over.
    for (int tag : {kProgressTag, kDescTag, kQualityLineTag})
        if (eng::Node* node = getChildByTag(tag)) node->setPositionY(node->getPositionY() - shift);
}

void HPrestigeInfoView::createProgressPanel() {
    eng::Sprite* panel = eng::Sprite::create("Prestige_icon_1.png");
    if (!panel) return;
    panel->setPosition(628, 478);
    addChild(panel, 1, kProgressTag);
    ConfigDataCenter* data = ConfigDataCenter::current();
    ReputationInfo* current = data ? data->getReputationInfoByLevel(info_->level) : nullptr;
    // No record for the following level means the top has been reached; the text from the
    // resources then replaces the numbers and no bar is drawn.
    ReputationInfo* next = data ? data->getReputationInfoByLevel(info_->level + 1) : nullptr;
    std::string progress;
    if (next) {
        const int base = current ? current->m_iNeedCredit : 0;
        // Progress counts from the current level's own threshold: with thresholds 1000 and 3000
        // and 1500 points, the label reads 500/2000 and the bar is a quarter full.
        const int into = info_->points - base;
        const int span = next->m_iNeedCredit - base;
        // The clamp keeps the bar inside its frame when the points lie outside the level's span. A
        // span of zero or less gives a full bar and avoids the division.
        const float ratio = span > 0 ? std::max(0.0f, std::min(1.0f, static_cast<float>(into) / static_cast<float>(span))) : 1.0f;
        if (eng::Sprite* bar = eng::Sprite::create("Prestige_info_progress.png")) {
            // Anchored at the left edge, so that scaling shortens the bar from the right.
            bar->setAnchorPoint(eng::Point(0, 0.5f));
            bar->setPosition(88, 62);
            bar->setScaleX(ratio);
            panel->addChild(bar, 1, kBarTag);
        }
        progress = eng::String::createWithFormat("%d/%d", into, span)->str();
    } else {
        progress = res(30173);
    }
    HCommonFun::addLabelInNode(panel, 2, kProgressLabelTag, eng::Point(88 + 120, 62), progress.c_str(), "Arial", 16, 0,
                               kWhite);
    if (eng::Node* icon = HPrestigeLayer::iconForPhyleOrOcc(info_->iconIndex(), eng::Size())) {
        icon->setAnchorPoint(eng::Point(0.5f, 0.5f));
        icon->setPosition(27, 33);
        panel->addChild(icon, 1);
    }
    HCommonFun::addLabelInNode(panel, 2, kLevelTag, eng::Point(68, 21), eng::String::createWithFormat("%d", info_->level),
                               "Arial-Bold", 20, 0, kLevelColour);
    const std::string title = info_->name + res(info_->race ? 30161 : 30162);
    HCommonFun::addLabelInNode(panel, 2, kPanelTitleTag, eng::Point(88, 92), title.c_str(), "Arial", 18, 0,
                               kDescColour, eng::TextHAlignment::Left);
    const bool levelled = info_->level >= 1 && current;
    // The configuration holds hundredths of a percent: 250 is shown as +2.5%. Below level 1, or
    // without a record, the bonus is 0.
    const float dodge = levelled ? static_cast<float>(current->m_iAliedForcesDodge) / 100.0f : 0.0f;
    HCommonFun::addLabelInNode(panel, 2, kDodgeTag, eng::Point(88, 30),
                               eng::String::createWithFormat("%s +%0.1f%%", res(30174).c_str(), dodge), "Arial", 16, 0,
                               eng::Color3B(231, 0, 0), eng::TextHAlignment::Left);
    // This second bonus is drawn for races only; the other kind of reputation shows just the
    // first.
    if (info_->race) {
        const float breakOut = levelled ? static_cast<float>(current->m_iAliedForcesBreakOut) / 100.0f : 0.0f;
        HCommonFun::addLabelInNode(panel, 2, kBreakOutTag, eng::Point(300, 30),
                                   eng::String::createWithFormat("%s +%0.1f%%", res(30175).c_str(), breakOut), "Arial",
                                   16, 0, eng::Color3B(41, 228, 27), eng::TextHAlignment::Left);
    }
}

void HPrestigeInfoView::createDesc() {
    const std::string title = info_->name + res(info_->race ? 30161 : 30162);
    HCommonFun::addLabelInNodeW(this, 1, kDescTag, eng::Point(628, 410), replaceAll(res(30171), "%1", title).c_str(),
                                "Arial", 15, 640, kDescColour);
    // Outside levels 16 to 44 there is no quality line, although qualitFromLevel would still
    // return a word.
    if (info_->level < 16 || info_->level > 44) return;
    // The title goes in at once, while "%1" is kept as the place to cut, because the quality word
    // needs a label of its own for its colour.
    const std::string line = replaceAll(res(30172), "%2", title);
    const std::size_t cut = line.find("%1");
    // Without the marker the whole line becomes the front and the quality word follows at its end.
    const std::string front = cut == std::string::npos ? line : line.substr(0, cut);
    const std::string back = cut == std::string::npos ? std::string() : line.substr(cut + 2);
    eng::Node* node = eng::Node::create();
    addChild(node, 1, kQualityLineTag);
    float x = 0;
    for (const std::string& part : {front, qualitFromLevel(info_->level), back}) {
        if (part.empty()) continue;
        eng::LabelTTF* label = HCommonFun::addLabelInNode(node, 1, 0, eng::Point(x, 0), part.c_str(), "Arial", 18, 0,
                                                          x > 0 && part != back ? kLevelColour : kDescColour,
                                                          eng::TextHAlignment::Left);
        // Each piece starts where the previous one ended, so the final x is the width of the whole
        // line.
        x = rightOf(label);
    }
    // Centres the line on 628: a width of 200 puts the node at 528.
    node->setPosition(628 - x / 2, 380);
}

// Lays out the prizes of levels 0 to 50 in steps of five, skipping levels without one, and puts
// the section title above the highest cell.
void HPrestigeInfoView::createPrizePanel() {
    const int last = lastPrizeTaken(info_->key());
    HPrestigeInfoCell* previous = nullptr;
    eng::Point at(294, 258);
    float top = 0;
    for (int level = 0; level <= 50; level += 5) {
        auto* prize = dynamic_cast<ReputationPrizeInfo*>(prizeOfLevel(level, info_));
        if (!prize) continue;
        HPrestigeInfoCell* cell = HPrestigeInfoCell::create();
        cell->setPrizeInfo(prize);
        cell->key = info_->key();
        cell->prizeLevel = level;
        cell->index = level / 5;
        cell->reputationLevel = info_->level;
        // Prize levels are multiples of five. With the last taken prize at 10, levels up to 10
        // count as taken, 15 is next and 20 onwards are neither. The next one can be claimed once
        // the reputation level has reached 15 as well.
        cell->taken_ = level <= last + 4;
        cell->isNext_ = !cell->taken_ && level == last + 5;
        cell->canTake_ = cell->isNext_ && info_->level >= level;
        // The state has to be set before this call, which ends in refresh and reads it. The
        // content size used for the layout below is known only afterwards.
        cell->showUI();
        const eng::Size size = cell->getContentSize();
        cell->setPosition(at);
        top = std::max(top, at.y + size.height);
        addChild(cell, 2, kCellTagBase + cell->index);
        if (previous) previous->setNextCell(cell);
        previous = cell;
        // The cell of level 25 closes the first column, and the next starts to its right at the
        // same height. The break hangs on that cell, so level 25 needs a prize for it to happen.
        if (cell->index == 5) at = eng::Point(at.x + size.width + 6, 258);
        else at.y -= size.height - 6;
    }
    eng::Node* title = sectionTitleNode(HLocalizedStringGetter::getStringByKey("PrestigePrizeTitle"), false);
    title->setPosition(290, top + 4);
    addChild(title, 1);
}

HPrestigeInfoCell* HPrestigeInfoView::cellOfLevel(int level) const {
    // Integer division maps a level between two prizes to the lower one, so 17 finds the cell of
    // 15. The result is null if that level has no cell.
    return dynamic_cast<HPrestigeInfoCell*>(getChildByTag(kCellTagBase + level / 5));
}

void HPrestigeInfoView::onServerData() {
    if (!info_) return;
    refresh();
    // The answer travels in the body: an Integer of 1 when the next prize can be taken, null when
    // not, so receivers must accept a null body.
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_UPDATEPRIZE",
                                                 canTakeNextPrize(info_) ? eng::Integer::create(1) : nullptr, "");
}
