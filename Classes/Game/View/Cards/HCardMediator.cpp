/*
 * Turns application notifications into calls on one card layer, matched by name. The names that
 * must work while the layer is hidden, such as opening it or listing the decks, are handled first
 * and return; the rest pass a gate that drops them unless the layer is shown, and end in a refresh
 * of its deck info. Without a layer nothing is handled.
 */
#include "Game/View/Cards/HCardMediator.h"

#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

std::vector<std::string> HCardMediator::listNotificationInterests() {
    return {"ShowHCardLayer_E",        "RemoveHCardLayer_E",       "DECK_CREATE_UPDATE_ID",
            "DECK_REAL_UPDATE",        "DECK_DEL_DECK_BY_ID",      "DECK_AUTO_EDIT",
            "DECK_GET_DECKITEMS",      "SELECT_DECK_ADD_NEW_CARD", "SELECT_DECK_CARD_CHANGE",
            "SELECT_DECK_DELETE_CARD", "SELECT_DECK_CHANGE",       "BATTLE_START",
            "THING_PROP_CHANGE"};
}

// Closing goes through the facade, so this mediator's own handler gets the name back and calls
// removeUI, along with whoever else listens to it.
void HCardMediator::onExit() {
    mvc::Facade::getInstance()->sendNotification("RemoveHCardLayer_E");
}

void HCardMediator::handleNotification(mvc::Notification* note) {
    if (!layer_) return;
    const std::string& name = note->getName();
    if (name == "ShowHCardLayer_E") {
        if (layer_->isShowUI()) return;
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        layer_->setEnterPos(eng::Point(win.width * 1.2f, 0.0f));
        layer_->setEnterTime(0.2f);
        // Starts off screen before the slide: a window 960 wide puts the layer at x = 1152, and
        // MoveTo brings it to 0. Older actions are stopped first so that none of them works
        // against the slide.
        layer_->setPosition(layer_->getEnterPos());
        layer_->stopAllActions();
        layer_->runAction(eng::Sequence::createWithTwoActions(eng::MoveTo::create(0.2f, eng::Point(0.0f, 0.0f)),
                                                              eng::DelayTime::create(0.1f)));
        layer_->setVisible(true);
        layer_->showUI();
        return;
    }
    if (name == "RemoveHCardLayer_E") {
        layer_->removeUI();
        return;
    }
    if (name == "DECK_GET_DECKITEMS") {
        auto* decks = static_cast<eng::Array*>(note->getBody());
        // A shown editor gets the decks in mode 1; a hidden one is first moved to order 210 in its
        // parent, then gets them in mode 2.
        if (layer_->isShowUI()) {
            layer_->showDecks(decks, 1);
        } else {
            if (layer_->getParent()) layer_->getParent()->reorderChild(layer_, 210);
            layer_->showDecks(decks, 2);
        }
        return;
    }
    if (name == "BATTLE_START") {
        HCardLayer::removeDeckManagerView();
        return;
    }
    if (name == "THING_PROP_CHANGE") {
        auto* change = static_cast<ThingPropChangeVO*>(note->getBody());
        // Only the hero's own default deck counts.
        if (change && Hero::hasInstance() && change->thing == static_cast<IThing*>(Hero::getInstance()) &&
            change->propId == 11)
            sendNotification("DECK_REAL_UPDATE", nullptr, "");
        return;
    }
    // DECK_AUTO_EDIT has no branch below, so it goes straight to updateDeckInfo at the end.
    if (!layer_->isShowUI()) return;
    if (name == "SELECT_DECK_ADD_NEW_CARD") {
        layer_->addCardToSelectDeck(static_cast<Card*>(note->getBody()), std::atoi(note->getType().c_str()));
    } else if (name == "SELECT_DECK_DELETE_CARD") {
        layer_->removeCardFromSelectDeck(static_cast<Card*>(note->getBody()));
    } else if (name == "SELECT_DECK_CARD_CHANGE") {
        layer_->updateNumOfCardFromSelectDeck(static_cast<Card*>(note->getBody()), note->getType());
    } else if (name == "DECK_REAL_UPDATE") {
        layer_->tutorialTrim();
        layer_->defaultDeckUpdate();
    } else if (name == "SELECT_DECK_CHANGE") {
        layer_->selectDeckChange();
    } else if (name == "DECK_CREATE_UPDATE_ID") {
        layer_->didSuccessCreateNewDeck(static_cast<Deck*>(note->getBody()));
    } else if (name == "DECK_DEL_DECK_BY_ID") {
        auto* id = static_cast<int*>(note->getBody());
        // A missing id is passed on as 0.
        layer_->didDeleteDeckWithID(id ? *id : 0);
    }
    layer_->updateDeckInfo();
}
