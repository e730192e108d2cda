/*
 * Shows the task screen: a table of four sections on the left, the chosen task's aims and prizes
 * on the right, and a prize button that glows when the task is complete. Models are kept per
 * section in a dictionary, at most one for each group, and the table asks this layer for its
 * counts, sizes and cells. A touch ends in touchPath, which fills both right-hand views and clears
 * the task's new mark. Row 0 of a section is its header and tasks start at row 1; currentSection_
 * and currentRow_ hold the choice. After the lists change, refreshTaskView picks a task and
 * toCompleteIndexPathIfNeed then shows it, in that order. Requests leave through the delegate,
 * except finishing for gold, which the prize view sends itself.
 */
#include "Game/View/Character/HTaskLayer.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Character/AbstractTaskTarget.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Character/HTaskModel.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 255, 0);
const eng::Size kHeaderSize(252, 68);
const eng::Size kRowSize(252, 66);
// Used both for the button's lower left corner and to work out the centre of the glow behind it,
// so the two move together.
const eng::Point kPrizeButtonAt(620, 48);
const eng::Point kGoldPanelAt(560, 48);
// Marks the pulse on the glow, so that it can be stopped by tag without touching other actions.
constexpr int kGlowActionTag = 1301;
constexpr int kGoldProperty = 62;
// The index is the section number, which is the task type less one: type 1 is section 0,
// "MainTask".
const char* const kSectionKeys[HTaskLayer::kSections] = {"MainTask", "ExtensionTask", "DailyTask", "ActivityTask"};

std::string keyText(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }
std::string textOf(eng::String* text) { return text ? text->str() : std::string(); }
// Key of a section's array in tasks_; section 2 is stored under "2".
std::string sectionKey(int section) { return std::to_string(section); }

// Passes 0 as the wrapping width, so texts that have to wrap call addLabelInNodeW directly
// instead.
eng::LabelTTF* label(eng::Node* parent, int z, int tag, const eng::Point& at, const std::string& text, float size,
                     const eng::Color3B& color, eng::TextHAlignment h = eng::TextHAlignment::Left,
                     eng::TextVAlignment v = eng::TextVAlignment::Center) {
    // A tag not in use yet is set afterwards, so nothing is looked for to replace.
    const bool fresh = parent && tag >= 1 && !parent->getChildByTag(tag);
    eng::LabelTTF* made =
        HCommonFun::addLabelInNodeW(parent, z, fresh ? 0 : tag, at, text.c_str(), "Arial", size, 0, color, h, v);
    if (made && fresh) made->setTag(tag);
    return made;
}

// Completion outranks newness: a task that is both new and complete carries the finish mark.
int statusMark(HTaskModel* model) {
    if (model->isComplete()) return TASK_VIEW_STATUS_FINISH;
    return model->m_bNew ? TASK_VIEW_STATUS_NEW : TASK_VIEW_STATUS_NONE;
}

}  // namespace

// ---- Rows ----

HTaskTableCell* HTaskTableCell::create(const eng::Size& size) {
    // A cell that fails to initialise is deleted here and null is returned. A good one is
    // autoreleased, so the caller must hand it to an owner before the pool is drained.
    auto* cell = new HTaskTableCell();
    if (!cell->initWithSize(size, eng::Color4B(16, 104, 118, 255), 22)) {
        delete cell;
        return nullptr;
    }
    return eng::autoreleased(cell);
}

// Headers share the cell's layout and differ in the darker face and the larger title, 26 against
// 22.
HTaskTableHeader* HTaskTableHeader::create(const eng::Size& size) {
    auto* cell = new HTaskTableHeader();
    if (!cell->initWithSize(size, eng::Color4B(4, 56, 66, 255), 26)) {
        delete cell;
        return nullptr;
    }
    return eng::autoreleased(cell);
}

bool HTaskTableCell::initWithSize(const eng::Size& size, const eng::Color4B& face, float fontSize) {
    if (!init()) return false;
    // The table places rows by their centre.
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    setContentSize(size);
    faceColor_ = face;
    // The face leaves a 2-point rim on each side: a 252 by 68 header gets a face of 248 by 64 at
    // (2, 2).
    face_ = eng::LayerColor::create(face, size.width - 4, size.height - 4);
    face_->setPosition(2, 2);
    addChild(face_, 0);
    // The title wraps before the mark's place at the right end.
    HCommonFun::addLabelInNodeW(this, 1, kTitleTag, eng::Point(16, size.height / 2), "", "Arial", fontSize,
                                size.width - 16 - 80, kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    // Right-aligned 12 points from the edge, so it grows to the left. In a 252-point row the title
    // may fill x 16 to 172 and the mark ends at 240, which leaves the mark 68 points.
    label(this, 1, kMarkTag, eng::Point(size.width - 12, size.height / 2), "", 20, kYellow,
          eng::TextHAlignment::Right);
    return true;
}

// The status is stored even when the mark label is absent. A status other than finish or new
// empties the mark.
void HTaskTableCell::setstatus(int status) {
    status_ = status;
    auto* mark = dynamic_cast<eng::LabelTTF*>(getChildByTag(kMarkTag));
    if (!mark) return;
    if (status == TASK_VIEW_STATUS_FINISH)
        mark->setString(keyText("TaskStateFinish"));
    else if (status == TASK_VIEW_STATUS_NEW)
        mark->setString(keyText("TaskStateNew"));
    else
        mark->setString("");
}

void HTaskTableCell::settitle(const std::string& title) {
    title_ = title;
    if (auto* text = dynamic_cast<eng::LabelTTF*>(getChildByTag(kTitleTag))) text->setString(title);
}

void HTaskTableCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
    if (!face_) return;
    // The highlight overwrites the face colour, so deselecting restores it from faceColor_, which
    // initWithSize kept.
    if (selected)
        face_->setColor(eng::Color3B(40, 170, 186));
    else
        face_->setColor(eng::Color3B(faceColor_.r, faceColor_.g, faceColor_.b));
}

// ---- Info view ----

HTaskInfoView* HTaskInfoView::create() {
    auto* view = new HTaskInfoView();
    if (!view->initWithFile("task_info_background.png")) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

void HTaskInfoView::clear() { removeAllChildrenWithCleanup(true); }

// Rebuilds the view from nothing on each call, so the tags used below are free again. A null model
// leaves just the background.
void HTaskInfoView::updateInfo(HTaskModel* model) {
    clear();
    if (!model) return;
    const eng::Size size = getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("task_info_title.png")) {
        title->setPosition(size.width / 2, size.height - 10 - title->getContentSize().height / 2);
        addChild(title, 1);
    }
    label(this, 2, kNameTag, eng::Point(size.width / 2, size.height - 30), textOf(model->gettaskName()), 28, kWhite,
          eng::TextHAlignment::Center);
    eng::LabelTTF* aim = label(this, 2, kAimTag, eng::Point(24, size.height - 80), keyText("TaskAim"), 20, kYellow,
                               eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    // The aim label is aligned to its top, so its position less its height is its lower edge. From
    // there y runs down the view as lines are added.
    float y = aim->getPositionY() - aim->getContentSize().height;
    eng::Node* lines = eng::Node::create();
    addChild(lines, 200, kTargetsTag);
    if (eng::Array* targets = model->gettaskTargets()) {
        for (eng::Ref* object : *targets) {
            auto* target = dynamic_cast<AbstractTaskTarget*>(object);
            // A target that is of another type or yields no node is skipped and takes up no space.
            eng::Node* line = target ? target->createCom(model->m_pGroup) : nullptr;
            if (!line) continue;
            y -= line->getContentSize().height;
            line->setPosition(24, y);
            lines->addChild(line);
            y -= 1;
        }
    }
    // Placed relative to the last target line, so the description moves down as targets are added;
    // with no targets it follows the aim title.
    eng::LabelTTF* des = label(this, 2, kDesTitleTag, eng::Point(24, y - 24), keyText("TaskDes"), 20, kYellow,
                               eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    const float top = des->getPositionY() - des->getContentSize().height - 4;
    const std::string text = textOf(model->gettaskDesc());
    addChild(eng::Node::create(), 2, kDesTag);
    // Indented by 40 points and 80 narrower than the view, which leaves equal margins on both
    // sides.
    HCommonFun::addHtmlLabelInNodeW(this, 2, kDesTag, eng::Point(40, top), text.c_str(), size.width - 80, 23,
                                    HtmlColor(), 0, false, true);
}

// ---- Prize view ----

HTaskPrizeView* HTaskPrizeView::create() {
    auto* view = new HTaskPrizeView();
    if (!view->initWithFile("task_info_background.png")) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

// The gold panel is a child of the screen and not of this view, so removing the children does not
// reach it and it is hidden separately. A group of -1 tells touchPath that no prize is shown, so
// touching the same row again fills the view.
void HTaskPrizeView::clear(eng::Node* layer) {
    removeAllChildrenWithCleanup(true);
    hideGoldPanel(layer);
    groupID_ = -1;
    taskID_ = -1;
    goldPrice_ = 0;
}

void HTaskPrizeView::hideGoldPanel(eng::Node* layer) {
    if (eng::Node* panel = layer ? layer->getChildByTag(HTaskLayer::kGoldPanelTag) : nullptr) panel->setVisible(false);
}

// Fills the view for one task and remembers its ids and gold price. onPass later uses the group
// and the price, and updateRightPanelIfNeedForFinishTask compares both ids to see whether this
// task is on show.
void HTaskPrizeView::updatePrize(HTaskModel* model, eng::Node* layer) {
    removeAllChildrenWithCleanup(true);
    if (!model) {
        clear(layer);
        return;
    }
    groupID_ = model->m_iGroupID;
    taskID_ = model->m_iTaskID;
    goldPrice_ = model->m_iGoldPrice;
    const eng::Size size = getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("task_info_title.png")) {
        title->setPosition(size.width / 2, size.height - 10 - title->getContentSize().height / 2);
        addChild(title, 1);
    }
    label(this, 2, kTitleTag, eng::Point(size.width / 2, size.height - 30), keyText("TaskPrize"), 28, kWhite,
          eng::TextHAlignment::Center);

    struct Amount {
        int value;
        const char* icon;
    };
    // The array order is the order on screen, from left to right; amounts of zero or less are left
    // out.
    const Amount amounts[] = {{model->m_iExp, "port_icon_exp.png"},
                              {model->m_iGold, "port_icon_gold.png"},
                              {model->m_iSilver, "port_icon_silver.png"},
                              {model->m_iShuiJing, "port_icon_crystal.png"},
                              {model->m_iGongXian, "port_icon_contribution.png"},
                              {model->m_iHuoYue, "Task_tianmashiping.png"}};
    eng::Array* goods = model->gettaskPrizeGoods();
    // n counts the goods plus the amounts above zero and sets how far left the line begins. Two
    // amounts and one good give n = 3 and a start at 330 - 180 = 150.
    int n = goods ? static_cast<int>(goods->count()) : 0;
    for (const Amount& amount : amounts)
        if (amount.value > 0) ++n;
    float x = 330.0f - 60.0f * n;
    const float y = 140.0f;
    eng::Node* entries = eng::Node::create();
    addChild(entries, 3, kEntriesTag);
    for (const Amount& amount : amounts) {
        if (amount.value <= 0) continue;
        eng::Sprite* icon = eng::Sprite::create(amount.icon);
        // If the icon cannot be created, right stays at x and the number takes the icon's place.
        float right = x;
        if (icon) {
            icon->setAnchorPoint(eng::Point(0, 0.5f));
            icon->setPosition(x, y);
            entries->addChild(icon);
            right = x + icon->getContentSize().width;
        }
        eng::LabelTTF* count = label(entries, 1, 0, eng::Point(right + 2, y), std::to_string(amount.value), 24, kWhite);
        // The next entry starts 5 points after this number's real width, so long numbers push the
        // later entries and the goods to the right.
        x = count->getPositionX() + count->getContentSize().width + 5;
    }
    if (model->m_iCardID > 0) {
        if (HCardSprite* card = HCardSprite::create(model->m_iCardID, false, true)) {
            card->setScale(0.7f);
            // The card is not counted in n. It stands at x 565 beside other prizes, or at 290 when
            // it is the only one.
            card->setPosition(n > 0 ? 565 : 290, y);
            addChild(card, 4, kCardTag);
            card->showUI();
        }
    }
    if (goods) {
        const float first = x + 20;
        int index = 0;
        for (eng::Ref* object : *goods) {
            auto* info = static_cast<HTaskPrizeGoodInfo*>(object);
            const std::string picture = textOf(info->getArticleID_z()) + ".jpg";
            ItemBoxSprite* box = ItemBoxSprite::create(picture.c_str());
            // Goods stand in columns 100 points apart, whatever the width of their boxes: with
            // first at 200 the third box begins at 400.
            const float at = first + 100.0f * index;
            if (box) {
                box->SetGoodsID(info->GetID());
                box->setPosition(at + box->getContentSize().width / 2, y + 10);
                addChild(box, 4, kGoodsTag + index);
            }
            // Without a box the labels are laid out around an assumed 40 by 40 area, so the count
            // and name still appear.
            const eng::Size boxSize = box ? box->getContentSize() : eng::Size(40, 40);
            const float middle = at + boxSize.width / 2;
            // The count in the box's lower right corner, the name under the box, wrapped inside its
            // 100-point column so neighbouring names never run into each other.
            label(this, 6, 0, eng::Point(at + boxSize.width - 2, y + 10 - boxSize.height / 2 + 2),
                  std::to_string(info->getCount()), 24, kWhite, eng::TextHAlignment::Right, eng::TextVAlignment::Bottom);
            HCommonFun::addLabelInNodeW(this, 5, 0, eng::Point(middle, y + 10 - boxSize.height / 2 - 4),
                                        textOf(info->getName()).c_str(), "Arial", 20, 96, kWhite,
                                        eng::TextHAlignment::Center, eng::TextVAlignment::Top);
            ++index;
        }
    }

    // The finish-at-once panel, for tasks with a gold price, while not finished.
    eng::Node* panel = layer ? layer->getChildByTag(HTaskLayer::kGoldPanelTag) : nullptr;
    // The old panel is removed before the price is tested, so a task without a gold price does not
    // keep the panel of the task shown before it.
    if (panel) panel->removeFromParentAndCleanup(true);
    if (!layer || model->m_iGoldPrice < 1) return;
    eng::Sprite* back = eng::Sprite::create("task_finished_bg.png");
    if (!back) return;
    back->setPosition(kGoldPanelAt);
    layer->addChild(back, 5, HTaskLayer::kGoldPanelTag);
    const eng::Size panelSize = back->getContentSize();
    float left = 8;
    if (eng::Sprite* icon = eng::Sprite::create("MoneyIcon_jingbi.png")) {
        icon->setAnchorPoint(eng::Point(0, 0.5f));
        icon->setPosition(left, panelSize.height / 2);
        back->addChild(icon);
        left += icon->getContentSize().width;
    }
    label(back, 1, 1, eng::Point(left + 8, panelSize.height / 2), std::to_string(model->m_iGoldPrice), 20, kWhite);
    // The panel hangs on the screen but its button calls this view, which holds the group and the
    // price. The view therefore has to live as long as the panel can be touched.
    if (eng::MenuItemSprite* pass = HCommonFun::getScaleMenuItemSprite(
            "task_btn_wancheng.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HTaskPrizeView::onPass))) {
        pass->setAnchorPoint(eng::Point(1, 0.5f));
        pass->setPosition(panelSize.width, panelSize.height / 2);
        eng::Menu* menu = eng::Menu::createWithItem(pass);
        menu->setPosition(0, 0);
        back->addChild(menu, 2, 2);
    }
    // A complete task with a gold price still gets its panel, only hidden.
    back->setVisible(!model->isComplete());
}

void HTaskPrizeView::onPass(eng::Ref* sender) {
    // The price is the one stored by the last updatePrize. With too little gold a message floats
    // up, nothing is sent and the button stays usable for another try; gold equal to the price is
    // enough.
    if (Hero::getInstance()->getPropNum(kGoldProperty) < goldPrice_) {
        ConfigDataCenter* data = ConfigDataCenter::current();
        StringResInfo* info = data ? data->getStringResInfoOf(30449) : nullptr;
        eng::String* text = info ? info->getContentDes() : nullptr;
        if (mvc::Facade* facade = mvc::Facade::getInstance())
            facade->sendNotification("FLOAT_MESSAGE", text ? eng::String::create(text->str()) : nullptr);
        return;
    }
    // Disabled before the request goes out, so a second tap does not send it again. The next
    // updatePrize builds a fresh button.
    if (auto* button = dynamic_cast<eng::MenuItem*>(sender)) button->setEnabled(false);
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* socket = facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
    if (socket) socket->SendGoldFinshTask(groupID_);
}

// ---- Screen ----

HTaskLayer::~HTaskLayer() {
    // removeUI already gives up both collections; this covers a screen destroyed while they are
    // still held.
    eng::safeRelease(tasks_);
    eng::safeRelease(headCells_);
}

void HTaskLayer::settasks(eng::Dictionary* tasks) { eng::safeAssign(tasks_, tasks); }
void HTaskLayer::setheadcell(eng::Array* cells) { eng::safeAssign(headCells_, cells); }

// Builds the whole screen anew on each opening; a call while it is already up does nothing. The
// lists start empty and are filled afterwards through updateTaskGroup.
void HTaskLayer::showUI() {
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setModeDialog(true, eng::Rect(0, 0, win.width, win.height));
    currentSection_ = 0;
    // -1 means that no row is chosen, and toCompleteIndexPathIfNeed then looks for the first
    // section with tasks.
    currentRow_ = -1;
    settasks(eng::Dictionary::create());
    eng::Array* heads = eng::Array::create();
    for (int section = 0; section < kSections; ++section) {
        HTaskTableHeader* head = HTaskTableHeader::create(kHeaderSize);
        head->setTag(section);
        head->settitle(keyText(kSectionKeys[section]));
        heads->addObject(head);
    }
    // The headers and the dictionary must be set before the table's reloadData below, because the
    // cell and count methods read them. On that first load there are four headers and no task
    // rows.
    setheadcell(heads);
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(7, 88, 101, 255), win.width, win.height), 0);

    info_ = HTaskInfoView::create();
    if (info_) {
        info_->setPosition(620, 474);
        addChild(info_, 2, kInfoTag);
    }
    prize_ = HTaskPrizeView::create();
    if (prize_) {
        // The prize view goes 1 point below the info view. With both 300 high, the info view ends
        // at 474 - 150 = 324 and the prize view is centred at 324 - 1 - 150 = 173.
        const float infoBottom = info_ ? 474 - info_->getContentSize().height / 2 : 474;
        prize_->setPosition(620, infoBottom - 1 - prize_->getContentSize().height / 2);
        addChild(prize_, 3, kPrizeTag);
    }
    if (eng::Sprite* back = eng::Sprite::create("task_table_background.png")) {
        const eng::Size size = back->getContentSize();
        back->setPosition(size.width / 2 + 3, size.height / 2 + 3);
        addChild(back, 1);
        table_ = HTableView::create(this, eng::Size(size.width, size.height - 10));
        if (table_) {
            table_->tableDelegate = this;
            // CellForSubSection creates a new cell on each call, while the headers are kept in
            // headCells_ and handed out again with their status.
            table_->recycleCells = false;
            table_->setPosition(5, 5);
            back->addChild(table_, 2, kTableTag);
            table_->reloadData();
        }
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HTaskLayer::onClose))) {
        close->setAnchorPoint(eng::Point(1, 1));
        close->setPosition(win.width, win.height);
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(0, 0);
        addChild(menu, 21, kCloseMenuTag);
    }
    prizeButton_ = HCommonFun::getScaleMenuItemSprite("task_btn_prize.png", nullptr, nullptr, this,
                                                      static_cast<eng::SEL_MenuHandler>(&HTaskLayer::onPrize), true);
    if (prizeButton_) {
        prizeButton_->setAnchorPoint(eng::Point(0, 0));
        prizeButton_->setPosition(kPrizeButtonAt);
        // Stays disabled until touchPath finds a complete task or the shown task is reported
        // finished.
        prizeButton_->setEnabled(false);
        prizeMenu_ = eng::Menu::createWithItem(prizeButton_);
        prizeMenu_->setPosition(0, 0);
        addChild(prizeMenu_, 8, kPrizeMenuTag);
    }
    // Comes after the sprites are created, since two of them, the info and prize views, share one
    // background picture. showPrizeGlow creates its sprite from task_btn_prize.png again later.
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    for (const char* picture :
         {"task_btn_close_n.png", "task_btn_prize.png", "task_info_background.png", "task_table_background.png"})
        textures->removeTextureForKey(picture);
    if (HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(this, 9, 10133, 0))
        tip->addJianTou(HJianTouState(610, 120), HJianTouState());
    // Modal over the whole window: what lies below takes no touch while the screen is up.
    setTouchEnabled(true);
}

// The table, views and buttons are held as plain pointers and set to null here, so calls that test
// them find nothing to touch after closing. With tasks_ gone, updateTaskGroup ignores new models
// until the next showUI.
void HTaskLayer::removeUI() {
    if (!isShowUI()) return;
    if (tasks_) tasks_->removeAllObjects();
    if (glow_) glow_->removeFromParentAndCleanup(true);
    if (prizeMenu_) prizeMenu_->removeFromParentAndCleanup(true);
    glow_ = nullptr;
    prizeMenu_ = nullptr;
    prizeButton_ = nullptr;
    table_ = nullptr;
    info_ = nullptr;
    prize_ = nullptr;
    settasks(nullptr);
    setheadcell(nullptr);
    HBaseLayer::removeUI();
    setVisible(false);
}

void HTaskLayer::onClose(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    // A second tap during the slide stops the running sequence first and starts a new one, so the
    // delegate is not told twice. The screen does not remove itself; closed only reports the exit
    // after the 0.2 seconds.
    stopAllActions();
    runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, getEnterPos()),
                                    eng::CallFunc::create(this, static_cast<eng::SEL_CallFunc>(&HTaskLayer::closed)),
                                    nullptr));
}

void HTaskLayer::closed() {
    if (HTaskLayerDelegate* delegate = getDelegate()) delegate->onExit();
}

// ---- Models ----

eng::Array* HTaskLayer::sectionTasks(int section) const {
    // Also the range check for callers that pass a type less one: type 0 gives section -1 and
    // null. A valid section without tasks yet gives null too, so callers must test for it.
    if (!tasks_ || section < 0 || section >= kSections) return nullptr;
    return dynamic_cast<eng::Array*>(tasks_->objectForKey(sectionKey(section)));
}

HTaskTableHeader* HTaskLayer::header(int section) const {
    if (!headCells_ || section < 0 || section >= static_cast<int>(headCells_->count())) return nullptr;
    return static_cast<HTaskTableHeader*>(headCells_->objectAtIndex(static_cast<std::size_t>(section)));
}

// Takes the task type counted from 1, not the section number, and returns null for an unknown type
// or group.
HTaskModel* HTaskLayer::findModel(int type, int groupID) const {
    eng::Array* models = sectionTasks(type - 1);
    if (!models) return nullptr;
    for (eng::Ref* object : *models) {
        auto* model = static_cast<HTaskModel*>(object);
        if (model->m_iGroupID == groupID) return model;
    }
    return nullptr;
}

void HTaskLayer::updateTaskGroup(int type, HTaskModel* model) {
    const int section = type - 1;
    if (!model || !tasks_ || section < 0 || section >= kSections) return;
    eng::Array* models = sectionTasks(section);
    if (!models) {
        models = eng::Array::create();
        tasks_->setObject(models, sectionKey(section));
    }
    // Rows are the groups: a group's new model takes its old one's place.
    for (std::size_t i = 0; i < models->count(); ++i) {
        if (static_cast<HTaskModel*>(models->objectAtIndex(i))->m_iGroupID != model->m_iGroupID) continue;
        // The new model goes in front of the old one, which moves up by one and is then removed:
        // an old model at index 2 slides to 3 and index 3 is taken out. The row keeps its place in
        // the table.
        models->insertObject(model, i);
        models->removeObjectAtIndex(i + 1);
        return;
    }
    models->addObject(model);
}

// Changes only the list. The table, the chosen row and the right side stay as they are until
// refreshTaskView and toCompleteIndexPathIfNeed run.
void HTaskLayer::removeModel(int type, int groupID) {
    eng::Array* models = sectionTasks(type - 1);
    HTaskModel* model = findModel(type, groupID);
    if (models && model) models->removeObject(model);
}

// currentRow_ counts from 1, so row 1 is index 0. Rows -1 and 0, or a row beyond the list, give
// null.
HTaskModel* HTaskLayer::currentModel() const {
    eng::Array* models = sectionTasks(currentSection_);
    if (!models || currentRow_ < 1 || currentRow_ > static_cast<int>(models->count())) return nullptr;
    return static_cast<HTaskModel*>(models->objectAtIndex(static_cast<std::size_t>(currentRow_ - 1)));
}

// ---- Table ----

int HTaskLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return kSections;
}

int HTaskLayer::NubSubSectionForTableView(const HTableView* table, int section) {
    (void)table;
    eng::Array* models = sectionTasks(section);
    return models ? static_cast<int>(models->count()) : 0;
}

eng::Size HTaskLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kHeaderSize;
}

eng::Size HTaskLayer::SizeForSubSection(const HTableView* table, int section) {
    (void)table;
    (void)section;
    return kRowSize;
}

HTableCell* HTaskLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    HTaskTableHeader* head = header(section);
    if (!head) return nullptr;
    eng::Array* models = sectionTasks(section);
    head->setisEmpty(!models || models->count() == 0);
    // Once a header is flagged as initialised, its mark is no longer worked out here and stays as
    // refreshHeaderMark or updateRightPanelIfNeedForFinishTask set it.
    if (!head->gethadInitedStatus()) {
        int status = TASK_VIEW_STATUS_NONE;
        if (models) {
            for (eng::Ref* object : *models) {
                const int mark = statusMark(static_cast<HTaskModel*>(object));
                // One finished task decides the section and ends the search; a new one is only
                // noted, since a finished one may follow. New, plain, finished gives finish.
                if (mark == TASK_VIEW_STATUS_FINISH) {
                    status = mark;
                    break;
                }
                if (mark == TASK_VIEW_STATUS_NEW) status = mark;
            }
        }
        head->setstatus(status);
    }
    return head;
}

HTableCell* HTaskLayer::CellForSubSection(const HTableView* table, int section, int row) {
    (void)table;
    eng::Array* models = sectionTasks(section);
    // Rows arrive counted from 1, as row 0 stands for the header.
    if (!models || row < 1 || row > static_cast<int>(models->count())) return nullptr;
    auto* model = static_cast<HTaskModel*>(models->objectAtIndex(static_cast<std::size_t>(row - 1)));
    HTaskTableCell* cell = HTaskTableCell::create(kRowSize);
    cell->settitle(textOf(model->gettaskName()));
    cell->setstatus(statusMark(model));
    return cell;
}

void HTaskLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    if (!cell) return;
    const HIndexPath path = cell->getIndexPath();
    touchPath(path.section, path.row);
}

// Makes a row the current one and shows its task. Row 0, a header, stands for the first task of
// its section and does nothing in an empty section.
void HTaskLayer::touchPath(int section, int row) {
    eng::Array* models = sectionTasks(section);
    const int count = models ? static_cast<int>(models->count()) : 0;
    if (row == 0) {
        if (count == 0) return;
        currentSection_ = section;
        currentRow_ = 1;
    } else {
        // Touching the row already on show changes nothing. The group test lets the touch through
        // when the prize view has been cleared, and callers that want a redraw set currentRow_ to
        // -1 first.
        if (section == currentSection_ && row == currentRow_ && prize_ && prize_->getGroupID() >= 0) return;
        currentSection_ = section;
        currentRow_ = row;
    }
    HTaskModel* model = currentModel();
    if (!model) return;
    // Hold the model: a request below may change the lists.
    eng::ScopedRetain hold(model);
    if (prizeButton_) prizeButton_->setEnabled(model->isComplete());
    showPrizeGlow(model->isComplete());
    if (info_) info_->updateInfo(model);
    if (prize_) prize_->updatePrize(model, this);
    if (model->m_bNew) {
        // The flag is cleared before the delegate is called, so the task is reported as seen only
        // once. A complete task keeps its finish mark in the row.
        model->m_bNew = false;
        if (!model->isComplete() && table_) {
            if (auto* row_cell = dynamic_cast<HTaskTableCell*>(table_->cellAtIndexPath(HIndexPath(section, currentRow_))))
                row_cell->setstatus(TASK_VIEW_STATUS_NONE);
        }
        if (HTaskLayerDelegate* delegate = getDelegate()) delegate->CancelNew(model->m_iGroupID);
    }
    refreshHeaderMark(currentSection_);
}

// Only ever clears the mark: one task that is still new or finished leaves the header untouched.
// The flag set at the end stops CellForSection from working the status out again.
void HTaskLayer::refreshHeaderMark(int section) {
    HTaskTableHeader* head = header(section);
    eng::Array* models = sectionTasks(section);
    if (!head || !models) return;
    for (eng::Ref* object : *models)
        if (statusMark(static_cast<HTaskModel*>(object)) != TASK_VIEW_STATUS_NONE) return;
    head->setstatus(TASK_VIEW_STATUS_NONE);
    head->sethadInitedStatus(true);
}

// The glow sprite is created the first time it is needed and afterwards only hidden and shown
// again.
void HTaskLayer::showPrizeGlow(bool on) {
    if (!on) {
        if (glow_) {
            glow_->stopActionByTag(kGlowActionTag);
            glow_->setVisible(false);
        }
        return;
    }
    if (!glow_ && prizeButton_) {
        glow_ = eng::Sprite::create("task_btn_prize.png");
        if (!glow_) return;
        const eng::Size size = prizeButton_->getContentSize();
        const eng::Size own = glow_->getContentSize();
        if (own.width > 0 && own.height > 0) {
            // Stretched 9 percent wider and 15 percent taller than the button and drawn at order
            // 7, under the button's 8, so that it shows as a rim. A button of 200 by 60 gets a
            // glow of 218 by 69.
            glow_->setScaleX((size.width / own.width) * 1.09f);
            glow_->setScaleY((size.height / own.height) * 1.15f);
        }
        glow_->setPosition(kPrizeButtonAt + eng::Point(size.width / 2, size.height / 2));
        addChild(glow_, 7, kGlowTag);
    }
    if (!glow_) return;
    glow_->setVisible(true);
    // The last pulse may have been stopped halfway through a fade, so full opacity is restored.
    // Stopping the old action by tag keeps two pulses from running together when this is called
    // repeatedly.
    glow_->setOpacity(255);
    glow_->stopActionByTag(kGlowActionTag);
    eng::Action* pulse = eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeOut::create(0.8f), eng::FadeIn::create(0.8f), nullptr));
    pulse->setTag(kGlowActionTag);
    glow_->runAction(pulse);
}

// The button goes dark before the request, so a second tap does not ask for the same prize again.
// touchPath or a finish report enables it later.
void HTaskLayer::onPrize(eng::Ref* sender) {
    (void)sender;
    HTaskModel* model = currentModel();
    showPrizeGlow(false);
    if (prizeButton_) prizeButton_->setEnabled(false);
    if (model)
        if (HTaskLayerDelegate* delegate = getDelegate()) delegate->getprize(model->m_iGroupID);
}

// Only chooses a position and draws no task; toCompleteIndexPathIfNeed must follow. The first
// complete task in section order wins, and with none the choice falls back to section 0 and row
// -1.
void HTaskLayer::refreshTaskView() {
    for (int section = 0; section < kSections; ++section) {
        // currentSection_ still names the earlier choice here, so it is that section's header
        // which loses its highlight.
        if (table_)
            if (HTaskTableHeader* head = header(currentSection_)) head->setSelected(false, false);
        eng::Array* models = sectionTasks(section);
        if (!models) continue;
        for (std::size_t i = 0; i < models->count(); ++i) {
            if (!static_cast<HTaskModel*>(models->objectAtIndex(i))->isComplete()) continue;
            currentSection_ = section;
            // Stored as an index from 0, unlike the rows elsewhere, and toCompleteIndexPathIfNeed
            // adds the 1. If the second task of the third section is complete, this leaves section
            // 2, row 1, which then becomes row 2. currentModel must not be used in between.
            currentRow_ = static_cast<int>(i);
            return;
        }
    }
    currentSection_ = 0;
    currentRow_ = -1;
}

// Second half of the choice made by refreshTaskView: it turns the stored position into a table
// row, selects it and shows the task. Without a complete task it takes the first task of the first
// section that has one, and with no tasks at all it empties the right side.
void HTaskLayer::toCompleteIndexPathIfNeed() {
    if (currentRow_ == -1) {
        for (int section = 0; section < kSections; ++section) {
            eng::Array* models = sectionTasks(section);
            if (!models || models->count() == 0) continue;
            currentSection_ = section;
            currentRow_ = 1;
            if (table_) table_->setSelectorWithIndthPath(HIndexPath(section, 1));
            // A touch of the header: the first task of the section.
            currentRow_ = -1;
            touchPath(section, 0);
            return;
        }
        // Nothing to show.
        if (table_) table_->reloadData();
        if (info_) info_->clear();
        if (prize_) prize_->clear(this);
        if (prizeButton_) prizeButton_->setEnabled(false);
        showPrizeGlow(false);
        return;
    }
    eng::Array* models = sectionTasks(currentSection_);
    // The list may have become shorter since the index was stored; then nothing is selected and
    // the right side keeps its content.
    if (!models || currentRow_ >= static_cast<int>(models->count())) return;
    const int section = currentSection_;
    const int row = currentRow_ + 1;
    if (table_) table_->setSelectorWithIndthPath(HIndexPath(section, row));
    // Reset so that touchPath does not take the row for the one already shown and return early,
    // which would leave an old state on the right.
    currentRow_ = -1;
    touchPath(section, row);
}

// Marks a task as finished. If it is the one on the right, the button, row, header and gold panel
// are changed in place; otherwise the screen moves to the first complete task, which need not be
// this one.
void HTaskLayer::updateRightPanelIfNeedForFinishTask(HTaskModel* model) {
    if (!model) return;
    // Both ids must match, because a group keeps its id when its next task takes the row.
    if (prize_ && prize_->getTaskID() == model->m_iTaskID && prize_->getGroupID() == model->m_iGroupID) {
        showPrizeGlow(true);
        if (prizeButton_) prizeButton_->setEnabled(true);
        model->m_iStatus = 1;
        if (table_) {
            if (auto* cell = dynamic_cast<HTaskTableCell*>(table_->cellAtIndexPath(HIndexPath(currentSection_, currentRow_))))
                cell->setstatus(TASK_VIEW_STATUS_FINISH);
        }
        if (HTaskTableHeader* head = header(currentSection_)) {
            head->setstatus(TASK_VIEW_STATUS_FINISH);
            // Keeps the finish mark on the header when the table asks for the cell again.
            head->sethadInitedStatus(true);
        }
        prize_->hideGoldPanel(this);
        return;
    }
    // The status has to be set before refreshTaskView searches the lists for complete tasks.
    model->m_iStatus = 1;
    refreshTaskView();
    toCompleteIndexPathIfNeed();
}
