/*
 * Builds the stage panel in a single pass and passes its buttons on to the delegate.
 * showSectionInfoUI finds the trigger and its path point, then lays out deck, story, tip, picture,
 * progress bar and buttons as tagged children. Later calls such as updateDeckCard and the picture
 * callback find those children again by tag, so a part that was left out is simply skipped. A
 * picture missing from the texture cache is requested through a PictureSink, whose link to the
 * panel is cut when the panel closes. The order matters there: the sink has to be dropped before
 * the panel goes away.
 */
#include "Game/View/Hall/HSectionStartInfoLayer.h"

#include <algorithm>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Update/AsyTextureManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

constexpr int kFurthestTrigger = 59;
const eng::Color3B kDeckColour(255, 255, 155);
const eng::Color3B kWhite(255, 255, 255);

// Collects the point's triggers in ascending id order, on which the rank in stageProgress and the
// choice of the reward card depend. A null point or a missing dictionary gives an empty list, and
// entries of another type are skipped.
std::vector<ITrigger*> triggersById(PathPoint* point) {
    std::vector<ITrigger*> triggers;
    eng::Dictionary* all = point ? point->getTriggersDictionary() : nullptr;
    if (!all) return triggers;
    for (const eng::Dictionary::Element& element : *all)
        if (auto* trigger = dynamic_cast<ITrigger*>(element.object)) triggers.push_back(trigger);
    std::stable_sort(triggers.begin(), triggers.end(),
                     [](ITrigger* a, ITrigger* b) { return a->getID() < b->getID(); });
    return triggers;
}

// Looks up a config text by id. An id of 0 or less, missing config data or an unknown text all
// give an empty string, which the caller takes as "no such text" and lays out nothing for it.
std::string textOf(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    eng::String* text = data && id > 0 ? data->getTaskDes(id) : nullptr;
    return text ? text->str() : std::string();
}

// The result can be null when the item cannot be made, so callers test it before placing it or
// adding it to a menu.
eng::MenuItemSprite* button(const char* picture, eng::Ref* target, eng::SEL_MenuHandler handler, int tag) {
    eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, target, handler);
    if (item) item->setTag(tag);
    return item;
}

}  // namespace

// Hands a loaded picture to the panel while the panel still wants it.
class HSectionStartInfoLayer::PictureSink : public eng::Ref {
public:
    // The sink is a separate Ref, so the loader is handed this object as its target and never the
    // panel itself. The panel keeps the reference that comes from new until dropPictureSink
    // releases it.
    explicit PictureSink(HSectionStartInfoLayer* panel) : panel_(panel) {}
    void loaded(eng::Ref* texture) {
        if (panel_) panel_->onAsyLoadImageCallBack(texture);
    }
    // After this call a picture that arrives late ends in loaded() without touching the panel.
    void forget() { panel_ = nullptr; }

private:
    HSectionStartInfoLayer* panel_;
};

// Covers a panel destroyed without removeUI; after a normal close the sink is already null and the
// call does nothing.
HSectionStartInfoLayer::~HSectionStartInfoLayer() { dropPictureSink(); }

void HSectionStartInfoLayer::dropPictureSink() {
    if (!sink_) return;
    // The link is cut before the release because another holder may keep the sink alive, and its
    // callback would otherwise follow a pointer to a panel that is gone.
    sink_->forget();
    sink_->release();
    sink_ = nullptr;
}

// Works on ranks, not on id differences, so gaps between trigger ids do not distort the
// percentage.
int HSectionStartInfoLayer::stageProgress(PathPoint* point, int furthest) {
    const std::vector<ITrigger*> triggers = triggersById(point);
    const int n = static_cast<int>(triggers.size()) - 1;
    // With n below 1 there is nothing to divide by. This also covers a null point, whose empty
    // list gives n = -1 and therefore 100.
    if (n < 1) return 100;
    int k = 0;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i]->getID() == furthest) {
            // Example with four triggers, so n = 3: the second as furthest gives 2 * 100 / 3 = 66,
            // the third gives 100, and the fourth gives 133, which is cut to 100 below. If no id
            // matches, k stays 0 and so does the result.
            k = static_cast<int>(i) + 1;
            break;
        }
    return std::min(100, k * 100 / n);
}

void HSectionStartInfoLayer::removeUI() {
    // Comes before the base class tears the panel down, so that no picture is delivered to a
    // closing panel.
    dropPictureSink();
    HBaseLayer::removeUI();
}

// Frame and close button come first, so a failed lookup further down still leaves a dialog the
// player can close. Each early return below leaves just the parts added up to that point.
void HSectionStartInfoLayer::showSectionInfoUI(int triggerId, ScenesInfo* scene) {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 155), 960, 640), -1);
    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(0, 0);
    addChild(closeMenu, 10);
    if (eng::MenuItemSprite* close = button("task_btn_close_n.png", this,
                                            static_cast<eng::SEL_MenuHandler>(&HSectionStartInfoLayer::onExitMenu),
                                            kCloseItemTag)) {
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        closeMenu->addChild(close);
    }

    ITrigger* trigger = scene ? scene->getTrigger(triggerId) : nullptr;
    // A non-null trigger implies a non-null scene, since it was fetched from that scene, so scene
    // needs no second test here.
    PathPoint* point = trigger ? scene->getPathPoint(trigger->getGraphIndex()) : nullptr;
    if (!point) return;

    const std::vector<ITrigger*> triggers = triggersById(point);
    // This is the value for an ordinary stage. A repeatable stage replaces it further down with
    // its prestige progress.
    progress_ = stageProgress(point, Hero::getInstance()->getPropNum(kFurthestTrigger));
    int rewardCard = 0;
    // The reward is the first positive card id in trigger order. Repeatable stages keep 0 and so
    // show the stage's picture instead of a reward card.
    if (!trigger->getRepeat()) {
        for (ITrigger* each : triggers)
            if (each->getCardIDPrize() > 0) {
                rewardCard = each->getCardIDPrize();
                break;
            }
    }

    eng::Sprite* panel = eng::Sprite::create("SectionMap_ReadBg.png");
    if (!panel) return;
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel, 0, kPanelTag);
    const eng::Size bg = panel->getContentSize();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 5);

    // Deck area, bottom left.
    if (eng::Sprite* deckArea = eng::Sprite::create("SectionMap_Read_CardChangeBg.png")) {
        const eng::Size size = deckArea->getContentSize();
        deckArea->setPosition(30 + size.width / 2, 30 + size.height / 2);
        panel->addChild(deckArea, 1);
        // Without a delegate or a deck the two labels are not created, and updateDeckCard then
        // finds nothing to change.
        if (Deck* deck = getDelegate() ? getDelegate()->getDeckInfo() : nullptr) {
            // The area's centre is 30 plus half its width, so this comes to 45 for any picture
            // width: 15 inside the area's left edge.
            const float left = deckArea->getPosition().x - size.width / 2 + 15;
            HCommonFun::addLabelInNode(panel, 2, kDeckNameTag, eng::Point(left, deckArea->getPosition().y + 14),
                                       deck->getName() ? deck->getName()->getCString() : "", "Arial", 21, 0,
                                       kDeckColour, eng::TextHAlignment::Left);
            HCommonFun::addLabelInNode(panel, 2, kDeckPowerTag, eng::Point(left, deckArea->getPosition().y - 14),
                                       eng::String::createWithFormat("%d", deck->getPower())->getCString(), "Arial",
                                       21, 0, kDeckColour, eng::TextHAlignment::Left);
        }
        if (eng::MenuItemSprite* change =
                button("SectionMap_Read_Btn_CardChange.png", this,
                       static_cast<eng::SEL_MenuHandler>(&HSectionStartInfoLayer::onCardChangeMenu), kDeckItemTag)) {
            change->setPosition(deckArea->getPosition().x + size.width / 2 + change->getContentSize().width / 2 + 6,
                                deckArea->getPosition().y);
            menu->addChild(change);
        }
    }

    // Story text in a scroll view, then the tip.
    const float textLeft = 30;
    // Running top edge for the texts: the story moves it down, so a stage without a story gets its
    // tip at the top.
    float textTop = bg.height - 30;
    const std::string story = textOf(point->m_iBackgroundID);
    if (!story.empty()) {
        eng::Node* content = eng::Node::create();
        // Measuring pass: with a null parent only the returned size is used. The height has to be
        // known before the content node can be sized and the text hung from its top edge.
        const eng::Size used = HCommonFun::addHtmlLabelInNodeW(nullptr, 0, 0, eng::Point(), story.c_str(), 595, 22,
                                                                  HtmlColor(), 0, false, true);
        // At least the height of the view, so that a short story starts at the top of the view and
        // not at its bottom.
        const float height = std::max(165.0f, used.height);
        content->setContentSize(eng::Size(595, height));
        HCommonFun::addHtmlLabelInNodeW(content, 0, 1, eng::Point(0, height), story.c_str(), 595, 22, HtmlColor(), 0,
                                        false, true);
        HScrollView* scroll = HScrollView::create(eng::Size(595, 165), content);
        scroll->setDirection(kHScrollViewDirectionVertical);
        scroll->setPosition(textLeft, textTop - 165);
        // Starts at the beginning of the story. A text 400 high gives an offset of 165 - 400 =
        // -235, which puts the content's top edge at -235 + 400 = 165, the top of the view.
        scroll->setContentOffset(eng::Point(0, 165 - height));
        panel->addChild(scroll, 1);
        // The 165 of the view plus a gap of 10 before the tip.
        textTop -= 175;
    }
    const std::string tip = textOf(point->m_iTipDesID);
    if (!tip.empty()) HCommonFun::addHtmlLabelInNodeW(panel, 1, 0, eng::Point(textLeft, textTop), tip.c_str(), 595, 22, HtmlColor(), 0,
                                        false, true);

    // Picture: the clear reward card, or the stage's card picture.
    const eng::Point pictureAt(win.width * 0.8f, win.height * 0.55f);
    if (rewardCard > 0) {
        if (eng::Sprite* banner = eng::Sprite::create("SectionMap_tongguanjiangli.jpg")) {
            banner->setPosition(pictureAt.x, pictureAt.y + 130);
            addChild(banner, 2);
        }
        if (HCardSprite* card = HCardSprite::create(rewardCard, false, true)) {
            card->setPosition(pictureAt);
            card->runSelectedEffect(true);
            addChild(card, 2, kRewardCardTag);
        }
    } else {
        ConfigDataCenter* data = ConfigDataCenter::current();
        CardInfo* card = data ? data->getCardInfoOf(point->m_iCardID) : nullptr;
        const std::string name = card && !card->m_strResID.empty() ? card->m_strResID + ".jpg" : std::string();
        // Only the cache is asked here, so opening the panel does not wait for a picture to load.
        // Until the picture arrives the card frame stands in for it.
        eng::Texture2D* loaded = name.empty() ? nullptr : eng::TextureCache::getInstance()->textureForKey(name);
        eng::Sprite* picture = loaded ? eng::Sprite::createWithTexture(loaded) : eng::Sprite::create("card_frame_detail.png");
        if (picture) {
            picture->setScale(0.5f);
            picture->setPosition(pictureAt);
            addChild(picture, 2, kPictureTag);
        }
        if (!loaded && !name.empty()) {
            // Any earlier sink is let go first; overwriting the pointer would lose its reference
            // and leave it linked to this panel.
            dropPictureSink();
            sink_ = new PictureSink(this);
            AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
                name, sink_, static_cast<eng::SEL_CallFuncO>(&PictureSink::loaded));
        }
    }

    // Progress bar.
    const bool repeat = trigger->getRepeat();
    // Integer division drops the last three digits, for example 101005 becomes 101. The delegate's
    // prestige figures are asked for by this shortened number.
    const int click = triggerId / 1000;
    if (repeat) {
        // Stays at 100 when the total is 0 or there is no delegate, which also avoids dividing by
        // zero. With 3 of 8 finished it becomes 300 / 8 = 37.
        progress_ = 100;
        const int total = getDelegate() ? getDelegate()->getTotalPrestige(click) : 0;
        const int finished = getDelegate() ? getDelegate()->getPrestigeFinish(click) : 0;
        if (total > 0) progress_ = std::min(100, finished * 100 / total);
    }
    eng::Node* progressNode = eng::Node::create();
    progressNode->setPosition(bg.width / 2, 150);
    panel->addChild(progressNode, 2, kProgressNodeTag);
    HCommonFun::addLabelInNode(progressNode, 2, kProgressLabelTag, eng::Point(0, 26),
                               eng::String::createWithFormat(
                                   "%s: %d%%", HLocalizedStringGetter::getStringByKey(repeat ? "MapPrestigeSchedule"
                                                                                             : "MapTollGateSchedule"),
                                   progress_)->getCString(),
                               "Arial", 21, 0, kWhite);
    if (eng::Sprite* frame = eng::Sprite::create("SectionMap_dtzjxing_2.png")) {
        frame->setOpacity(200);
        progressNode->addChild(frame, 0);
    }
    if (eng::Sprite* fill = eng::Sprite::create(repeat ? "SectionMap_dtzjxing_3.png" : "SectionMap_dtzjxing_1.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // Midpoint at the left edge and a change rate along x only: the bar grows from left to
        // right at full height.
        bar->setMidpoint(eng::Point(0, 0.5f));
        bar->setBarChangeRate(eng::Point(1, 0));
        bar->setPercentage(static_cast<float>(progress_));
        progressNode->addChild(bar, 1);
    }

    // Start, and for a repeatable stage the sweep button before it.
    eng::MenuItemSprite* start = button("SectionMap_Read_Btn_Start.png", this,
                                        static_cast<eng::SEL_MenuHandler>(&HSectionStartInfoLayer::onStartMenu),
                                        kStartItemTag);
    // Null for an ordinary stage, and the layout below then places the start button alone.
    eng::MenuItemSprite* sweep =
        repeat ? button("SectionMap_ajsaodang.png", this,
                        static_cast<eng::SEL_MenuHandler>(&HSectionStartInfoLayer::onSweepMenu), kSweepItemTag)
               : nullptr;
    const float buttonsY = 70;
    const float right = bg.width - 40;
    if (start) {
        start->setScale(0.8f);
        // The content size ignores the scale, so the width on screen has to be worked out by hand.
        const float w = start->getContentSize().width * 0.8f;
        start->setPosition(right - w / 2, buttonsY);
        menu->addChild(start);
        if (sweep) {
            sweep->setScale(0.8f);
            // The factor 0.4 is half of the 0.8 scale. With right = 860 and both buttons 200 wide,
            // w is 160, start covers 700 to 860, and sweep is centred at 860 - 160 - 8 - 80 = 612,
            // covering 532 to 692, which leaves the gap of 8.
            sweep->setPosition(right - w - 8 - sweep->getContentSize().width * 0.4f, buttonsY);
            menu->addChild(sweep);
        }
    }
}

// Refreshes the deck labels in place after the deck has changed, without rebuilding the panel. It
// does nothing while the panel or its labels do not exist.
void HSectionStartInfoLayer::updateDeckCard(const std::string& name, int power) {
    eng::Node* panel = getChildByTag(kPanelTag);
    if (!panel) return;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(panel->getChildByTag(kDeckNameTag))) label->setString(name);
    if (auto* label = dynamic_cast<eng::LabelTTF*>(panel->getChildByTag(kDeckPowerTag)))
        label->setString(eng::String::createWithFormat("%d", power)->getCString());
}

void HSectionStartInfoLayer::onAsyLoadImageCallBack(eng::Ref* object) {
    auto* texture = dynamic_cast<eng::Texture2D*>(object);
    // A failed load that delivers null, an object of another type, or a panel that is no longer
    // shown is ignored.
    if (!texture || !isShowUI()) return;
    if (auto* picture = dynamic_cast<eng::Sprite*>(getChildByTag(kPictureTag))) {
        picture->setTexture(texture);
        picture->setTextureRect(eng::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        return;
    }
    eng::Sprite* picture = eng::Sprite::createWithTexture(texture);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    picture->setScale(0.5f);
    picture->setPosition(win.width * 0.8f, win.height * 0.55f);
    addChild(picture, 2, kPictureTag);
}

void HSectionStartInfoLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // Removal from the parent can drop the last reference, so the layer holds itself until the
    // final release. Nothing may touch members after that.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(28);
    release();
}

void HSectionStartInfoLayer::onStartMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->onStart();
}

void HSectionStartInfoLayer::onCardChangeMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->showDeckManager();
}

void HSectionStartInfoLayer::onSweepMenu(eng::Ref* sender) {
    // The delegate is told first, while the layer is certainly alive; the closing call after it
    // may destroy the layer, so it has to stay last.
    if (getDelegate()) getDelegate()->onSweep();
    onExitMenu(sender);
}
