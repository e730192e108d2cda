/*
 * Draws the end of a battle: background and exit buttons first, then the figures, banner,
 * reputation bars and won card from a dictionary of results. The player-versus-player variant adds
 * a scrolling table of participants beneath. showUI builds the frame once, and ShowPrizeUIWithDic
 * fills it once, guarded by prizeShown_. The flip popup is a child found by its tag; its picks go
 * up through the delegate, and the answers come back through OpenBoxByIndex. The dictionary keys
 * must match those that HBattleResultMediator writes.
 */
#include "Game/View/Battle/HBattleResultLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Model/Battle/BattleFanPaiVO.h"
#include "Game/Model/Battle/ReputationVO.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Indexed by ReputationVO::nameIndex: the mediator gives 0 to 10 to the "Other" entries and 11 to
// 14 to the "Own" ones. The words are keys for the localized strings, so reordering them would
// mislabel the bars.
const char* const kReputationNames[15] = {"Mankind", "Souls",   "WildBeast", "Gnome",   "Troll",
                                          "Wizard",  "Orc",     "Ej",        "longzu",  "tianshi",
                                          "emo",     "Soldier", "Ranger",    "Master",  "Pastor"};

// A missing key and a value that is not an Integer both read as 0, so callers cannot tell them
// from a real 0.
int intOf(eng::Dictionary* dictionary, const std::string& key) {
    auto* value = dynamic_cast<eng::Integer*>(dictionary->objectForKey(key));
    return value ? value->getValue() : 0;
}

eng::LabelTTF* label(eng::Node* parent, const eng::Point& at, const std::string& text, float size,
                     const eng::Color3B& colour = eng::Color3B(255, 255, 255)) {
    return HCommonFun::addLabelInNodeW(parent, 5, 0, at, text.c_str(), "Arial", size, 0.0f, colour);
}

// The format must take exactly one int. Output beyond 47 characters is cut off.
std::string number(const char* format, int value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The whole part of value x rate %, in 64 bits: a large prize at a large rate leaves the int range.
long long bonusOf(int value, int rate) {
    // Integer division drops the fraction: 155 at 30 % is 4650 / 100 = 46.
    return static_cast<long long>(value) * rate / 100;
}

}  // namespace

HPVEBattlePrizeLayer* HPVEBattlePrizeLayer::create() {
    return eng::initAndAutorelease(new HPVEBattlePrizeLayer(), &HPVEBattlePrizeLayer::init);
}

HPVPBattlePrizeLayer* HPVPBattlePrizeLayer::create() {
    return eng::initAndAutorelease(new HPVPBattlePrizeLayer(), &HPVPBattlePrizeLayer::init);
}

void HBattleResultLayer::showUI() {
    // Both the prize and the flip offer call this, in whichever order they arrive; the second call
    // must not add another background and menu.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // The screen is put on the root node hidden when the battle is created, so it has to be made
    // visible here.
    setVisible(true);
    // Frames are purged before textures, because a cached frame keeps its texture in use.
    eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    // A card detail view left open on the root node would otherwise remain there along with the
    // result.
    if (eng::Node* root = getRootNode())
        if (eng::Node* detail = root->getChildByTag(kRootTagCardDetail)) detail->removeFromParentAndCleanup(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);

    if (eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("battle_ResultUI_Bg.jpg")) {
        eng::Sprite* background = eng::Sprite::createWithTexture(texture);
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        // The result covers the battle: a smaller picture (a missing one's placeholder) is stretched to the
        // window, so nothing of the board or its timer shows at its edges.
        const eng::Size size = background->getContentSize();
        // The size test also keeps the divisions below from dividing by zero. A 512 x 768 picture
        // in a 1024 x 768 window gets scales 2 and 1; the lower bound of 1 means that a side which
        // is already large enough is not shrunk.
        if (size.width > 0.0f && size.height > 0.0f && (size.width < window.width || size.height < window.height)) {
            background->setScaleX(std::max(1.0f, window.width / size.width));
            background->setScaleY(std::max(1.0f, window.height / size.height));
        }
        addChild(background, -1, kBattleResultBackgroundTag);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 10, kBattleResultMenuTag);
    // The text item does not depend on a picture, so there is a way out even if the button's
    // texture fails to load. Both items call onExitButton.
    eng::MenuItemFont* exit = eng::MenuItemFont::create(HLocalizedStringGetter::getStringByKey("Exit"), this,
                                                        menu_selector(HBattleResultLayer::onExitButton));
    exit->setFontSizeObj(22.0f);
    exit->setFontNameObj("Arial");
    exit->setPosition(eng::Point(0.5f * window.width, 0.1f * window.height));
    menu->addChild(exit);
    eng::Sprite* pressed = nullptr;
    if (eng::Texture2D* ok = eng::TextureCache::getInstance()->addImage("battle_ResultUI_Ok_Btn.png")) {
        pressed = eng::Sprite::createWithTexture(ok);
        // The pressed state is the same texture, tinted darker.
        pressed->setColor(eng::Color3B(100, 100, 100));
        eng::MenuItemSprite* button = eng::MenuItemSprite::create(eng::Sprite::createWithTexture(ok), pressed, this,
                                                                  menu_selector(HBattleResultLayer::onExitButton));
        button->setPosition(eng::Point(0.7f * window.width, 0.15f * window.height));
        menu->addChild(button);
    }
}

void HBattleResultLayer::onExitButton(eng::Ref* sender) {
    (void)sender;
    OnExit();
}

void HBattleResultLayer::OnExit() {
    // The screen is not removed here: the delegate passes the request on, and
    // HBattleResultMediator removes the screen on BATTLE_OUT.
    if (getDelegate()) getDelegate()->Exit();
    HSoundHelper::playSoundEffect(28);
}

void HBattleResultLayer::ShowPrizeUIWithDic(eng::Dictionary* result) {
    // The first result wins. The flag is not reset, so a new battle needs a new screen.
    if (!result || prizeShown_) return;
    prizeShown_ = true;
    const int exp = intOf(result, "iExp");
    const int money = intOf(result, "iMoney");
    const int rate = intOf(result, "iPrizeRate");
    // The position in this table sets the tags: number i gets kBattleResultFigureTagBase + i and
    // its caption kBattleResultCaptionTagBase + i. With 200 experience and a rate of 50, the
    // entries read "200", "50%" and a bonus of "100".
    const struct {
        eng::Point at;
        std::string text;
        const char* caption;
    } figures[kBattleResultFigureCount] = {
        {eng::Point(600.0f, 504.0f), number("%d", exp), "Experience"},
        {eng::Point(830.0f, 504.0f), number("%d", money), "Silver"},
        {eng::Point(600.0f, 444.0f), number("%d%%", rate), "BonusRate"},
        {eng::Point(740.0f, 340.0f), std::to_string(bonusOf(exp, rate)), "ExperienceBonus"},
        {eng::Point(740.0f, 290.0f), std::to_string(bonusOf(money, rate)), "SilverBonus"},
        {eng::Point(740.0f, 245.0f), number("%d", intOf(result, "iScore")), "PrizeScore"},
    };
    // Each number with its caption ending just left of it (the picture behind carries no words).
    for (int i = 0; i < kBattleResultFigureCount; ++i) {
        eng::LabelTTF* figure = label(this, figures[i].at, figures[i].text, 24.0f);
        if (!figure) continue;
        figure->setTag(kBattleResultFigureTagBase + i);
        // The figure is centred on its point, so half its width plus a gap of 10 gives the
        // caption's right edge. A figure 40 wide at x = 600 puts it at 570.
        const eng::Point captionAt(figures[i].at.x - figure->getContentSize().width / 2.0f - 10.0f, figures[i].at.y);
        HCommonFun::addLabelInNodeW(this, 5, kBattleResultCaptionTagBase + i, captionAt,
                                    HLocalizedStringGetter::getStringByKey(figures[i].caption), "Arial", 22.0f, 0.0f,
                                    eng::Color3B(255, 255, 200), eng::TextHAlignment::Right);
    }

    // Any value but 1, or a missing key, shows the banner for a lost battle.
    const bool won = intOf(result, "bWin") == 1;
    if (eng::Texture2D* banner =
            eng::TextureCache::getInstance()->addImage(won ? "battle_ResultUI_Win.png" : "battle_ResultUI_Failed.png")) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(banner);
        // Kept whole on the screen, however wide the picture.
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        const eng::Size size = sprite->getContentSize();
        // The centre moves left or down only when the banner would stick out. In a window 1024
        // wide, a banner 500 wide is centred at min(840, 774) = 774, so its right edge is at 1024.
        sprite->setPosition(eng::Point(std::min(840.0f, win.width - size.width / 2.0f),
                                       std::min(592.0f, win.height - size.height / 2.0f)));
        addChild(sprite, 5, kBattleResultBannerTag);
    }

    // Reputation bars: own entries, then the others.
    int bar = 0;
    char key[48];
    for (int pass = 0; pass < 2; ++pass) {
        // The ranges mirror the keys written by HBattleResultMediator::getResult: Own 0 to 3 and
        // Other 1 to 11. That makes 15 bars at most, with tags 40 to 54, below the list's tag 60.
        const int first = pass == 0 ? 0 : 1;
        const int last = pass == 0 ? 3 : 11;
        for (int n = first; n <= last; ++n) {
            std::snprintf(key, sizeof key, pass == 0 ? "Own_ReputationVO_%d" : "Other_ReputationVO_%d", n);
            auto* entry = dynamic_cast<ReputationVO*>(result->objectForKey(key));
            if (!entry) continue;
            eng::Texture2D* back = eng::TextureCache::getInstance()->addImage("battle_ResultUI_Pro1.png");
            if (!back) continue;
            eng::Sprite* frame = eng::Sprite::createWithTexture(back);
            const eng::Size size = frame->getContentSize();
            // Each bar sits its own height plus 2 below the previous one: with a height of 30, the
            // centres are at 540, 508 and 476.
            frame->setPosition(eng::Point(0.5f * size.width + 30.0f, 540.0f - bar * (size.height + 2.0f)));
            addChild(frame, 4, kBattleResultBarTagBase + bar);
            if (eng::Texture2D* fill = eng::TextureCache::getInstance()->addImage("battle_ResultUI_Pro2.png")) {
                eng::ProgressTimer* progress = eng::ProgressTimer::create(eng::Sprite::createWithTexture(fill));
                progress->setType(eng::ProgressTimer::Type::Bar);
                // A midpoint at the left edge and a change rate along x alone make the bar grow
                // from left to right.
                progress->setMidpoint(eng::Point(0.0f, 0.5f));
                progress->setBarChangeRate(eng::Point(1.0f, 0.0f));
                // A level without a size (bad data) shows full rather than dividing by zero.
                const float percent = entry->size > 0 ? entry->progress * 100.0f / entry->size : 100.0f;
                // Progress beyond the level's size is held at a full bar. For example, 30 of 120
                // gives 25 %, and 150 of 120 gives 100 %.
                progress->setPercentage(percent > 100.0f ? 100.0f : percent);
                progress->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
                frame->addChild(progress, 1, kBattleResultProgressTag);
            }
            const int index = entry->nameIndex;
            // The range check keeps a bad index from reading past the table.
            const char* name = index >= 0 && index < 15 ? kReputationNames[index] : "Unknown";
            eng::LabelTTF* title = HCommonFun::addLabelInNodeW(
                frame, 2, 0, eng::Point(6.0f, size.height / 2.0f), HLocalizedStringGetter::getStringByKey(name),
                "Arial", 22.0f, 0.0f, eng::Color3B(255, 255, 200), eng::TextHAlignment::Left);
            (void)title;
            HCommonFun::addLabelInNodeW(frame, 2, 0, eng::Point(0.85f * size.width, size.height / 2.0f),
                                        number("+ %d", entry->gained).c_str(), "Arial", 22.0f, 0.0f,
                                        eng::Color3B(255, 255, 200));
            ++bar;
        }
    }

    const int cardId = intOf(result, "iCardID");
    // An id of 0, which is also what a missing key gives, means that no card was won.
    if (cardId >= 1) {
        if (HCardSprite* card = HCardSprite::create(cardId, false, true)) {
            card->tapToDetail = true;
            card->setPosition(eng::Point(880.0f, 290.0f));
            addChild(card, 6, kBattleResultCardTag);
            card->runSelectedEffect(true);
        }
        char text[256];
        // Written even if the card's sprite could not be made, so the player still sees the count.
        std::snprintf(text, sizeof text, "%s:%d%s", HLocalizedStringGetter::getStringByKey("GetCard"),
                      intOf(result, "iCardNum"), HLocalizedStringGetter::getStringByKey("Zhang"));
        label(this, eng::Point(740.0f, 190.0f), text, 20.0f);
    }
}

void HPVPBattlePrizeLayer::ShowPrizeUIWithDic(eng::Dictionary* result) {
    // The flag has to be tested before the base call, which sets it. Without this test, a second
    // result would add the headings and the table again.
    if (!result || prizeShown_) return;
    HBattleResultLayer::ShowPrizeUIWithDic(result);
    // The headings are on the layer itself, above the list, so they stay put while the rows
    // scroll.
    label(this, eng::Point(100.0f, 188.0f), HLocalizedStringGetter::getStringByKey("HeroName"), 24.0f);
    label(this, eng::Point(220.0f, 188.0f), HLocalizedStringGetter::getStringByKey("HeroLevel"), 24.0f);
    label(this, eng::Point(340.0f, 188.0f), HLocalizedStringGetter::getStringByKey("PrizeScore"), 24.0f);

    struct Row {
        std::string name;
        int level;
        int score;
        bool own;
    };
    std::vector<Row> rows;
    char key[48];
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 2; ++slot) {
            // The same key format is used by HPVPBattlePrizeMediator::getResult, which writes no
            // entry for an empty seat; such a seat simply gives no row.
            std::snprintf(key, sizeof key, "ActorTeam_%d_Index_%d", side, slot);
            auto* entry = dynamic_cast<eng::Dictionary*>(result->objectForKey(key));
            if (!entry) continue;
            eng::String* name = entry->valueForKey("strName");
            // A row is the player's own side when the hero's team number equals the side in the
            // key: with team 1, the entries of ActorTeam_1 are own.
            rows.push_back(Row{name ? name->getCString() : "", intOf(entry, "iLevel"), intOf(entry, "iScore"),
                               intOf(entry, "nHeroTeam") == side});
        }
    const eng::Size view(420.0f, 140.0f);
    // At least as high as the view, so that a short table starts at the top. One row gives 140,
    // three rows give 150, and the full four give 200.
    const float content = std::max(view.height, 50.0f * rows.size());
    eng::Node* container = eng::Node::create();
    HScrollView* list = HScrollView::create(view, container);
    list->setDirection(kHScrollViewDirectionVertical);
    list->setPosition(eng::Point(40.0f, 30.0f));
    list->setContentSize(eng::Size(view.width, content));
    addChild(list, 5, kBattleResultListTag);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        eng::Node* cell = eng::Node::create();
        cell->setContentSize(eng::Size(360.0f, 50.0f));
        // y counts up from the bottom, so the first row gets the highest place: with three rows
        // and a content height of 150, the cells lie at 100, 50 and 0.
        cell->setPosition(eng::Point(0.0f, content - 50.0f * (i + 1)));
        container->addChild(cell);
        if (eng::Texture2D* mark = eng::TextureCache::getInstance()->addImage(
                row.own ? "battle_ResultUI_wofang.jpg" : "battle_ResultUI_difang.jpg")) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(mark);
            sprite->setPosition(eng::Point(40.0f, 25.0f));
            cell->addChild(sprite);
        }
        // Green marks the hero's side and red the opponents, also when the side's picture is
        // missing.
        const eng::Color3B colour = row.own ? eng::Color3B(41, 228, 27) : eng::Color3B(231, 0, 0);
        HCommonFun::addLabelInNodeW(cell, 1, 1, eng::Point(80.0f, 25.0f), row.name.c_str(), "Arial", 22.0f, 0.0f,
                                    colour, eng::TextHAlignment::Left);
        label(cell, eng::Point(240.0f, 25.0f), number("%d", row.level), 22.0f, colour);
        label(cell, eng::Point(320.0f, 25.0f), number("%d", row.score), 22.0f, colour);
    }
    // Starts with the first row in sight: a content height of 150 in a view of 140 is shifted by
    // -10, and a table that fits is shifted by 0.
    list->setContentOffset(eng::Point(0.0f, view.height - content));
}

HGameOnlinePrizeLayer* HBattleResultLayer::getPrizeUI() const {
    // Null while no popup is open; the methods below rely on this to tell whether there is one.
    return dynamic_cast<HGameOnlinePrizeLayer*>(getChildByTag(kBattleFanPaiTag));
}

HCardSprite* HBattleResultLayer::getWonCard() const {
    return dynamic_cast<HCardSprite*>(getChildByTag(kBattleResultCardTag));
}

void HBattleResultLayer::ShowPrizeUI(BattleFanPaiVO* offer) {
    if (!offer) return;
    HGameOnlinePrizeLayer* popup = getPrizeUI();
    if (!popup) {
        popup = HGameOnlinePrizeLayer::create();
        if (!popup) return;
        popup->SetTimeFanPai(kFanPaiAfterBattle);
        // The popup's box picks come back to this screen's OnOpenBox.
        popup->setDelegate(this);
        addChild(popup, kBattleFanPaiZOrder, kBattleFanPaiTag);
        popup->showUI();
    }
    // Runs for a new popup as well as an open one, so both show the counters of the latest offer.
    popup->UpdateUI(offer);
}

void HBattleResultLayer::OpenBoxByIndex(int boxIndex, int prizeType, int prizeId, int count, int thingId) {
    // An answer that arrives when the popup is gone is ignored.
    if (HGameOnlinePrizeLayer* popup = getPrizeUI()) popup->OpenBoxByIndex(boxIndex, prizeType, prizeId, count, thingId);
}

void HBattleResultLayer::RemovePrizeUI() {
    if (HGameOnlinePrizeLayer* popup = getPrizeUI()) popup->OnExit();
}

void HBattleResultLayer::OnOpenBox(int kind, int boxIndex) {
    // Only passes the pick on; the box is opened later, through OpenBoxByIndex.
    if (getDelegate()) getDelegate()->OnOpenBox(kind, boxIndex);
}
