/*
 * Shows the stored graveyard card ids as a paged row of cards on a panel over a dimmed screen.
 * updateGraveCardUI keeps a private copy of the ids and, if the list is open, redraws it through
 * showGraveCardUI. That method builds dim, panel and page when they are missing and otherwise just
 * refills the cells. listOpen_ links the two: opening sets it, and closing the list or removing
 * the layer clears it.
 */
#include "Game/View/Battle/HBattleGraveLayer.h"

#include <cstdlib>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);

// Gives an empty string when the config centre, the row or its text is missing, so callers can
// take c_str() of the result.
std::string stringRes(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* row = centre ? centre->getStringResInfoOf(id) : nullptr;
    return row && row->getContentDes() ? row->getContentDes()->str() : std::string();
}

}  // namespace

HBattleGraveLayer* HBattleGraveLayer::create() {
    return eng::initAndAutorelease(new HBattleGraveLayer(), &HBattleGraveLayer::init);
}

HBattleGraveLayer::~HBattleGraveLayer() {
    if (ids_) ids_->release();
}

void HBattleGraveLayer::setGraveCardIDArray(eng::Array* ids) {
    // Retaining before releasing keeps the array alive when the same one is set again.
    if (ids) ids->retain();
    if (ids_) ids_->release();
    ids_ = ids;
}

void HBattleGraveLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // Showing the layer does not open the list; showGraveCardUI does that.
    listOpen_ = false;
}

void HBattleGraveLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    setModeDialog(false);
    listOpen_ = false;
    // Drops the reference now instead of waiting for the destructor.
    setGraveCardIDArray(nullptr);
}

void HBattleGraveLayer::updateGraveCardUI(eng::Array* ids) {
    if (!ids) return;
    // The list is copied, so later additions or removals in the caller's array do not reach the
    // stored one. The id objects themselves are shared.
    eng::Array* copy = eng::Array::create();
    for (eng::Ref* id : *ids) copy->addObject(id);
    setGraveCardIDArray(copy);
    if (listOpen_) showGraveCardUI(copy);
}

void HBattleGraveLayer::showGraveCardUI(eng::Array* ids) {
    if (!ids) ids = ids_;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setModeDialog(true);
    listOpen_ = true;
    // Made once per opening, so a refresh while open does not replay the fade.
    if (!getChildByTag(kDimTag)) {
        eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
        addChild(dim, 0, kDimTag);
        dim->runAction(eng::FadeTo::create(0.2f, 80));
    }
    // An existing panel is reused with its title and close button; only the cells change on a
    // refresh.
    auto* panel = dynamic_cast<eng::Sprite*>(getChildByTag(kPanelTag));
    if (!panel) {
        panel = eng::Sprite::create("tower_alert_background.png");
        if (!panel) return;
        panel->setPosition(eng::Point(win.width / 2.0f, win.height * 0.6f));
        addChild(panel, 1, kPanelTag);
        const eng::Size size = panel->getContentSize();
        HCommonFun::addStrokeLabelInNodeW(panel, 2, 0, eng::Point(size.width / 2.0f, size.height - 25.0f),
                                          stringRes(40028).c_str(), "Arial", 28.0f, 0.0f, kWhite,
                                          eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f, kBlack);
        eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(HBattleGraveLayer::onExitMenu));
        if (close) {
            close->setScale(1.5f);
            close->setPosition(eng::Point(size.width, size.height));
            eng::Menu* menu = eng::Menu::createWithItem(close);
            // With the menu at the panel's origin, the button's position counts in panel
            // coordinates, which puts it on the top right corner.
            menu->setPosition(eng::Point(0.0f, 0.0f));
            panel->addChild(menu, 3);
        }
    }
    const eng::Size size = panel->getContentSize();
    auto* page = dynamic_cast<HPageView*>(panel->getChildByTag(kPageTag));
    // Clearing comes before the empty check, so a list that has become empty leaves an empty panel
    // rather than the old cards.
    if (page) page->removeAllCell();
    if (!ids || ids->count() == 0) return;
    // Leaves 5 units at each side, 10 below and 50 above for the title. A 610 x 400 panel gives a
    // 600 x 340 view and three cells 200 wide.
    const eng::Size view(size.width - 10.0f, size.height - 60.0f);
    const eng::Size cell(view.width / 3.0f, view.height);
    if (!page) {
        page = HPageView::create(1, 3, view, cell);
        if (!page) return;
        page->setPosition(eng::Point(5.0f, 10.0f));
        panel->addChild(page, 2, kPageTag);
    }
    for (eng::Ref* object : *ids) {
        auto* text = dynamic_cast<eng::String*>(object);
        // Entries that are not strings get no cell.
        if (!text) continue;
        const int cardId = std::atoi(text->getCString());
        // The page view places a cell by its centre.
        eng::Node* holder = eng::Node::create();
        holder->setContentSize(cell);
        // If no sprite comes back, the empty holder is still added and takes up a place on the
        // page.
        if (HCardSprite* card = HCardSprite::create(cardId, false, true)) {
            card->setScale(0.8f);
            card->setPosition(eng::Point(0.0f, 10.0f));
            holder->addChild(card, 1);
            // The content size is unscaled, so 0.4 of the height is half of the card at scale 0.8;
            // 19 more puts the name under its edge. A card 200 high gives 99, so the name sits at
            // y = -89.
            const float below = card->getContentSize().height * 0.4f + 19.0f;
            HCardModel* model = HCardCache::sharedCardModelOf(cardId);
            HCommonFun::addStrokeLabelInNodeW(holder, 2, 0,
                                              eng::Point(0.0f, 10.0f - below),
                                              model ? model->getName().c_str() : "", "Arial", 22.0f, 0.0f, kWhite,
                                              eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                              kBlack);
        }
        page->addCellToPage(holder);
    }
}

void HBattleGraveLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    setModeDialog(false);
    listOpen_ = false;
    // The page hangs on the panel and goes with it. The stored ids stay, so the list can be opened
    // again with null.
    for (int tag : {kPageTag, kPanelTag, kDimTag})
        if (eng::Node* child = getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}
