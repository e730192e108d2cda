/*
 * Translates in both directions between the battle bar and the battle. handleNotification matches
 * a notification by name and calls the bar, while the bar's delegate calls go to the battle proxy
 * or the socket proxy, or leave as notifications. Proxies, battle record and board are looked up
 * afresh for each call, and a failed lookup ends in a skipped step or a fallback value. The
 * selected card and the last touched cell survive between calls, so that the skill preview is
 * rebuilt only when the touch reaches another cell; showing the bar resets both.
 */
#include "Game/View/Battle/HBattleControlMediator.h"

#include <cstdlib>
#include <string>

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr unsigned kTerrainClass = 4;

HBattleProxy* battleProxy() {
    return dynamic_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
}

Battle* battle() {
    HBattleProxy* proxy = battleProxy();
    return proxy ? proxy->getBattle() : nullptr;
}

// The body must have been an eng::Ref pointer before it became void*, because the static_cast
// cannot check that. The count test lets callers read indexes 0 to count - 1 without further
// checks; a wrong type or a shorter list gives null.
ArrayVO* valuesOf(void* body, int count) {
    auto* values = body ? dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(body)) : nullptr;
    return values && values->count() >= count ? values : nullptr;
}

int intOf(void* body, int fallback) {
    auto* number = body ? dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)) : nullptr;
    return number ? number->getValue() : fallback;
}

// The shown board screen, null when none is shown.
HGameMapLayer* shownBoard() {
    auto* board = g_pGameApp ? dynamic_cast<HGameMapLayer*>(g_pGameApp->getMapLayer()) : nullptr;
    return board && board->isShowUI() ? board : nullptr;
}

}  // namespace

// Null while the board is hidden as well as when there is none, so callers test the result before
// use.
HMapGridLayer* HBattleControlMediator::grid() {
    HGameMapLayer* board = shownBoard();
    return board ? board->getMapGridLayer() : nullptr;
}

std::vector<std::string> HBattleControlMediator::listNotificationInterests() {
    return {"ShowHBattleControlLayer_E", "RemoveHBattleControlLayer_E", "BATTLE_DRAW_CARD",
            "BATTLE_PLAYCARD_SUC",       "BATTLE_PRO_READY",            "BATTLE_FLY_CARDEND",
            "BATTLE_FLY_CARD",           "BATTLE_ALLOW_PLAYCARD",       "BATTLE_TURN_END",
            "BATTLE_SHUFFLE",            "BATTLE_CARD_TO_GRAVEYARD",    "BATTLE_PLAYCARD_START",
            "BATTLE_RESULT",             "BATTLE_SHOW_CREATURE_INFO_E", "Update_Honor_Count",
            "BATTLE_DECK_NUM"};
}

void HBattleControlMediator::onRemove() {
    HBattleControlLayer* view = bar();
    if (!view) return;
    // The delegate goes first, so nothing the bar does while it is taken down can call back into
    // this mediator. Clearing the view component at the end makes later notifications return at
    // once.
    view->setDelegate(nullptr);
    view->removeUI();
    view->stopAllActions();
    view->unscheduleAllSelectors();
    view->removeFromParentAndCleanup(true);
    setViewComponent(nullptr);
}

void HBattleControlMediator::handleNotification(mvc::Notification* notification) {
    HBattleControlLayer* view = bar();
    if (!view) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    HBattleProxy* proxy = battleProxy();
    Battle* record = battle();
    if (name == "ShowHBattleControlLayer_E") {
        view->showUI();
        // Forgets the previous battle's touch and card, so the first touched cell counts as new.
        lastX_ = lastY_ = -1;
        selectedCardId_ = 0;
        heroTeam_ = 0;
        if (proxy) {
            proxy->setDisableAI(proxy->getdisableAI());
            proxy->setDisableOther(proxy->getdisableOther());
        }
        if (record && record->getleftSecond() > 0) view->showBattleLefTimes(record->getleftSecond());
    } else if (name == "RemoveHBattleControlLayer_E") {
        view->removeUI();
    } else if (name == "BATTLE_DRAW_CARD") {
        // The values are card id, cooldown and card number, in that order. BATTLE_PRO_READY uses
        // the same layout but reads only the last two: {12, 3, 5} sets card number 5 to cooldown
        // 3.
        if (ArrayVO* entry = valuesOf(body, 3)) view->addOneCard(entry->getInt(0), entry->getInt(1), entry->getInt(2), true);
    } else if (name == "BATTLE_PLAYCARD_SUC") {
        view->removeCard(intOf(body, 0));
    } else if (name == "BATTLE_PRO_READY") {
        if (ArrayVO* entry = valuesOf(body, 3)) view->updateCardCD(entry->getInt(2), entry->getInt(1));
    } else if (name == "BATTLE_FLY_CARDEND") {
        if (proxy) proxy->onAutoEnd();
    } else if (name == "BATTLE_FLY_CARD") {
        ArrayVO* values = valuesOf(body, 3);
        if (!values) return;
        HMapGridLayer* cells = grid();
        // The card id is resolved here from the card number and passed along, since the bar may
        // have no widget to take it from. It is -1 without a battle.
        const int cardId = record ? record->getCardID(values->getInt(0)) : -1;
        if (!cells || !view->isShowUI()) {
            // Nothing on screen flies: the group must not wait for it.
            flyCardEnd(cardId);
            return;
        }
        const _GridCellXY cell{values->getInt(1), values->getInt(2)};
        view->flyCardToPosition(values->getInt(0), cells->getGridCellCenterPosByCell(cell), cardId);
    } else if (name == "BATTLE_SHUFFLE") {
        view->showShuffleUI(valuesOf(body, 5));
    } else if (name == "BATTLE_PLAYCARD_START") {
        heroTeam_ = record ? record->getheroTeam() : 0;
        const bool own = intOf(body, -1) == heroTeam_;
        // The effect depends on whose turn starts and on the round. In round 19 the own turn gives
        // 3 and the other side's 1; from round 20 on they give 4 and 2.
        const bool late = record && record->getround() > 19;
        view->playTurnEffect(own ? (late ? 4 : 3) : (late ? 2 : 1));
    } else if (name == "BATTLE_RESULT") {
        if (ArrayVO* values = valuesOf(body, 1)) view->playWin(values->getInt(0) != 0);
    } else if (name == "BATTLE_TURN_END") {
        return;
    } else if (!view->isShowUI()) {
        // The branches after this test run only while the bar is shown; those before it also run
        // while it is hidden.
        return;
    } else if (name == "BATTLE_ALLOW_PLAYCARD") {
        const bool allowed = intOf(body, 0) == 1;
        view->setEndBoutMenuEnable(allowed);
        if (!allowed || !record) return;
        // The round advances here, once for each notification that carries 1, so sending it twice
        // in a turn would count two rounds. Any other value only disables the end of turn button.
        record->setround(record->getround() + 1);
        view->updateBout(record->getround());
        if (!proxy) return;
        if (record->getAI())
            proxy->onAI();
        else
            proxy->onAutoEnd();
    } else if (name == "BATTLE_SHOW_CREATURE_INFO_E") {
        auto* thing = body ? dynamic_cast<Creature*>(static_cast<eng::Ref*>(body)) : nullptr;
        if (!thing) return;
        // The column travels as text in the notification's type; text that is not a number gives
        // 0.
        const int column = std::atoi(notification->getType().c_str());
        if (thing->getThingClass() == kTerrainClass)
            view->showTopographyInfo(thing, column);
        else
            view->showCreatureInfo(thing, column);
    } else if (name == "BATTLE_CARD_TO_GRAVEYARD") {
        if (!record) return;
        // The bar gets a new list holding just the first value of each graveyard entry as text.
        // Empty entries and other types are left out.
        eng::Array* ids = eng::Array::create();
        for (eng::Ref* object : *record->getgraveCards()) {
            auto* entry = dynamic_cast<ArrayVO*>(object);
            if (entry && entry->count() > 0) ids->addObject(eng::String::create(std::to_string(entry->getInt(0))));
        }
        view->onUpdateGraveUI(ids);
    } else if (name == "Update_Honor_Count") {
        view->onTouchCard(eng::Point(-1000.0f, -1000.0f), false);
    } else if (name == "BATTLE_DECK_NUM") {
        view->updateLeftCardNum(intOf(body, 0));
    }
}

void HBattleControlMediator::onExit() {
    // This notification comes back to handleNotification, which takes the bar down before the
    // board is asked to go.
    sendNotification("RemoveHBattleControlLayer_E");
    sendNotification("RemoveHGameMapLayer_E");
}

void HBattleControlMediator::onRootOut(bool on) {
    if (HBattleProxy* proxy = battleProxy()) proxy->onChanZhi(on);
}

void HBattleControlMediator::onSurrender() { sendNotification("BATTLE_CAPITULATE"); }

void HBattleControlMediator::onAutoEnd(bool on) {
    (void)on;
    if (HBattleProxy* proxy = battleProxy()) proxy->turnAutoEnd();
}

void HBattleControlMediator::onTurnEnd() { sendNotification("BATTLE_TURN_END"); }

void HBattleControlMediator::onAI(bool on) {
    (void)on;
    if (HBattleProxy* proxy = battleProxy()) {
        proxy->turnAI();
        // The same call follows when a turn is allowed with AI on, so the switch also acts on the
        // current turn instead of waiting for the next one.
        proxy->onAI();
    }
}

void HBattleControlMediator::onShuffle(bool accept) {
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (socket) socket->sendShuffle(accept ? 1 : 0);
}

void HBattleControlMediator::onSelectedCard(int cardId, int cooldown, int cardNo) {
    // Kept for showMapTouchedEffect, which gets only a point and needs the card to find its skill
    // area.
    selectedCardId_ = cardId;
    if (HBattleProxy* proxy = battleProxy()) proxy->onSelectedCard(cardId, cooldown, cardNo);
}

bool HBattleControlMediator::onMapClicked(const eng::Point& point) {
    HMapGridLayer* cells = grid();
    const _GridCellXY cell = cells ? cells->getGridCellByPos(point) : _GridCellXY();
    if (!HMapGridLayer::isGridCellAvailability(cell)) {
        // Forgetting the cell makes the next touch redraw the preview, even on the cell touched
        // last.
        lastX_ = lastY_ = -1;
        return false;
    }
    HBattleProxy* proxy = battleProxy();
    // The point handed on carries the cell's column and row, not a screen position. The result is
    // true only if the proxy accepts the cell.
    return proxy && proxy->onMapClicked(eng::Point(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

void HBattleControlMediator::flyCardEnd(int cardId) {
    int id = cardId;
    // The body is the address of a local int, valid only until sendNotification returns. Receivers
    // must copy the value at once and must not cast the body to eng::Ref.
    sendNotification("MESSAGE_FLY_CARD_END", &id);
}

void HBattleControlMediator::showMapTouchedEffect(const eng::Point& point) {
    HMapGridLayer* cells = grid();
    if (!cells) return;
    const _GridCellXY cell = cells->getGridCellByPos(point);
    // A moving finger reports many points within one cell; without this test each of them would
    // recompute the skill area.
    if (cell.x == lastX_ && cell.y == lastY_) return;
    cells->clearAllSelectedGridCell();
    if (HMapGridLayer::isGridCellAvailability(cell)) {
        cells->setGridCellSelected(cell, true);
        eng::Array* area = getSkillAreaByCardID(selectedCardId_, cell.x, cell.y);
        // A card without a skill yields null here, which is passed on in place of an area.
        cells->setSkillArea(area);
    }
    lastX_ = cell.x;
    lastY_ = cell.y;
}

eng::Array* HBattleControlMediator::getSkillAreaByCardID(int cardId, int x, int y) const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* card = centre ? centre->getCardInfoOf(cardId) : nullptr;
    if (!card || card->m_iSkillID <= 0) return nullptr;
    auto* view = dynamic_cast<SkillViewProxy*>(mvc::Facade::getInstance()->retrieveProxy(SkillViewProxy::NAME));
    if (!view) return nullptr;
    Battle* record = battle();
    // The skill view proxy is shared and works in steps: points for the skill and team, then the
    // move to the cell, then reading, then Close. The points are copied as new strings before
    // Close, so the result does not depend on what the proxy does with its own list.
    view->CountSkillPoints(card->m_iSkillID, record ? record->getheroTeam() : heroTeam_);
    view->UpdateX(x, y);
    eng::Array* copy = nullptr;
    if (eng::Array* points = view->getAreaPoints()) {
        copy = eng::Array::create();
        for (eng::Ref* object : *points)
            if (auto* text = dynamic_cast<eng::String*>(object)) copy->addObject(eng::String::create(text->str()));
    }
    view->Close();
    return copy;
}

int HBattleControlMediator::getWaitTime() {
    Battle* record = battle();
    return record ? record->getwaitTime() : 0;
}
