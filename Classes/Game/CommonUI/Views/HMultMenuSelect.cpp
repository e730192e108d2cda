/*
 * Builds a drop-down from a toggle button and one hidden menu per text, and runs its opening,
 * choosing and closing. showUI creates the menus; a tap on the button goes to toggleTouched, which
 * slides the choices out or back, and a tap on a choice goes through choose, which updates the
 * button and tells the delegate. The index in the text array ties everything together: it is the
 * toggle's state, the offset of the choice's tag and the value reported. The picture and texts are
 * read when the menus are built, so they have to be set before showUI.
 */
#include "Game/CommonUI/Views/HMultMenuSelect.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kButtonZOrder = 5;
// Below the button's order, so the choices come out from behind it.
constexpr int kChoiceZOrder = 1;

void enableMenu(eng::Node* node) {
    if (auto* menu = dynamic_cast<eng::Menu*>(node)) menu->setEnabled(true);
}

}  // namespace

HMultMenuSelect* HMultMenuSelect::createWithTarger(HMultMenuSelectDelegate* delegate, eng::Array* texts) {
    return eng::initAndAutorelease(new HMultMenuSelect(), &HMultMenuSelect::initWithTarget, delegate, texts);
}

HMultMenuSelect::HMultMenuSelect() = default;

HMultMenuSelect::~HMultMenuSelect() {
    eng::safeRelease(texts_);
    eng::safeRelease(pictureName_);
}

bool HMultMenuSelect::initWithTarget(HMultMenuSelectDelegate* delegate, eng::Array* texts) {
    if (!init()) return false;
    setBackPictureName(eng::String::create("Fig_card_xuanzheBtn.png"));
    // Kept as a plain pointer without a reference: the delegate has to outlive the chooser or be
    // reset with setSelectDelegate.
    delegate_ = delegate;
    setListDate(texts);
    return true;
}

int HMultMenuSelect::textCount() const {
    return texts_ ? static_cast<int>(texts_->count()) : 0;
}

void HMultMenuSelect::showUI() {
    // A second call while shown would add another set of menus under the same tags.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    createMenu();
}

void HMultMenuSelect::removeUI() {
    // Without this, a chooser removed while open would count as open when shown again, and its
    // first tap would close instead of open.
    open_ = false;
    HBaseLayer::removeUI();
}

eng::MenuItem* HMultMenuSelect::makeItem(const char* text, eng::SEL_MenuHandler handler) {
    const char* picture = pictureName_ ? pictureName_->getCString() : "";
    eng::MenuItem* item = HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, this, handler);
    if (!item) {
        // A missing picture: a bare item of no size still carries the text.
        item = eng::MenuItem::create(this, handler);
    }
    const eng::Size size = item->getContentSize();
    HCommonFun::addStrokeLabelInNodeW(item, 1, -1, eng::Point(size.width / 2.0f, size.height / 2.0f), text, "Arial",
                                      16.0f, 0.0f, eng::Color3B(255, 255, 205), eng::TextHAlignment::Center,
                                      eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    return item;
}

void HMultMenuSelect::createMenu() {
    const int count = textCount();
    if (count == 0) return;
    eng::Array* states = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        auto* text = dynamic_cast<eng::String*>(texts_->objectAtIndex(static_cast<std::size_t>(i)));
        // One toggle state per text, so the selected state is the text's index. The states need no
        // handler of their own, as the toggle reports the tap.
        eng::MenuItem* state = makeItem(text ? text->getCString() : "", nullptr);
        states->addObject(state);
        // The layer takes the size of the last state; toggleTouched uses it as the distance
        // between choices.
        setContentSize(state->getContentSize());
    }
    eng::MenuItemToggle* toggle =
        eng::MenuItemToggle::createWithTarget(this, menu_selector(HMultMenuSelect::toggleTouched), states);
    toggle->setTag(kButtonTag);
    // The list may have been replaced by a shorter one: index 4 with three texts falls back to 0.
    if (current_ < 0 || current_ >= count) current_ = 0;
    toggle->setSelectedIndex(static_cast<unsigned int>(current_));
    eng::Menu* buttonMenu = eng::Menu::createWithItem(toggle);
    buttonMenu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(buttonMenu, kButtonZOrder, kButtonTag);

    if (eng::Sprite* arrow = eng::Sprite::create("Figure_Filter_jiantou.png")) {
        const eng::Size size = toggle->getContentSize();
        arrow->setPosition(eng::Point(size.width / 5.0f - 10.0f, size.height / 2.0f));
        static const float kRotation[] = {0.0f, 180.0f, 90.0f, 270.0f};
        // The table follows the order of HScrollType (down, up, left, right), and the mask keeps
        // the index within its four entries.
        arrow->setRotation(kRotation[static_cast<int>(direction_) & 3]);
        toggle->addChild(arrow, 2);
    }

    for (int i = 0; i < count; ++i) {
        auto* text = dynamic_cast<eng::String*>(texts_->objectAtIndex(static_cast<std::size_t>(i)));
        eng::MenuItem* choice = makeItem(text ? text->getCString() : "", menu_selector(HMultMenuSelect::choiceTouched));
        // The item and the menu around it share this tag. choose gets the index back from the
        // item's tag, while the slides look up the menu by the same number.
        choice->setTag(kFirstChoiceTag + i);
        eng::Menu* menu = eng::Menu::createWithItem(choice);
        menu->setPosition(buttonMenu->getPosition());
        menu->setEnabled(false);
        menu->setVisible(false);
        addChild(menu, kChoiceZOrder, kFirstChoiceTag + i);
    }
}

eng::MenuItemToggle* HMultMenuSelect::button() const {
    // The menu and the toggle inside it both carry kButtonTag, hence the two lookups.
    eng::Node* menu = getChildByTag(kButtonTag);
    return menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByTag(kButtonTag)) : nullptr;
}

void HMultMenuSelect::toggleTouched(eng::Ref* sender) {
    (void)sender;
    const int count = textCount();
    eng::MenuItemToggle* toggle = button();
    if (count == 0 || !toggle) return;
    const eng::Size size = getContentSize();
    // The offset from one choice to the next. With a size of 120 by 40 opening down, choice 0
    // stops 40 below the button and choice 1 stops 80 below.
    eng::Point step;
    switch (direction_) {
        case kHScrollTypeUp: step = eng::Point(0.0f, size.height); break;
        case kHScrollTypeLeft: step = eng::Point(-size.width, 0.0f); break;
        case kHScrollTypeRight: step = eng::Point(size.width, 0.0f); break;
        default: step = eng::Point(0.0f, -size.height); break;
    }
    // Whatever state the tap left the toggle in, the button shows the chosen text again.
    toggle->setSelectedIndex(static_cast<unsigned int>(current_));
    const eng::Point origin = getChildByTag(kButtonTag)->getPosition();
    if (open_) {
        slideBack();
    } else {
        for (int i = 0; i < count; ++i) {
            auto* menu = dynamic_cast<eng::Menu*>(getChildByTag(kFirstChoiceTag + i));
            if (!menu) continue;
            // A quick second tap: the slide the other way stops first.
            menu->stopAllActions();
            menu->setVisible(true);
            // The menu is enabled only once its slide has ended, so a choice cannot be tapped on
            // the way.
            menu->runAction(eng::Sequence::createWithTwoActions(
                eng::MoveTo::create(kSlideSeconds, origin + step * static_cast<float>(i + 1)),
                eng::CallFuncN::create([](eng::Node* node) {
                    enableMenu(node);
                    node->setVisible(true);
                })));
        }
    }
    open_ = !open_;
    setModeDialog(open_);
}

void HMultMenuSelect::slideBack() {
    eng::Node* buttonMenu = getChildByTag(kButtonTag);
    const eng::Point origin = buttonMenu ? buttonMenu->getPosition() : eng::Point();
    for (int i = 0; i < textCount(); ++i) {
        auto* menu = dynamic_cast<eng::Menu*>(getChildByTag(kFirstChoiceTag + i));
        if (!menu) continue;
        // Also drops the enabling step of an unfinished opening slide, which would otherwise show
        // and enable the choice after closing.
        menu->stopAllActions();
        menu->setEnabled(false);
        menu->setVisible(false);
        // The choices are already hidden here; the move puts them back behind the button for the
        // next opening.
        menu->runAction(eng::MoveTo::create(kSlideSeconds, origin));
    }
}

void HMultMenuSelect::choiceTouched(eng::Ref* sender) {
    choose(dynamic_cast<eng::MenuItem*>(sender));
}

void HMultMenuSelect::choose(eng::MenuItem* item) {
    if (!open_) return;
    eng::ScopedRetain hold(this);  // the delegate may remove the chooser
    // Cleared before the delegate is called, so a nested call to choose returns at once.
    open_ = false;
    if (item) {
        // Set before the delegate runs, so getCurrent already gives the new index there. Tag 13
        // gives index 2.
        current_ = item->getTag() - kFirstChoiceTag;
        if (eng::MenuItemToggle* toggle = button())
            if (current_ >= 0 && current_ < textCount()) toggle->setSelectedIndex(static_cast<unsigned int>(current_));
        if (delegate_) delegate_->SelectTouched(this, current_);
    }
    slideBack();
    setModeDialog(false);
}

void HMultMenuSelect::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    HBaseLayer::onTouchEnded(touch, event);
    // No item means closing without a selection; the delegate is not called. When the choices are
    // not out, choose does nothing.
    choose(nullptr);
}
