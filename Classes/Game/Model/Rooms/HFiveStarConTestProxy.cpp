/*
 * Rebuilds the contest deck held in one EditCardsHelper from a server message, then sends
 * "DECK_REAL_UPDATE" so that listeners can read the result through geteditCard(). The helper is
 * made in the constructor, retained, and released in the destructor. A message is read front to
 * back as deck id, name, count and entries. The deck is initialised before cards go into it, and
 * the enable check runs after the last card is in.
 */
#include "Game/Model/Rooms/HFiveStarConTestProxy.h"

#include <algorithm>

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Rooms/EditCardsHelper.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"

const char* const HFiveStarConTestProxy::NAME = "HFiveStarConTestProxy";

HFiveStarConTestProxy::HFiveStarConTestProxy() : mvc::Proxy(NAME) { seteditCard(EditCardsHelper::create()); }

HFiveStarConTestProxy::~HFiveStarConTestProxy() { eng::safeRelease(editCard_); }

void HFiveStarConTestProxy::seteditCard(EditCardsHelper* helper) { eng::safeAssign(editCard_, helper); }

void HFiveStarConTestProxy::initDeckCardsForByte(ByteArray* buffer) {
    if (!buffer || !editCard_) return;
    const int deckId = buffer->readByte();
    // A name cut short: nothing after it arrived either.
    if (buffer->leftLength() < 16) buffer->setPosition(buffer->getLength());
    const std::string name = buffer->readMultiByte(16, "utf-8", "euc-jp");
    const int count = buffer->readByte();
    editCard_->initDeck(deckId, name.c_str());
    // Each entry takes three bytes, a u16 id and a count byte. With a count of 10 and 20 bytes
    // left, min(10, 20 / 3) gives 6, so six whole entries are read and the two spare bytes stay
    // unread.
    const int readable = std::min(count, buffer->leftLength() / 3);
    if (readable < count)
        eng::log("HFiveStarConTestProxy: deck list of %d entries, %d in the message", count, readable);
    if (Deck* deck = editCard_->getDeck()) {
        for (int i = 0; i < readable; ++i) {
            const int cardId = buffer->readUnsignedShort();
            const int number = buffer->readByte();
            deck->addCard(Card::create(cardId, number));
        }
    }
    editCard_->checkAllCardEnable();
    eng::Array* pool = editCard_->getCards();
    // A pool that already holds cards is kept, so later messages change only the deck.
    if (pool && pool->count() == 0) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        if (eng::Array* records = centre ? centre->GetCardForFiveStarContest() : nullptr) {
            for (eng::Ref* entry : *records)
                if (auto* record = dynamic_cast<CardInfo*>(entry)) pool->addObject(Card::create(record->m_iCardID, 3));
        }
    }
    sendNotification("DECK_REAL_UPDATE");
}
