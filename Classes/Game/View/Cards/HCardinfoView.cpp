/*
 * Builds the modal deck panel in two steps: showUI makes the panel, the name field and the close
 * button, then createInfoPanel draws the statistics onto that panel, so it has no effect before
 * showUI. The deck name and the permission to rename are read while the field is built and have to
 * be set earlier. An accepted edit goes to the card proxy as soon as editing ends and marks the
 * name as changed; on closing, that mark makes a parent deck editor refresh its own name.
 */
#include "Game/View/Cards/HCardinfoView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/View/Cards/HCardLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const char kPanelPicture[] = "deck_info_background2.png";
// What the statistics need: the race pages end at 570, the kind lines start at 654.
const eng::Size kPanelSize(860, 440);

// createInfoPanel loads the bars by this name and removeUI drops the texture under the same name,
// so both have to use the one constant.
constexpr const char* kBarPicture = "deck_info_percent.png";
const eng::Color3B kStatColour(159, 121, 72);

// Counter `index` of the dictionary's list under the key; 0 when absent or not a number.
int counterOf(eng::Dictionary* statistics, const char* key, std::size_t index) {
    // The casts let an absent key and an entry of another type take the same path as a null.
    auto* list = dynamic_cast<eng::Array*>(statistics->objectForKey(key));
    if (!list || index >= list->count()) return 0;
    auto* text = dynamic_cast<eng::String*>(list->objectAtIndex(index));
    return text ? text->intValue() : 0;
}

// A count of 12 gives the key's text, ":12" and the text of "Zhang". Text beyond 159 bytes is cut,
// so a long translation cannot overrun the buffer.
std::string countLine(const char* key, int count) {
    char line[160];
    std::snprintf(line, sizeof line, "%s:%d%s", HLocalizedStringGetter::getStringByKey(key), count,
                  HLocalizedStringGetter::getStringByKey("Zhang"));
    return line;
}

}  // namespace

HCardinfoView* HCardinfoView::create() {
    return eng::initAndAutorelease(new HCardinfoView(), &HCardinfoView::init);
}

HCardinfoView::~HCardinfoView() { eng::safeRelease(deckName_); }

// The view holds its own reference until the destructor gives it up. A field already on screen
// keeps its text, because only showUI copies the name into it.
void HCardinfoView::setDeckName(eng::String* name) { eng::safeAssign(deckName_, name); }

void HCardinfoView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    // Cleared for each showing, so closing without an edit does not refresh the parent.
    nameChanged_ = false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 180), win.width, win.height), -1);
    // The statistics reach to the kind lines at the right.
    panel_ = HCommonFun::createPanelAtLeast(kPanelPicture, kPanelSize);
    if (!panel_) return;
    panel_->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
    addChild(panel_, 1, kTagPanel);
    const eng::Size size = panel_->getContentSize();
    HCommonFun::addLabelInNodeW(panel_, 3, -1, eng::Point(size.width / 2.0f, size.height * 0.95f - 13.0f),
                                HLocalizedStringGetter::getStringByKey("DeckInfo"), "Arial", 32.0f, 0.0f,
                                eng::Color3B(255, 255, 155));

    nameField_ = eng::EditBox::create(eng::Size(185.0f, 27.0f), eng::Scale9Sprite::create("deck_info_name.png"));
    if (nameField_) {
        nameField_->setAnchorPoint(eng::Point(0.0f, 0.5f));
        // Placed relative to the panel, which may be larger than the minimum. At 860 by 440 the
        // field's left edge is at 180 and its middle at height 359.
        nameField_->setPosition(eng::Point(size.width * 0.3f - 78.0f, size.height * 0.8f + 7.0f));
        nameField_->setFont("Arial", 20.0f);
        nameField_->setReturnType(eng::KeyboardReturnType::Done);
        nameField_->setDelegate(this);
        if (deckName_) nameField_->setText(deckName_->str());
        // Without permission to rename, the name is still shown, in a disabled field.
        nameField_->setEnabled(canChangeName_);
        panel_->addChild(nameField_, 4, kTagName);
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    panel_->addChild(menu, 5, kTagMenu);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(HCardinfoView::onExitMenu))) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(size.width - c.width / 2.0f, size.height - c.height / 2.0f));
        close->setTag(kTagClose);
        menu->addChild(close);
    }
}

void HCardinfoView::createInfoPanel(eng::Dictionary* statistics) {
    // panel_ is null before showUI and again after removeUI.
    if (!statistics || statistics->count() == 0 || !panel_) return;
    static const char* const kQualityKeys[7] = {"Normal", "Well", "Rare", "Epic", "Legend", "Guards", "JueXing"};
    static const eng::Color3B kQualityColours[7] = {{255, 255, 255}, {125, 214, 66}, {16, 112, 255}, {119, 11, 175},
                                                    {124, 82, 0},    {229, 24, 24},  {227, 193, 142}};
    // The row number is also the index in the "quality" list. Rows go down from 324 to 84, and
    // their tags 10 to 16 stay below the first kind tag, 20.
    for (int q = 0; q < 7; ++q)
        HCommonFun::addLabelInNodeW(panel_, 3, kTagFirstQuality + q,
                                    eng::Point(140.0f, 324.0f - 40.0f * static_cast<float>(q)),
                                    countLine(kQualityKeys[q], counterOf(statistics, "quality", static_cast<std::size_t>(q))).c_str(),
                                    "Arial", 24.0f, 0.0f, kQualityColours[q]);

    // The order here is the display order; the counters are stored by race number, starting at 1.
    // Wizard is shown first but has race 6, so it reads entry 5 of the "phyle" list.
    static const struct {
        const char* key;
        int race;
    } kRaces[11] = {{"Wizard", 6}, {"Mankind", 1}, {"Souls", 2}, {"Orc", 7},     {"WildBeast", 3}, {"Gnome", 4},
                    {"Troll", 5},  {"Ej", 8},      {"longzu", 9}, {"tianshi", 10}, {"emo", 11}};
    eng::Array* lines = eng::Array::create();
    for (const auto& r : kRaces) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize(eng::Size(150.0f, 40.0f));
        cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
        HCommonFun::addLabelInNodeW(cell, 1, 1, eng::Point(0.0f, 20.0f),
                                    countLine(r.key, counterOf(statistics, "phyle", static_cast<std::size_t>(r.race - 1))).c_str(),
                                    "Arial", 24.0f, 0.0f, kStatColour, eng::TextHAlignment::Left,
                                    eng::TextVAlignment::Center);
        lines->addObject(cell);
    }
    // Six cells of height 40 take 240 of the page's 260, so the eleven races need a second page.
    HPageView* races = HPageView::create(this, 6, 1, eng::Size(180.0f, 260.0f), eng::Size(150.0f, 40.0f), nullptr);
    races->setDirection(kHScrollViewDirectionVertical);
    races->setVerticalFillOrder(kHPageViewFillTopDown);
    races->addcellFromArrayToPage(lines);
    // Cells placed before the second page existed are placed again.
    races->reloadAllData();
    races->didMoveToPage(1, false);
    races->setPosition(eng::Point(390.0f, 125.0f));
    panel_->addChild(races, 3, kTagRacePages);

    const char* const kinds[2] = {"Soldier2", "Skill"};
    for (int kind = 0; kind < 2; ++kind) {
        eng::LabelTTF* line = HCommonFun::addLabelInNodeW(
            panel_, 3, kTagFirstKind + kind, eng::Point(654.0f, 358.0f - 28.0f * kind),
            countLine(kinds[kind], counterOf(statistics, "type", kind)).c_str(), "Arial", 22.0f, 0.0f, kStatColour,
            eng::TextHAlignment::Left, eng::TextVAlignment::Center);
        // A long line ends inside the panel, right of the race pages.
        if (!line) continue;
        // With a panel 860 wide the limit is 850: a line ending at 900 overflows by 50 and moves
        // from 654 to 604. It never starts left of 580, which keeps it off the race pages.
        const float overflow = line->boundingBox().getMaxX() - (panel_->getContentSize().width - 10.0f);
        if (overflow > 0.0f) line->setPositionX(std::max(580.0f, line->getPositionX() - overflow));
    }

    // The total is a single string, not a list, so counterOf cannot read it.
    auto* totalText = dynamic_cast<eng::String*>(statistics->objectForKey("total"));
    const int total = totalText ? totalText->intValue() : 0;
    // No bars without cards: a total below 1 would divide by nothing.
    if (total < 1) return;
    for (int i = 0; i < 6; ++i) {
        eng::Sprite* bar = eng::Sprite::create(kBarPicture);
        if (!bar) continue;
        // The bottom left anchor makes the bars grow upwards from a common base line at 157.
        bar->setAnchorPoint(eng::Point(0.0f, 0.0f));
        bar->setPosition(eng::Point(673.0f + 22.0f * static_cast<float>(i), 157.0f));
        bar->setScaleX(0.65f);
        // A bar's height is its share of the total: 10 of 40 cards give 0.25 * 0.7 = 0.175 of the
        // picture's height, and 0.7 would mean all cards.
        bar->setScaleY(static_cast<float>(counterOf(statistics, "cdTime", static_cast<std::size_t>(i))) /
                       static_cast<float>(total) * 0.7f);
        panel_->addChild(bar, 3, kTagFirstBar + i);
    }
}

void HCardinfoView::editBoxEditingDidBegin(eng::EditBox* editBox) { (void)editBox; }

void HCardinfoView::editBoxTextChanged(eng::EditBox* editBox, const std::string& text) {
    // The limit is the encoded length the deck's name field holds, cut at a whole character.
    if (!editBox || text.size() <= kNameBytes) return;
    // Fourteen one-byte letters and a three-byte character make 17 bytes and are cut back to 14,
    // since the last character does not fit whole.
    editBox->setText(text.substr(0, HCommonFun::utf8Fit(text.data(), text.size(), kNameBytes)));
}

void HCardinfoView::editBoxEditingDidEnd(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    if (HCommonFun::containtIllegalkeywordsOf(text)) {
        mvc::Facade::getInstance()->sendNotification(
            "FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey("InputUnlawful")));
        // Only the field is emptied; the deck keeps its former name, as the proxy has not been
        // called.
        editBox->setText("");
        return;
    }
    // An empty field leaves the deck's name as it is and does not count as a change.
    if (text.empty()) return;
    if (auto* cards = static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME)))
        cards->changeSelectDeckName(text);
    // Also set when the text equals the old name; that costs one refresh on closing.
    nameChanged_ = true;
}

void HCardinfoView::editBoxReturn(eng::EditBox* editBox) {
    if (editBox) editBox->closeKeyboard();
}

void HCardinfoView::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // removeUI takes the view out of its parent, which may drop the last reference while this
    // handler still has a line to run.
    eng::ScopedRetain hold(this);
    removeUI();
    HSoundHelper::playSoundEffect(28);
}

void HCardinfoView::removeUI() {
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);
    // Detached first, so the field does not call back into a view that is being closed.
    if (nameField_) nameField_->setDelegate(nullptr);
    // Has to run while the view still has its parent. A parent that is not a deck editor is left
    // alone.
    if (nameChanged_)
        if (auto* editor = dynamic_cast<HCardLayer*>(getParent())) editor->refreshDeckName();
    eng::TextureCache::getInstance()->removeTextureForKey(kBarPicture);
    // Both belong to the node tree that is about to go; null tells createInfoPanel and the
    // accessors that nothing is shown.
    panel_ = nullptr;
    nameField_ = nullptr;
    HBaseLayer::removeUI();
    removeFromParentAndCleanup(true);
}
