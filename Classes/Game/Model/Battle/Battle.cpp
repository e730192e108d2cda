/*
 * Holds the state of one battle in plain fields, fixed tables and four retained arrays that init()
 * creates. Hand entries are found by walking the list for a card number, participants by side and
 * slot, and terrain by cell. The hand, graveyard and clearing methods use their arrays without a
 * null check, so init() has to succeed first. clear() makes the same object ready for the next
 * battle.
 */
#include "Game/Model/Battle/Battle.h"

#include <algorithm>

#include "Game/Model/Objects/ArrayVO.h"
#include "engine/base/Array.h"

namespace {

ArrayVO* entryAt(eng::Array* list, std::size_t index) {
    return dynamic_cast<ArrayVO*>(list->objectAtIndex(index));
}

}  // namespace

Battle::Battle() {
    for (auto& side : players_) {
        for (unsigned& slot : side)
            slot = kEmptySlot;
    }
    // clear() does not repeat this, so whoever ends a battle resets the cells through
    // setTopographyUID.
    for (auto& row : terrain_) {
        for (unsigned& cell : row)
            cell = kNoTerrain;
    }
}

Battle::~Battle() {
    eng::safeRelease(handCards_);
    eng::safeRelease(graveCards_);
    eng::safeRelease(creatures_);
    eng::safeRelease(selectPoints_);
}

Battle* Battle::create() {
    return eng::initAndAutorelease(new Battle(), &Battle::init);
}

bool Battle::init() {
    sethandCards(eng::Array::create());
    setgraveCards(eng::Array::create());
    setcreatures(eng::Array::create());
    setSelectPoints(eng::Array::create());
    return handCards_ && graveCards_ && creatures_ && selectPoints_;
}

void Battle::setbattleHeight(int rows) {
    // With topY_ at 1, a request for 4 rows gives 3, because row 3 is the last one the tables
    // have.
    battleHeight_ = std::max(1, std::min(rows, kRows - topY_));
}

void Battle::settopY(int row) {
    topY_ = std::max(0, std::min(row, kRows - 1));
    // With 4 rows in use, moving the top to row 2 leaves 2. The height only shrinks here and does
    // not grow back when the top moves up again, so set the top row before the height.
    if (topY_ + battleHeight_ > kRows) battleHeight_ = kRows - topY_;
}

void Battle::sethandCards(eng::Array* cards) {
    eng::safeAssign(handCards_, cards);
}

void Battle::setgraveCards(eng::Array* cards) {
    eng::safeAssign(graveCards_, cards);
}

void Battle::setcreatures(eng::Array* creatures) {
    eng::safeAssign(creatures_, creatures);
}

void Battle::setSelectPoints(eng::Array* points) {
    eng::safeAssign(selectPoints_, points);
}

void Battle::setChacheCount(int count) {
    // The clamp keeps isChachePoint from reading past the end of chache_.
    chacheCount_ = std::max(0, std::min(count, kPointCache));
}

void Battle::setPlayer(int side, int slot, unsigned uid) {
    if (side < 0 || side >= kSides || slot < 0 || slot >= kSlots) return;
    players_[side][slot] = uid;
}

unsigned Battle::GetCreatureUID(int side, int slot) const {
    if (side < 0 || side >= kSides || slot < 0 || slot >= kSlots) return kEmptySlot;
    return players_[side][slot];
}

int Battle::GetTeamCreatureCount(int side) const {
    if (side < 0 || side >= kSides) return 0;
    return static_cast<int>(std::count_if(std::begin(players_[side]), std::end(players_[side]),
                                          [](unsigned uid) { return uid != kEmptySlot; }));
}

ArrayVO* Battle::addCard(int cardNo, int cardId, int cooldown) {
    ArrayVO* entry = ArrayVO::create();
    entry->Add(cardId);
    entry->Add(cooldown);
    // A number of -1 is stored as 0, so later lookups of this entry must ask for 0.
    entry->Add(cardNo == -1 ? 0 : cardNo);
    handCards_->addObject(entry);
    return entry;
}

ArrayVO* Battle::updateCard(int cardNo, int cooldown) {
    for (std::size_t i = 0; i < handCards_->count(); ++i) {
        ArrayVO* entry = entryAt(handCards_, i);
        if (entry && entry->getInt(2) == cardNo) {
            // Only the cooldown changes, in the entry itself, so other holders of the entry see
            // the new value too.
            entry->update(1, cooldown);
            return entry;
        }
    }
    return nullptr;
}

void Battle::removeCard(int cardNo) {
    for (std::size_t i = 0; i < handCards_->count(); ++i) {
        ArrayVO* entry = entryAt(handCards_, i);
        if (entry && entry->getInt(2) == cardNo) {
            handCards_->removeObjectAtIndex(i);
            return;
        }
    }
}

int Battle::getCardSize(bool readyOnly) const {
    if (!readyOnly) return static_cast<int>(handCards_->count());
    int ready = 0;
    for (std::size_t i = 0; i < handCards_->count(); ++i) {
        ArrayVO* entry = entryAt(handCards_, i);
        if (entry && entry->getInt(1) == 0) ++ready;
    }
    return ready;
}

int Battle::findFirstReadyCardIndex() const {
    for (std::size_t i = 0; i < handCards_->count(); ++i) {
        ArrayVO* entry = entryAt(handCards_, i);
        if (entry && entry->getInt(1) == 0) return static_cast<int>(i);
    }
    return -1;
}

int Battle::getCardID(int cardNo) const {
    for (std::size_t i = 0; i < handCards_->count(); ++i) {
        ArrayVO* entry = entryAt(handCards_, i);
        if (entry && entry->getInt(2) == cardNo) return entry->getInt(0);
    }
    return -1;
}

void Battle::addGrave(ArrayVO* entry) {
    if (!entry) return;
    // The entry's flag picks the action: 0 appends the entry, and any other value takes out the
    // first kept entry with the same card id, or does nothing when there is none.
    if (entry->getInt(1) == 0) {
        graveCards_->addObject(entry);
        return;
    }
    for (std::size_t i = 0; i < graveCards_->count(); ++i) {
        ArrayVO* kept = entryAt(graveCards_, i);
        if (kept && kept->getInt(0) == entry->getInt(0)) {
            graveCards_->removeObjectAtIndex(i);
            return;
        }
    }
}

int Battle::getGraveId() const {
    if (graveCards_->count() == 0) return 0;
    // Entries are appended, so the last one is the card that was buried most recently among those
    // still kept.
    ArrayVO* last = entryAt(graveCards_, graveCards_->count() - 1);
    return last ? last->getInt(0) : 0;
}

unsigned Battle::getTopographyUID(int x, int y) const {
    return onBoard(x, y) ? terrain_[y][x] : kOffBoard;
}

void Battle::setTopographyUID(int x, int y, unsigned uid) {
    if (onBoard(x, y)) terrain_[y][x] = uid;
}

bool Battle::isChachePoint(const eng::Point& cell) const {
    // Only the first chacheCount_ places are compared, so a count of 0 forgets the cells without
    // wiping them.
    return std::any_of(chache_, chache_ + chacheCount_,
                       [&](const eng::Point& held) { return held.x == cell.x && held.y == cell.y; });
}

void Battle::addChachePoint(const eng::Point& cell) {
    // Once 32 cells are held, further ones are dropped silently.
    if (chacheCount_ >= kPointCache) return;
    chache_[chacheCount_++] = cell;
}

void Battle::clear() {
    // Both row fields are written directly, back to the full board of 4 rows from row 0, without
    // going through the clamping setters.
    battleHeight_ = kRows;
    staticMapID_ = 0;
    topY_ = 0;
    waitTime_ = 0;
    round_ = 0;
    heroTeam_ = 0;
    heroUID_ = -1;
    for (auto& side : players_) {
        for (unsigned& slot : side)
            slot = kEmptySlot;
    }
    creatures_->removeAllObjects();
    graveCards_->removeAllObjects();
    if (selectPoints_) {
        selectPoints_->removeAllObjects();
    } else {
        setSelectPoints(eng::Array::create());
    }
    handCards_->removeAllObjects();
    chacheCount_ = 0;
    // A stale turn, root-out mode or open highlighting must not carry over.
    myTurn_ = false;
    chanZhi_ = false;
    openTile_ = false;
}
