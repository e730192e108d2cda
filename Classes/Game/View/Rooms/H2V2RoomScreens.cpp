/*
 * Ties the three 2v2 screens to the room-screen factory and supplies the parts they share: the
 * check before a search, buttons, the fading backdrop, member figures and texts, and the search
 * counters. The helpers keep no state of their own: nodes are added to the parent passed in or
 * returned to the caller, and the counters take the old value and return the next one. Only the
 * start check reaches further, reading the hero and the deck proxy and sending notifications.
 */
#include "Game/View/Rooms/H2V2RoomScreens.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Game/View/Rooms/H2V2FriendLayer.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/H2V2RoomLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace twovtwo {

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

void toast(const char* key) {
    facade()->sendNotification("FLOAT_MESSAGE",
                               eng::String::create(HLocalizedStringGetter::getStringByKey(key)));
}

}  // namespace

// Each entry gives the factory a function that makes a screen together with its mediator. When the
// screen cannot be created, both are null, so no mediator is built around a null screen.
void registerScreens() {
    HRoomScreenFactory::registerScreen(RoomScreenKind::TeamRoom, [](Room*) {
        H2V2RoomLayer* layer = H2V2RoomLayer::create();
        return HRoomScreenFactory::Made{layer, layer ? new H2V2RoomMediator(layer) : nullptr};
    });
    HRoomScreenFactory::registerScreen(RoomScreenKind::FriendRoom, [](Room*) {
        H2V2FriendLayer* layer = H2V2FriendLayer::create();
        return HRoomScreenFactory::Made{layer, layer ? new H2V2PVPFreindMediator(layer) : nullptr};
    });
    HRoomScreenFactory::registerScreen(
        RoomScreenKind::QuickMatch,
        [](Room*) {
            H2V2PVPQuickLayer* layer = H2V2PVPQuickLayer::create();
            return HRoomScreenFactory::Made{layer, layer ? new H2V2PVPQuickMediator(layer) : nullptr};
        },
        [](mvc::Mediator* mediator, Room*, int value) {
            // A mediator of another kind casts to null and the update is dropped. For the quick
            // match, 0 ends the search display and other values show it.
            auto* quick = dynamic_cast<H2V2PVPQuickMediator*>(mediator);
            if (H2V2PVPQuickLayer* layer = quick ? quick->getQuickLayer() : nullptr)
                layer->onContextUpdate(value != 0);
        });
}

bool startCheck() {
    // Energy is tested first, so a player without any gets that toast whatever state the deck is
    // in.
    if (Hero::getInstance()->getNoSaveData(2) <= 0) {
        toast("BattleTip");
        return false;
    }
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    Deck* deck = cards ? cards->defaultDeck() : nullptr;
    if (!deck) return false;
    // With an invalid deck, id 7 opens the deck list and stops the start, while id 0 requests an
    // automatic build and goes on to return true.
    if (deck->getInvalid() != 0) {
        if (deck->getID() != 0) {
            // The proxy needs no null check here, since a non-null deck can only have come from
            // it.
            facade()->sendNotification("DECK_GET_DECKITEMS", cards->getDecks());
            toast("DefaultDeckError");
            return false;
        }
        cards->autoEditCard();
    } else if (deck->getID() == 0 && !deck->isMaxNum()) {
        cards->autoEditCard();
    }
    return true;
}

eng::MenuItemSprite* pictureButton(const char* picture, float scale,
                                   const eng::MenuItem::Callback& callback) {
    // Two sprites of one picture, because the tint must touch the pressed state alone.
    eng::Sprite* normal = eng::Sprite::create(picture);
    eng::Sprite* pressed = eng::Sprite::create(picture);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(eng::Color3B(129, 129, 129));
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, nullptr, callback);
    if (item) item->setScale(scale);
    return item;
}

// The two inner buttons carry no callback, so a tap is reported once, by the toggle. Their order
// in the list sets the index that the callback's owner reads.
eng::MenuItemToggle* startToggle(const eng::MenuItem::Callback& callback) {
    eng::MenuItemSprite* start = pictureButton("SectionMap_Read_Btn_Start.png", 0.8f, nullptr);
    eng::MenuItemSprite* cancel = pictureButton("pvp_cancel_btn.png", 0.6f, nullptr);
    if (!start || !cancel) return nullptr;
    return eng::MenuItemToggle::createWithCallback(callback, {start, cancel});
}

eng::LayerColor* addFadingBlack(eng::Node* parent) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), win.width, win.height);
    // Overrides the alpha of 100 given at creation, so the fade starts from fully transparent.
    black->setOpacity(0);
    parent->addChild(black, -1);
    black->runAction(eng::FadeTo::create(1.0f, 120));
    return black;
}

void addFigure(eng::Node* node, Actor* actor, const eng::Point& at) {
    if (!node || !actor) return;
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = actor->getShowRes(i);
    const int job = actor->getOccupation();
    // A job outside 0 to 4 falls back to 0: job 3 stays 3, while 5 or -1 becomes 0.
    HComposeSprite* figure =
        HComposeSprite::createComposeSprite(ids, actor->getSex(), job >= 0 && job <= 4 ? job : 0);
    if (!figure) return;
    figure->setPosition(at);
    node->addChild(figure, 1);
}

void addMemberInfo(eng::Node* node, Actor* actor, const char* noGuildKey, float nameX, float nameY,
                   float guildX, float guildY) {
    if (!node || !actor) return;
    const eng::Color3B colour(227, 193, 142);
    char text[192];
    eng::String* name = actor->getName();
    // Levels are stored from 0 and shown from 1: name "Ann" with stored level 9 and the text
    // "Lv.%d" gives "Ann  Lv.10". Text beyond 191 bytes is cut. The string from levelText is a
    // temporary that lives until this call ends, which is long enough for its c_str.
    std::snprintf(text, sizeof text, "%s  %s", name ? name->getCString() : "",
                  levelText(actor->getLevel() + 1, ": ").c_str());
    HCommonFun::addLabelInNodeW(node, 1, 0, eng::Point(nameX, nameY), text, "Arial", 22, 0, colour,
                                eng::TextHAlignment::Left);
    eng::String* guild = actor->getClanName();
    // A null guild name and an empty one both count as having no guild.
    const bool hasGuild = guild && guild->length() > 0;
    std::snprintf(text, sizeof text, "%s: %s", HLocalizedStringGetter::getStringByKey("Guild"),
                  hasGuild ? guild->getCString() : HLocalizedStringGetter::getStringByKey(noGuildKey));
    HCommonFun::addLabelInNodeW(node, 1, 0, eng::Point(guildX, guildY), text, "Arial", 22, 0, colour,
                                eng::TextHAlignment::Left);
}

std::string levelText(int shownLevel, const char* separator) {
    std::string text = HLocalizedStringGetter::getStringByKey("Level2");
    // The number is put in by replacement, so the translated text is never used as a format
    // string. For level 10 and separator ": ", "Lv.%d" gives "Lv.10" and a plain "Level" gives
    // "Level: 10".
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) return text.replace(at, 2, std::to_string(shownLevel));
    return text + separator + std::to_string(shownLevel);
}

// Writes into the caller's buffer and returns that same pointer, so the text lasts only as long as
// the buffer. 200 gives "200" and 201 gives "200+", which needs 5 bytes with the terminator.
const char* cappedCountText(int value, char* out, int size) {
    if (value > 200)
        std::snprintf(out, static_cast<std::size_t>(size), "%d%s", 200, "+");
    else
        std::snprintf(out, static_cast<std::size_t>(size), "%d%s", value, "");
    return out;
}

// The excess is dropped at the wrap: 98.5 plus 0.25 gives 98.75, while 98.5 plus 0.75 gives 0, not
// 0.25.
float nextMatchingSeconds(float seconds, float dt) {
    const float next = seconds + dt;
    return next < 99.0f ? next : 0.0f;
}

int nextWaitingSeconds(int seconds, float dt) {
    const int next = static_cast<int>(static_cast<float>(seconds) + dt);
    return next > 98 ? 0 : next;
}

}  // namespace twovtwo
