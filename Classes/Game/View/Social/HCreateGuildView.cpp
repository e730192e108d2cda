/*
 * Builds a modal panel for naming a new guild and passes the player's answer to the owner's
 * callback. showUI reads the hero's silver and level once, and those two results decide both the
 * ticks and whether OK can be pressed. OK and Cancel go through onClick, the close button through
 * OnExit, and both end in callback. The panel neither founds the guild nor closes itself. The
 * owner has to set its callback with addTarget before a press, or the press reports to nobody.
 */
#include "Game/View/Social/HCreateGuildView.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

constexpr int kSilverProperty = 84;
const eng::Color3B kWhite(255, 255, 255);

// Fixes the z-order at 3 and the tag at 0, so these captions can't be told apart by tag.
eng::LabelTTF* stroked(eng::Node* parent, const eng::Point& at, const std::string& text, float size) {
    return HCommonFun::addStrokeLabelInNodeW(parent, 3, 0, at, text.c_str(), "Arial", size, 0.0f, kWhite,
                                             eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                             eng::Color3B(0, 0, 0));
}

// A tick right of the label when the condition holds.
void tickAfter(eng::Node* parent, eng::LabelTTF* text, bool met, int tag) {
    // An unmet condition, a missing label and a missing picture all end the same way: no tick.
    if (!met || !text) return;
    eng::Sprite* tick = eng::Sprite::create("Prestige_icon_obtain.png");
    if (!tick) return;
    const eng::Size size = text->getContentSize();
    // Both positions are taken as centres, so half of each width is added to a gap of 10. A label
    // 100 wide and a tick 20 wide put the tick 50 + 10 + 10 = 70 to the right of the label's
    // point.
    tick->setPosition(text->getPosition() +
                      eng::Point(size.width / 2.0f + 10.0f + tick->getContentSize().width / 2.0f, 0.0f));
    parent->addChild(tick, 3, tag);
}

}  // namespace

HCreateGuildView* HCreateGuildView::create() {
    return eng::initAndAutorelease(new HCreateGuildView(), &HCreateGuildView::init);
}

void HCreateGuildView::showUI() {
    // A second call while shown would otherwise add another panel and replace nameField_ and ok_.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    eng::Sprite* panel = eng::Sprite::create("Energy_goumaijinglikuang.png");
    if (!panel) return;
    panel->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
    addChild(panel, 0, kPanelTag);
    const eng::Size size = panel->getContentSize();
    const float mid = size.width / 2.0f;
    stroked(panel, eng::Point(mid, size.height - 30.0f), guildui::resText(30347), 28.0f);
    guildui::label(panel, 0, eng::Point(mid, 300.0f), guildui::resText(30348), 22.0f);
    nameField_ = eng::EditBox::create(eng::Size(240.0f, 45.0f),
                                      eng::Scale9Sprite::create("GuildHall_input_frame.png"));
    if (nameField_) {
        nameField_->setMaxLength(10);
        nameField_->setFont("Arial", 22.0f);
        // Makes editBoxEditingDidEnd run on this object when typing ends.
        nameField_->setDelegate(this);
        nameField_->setPosition(eng::Point(mid, 260.0f));
        panel->addChild(nameField_, 3, kNameFieldTag);
    }
    guildui::label(panel, 0, eng::Point(mid, 200.0f), guildui::resText(30350), 22.0f);
    Hero* hero = Hero::getInstance();
    // Without a hero both conditions count as unmet. The bounds are inclusive: exactly 5000 silver
    // and level 9 are enough.
    const bool silver = hero && hero->getPropNum(kSilverProperty) >= kCost;
    const bool level = hero && hero->getLevel() >= 9;
    eng::LabelTTF* cost = guildui::label(panel, 0, eng::Point(mid, 150.0f),
                                         std::to_string(kCost) + guildui::resText(30100), 22.0f);
    tickAfter(panel, cost, silver, kSilverTickTag);
    eng::LabelTTF* need = guildui::label(panel, 0, eng::Point(mid, 120.0f), guildui::resText(30351), 22.0f);
    tickAfter(panel, need, level, kLevelTickTag);

    ok_ = guildui::button(panel, "tower_button_red.png", this, menu_selector(HCreateGuildView::onClick),
                          eng::Point(mid, 60.0f), kOkTag, 4);
    // Both buttons start at the same point, because their final places depend on a width known
    // only after creation.
    eng::MenuItemSprite* cancel =
        guildui::button(panel, "tower_button_red.png", this, menu_selector(HCreateGuildView::onClick),
                        eng::Point(mid, 60.0f), kCancelTag, 4);
    if (ok_ && cancel) {
        const float w = ok_->getContentSize().width;
        // Half a width plus 15 to each side leaves a gap of 30. With mid 200 and width 100 the
        // centres are 135 and 265, the facing edges 185 and 215.
        ok_->setPosition(eng::Point(mid - w / 2.0f - 15.0f, 60.0f));
        cancel->setPosition(eng::Point(mid + w / 2.0f + 15.0f, 60.0f));
        for (auto [item, key] :
             {std::pair<eng::MenuItemSprite*, const char*>{ok_, "OK"}, {cancel, "Cancel"}}) {
            const eng::Size s = item->getContentSize();
            stroked(item, eng::Point(s.width / 2.0f, s.height / 2.0f), guildui::localized(key), 24.0f);
        }
        // Set once from the values read above; silver or levels gained while the panel is open
        // don't enable OK here.
        ok_->setEnabled(silver && level);
    }
    if (eng::MenuItemSprite* close =
            guildui::button(panel, "tower_button_close.png", this, menu_selector(HCreateGuildView::OnExit),
                            eng::Point(0.0f, 0.0f), kCloseTag, 5))
        close->setPosition(guildui::topRight(size, close->getContentSize()));
}

void HCreateGuildView::callback(const std::string& text, int tag) {
    // The owner may close this panel from the call.
    Callback call = callback_;
    // Calling the local copy keeps the function object alive even if the call destroys this view
    // and callback_ with it.
    if (call) call(text, tag);
}

void HCreateGuildView::onClick(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // The conditional yields a string of its own, so the text outlives the edit box if the owner
    // closes the panel. An empty field is reported as an empty string, and the tag then tells OK
    // from Cancel.
    callback(nameField_ ? nameField_->getText() : std::string(), node ? node->getTag() : 0);
}

void HCreateGuildView::OnExit(eng::Ref* sender) {
    (void)sender;
    guildui::playClose();
    // Closing reports tag 0 rather than kCloseTag and drops whatever was typed.
    callback(std::string(), 0);
}

void HCreateGuildView::editBoxEditingDidEnd(eng::EditBox* box) {
    if (!box || !HCommonFun::containtIllegalkeywordsOf(box->getText())) return;
    guildui::toast(guildui::localized("InputUnlawful"));
    box->setText("");
}
