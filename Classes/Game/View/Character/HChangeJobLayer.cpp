/*
 * Builds and runs one screen that serves both character creation and job change, with mode_
 * choosing the parts. showUI creates the tabs, the OK button and, for creation, the name box, then
 * showJob fills in the selected job. Tabs lead back to showJob, and touches on the figure areas
 * choose the sex during creation. OK either sends a checked name to the delegate at once or opens
 * a confirmation dialog whose callback reports the job. The mode must be set before showUI,
 * because the layout depends on it, and removeUI drops the node pointers that the other methods
 * test for null.
 */
#include "Game/View/Character/HChangeJobLayer.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

// Holds the hero's job counted from 1, so it is compared with a tab index plus one.
constexpr int kJobProp = 34;
constexpr int kGoldProp = 62;
constexpr int kTabMenuTag = 310;
constexpr int kMenuTag = 311;

// One tab of the screen: its two pictures, the job's name key and description id, the figure for
// either sex and the four sample cards.
struct JobRow {
    const char* tab;
    const char* tabCurrent;
    const char* nameKey;
    int descriptionText;
    const char* male;
    const char* female;
    int cards[4];
};

// The row order is a contract: the row number is the tab's tag and the selected index, and the job
// number sent out is that index plus one. Reordering rows would change which job a tab asks for.
const JobRow kJobs[4] = {
    {"ChangeJob_zzzhanshi_1.png", "ChangeJob_zzzhanshi_2.png", "Soldier", 30379, "ChangeJob_tuzhanshi_M.png",
     "ChangeJob_tuzhanshi_W.png", {41005, 41017, 41083, 41053}},
    {"ChangeJob_zzyouxia_1.png", "ChangeJob_zzyouxia_2.png", "Ranger", 30380, "ChangeJob_tuyouxia_M.png",
     "ChangeJob_tuyouxia_W.png", {42005, 42053, 42023, 42089}},
    {"ChangeJob_zzfashi_1.png", "ChangeJob_zzfashi_2.png", "Master", 30381, "ChangeJob_tufashi_M.png",
     "ChangeJob_tufashi_W.png", {43005, 43089, 43017, 43053}},
    {"ChangeJob_zzmushi_1.png", "ChangeJob_zzmushi_2.png", "Pastor", 30382, "ChangeJob_tumushi_M.png",
     "ChangeJob_tumushi_W.png", {44035, 44041, 44101, 44089}},
};

const char* key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

// Gives an empty string when the configuration, the entry or its text is absent, so callers can
// use the result without a check.
std::string resText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}

void toast(const std::string& text) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

int heroProp(int id) { return Hero::getInstance()->getPropNum(id); }

}  // namespace

HChangeJobLayer::~HChangeJobLayer() {
    if (tabs_) tabs_->release();
}

bool HChangeJobLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HChangeJobLayer::setTapMenuItemArray(eng::Array* tabs) {
    // The new array is retained before the old one is released, so passing the array already held
    // cannot destroy it in between.
    if (tabs) tabs->retain();
    if (tabs_) tabs_->release();
    tabs_ = tabs;
}

eng::Node* HChangeJobLayer::getBackdrop() const { return backdrop_; }

void HChangeJobLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    // No job is selected yet, which makes the showJob call at the end build its view even for
    // index 0.
    selected_ = -1;
    male_ = true;
    creating_ = false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    backdrop_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    addChild(backdrop_, -3);
    if (eng::Sprite* background = eng::Sprite::create("ChangeJob_Bg.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        backdrop_->addChild(background, 0);
    }
    if (eng::Sprite* panel = eng::Sprite::create("ChangeJob_paidi.png")) {
        panel->setPosition(0.25f * win.width + 10, 0.25f * win.height - 10);
        backdrop_->addChild(panel, 1);
    }
    HCommonFun::addLabelInNodeW(backdrop_, 30, 0, eng::Point(660, 620), key("CreateTile"), "Arial", 28,
                                450, eng::Color3B(255, 255, 255));

    eng::Menu* tabMenu = eng::Menu::create();
    tabMenu->setPosition(0, 0);
    backdrop_->addChild(tabMenu, 10, kTabMenuTag);
    eng::Array* tabs = eng::Array::create();
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* normal = eng::Sprite::create(kJobs[i].tab);
        eng::Sprite* pressed = eng::Sprite::create(kJobs[i].tab);
        eng::Sprite* current = eng::Sprite::create(kJobs[i].tabCurrent);
        // A tab without its normal picture is left out, so tabs_ may hold fewer than four items.
        // That is why showJob matches tabs by tag and not by their place in the array.
        if (!normal) continue;
        if (pressed) pressed->setColor(eng::Color3B(129, 129, 129));
        eng::MenuItemSprite* tab = eng::MenuItemSprite::create(normal, pressed, current, this,
                                                               static_cast<eng::SEL_MenuHandler>(&HChangeJobLayer::onTab));
        tab->setTag(i);
        // Tabs stand 120 apart: x is 65, 185, 305 and 425.
        tab->setPosition(65 + 120 * i, 570);
        tabMenu->addChild(tab);
        tabs->addObject(tab);
    }
    // The setter retains the array, so tabs_ stays valid after this method returns. It has to be
    // set before showJob, which disables the selected tab.
    setTapMenuItemArray(tabs);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    backdrop_->addChild(menu, 10, kMenuTag);
    ok_ = HCommonFun::getScaleMenuItemSprite("ChangeJob_OK_btn.png", nullptr, nullptr, this,
                                             static_cast<eng::SEL_MenuHandler>(&HChangeJobLayer::OnChangeJob), true);
    if (ok_) {
        ok_->setTag(kOkTag);
        ok_->setPosition(0.7f * win.width + 70, 0.1f * win.height);
        menu->addChild(ok_);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HChangeJobLayer::onClose))) {
        close->setTag(kCloseTag);
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        // Character creation offers no way to close the screen by this button.
        close->setVisible(mode_ != 0);
        menu->addChild(close);
    }
    // Stays null outside creation, and refuseName and OnChangeJob cope with that.
    nameBox_ = nullptr;
    if (mode_ == 0) {
        if (eng::Sprite* label = eng::Sprite::create("ChangeJob_Name.png")) {
            label->setPosition(0.7f * win.width - 150, 0.1f * win.height + 70);
            backdrop_->addChild(label, 2);
        }
        const eng::Point inputAt(0.7f * win.width + 70, 0.1f * win.height + 70);
        if (eng::Sprite* input = eng::Sprite::create("ChangeJob_NameInput.png")) {
            input->setPosition(inputAt);
            backdrop_->addChild(input, 2);
        }
        nameBox_ = eng::EditBox::create(eng::Size(285, 50), eng::Scale9Sprite::create("ChangeJob_NameInput.png"));
        if (nameBox_) {
            nameBox_->setPosition(inputAt);
            // This limit is separate from the byte limit in refuseName: six characters of three
            // bytes each fit here, yet make 18 bytes and are refused there.
            nameBox_->setMaxLength(10);
            nameBox_->setReturnType(eng::KeyboardReturnType::Done);
            nameBox_->setFont("Arial", 24);
            nameBox_->setDelegate(this);
            nameBox_->setTag(kNameBoxTag);
            backdrop_->addChild(nameBox_, 3);
        }
    }
    // Turns the hero's job 1..4 into a tab index, so job 3 opens tab 2. Creation, or a job outside
    // that range, starts at tab 0. This comes last because showJob uses the backdrop, the tabs and
    // the OK button made above.
    const int job = heroProp(kJobProp);
    showJob(mode_ == 0 || job < 1 || job > 4 ? 0 : job - 1);
}

void HChangeJobLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    setVisible(false);
    // Releases the tab array, and the lines below forget pointers into the node tree. Late calls
    // such as showJob or enableCreate then find null and do nothing to old nodes.
    setTapMenuItemArray(nullptr);
    backdrop_ = nullptr;
    ok_ = nullptr;
    nameBox_ = nullptr;
    selected_ = -1;
    creating_ = false;
}

// The price matters in mode 1 alone: 87 is too little and 88 is enough. The 87 here has to move
// together with kJobPrice, which is the amount shown to the player.
bool HChangeJobLayer::canEnableOK() const { return mode_ != 1 || heroProp(kGoldProp) > 87; }

// Replaces the figure inside the current job view, so that view must already be attached and
// selected_ set. The old figure is removed first, otherwise two would overlap.
void HChangeJobLayer::showFigure(bool male) {
    eng::Node* view = backdrop_ ? backdrop_->getChildByTag(kJobViewTag) : nullptr;
    if (!view || selected_ < 0) return;
    view->removeChildByTag(kFigureTag, true);
    if (eng::Sprite* figure = eng::Sprite::create(male ? kJobs[selected_].male : kJobs[selected_].female)) {
        // Centres the figure across both touch areas: they run from x 519 to 964, giving 741.5,
        // and the middle height is 240 + 165 = 405.
        figure->setPosition(leftArea_.origin.x + (rightArea_.getMaxX() - leftArea_.origin.x) / 2,
                            leftArea_.getMidY());
        view->addChild(figure, 3, kFigureTag);
    }
}

void HChangeJobLayer::showJob(int index) {
    if (!backdrop_ || index < 0 || index > 3) return;
    // Choosing the same job again skips the rebuild, which keeps the sex already picked, but the
    // tab states below are still refreshed.
    if (index != selected_) {
        // Everything specific to a job hangs under this one node, so removing it clears the cards,
        // pictures and text of the former job together.
        backdrop_->removeChildByTag(kJobViewTag, true);
        eng::Node* view = eng::Node::create();
        backdrop_->addChild(view, 5, kJobViewTag);
        selected_ = index;
        const JobRow& row = kJobs[index];
        float x = 65;
        for (int card : row.cards) {
            HCardSprite* sprite = HCardSprite::create(card, false, true);
            if (!sprite) continue;
            const float width = sprite->getContentSize().width;
            // x is the left edge of the card and the sprite is placed by its centre. With cards
            // 100 wide the centres are 115, 220, 325 and 430, leaving gaps of 5.
            sprite->setPosition(x + width / 2, 150);
            view->addChild(sprite, 5);
            x += width + 5;
        }
        char frame[32];
        std::snprintf(frame, sizeof frame, "ChangeJob_xzzydi_%d.png", index + 1);
        if (eng::Sprite* picture = eng::Sprite::create(frame)) {
            picture->setPosition(250, 450);
            view->addChild(picture, 1);
        }
        // A new job resets the choice to male, in step with the male figure drawn for creation. In
        // the other modes the figure follows the hero's own sex, where any nonzero value counts as
        // male.
        male_ = true;
        showFigure(mode_ == 0 ? true : Hero::getInstance()->getSex() != 0);
        eng::LayerColor* shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 205), 450, 200);
        shade->setPosition(25, 290);
        // The shade starts at opacity 205 and fades to 30 in 0.3 seconds, uncovering the picture
        // beneath it; the description lies above the shade.
        shade->runAction(eng::FadeTo::create(0.3f, 30));
        view->addChild(shade, 2);
        HCommonFun::addLabelInNodeW(view, 4, 0, eng::Point(250, 390), resText(row.descriptionText).c_str(), "Arial",
                                    28, 450, eng::Color3B(255, 255, 255));
        // The OK button outlives the job view, so its price label has to be removed separately or
        // labels would pile up with each change of job.
        if (ok_) ok_->removeChildByTag(kCostTag, true);
        // Creation leaves the button's state alone, so switching tabs while a request is pending
        // does not enable OK again.
        if (mode_ != 0 && ok_) {
            const bool current = heroProp(kJobProp) == index + 1;
            // The job the hero already has cannot be chosen: with job 3, tab 2 disables OK
            // whatever gold there is.
            const bool enabled = !current && canEnableOK();
            ok_->setEnabled(enabled);
            if (mode_ == 1) {
                eng::Node* cost = eng::Node::create();
                cost->setPosition(ok_->getContentSize().width / 2 - 90, ok_->getContentSize().height + 20);
                ok_->addChild(cost, 1, kCostTag);
                // Red marks too little gold and nothing else; on the hero's current job the price
                // can be white while OK is disabled.
                const eng::Color3B colour = canEnableOK() ? eng::Color3B(255, 255, 255) : eng::Color3B(255, 0, 0);
                HCommonFun::addLabelInNode(cost, 1, 0, eng::Point(0, 0), resText(30383).c_str(), "Arial", 22, 0, colour,
                                           eng::TextHAlignment::Left);
                if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
                    gold->setPosition(110, 0);
                    cost->addChild(gold, 1);
                }
                HCommonFun::addLabelInNode(cost, 1, 1, eng::Point(130, 0),
                                           eng::String::createWithFormat("%d", kJobPrice)->getCString(), "Arial", 22,
                                           0, colour, eng::TextHAlignment::Left);
            }
        }
    }
    // The selected tab is disabled, which shows its third picture and stops it from being pressed
    // again, while the others become available.
    if (tabs_)
        for (int i = 0; i < static_cast<int>(tabs_->count()); ++i)
            if (auto* tab = dynamic_cast<eng::MenuItem*>(tabs_->objectAtIndex(i))) tab->setEnabled(tab->getTag() != index);
}

void HChangeJobLayer::onTab(eng::Ref* sender) {
    if (auto* tab = dynamic_cast<eng::Node*>(sender)) showJob(tab->getTag());
}

// Leaves the closing to the delegate, so the screen does not remove itself here.
void HChangeJobLayer::onClose(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    if (getDelegate()) getDelegate()->onExit();
}

// Checks banned words first, then length in bytes: 15 bytes pass and 16 are refused. An empty name
// or a null box is not refused here, so OnChangeJob tests for an empty name itself.
bool HChangeJobLayer::refuseName(eng::EditBox* box) {
    if (!box) return false;
    const std::string text = box->getText();
    const char* reason = nullptr;
    std::string message;
    if (HCommonFun::containtIllegalkeywordsOf(text)) {
        message = key("NameUnlawful");
        reason = "banned";
    } else if (text.size() >= kNameBytesLimit) {
        message = resText(30454);
        reason = "long";
    }
    if (!reason) return false;
    toast(message);
    box->setText("");
    return true;
}

// Creation sends its request directly and stays open for the answer, while the other modes ask for
// confirmation first and go on in okMenuItemCallback.
void HChangeJobLayer::OnChangeJob(eng::Ref* sender) {
    (void)sender;
    if (!isShowUI() || selected_ < 0) return;
    if (mode_ == 0) {
        if (creating_) return;
        const std::string name = nameBox_ ? nameBox_->getText() : std::string();
        if (name.empty()) {
            toast(key("InputName"));
            return;
        }
        // Checked again here: the text may have changed without editing ending.
        if (refuseName(nameBox_)) return;
        // Blocks a second request until enableCreate or a reopening of the screen clears it. It is
        // set before the delegate is called, so an answer arriving during that call is not
        // overwritten.
        creating_ = true;
        if (ok_) ok_->setEnabled(false);
        if (getDelegate()) getDelegate()->onCreateActor(name, male_ ? 1 : 0, selected_ + 1);
        return;
    }
    // One confirmation at a time: another press while the dialog is open adds nothing.
    if (getChildByTag(kDialogTag)) return;
    std::string job = key(kJobs[selected_].nameKey);
    std::string format = key("selectChangeJob");
    std::string message;
    const std::size_t at = format.find("%s");
    // Puts the job name in place of the first "%s", or at the end if there is none: "Become %s?"
    // with "Ranger" gives "Become Ranger?". Plain substitution keeps localized text from being
    // read as a printf format.
    message = at == std::string::npos ? format + job : format.substr(0, at) + job + format.substr(at + 2);
    if (HDialogBox* box = HDialogBox::create(this, message.c_str(), "", false, DIALOG_MENU_TYPE_PICTURE))
        addChild(box, 20, kDialogTag);
}

void HChangeJobLayer::enableCreate() {
    creating_ = false;
    // Limited to creation, since in modes 1 and 2 the button depends on the job and the gold, as
    // showJob sets it.
    if (ok_ && mode_ == 0) ok_->setEnabled(true);
}

void HChangeJobLayer::okMenuItemCallback(HDialogBox* box) {
    (void)box;
    // The screen may have closed while the dialog was open, so the selection is tested again. The
    // index passed on is 0..3, not the job number.
    if (isShowUI() && selected_ >= 0 && getDelegate()) getDelegate()->OnChangeJobWithIndex(selected_);
}

void HChangeJobLayer::cancelMenuItemCallback(HDialogBox* box) { (void)box; }

void HChangeJobLayer::editBoxEditingDidBegin(eng::EditBox* box) { (void)box; }

void HChangeJobLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    // Gives the player the refusal as soon as editing ends, ahead of the check made on OK.
    if (mode_ == 0) refuseName(box);
}

void HChangeJobLayer::editBoxTextChanged(eng::EditBox* box, const std::string& text) {
    (void)box;
    (void)text;
}

void HChangeJobLayer::editBoxReturn(eng::EditBox* box) { (void)box; }

bool HChangeJobLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // Claims the touch, so that its end is delivered to onTouchEnded.
    return true;
}

void HChangeJobLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touch || !isShowUI() || mode_ != 0 || selected_ < 0) return;
    const eng::Point at = touch->getLocation();
    // Left area: male for jobs 0 and 2, female for 1 and 3; the right area the opposite.
    const bool leftMale = selected_ % 2 == 0;
    // Example: on tab 1 a touch at (600, 400) lies in the left area, so male_ becomes false. The
    // narrow gap between x 739 and 744 and everything outside both areas change nothing.
    if (leftArea_.containsPoint(at)) male_ = leftMale;
    else if (rightArea_.containsPoint(at)) male_ = !leftMale;
    else return;
    showFigure(male_);
}
