/*
 * Runs the player's side of a battle: it works out where a card may go, highlights those cells,
 * turns clicks into plays and can play the hand by itself on a timer. A chosen card goes from
 * onSelectedCard through openCanClickPoint into the battle's select points, which refreshTiles
 * shows and onMapClicked checks. Auto play gets its cells from canClickPoints instead, lets the
 * rule chain narrow them and picks one at random. Both ways end in sendPlay, which only sends a
 * notification and leaves the board as it is.
 */
#include "Game/Model/Battle/HBattleProxy.h"

#include <algorithm>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/AIRuleManager.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/CMonsterTable.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Battle/IMapItem.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"

const char* const HBattleProxy::NAME = "HBattleProxy";

namespace {

constexpr int kPropSide = 10;
constexpr int kPropMonsterId = 201;
constexpr int kPropOwner = 216;
constexpr int kPropCard = 217;
constexpr int kUniqueText = 30016;
const char* const kControlMediator = "HBattleControlMediator";

ConfigDataCenter* centre() { return ConfigDataCenter::current(); }

ThingTableProxy* things() {
    return static_cast<ThingTableProxy*>(mvc::Facade::getInstance()->retrieveProxy(ThingTableProxy::NAME));
}

ArrayVO* entryAt(eng::Array* list, std::size_t index) {
    return dynamic_cast<ArrayVO*>(list->objectAtIndex(index));
}

// A missing configuration, row or text gives an empty string, so callers need no null check.
std::string textOf(int id) {
    ConfigDataCenter* data = centre();
    StringResInfo* row = data ? data->getStringResInfoOf(id) : nullptr;
    return row && row->getContentDes() ? row->getContentDes()->str() : std::string();
}

}  // namespace

HBattleProxy::HBattleProxy() : mvc::Proxy(NAME), random_(std::random_device{}()) {
    // create() returns an autoreleased battle; the reference taken in setBattle is what keeps it
    // alive.
    setBattle(Battle::create());
}

HBattleProxy::~HBattleProxy() {
    // The auto-play steps call back into this proxy.
    stopAutoPlay();
    setBattle(nullptr);
    eng::safeRelease(cardVoList_);
}

void HBattleProxy::setCardVoList(eng::Array* list) {
    eng::safeAssign(cardVoList_, list);
}

Battle* HBattleProxy::getBattle() const {
    return static_cast<Battle*>(getData());
}

void HBattleProxy::setBattle(Battle* battle) {
    Battle* old = getBattle();
    if (old == battle) return;
    // The new battle is retained before it is stored and the old one released only after it has
    // been replaced, so getBattle() does not hand out a battle this proxy has already let go.
    if (battle) battle->retain();
    setData(battle);
    if (old) old->release();
}

int HBattleProxy::rowTop() const {
    Battle* battle = getBattle();
    return battle ? battle->gettopY() : 0;
}

int HBattleProxy::rowBottom() const {
    Battle* battle = getBattle();
    // Without a battle rowTop() is 0 and this is -1, so loops from top to bottom run zero times.
    if (!battle) return -1;
    const int bottom = battle->getBottomY();
    return bottom < Battle::kRows ? bottom : Battle::kRows - 1;
}

// ---- Board queries -------------------------------------------------------

Creature* HBattleProxy::findCreatureByLocationX(int x, int line) const {
    Battle* battle = getBattle();
    if (!battle || !battle->getcreatures()) return nullptr;
    for (eng::Ref* object : *battle->getcreatures()) {
        auto* creature = dynamic_cast<Creature*>(object);
        IMapItem* item = creature ? creature->getMapItem() : nullptr;
        // A creature without a board item has no cell and cannot be found here, even though it is
        // in the list.
        if (!item) continue;
        const eng::Point cell = item->getTilePos();
        if (static_cast<int>(cell.x) == x && static_cast<int>(cell.y) == line) return creature;
    }
    return nullptr;
}

Creature* HBattleProxy::findTopographyByLocationX(int x, int y) const {
    Battle* battle = getBattle();
    ThingTableProxy* table = things();
    if (!battle || !table) return nullptr;
    const unsigned uid = battle->getTopographyUID(x, y);
    // Three values mean that there is nothing to look up: 0, an empty cell and a cell off the
    // board.
    if (uid == 0 || uid == Battle::kNoTerrain || uid == Battle::kOffBoard) return nullptr;
    IThing* thing = table->getThing(uid);
    // The cell holds only an id, so the thing may be gone or be of another class; both count as no
    // terrain.
    if (!thing || thing->getThingClass() != THING_CLASS_TERRAIN) return nullptr;
    return dynamic_cast<Creature*>(thing);
}

bool HBattleProxy::isHero(IThing* creature) {
    if (!creature) return false;
    const unsigned kind = creature->getThingClass();
    // A monster thing whose card property is 0 counts as a hero. isMonser demands a non-zero
    // value, so no creature is both.
    return kind == THING_CLASS_ACTOR || (kind == THING_CLASS_MONSTER && creature->getPropNum(kPropCard) == 0);
}

bool HBattleProxy::isMonser(IThing* creature) {
    return creature && creature->getThingClass() == THING_CLASS_MONSTER && creature->getPropNum(kPropCard) != 0;
}

bool HBattleProxy::isSelectPointX(int x, int y) const {
    Battle* battle = getBattle();
    if (!battle || !battle->getSelectPoints()) return false;
    // Compares against the cells currently offered, so the answer changes with each
    // setSelectPoints.
    for (eng::Ref* object : *battle->getSelectPoints()) {
        auto* tile = dynamic_cast<SelectTile*>(object);
        if (tile && tile->getPt().x == static_cast<float>(x) && tile->getPt().y == static_cast<float>(y)) return true;
    }
    return false;
}

// ---- Participants and creatures --------------------------------------------

void HBattleProxy::addPlayer(int side, int slot, unsigned uid, int perSide) {
    Battle* battle = getBattle();
    ThingTableProxy* table = things();
    if (!battle || !table) return;
    if (side < 0 || side >= Battle::kSides || slot < 0 || slot >= Battle::kSlots) {
        eng::log("HBattleProxy::addPlayer: side %d slot %d is not on the board; ignored", side, slot);
        return;
    }
    auto* creature = dynamic_cast<Creature*>(table->getThing(uid));
    if (!creature) return;
    creature->setPropNum(kPropSide, side);
    // Side 0 gives column 0 and side 1 gives 0 + 11 = 11, the two outer columns.
    const int column = Battle::getLeftHeroX() + side * Battle::getRightHeroX();
    int row = battle->gettopY() + slot;
    // Two participants on three rows leave the middle row free: with the top at row 1, slot 0
    // stands in row 1 and slot 1 in row 1 + 2 = 3.
    if (battle->getbattleHeight() == 3 && perSide == 2) row = battle->gettopY() + 2 * slot;
    if (row > Battle::kRows - 1) row = Battle::kRows - 1;
    sPoints cell;
    cell.x = static_cast<unsigned short>(column);
    cell.y = static_cast<unsigned short>(row);
    creature->CreateToMap(cell);
    addMonster(creature);
    battle->setPlayer(side, slot, uid);
    // The hero's uid must be set before the participants are added, otherwise the hero's row is
    // not recorded.
    if (static_cast<int>(uid) == battle->getheroUID()) battle->setHeroLine(row);
}

void HBattleProxy::addMonster(Creature* creature) {
    Battle* battle = getBattle();
    if (!battle || !creature) return;
    // The list holds a uid once, so adding the same creature again changes nothing and delMonster
    // can stop at its first match.
    for (eng::Ref* object : *battle->getcreatures()) {
        auto* held = dynamic_cast<Creature*>(object);
        if (held && held->getUID() == creature->getUID()) return;
    }
    battle->getcreatures()->addObject(creature);
}

void HBattleProxy::delMonster(Creature* creature) {
    Battle* battle = getBattle();
    if (!battle || !creature) return;
    eng::Array* list = battle->getcreatures();
    for (std::size_t i = 0; i < list->count(); ++i) {
        auto* held = dynamic_cast<Creature*>(list->objectAtIndex(i));
        if (held && held->getUID() == creature->getUID()) {
            list->removeObjectAtIndex(i);
            return;
        }
    }
}

void HBattleProxy::destroyBattle() {
    // Root-out mode ends even when there is no battle to take down.
    rootOut_ = false;
    Battle* battle = getBattle();
    if (!battle) return;
    stopAutoPlay();
    ThingTableProxy* table = things();
    if (table) {
        // Copy the ids first: removing a thing may change the creature list.
        std::vector<unsigned> uids;
        for (eng::Ref* object : *battle->getcreatures()) {
            if (auto* creature = dynamic_cast<Creature*>(object)) uids.push_back(creature->getUID());
        }
        // Terrain is not in the creature list: the cells name it, and it goes with its effect item.
        for (int y = 0; y < Battle::kRows; ++y)
            for (int x = 0; x < Battle::kColumns; ++x) {
                const unsigned uid = battle->getTopographyUID(x, y);
                if (uid == 0 || uid == 0xFFFFFFFFu) continue;
                IThing* thing = table->getThing(uid);
                // Only terrain things are taken, and a uid named by several cells is collected
                // once, so it is removed once.
                if (thing && thing->getThingClass() == THING_CLASS_TERRAIN &&
                    std::find(uids.begin(), uids.end(), uid) == uids.end())
                    uids.push_back(uid);
            }
        // The cells are wiped after the removal because the loop above needed them to find the
        // terrain, and because clear() leaves the terrain table alone.
        for (unsigned uid : uids) table->removeThing(uid);
        for (int y = 0; y < Battle::kRows; ++y)
            for (int x = 0; x < Battle::kColumns; ++x) battle->setTopographyUID(x, y, 0xFFFFFFFFu);
    }
    battle->clear();
    setCardVoList(nullptr);
}

// ---- Cells a card may be played on ---------------------------------------

eng::Array* HBattleProxy::creaturePoints(int side, int monsterId) const {
    ConfigDataCenter* data = centre();
    MonsterInfo* monster = data ? data->getMonsterInfoOf(monsterId) : nullptr;
    // Null means an unknown monster; an empty array means that the monster is known but its whole
    // zone is occupied.
    if (!monster) return nullptr;
    const int width = monster->m_iType == 2 ? 5 : 3;
    // The zone starts next to the hero's column. With width 3 it is columns 1 to 3 for side 0 and
    // 12 - 1 - 3 = 8 to 10 for side 1; with width 5 it is 1 to 5 and 6 to 10. The outer columns 0
    // and 11 stay out.
    const int first = side == 0 ? 1 : Battle::kColumns - 1 - width;
    const int last = side == 0 ? width : Battle::kColumns - 2;
    eng::Array* tiles = eng::Array::create();
    for (int y = rowTop(); y <= rowBottom(); ++y) {
        for (int x = first; x <= last; ++x) {
            if (!findCreatureByLocationX(x, y)) tiles->addObject(SelectTile::create(x, y, SelectTile::kOffered));
        }
    }
    return tiles;
}

eng::Array* HBattleProxy::skillPoints(int side, int skillId, bool* noTarget) const {
    if (noTarget) *noTarget = false;
    ConfigDataCenter* data = centre();
    SkillInfo* skill = data ? data->getSkillInfoOf(skillId) : nullptr;
    if (!skill) return nullptr;
    eng::Array* tiles = eng::Array::create();
    switch (skill->m_iSelectType) {
        case 0:
            // The array stays empty for such a skill, so the flag is what tells it apart from a
            // skill that has no legal cell at the moment.
            if (noTarget) *noTarget = true;
            break;
        case 1: {
            // A start or end of 0 or less means no limit on that side, which gives column 0 or
            // column 11.
            int start = skill->m_iStartX > 0 ? skill->m_iStartX : 0;
            int end = skill->m_iEndX > 0 ? skill->m_iEndX : Battle::kColumns - 1;
            // The configured range is written from side 0's view and is mirrored for side 1:
            // columns 2 to 5 become 11 - 5 = 6 to 11 - 2 = 9. The new start is computed first
            // because end is overwritten before start.
            if (side == 1) {
                const int mirroredStart = Battle::kColumns - 1 - end;
                end = Battle::kColumns - 1 - start;
                start = mirroredStart;
            }
            if (start < 0) start = 0;
            if (end > Battle::kColumns - 1) end = Battle::kColumns - 1;
            for (int y = rowTop(); y <= rowBottom(); ++y) {
                // Unlike monster cards, these skills are offered occupied cells as well.
                for (int x = start; x <= end; ++x)
                    tiles->addObject(SelectTile::create(x, y, SelectTile::kOffered));
            }
            break;
        }
        case 2: {
            // The target type is a bit mask: 1 enemy monster, 2 enemy hero, 4 own monster, 8 own
            // hero. A value of 5 therefore allows the monsters of both sides. A creature that is
            // neither monster nor hero keeps bit 0 and is not offered.
            const int allowed = skill->m_iTargetType;
            for (int y = rowTop(); y <= rowBottom(); ++y) {
                for (int x = 0; x < Battle::kColumns; ++x) {
                    Creature* creature = findCreatureByLocationX(x, y);
                    if (!creature) continue;
                    const bool own = creature->getPropNum(kPropSide) == side;
                    int bit = 0;
                    if (isMonser(creature)) bit = own ? 4 : 1;
                    else if (isHero(creature)) bit = own ? 8 : 2;
                    if (allowed & bit) tiles->addObject(SelectTile::create(x, y, SelectTile::kOffered));
                }
            }
            break;
        }
        default:
            // An unknown select type ends with an empty array and noTarget false, which callers
            // treat as having no legal cell.
            break;
    }
    return tiles;
}

// Works out the cells without storing, showing or sending anything, so auto end and auto play can
// ask about cards the player has not picked.
eng::Array* HBattleProxy::canClickPoints(int cardId, bool* noTarget) const {
    if (noTarget) *noTarget = false;
    ConfigDataCenter* data = centre();
    CardInfo* card = data ? data->getCardInfoOf(cardId) : nullptr;
    Battle* battle = getBattle();
    if (!card || !battle) return nullptr;
    if (card->m_iMonsterID != 0) return creaturePoints(battle->getheroTeam(), card->m_iMonsterID);
    return skillPoints(battle->getheroTeam(), card->m_iSkillID, noTarget);
}

void HBattleProxy::openCreaturePoint(int side, int monsterId) {
    // For an unknown monster the cells offered before stay as they are.
    if (eng::Array* tiles = creaturePoints(side, monsterId)) setSelectPoints(tiles);
}

void HBattleProxy::openSkillPoint(int side, int skillId, int cardNo) {
    bool noTarget = false;
    eng::Array* tiles = skillPoints(side, skillId, &noTarget);
    if (!tiles) return;
    if (noTarget) {
        // There is no cell to choose, so the card is played at once with the fixed cell 5, 1 and
        // the select points are not replaced.
        sendPlay(cardNo, 5, 1);
        return;
    }
    setSelectPoints(tiles);
}

void HBattleProxy::openCanClickPoint(int cardId, int cardNo) {
    ConfigDataCenter* data = centre();
    CardInfo* card = data ? data->getCardInfoOf(cardId) : nullptr;
    Battle* battle = getBattle();
    if (!card || !battle) return;
    if (card->m_iMonsterID != 0) {
        openCreaturePoint(battle->getheroTeam(), card->m_iMonsterID);
    } else {
        openSkillPoint(battle->getheroTeam(), card->m_iSkillID, cardNo);
    }
}

bool HBattleProxy::existUnique(int cardId) {
    ConfigDataCenter* data = centre();
    Battle* battle = getBattle();
    CardInfo* card = data ? data->getCardInfoOf(cardId) : nullptr;
    MonsterInfo* monster = card && card->m_iMonsterID > 0 ? data->getMonsterInfoOf(card->m_iMonsterID) : nullptr;
    if (!battle || !monster || monster->m_iUnique == 0) return false;
    const std::string name = monster->getstrName() ? monster->getstrName()->str() : std::string();
    for (eng::Ref* object : *battle->getcreatures()) {
        auto* creature = dynamic_cast<Creature*>(object);
        if (!creature || creature->getThingClass() != THING_CLASS_MONSTER) continue;
        if (creature->getPropNum(kPropSide) != battle->getheroTeam()) continue;
        // Either match is enough, so two monster records with the same name block each other. An
        // empty name matches nothing, which leaves the id to decide.
        const bool sameId = creature->getPropNum(kPropMonsterId) == monster->m_iID;
        const bool sameName = !name.empty() && creature->getName() && creature->getName()->str() == name;
        if (sameId || sameName) {
            // The check also tells the player why the card is refused, so calling it is not a
            // silent query.
            sendNotification("FLOAT_MESSAGE", eng::String::create(textOf(kUniqueText)));
            return true;
        }
    }
    return false;
}

// ---- Player actions ------------------------------------------------------

void HBattleProxy::onSelectedCard(int cardId, int cooldown, int cardNo) {
    cardNo_ = cardNo;
    bool open = false;
    // A card that is still cooling down, or a number of -100 or less, leaves open false, and the
    // highlighting is closed below.
    if (cooldown <= 0 && cardNo > -100) {
        if (cardId != 0 && existUnique(cardId)) return;
        if (cardId != 0) openCanClickPoint(cardId, cardNo);
        open = true;
    }
    // Opening keeps the points that openCanClickPoint has just stored, while closing drops them,
    // so this works after the points are set.
    setTilesOpen(open);
    int number = cardNo;
    // Listeners get the address of a local variable, so they have to copy the number during the
    // call.
    sendNotification("HAND_CARD_CLICK_E", &number);
    refreshTiles();
}

bool HBattleProxy::onMapClicked(const eng::Point& point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // Root-out mode takes the click wherever it lands and plays no card. clearMonster ignores
    // cells that are not offered, and an offered one is shown as plain right away.
    if (rootOut_) {
        const bool offered = isSelectPointX(x, y);
        clearMonster(x, y);
        if (offered) sendNotification("GRID_SET_E", SelectTile::create(x, y, SelectTile::kPlain));
        return true;
    }
    const bool noCard = cardNo_ < kNoCard;
    // With no card selected a click asks for information, and a cell with both a creature and
    // terrain sends one notification for each.
    if (noCard) {
        const std::string column = std::to_string(x);
        if (Creature* creature = findCreatureByLocationX(x, y))
            sendNotification("BATTLE_SHOW_CREATURE_INFO_E", creature, column);
        if (Creature* terrain = findTopographyByLocationX(x, y))
            sendNotification("BATTLE_SHOW_CREATURE_INFO_E", terrain, column);
    }
    // A click outside the offered cells cancels the highlighting and reports the click as unused.
    if (!isSelectPointX(x, y)) {
        setTilesOpen(false);
        refreshTiles();
        return false;
    }
    if (noCard) return false;
    sendPlay(cardNo_, x, y);
    return true;
}

void HBattleProxy::onChanZhi(bool on) {
    Battle* battle = getBattle();
    rootOut_ = on;
    if (!battle) return;
    battle->setChanZhi(on);
    if (on) {
        eng::Array* tiles = eng::Array::create();
        for (int y = rowTop(); y <= rowBottom(); ++y) {
            // Columns 1 to 10 only: the outer columns belong to the heroes, who cannot be rooted
            // out.
            for (int x = 1; x < Battle::kColumns - 1; ++x) {
                Creature* creature = findCreatureByLocationX(x, y);
                if (creature && creature->getPropNum(kPropOwner) == battle->getheroUID())
                    tiles->addObject(SelectTile::create(x, y, SelectTile::kOffered));
            }
        }
        setTilesOpen(true);
        setSelectPoints(tiles);
    } else {
        setTilesOpen(false);
        // setTilesOpen does nothing when the highlighting is already closed, so the points are
        // emptied here as well.
        setSelectPoints(nullptr);
    }
    refreshTiles();
}

void HBattleProxy::turnAutoEnd() {
    if (Battle* battle = getBattle()) battle->setAutoEnd(!battle->getAutoEnd());
    // The check runs at once, so switching auto end on can end the current turn immediately.
    onAutoEnd();
}

void HBattleProxy::onAutoEnd() {
    Battle* battle = getBattle();
    if (!battle || !battle->getAutoEnd() || !battle->getMyTurn()) return;
    eng::Array* hand = battle->gethandCards();
    for (std::size_t i = 0; i < hand->count(); ++i) {
        ArrayVO* entry = entryAt(hand, i);
        if (!entry || entry->getInt(1) != 0) continue;
        // A ready card other than the selected one is enough to keep the turn open; only the
        // selected one has its cells counted.
        if (entry->getInt(2) != cardNo_) return;
        // Count the cells without offering them: nothing is sent or shown.
        bool noTarget = false;
        eng::Array* cells = canClickPoints(entry->getInt(0), &noTarget);
        // A card that needs no target is playable although its array is empty, hence the separate
        // flag.
        if (noTarget || (cells && cells->count() > 0)) return;
    }
    sendNotification("BATTLE_TURN_END");
}

void HBattleProxy::turnAI() {
    if (Battle* battle = getBattle()) battle->setAI(!battle->getAI());
    onAI();
}

void HBattleProxy::onAI() {
    Battle* battle = getBattle();
    if (!battle || !battle->getAI() || !battle->getMyTurn()) return;
    // The steps use up this copy from the front, so the battle's own hand keeps its entries. The
    // entries themselves are shared, which means a cooldown changed in the meantime is seen by the
    // next step.
    eng::Array* snapshot = eng::Array::create();
    for (eng::Ref* entry : *battle->gethandCards())
        snapshot->addObject(entry);
    setCardVoList(snapshot);
    eng::Node* root = HBaseLayer::getRootNode();
    // If the timer already runs, only its card list is renewed. A second action would play cards
    // at twice the pace.
    if (!root || root->getActionByTag(kAutoPlayTag)) return;
    // The delay comes first in the sequence, so the first card is played one interval after the
    // start.
    eng::Action* sequence = eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(kAutoPlayInterval), eng::CallFunc::create([this] { autoPlayStep(); }), nullptr));
    sequence->setTag(kAutoPlayTag);
    root->runAction(sequence);
}

void HBattleProxy::stopAutoPlay() {
    if (eng::Node* root = HBaseLayer::getRootNode()) root->stopActionByTag(kAutoPlayTag);
}

// One tick of auto play: it sends at most one card. The early returns further down skip the card
// just taken, and the next tick goes on with the rest of the list.
void HBattleProxy::autoPlayStep() {
    Battle* battle = getBattle();
    // Auto play acts only in the player's own turn and while it is on.
    if (!battle || !battle->getMyTurn() || !battle->getAI()) {
        stopAutoPlay();
        return;
    }
    // The list was used up by an earlier tick, so the turn ends one interval after the last card
    // was taken.
    if (!cardVoList_ || cardVoList_->count() == 0) {
        stopAutoPlay();
        sendNotification("BATTLE_TURN_END");
        return;
    }
    ArrayVO* card = nullptr;
    while (cardVoList_->count() > 0) {
        ArrayVO* entry = entryAt(cardVoList_, 0);
        // Removing the entry from the list may drop its last reference, so it is held until its
        // numbers have been read.
        if (entry) entry->retain();
        cardVoList_->removeObjectAtIndex(0);
        // Cards on cooldown are thrown out within the same tick, so they cost no waiting time.
        if (entry && entry->getInt(1) == 0) {
            card = entry;
            break;
        }
        if (entry) entry->release();
    }
    // No card was ready and the list is now empty, so the next tick ends the turn.
    if (!card) return;
    const int cardId = card->getInt(0);
    const int cardNo = card->getInt(2);
    card->release();

    // Taken afresh for each card, because the board may have changed since the last tick.
    CMonsterTable table(battle);
    battle->setChacheCount(0);
    ConfigDataCenter* data = centre();
    CardInfo* info = data ? data->getCardInfoOf(cardId) : nullptr;
    if (!info) return;
    bool noTarget = false;
    eng::Array* offers = canClickPoints(cardId, &noTarget);
    if (noTarget) {
        sendPlay(cardNo, 5, 1);
        return;
    }
    if (!offers) return;
    if (info->m_iMonsterID >= 1) {
        // Walking backwards keeps a removal from shifting entries that have not been visited yet.
        for (std::size_t i = offers->count(); i-- > 0;) {
            auto* tile = static_cast<SelectTile*>(offers->objectAtIndex(i));
            if (battle->isChachePoint(tile->getPt())) offers->removeObjectAtIndex(i);
        }
    }
    // The rules shorten the array in place. The result is not needed, since rule() is false only
    // for a card without a record and that case has returned above.
    AIRuleManager::shareRuleManager()->rule(cardId, offers, &table);
    // This has to come before the pick: the count is unsigned, so 0 - 1 would wrap to a huge upper
    // bound. Three cells give the range 0 to 2.
    if (offers->count() == 0) return;
    std::uniform_int_distribution<std::size_t> pick(0, offers->count() - 1);
    auto* chosen = static_cast<SelectTile*>(offers->objectAtIndex(pick(random_)));
    if (info->m_iMonsterID >= 1) battle->addChachePoint(chosen->getPt());
    sendPlay(cardNo, chosen->x(), chosen->y());
}

// ---- Highlighting --------------------------------------------------------

void HBattleProxy::setTilesOpen(bool open) {
    Battle* battle = getBattle();
    // A change to the state already held does nothing, so closing twice does not empty the points
    // a second time.
    if (!battle || battle->getOpenTile() == open) return;
    if (!open) setSelectPoints(nullptr);
    battle->setOpenTile(open);
}

void HBattleProxy::refreshTiles() {
    // The order builds the picture up: everything is cleared, each cell in use is drawn plain, and
    // the offered cells are drawn over that. When the highlighting is closed only the clearing
    // remains.
    sendNotification("GRID_CLEAR_E");
    Battle* battle = getBattle();
    if (!battle || !battle->getOpenTile()) return;
    // One tile object serves all the plain cells, up to 4 x 12 = 48, so a listener that kept the
    // pointer would find it moved on to a later cell.
    SelectTile* tile = SelectTile::create();
    tile->setType(SelectTile::kPlain);
    for (int y = rowTop(); y <= rowBottom(); ++y) {
        for (int x = 0; x < Battle::kColumns; ++x) {
            tile->setPt(eng::Point(static_cast<float>(x), static_cast<float>(y)));
            sendNotification("GRID_SET_E", tile);
        }
    }
    // Listeners may change the list while it is walked: walk a copy.
    eng::Array* offered = eng::Array::create();
    for (eng::Ref* object : *battle->getSelectPoints())
        offered->addObject(object);
    for (eng::Ref* object : *offered)
        sendNotification("GRID_SET_E", object);
}

void HBattleProxy::setSelectPoints(eng::Array* points) {
    Battle* battle = getBattle();
    if (!battle) return;
    // Null becomes an empty array, so code that walks the select points always has a list.
    battle->setSelectPoints(points ? points : eng::Array::create());
}

void HBattleProxy::setToggleEnabled(int tag, bool enabled) {
    mvc::Mediator* mediator = mvc::Facade::getInstance()->retrieveMediator(kControlMediator);
    auto* bar = mediator ? static_cast<eng::Node*>(mediator->getViewComponent()) : nullptr;
    // The same tag names both the menu in the bar and the item inside that menu. If any link is
    // absent, for instance because the bar is not on screen, nothing happens.
    auto* menu = bar ? dynamic_cast<eng::Menu*>(bar->getChildByTag(tag)) : nullptr;
    auto* item = menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    if (item) item->setEnabled(enabled);
}

void HBattleProxy::setDisableAI(bool disable) {
    // The flag is kept even when there is no button to change.
    disableAI_ = disable;
    setToggleEnabled(kAITag, !disable);
}

void HBattleProxy::setDisableOther(bool disable) {
    disableOther_ = disable;
    setToggleEnabled(kOtherTag, !disable);
}

void HBattleProxy::clearMonster(int x, int y) {
    // Only offered cells are sent on, which in root-out mode are those with the hero's own
    // creatures. The creature stays in the list here, as this only sends the request.
    if (!isSelectPointX(x, y)) return;
    auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (socket) socket->SendClearMonsterX(x, y);
}

void HBattleProxy::sendPlay(int cardNo, int x, int y) {
    ArrayVO* play = ArrayVO::create();
    // Listeners read by position: card number, x, y. The number comes first here, while a hand
    // entry keeps it at index 2.
    play->Add(cardNo);
    play->Add(x);
    play->Add(y);
    sendNotification("BATTLE_PLAY_CARD", play);
}
