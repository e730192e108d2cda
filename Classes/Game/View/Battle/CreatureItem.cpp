/*
 * Turns the board's numbered commands into what a creature shows: its figure, walks, attacks,
 * hits, status effects and icons. onCommand decodes the untyped data, keeps the values and passes
 * them to the onCmd methods. A walk or an attack is first put in a queue and then requested by
 * name from the state machine, whose states fetch the queued entry through takeNextMove or
 * takeNextAttack; the sprite's delegate calls later report back to the current state. An attack's
 * effect is created with the command but started later, found in magics_ by its check id. Paths
 * that skip an animation still post the move or hit notification, and onDestroy settles what is
 * waiting before it lets go of effects and sprite.
 */
#include "Game/View/Battle/CreatureItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/MagicContext.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Game/Model/Objects/IThing.h"
#include "Game/View/Battle/BoardGrid.h"
#include "Game/View/Battle/IItemManger.h"
#include "Game/View/Battle/MagicItem.h"
#include "HIGameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

// The data must point to an aligned int; null reads as 0.
int intAt(void* data) {
    return data ? *static_cast<const int*>(data) : 0;
}

// The data must be an eng::String object, not a plain C string; null reads as empty text.
std::string textAt(void* data) {
    return data ? static_cast<eng::String*>(data)->getCString() : std::string();
}

constexpr int kNumberZOrder = 5;
// Added to the row to give a figure's z-order, so a figure in row 4 is drawn at 7, over one in row
// 3 at 6.
constexpr int kFigureZOrder = 3;

}  // namespace

HBaseLayer* CreatureItem::mapLayer() {
    return g_pGameApp ? g_pGameApp->getMapLayer() : nullptr;
}

CreatureItem::CreatureItem() {
    createFsm();
}

CreatureItem::~CreatureItem() {
    // Effects that still name this item let go of it.
    const std::vector<MagicItem*> magics = magics_;
    // Walks a copy, because letting go of the master may take the effect out of magics_ and would
    // then invalidate the iteration.
    for (MagicItem* magic : magics) magic->setMaster(nullptr);
    const std::vector<MagicItem*> beMagics = beMagics_;
    for (MagicItem* magic : beMagics) magic->setAttacked(nullptr);
    fsm_.reset();
    if (sprite_) {
        // The delegate is a plain pointer, so it is cleared before the release: the sprite may
        // outlive this item if something else retains it.
        sprite_->setHSpriteDelegate(nullptr);
        sprite_->release();
    }
}

// Registers the five states under the names that inState and the commands use. Each state gets a
// plain pointer to this item and to the machine, so neither may go away before the states do.
// "behit" plays the "stand" action, and "die" is given no action name.
void CreatureItem::createFsm() {
    fsm_ = std::make_unique<CreatureFSMStateMachine>();
    CreatureFSMStateMachine* machine = fsm_.get();
    machine->addState(CreatureState::initWith(machine, this, "stand", "stand"));
    machine->addState(CreatureMoveState::initWith(machine, this, "walk", "walk"));
    machine->addState(CreatureAttackState::initWith(machine, this, "atk", "atk"));
    machine->addState(CreatureHitState::initWith(machine, this, "behit", "stand"));
    machine->addState(CreatureDieState::initWith(machine, this, "die", ""));
}

void CreatureItem::setCreatureSprite(HCreatureSprite* sprite) {
    // Without this check, setting the same sprite again would release it before the retain below,
    // which could free it.
    if (sprite == sprite_) return;
    if (sprite_) {
        sprite_->setHSpriteDelegate(nullptr);
        sprite_->release();
    }
    sprite_ = sprite;
    if (sprite_) {
        sprite_->retain();
        sprite_->setHSpriteDelegate(this);
    }
}

// Stores the value even when there is no sprite yet and passes it on only when there is one. Kind
// 3 also turns the figure, so a facing set during an attack follows the rules of onCmdSetDir.
// Kinds without a case are ignored.
void CreatureItem::setValue(int kind, int value) {
    switch (kind) {
        case 2:
            movement_ = value;
            break;
        case 3:
            side_ = value;
            onCmdSetDir(value);
            break;
        case 4:
            attack_ = value;
            if (sprite_) sprite_->setHarm(value);
            break;
        case 5:
            attackColor_ = value;
            if (sprite_) sprite_->setHarmColor(value);
            break;
        case 6:
            life_ = value;
            if (sprite_) sprite_->setHP(value);
            break;
        case 7:
            lifeColor_ = value;
            if (sprite_) sprite_->setHPColor(value);
            break;
        case 11:
            terrainState_ = value;
            break;
        default:
            break;
    }
}

// The type behind data depends on the command, and for commands 0 and 1 also on the kind, so a
// caller must match both. The result is 0 except for command 11, which returns the id of the new
// status effect.
int CreatureItem::onCommand(int command, int kind, void* data) {
    switch (command) {
        case 0:
            if (!data) return 0;
            // The look is remembered so that onCmdSetTilePos can build the figure later: six ints
            // for an item of type 2, a model name for the others.
            if (kind == 1) {
                if (getType() == 2) {
                    int values[6];
                    std::memcpy(values, data, sizeof values);
                    look_.assign(values, values + 6);
                } else {
                    modelName_ = textAt(data);
                }
            }
            onChangeModule(kind, data);
            return 0;
        case 1:
            if (kind == 1) {
                if (!data) return 0;
                // A position arrives as two packed 16-bit numbers, column first. They are copied
                // out because the data need not be aligned.
                std::uint16_t xy[2];
                std::memcpy(xy, data, sizeof xy);
                onCmdSetTilePos(xy[0], xy[1]);
            } else {
                setValue(kind, intAt(data));
            }
            return 0;
        case 2:
            onCmdSetState(textAt(data));
            return 0;
        case 3:
            // The direction is kept even when no cell comes with it; the move itself needs the
            // cell.
            direction_ = kind;
            if (data) onCmdMove(kind, *static_cast<const eng::Point*>(data));
            return 0;
        case 4:
            ++attackCount_;
            onCmdAttack(static_cast<SkillObject*>(data), kind);
            return 0;
        case 5:
            onCmdSetAction(textAt(data));
            return 0;
        case 6:
            ++hits_;
            if (data) lastHitHP_ = static_cast<SkillObject*>(data)->getHP();
            onCmdBeHit(static_cast<SkillObject*>(data));
            return 0;
        case 7:
            icons_.emplace(kind, textAt(data));
            onCmdAddHUD(kind, textAt(data));
            return 0;
        case 8: {
            const std::string icon = textAt(data);
            // The same icon may be stored several times under one kind, so one removal takes out a
            // single entry. The loop must end after the erase, which invalidates the iterator.
            for (auto it = icons_.lower_bound(kind); it != icons_.upper_bound(kind); ++it) {
                if (it->second == icon) {
                    icons_.erase(it);
                    break;
                }
            }
            onCmdRemoveHUD(kind, icon);
            return 0;
        }
        case 10:
            onCmdDie();
            return 0;
        case 11:
            return data ? onCmdAddStatus(textAt(data)) : 0;
        case 12:
            if (data) onCmdRemoveStatus(intAt(data));
            return 0;
        case 13:
            onCmdAddHalo(textAt(data));
            return 0;
        case 14:
            onCmdFlash(data && *static_cast<const std::uint8_t*>(data) != 0);
            return 0;
        default:
            return 0;
    }
}

void CreatureItem::onChangeModule(int kind, void* data) {
    (void)kind;
    (void)data;
}

// Without a current grid the result is a default point, so callers get a position but not a
// meaningful one.
eng::Point CreatureItem::cellCentre(const eng::Point& cell) const {
    IBoardGrid* grid = IBoardGrid::current();
    return grid ? grid->cellCentre(cell) : eng::Point();
}

void CreatureItem::onCmdSetTilePos(int x, int y) {
    // The cell is kept even before the figure exists: the battle proxy finds creatures by it.
    cell_ = eng::Point(static_cast<float>(x), static_cast<float>(y));
    // A figure asked for before the board was shown (a battle's participants arrive first) is built
    // once the creature is placed on the shown board.
    if (!sprite_ && mapLayer()) {
        // A look without exactly six numbers, or an empty model name, means that no figure was
        // asked for, and the item stays without a sprite.
        if (getType() == 2 && look_.size() == 6) {
            // A copy is passed because onChangeModule takes a writable pointer; the kept look
            // stays as it was commanded.
            std::vector<int> look = look_;
            onChangeModule(1, look.data());
        } else if (getType() != 2 && !modelName_.empty()) {
            onChangeModule(1, eng::String::create(modelName_));
        }
    }
    if (!sprite_) return;
    sprite_->setPosition(cellCentre(cell_));
    // The numbers are switched on in columns 1 to 10. Outside them nothing is switched off here,
    // so a figure that leaves these columns keeps its setting.
    if (x > 0 && x < 11) {
        sprite_->setNumbersShown(true);
        sprite_->showAttackHPText(true);
    }
    const int z = y + kFigureZOrder;
    if (sprite_->getParent() && sprite_->getZOrder() != z) sprite_->getParent()->reorderChild(sprite_, z);
}

// 0 faces right, a positive value left, and a negative one is ignored. While an attack has turned
// the figure, the new facing is only saved in the state, so that it does not undo the turn in the
// middle of the motion.
void CreatureItem::onCmdSetDir(int dir) {
    if (dir < 0 || !sprite_) return;
    const bool right = dir == 0;
    if (inState("atk")) {
        auto* attack = static_cast<CreatureAttackState*>(fsm_->getCurState());
        if (attack->isTurned()) {
            attack->setSavedFacing(right ? 0 : 1);
            return;
        }
    }
    sprite_->setOrientation(right);
}

// False without a machine and before the first state is entered, when the current name is null.
// The casts to a concrete state elsewhere rely on this check.
bool CreatureItem::inState(const char* name) const {
    const char* current = fsm_ ? fsm_->getCurStateName() : nullptr;
    return current && std::strcmp(current, name) == 0;
}

// A move command either queues a walk or posts its end at once. A path that did neither would
// leave the message queue waiting.
void CreatureItem::onCmdMove(int kind, const eng::Point& cell) {
    // Written as a negated range test so that a NaN coordinate, which fails each comparison, is
    // rejected too.
    if (!(cell.x >= 0.0f && cell.x < Battle::kColumns && cell.y >= 0.0f && cell.y < Battle::kRows)) {
        // Off the board: nothing walks, and the queue still gets this mover's end.
        eng::log("CreatureItem: a move to cell (%g, %g) is off the board", static_cast<double>(cell.x),
                 static_cast<double>(cell.y));
        postMoveEnd();
        return;
    }
    if (cell == cell_) {
        // Nothing to walk, but the queue waits for this mover's end.
        postMoveEnd();
        return;
    }
    Move move;
    move.target = cellCentre(cell);
    // Picks how the figure travels and the value that goes with it. With the default movement of
    // 50, kinds 1 and 3 give 75 and the default case gives 65; kinds 2, 4 and 5 use fixed values.
    switch (kind) {
        case 1:
        case 3:
            move.type = 1;
            move.value = static_cast<int>(movement_ * 1.5);
            break;
        case 2:
            move.type = 2;
            move.value = 360;
            break;
        case 4:
        case 5:
            move.type = 4;
            move.value = 2000;
            break;
        default:
            move.type = 0;
            move.value = static_cast<int>(movement_ * 1.3);
            break;
    }
    // Type 1 is kept only when the line to the target column is blocked, and its value becomes
    // twice the movement, 100 for 50. On a free line the move falls back to type 0 but keeps the
    // value of 75.
    if (sprite_ && move.type == 1) {
        if (HCommonFun::IsBattleLineBlockFromX(static_cast<int>(cell_.x), static_cast<int>(cell_.y),
                                               static_cast<int>(cell.x))) {
            move.value = movement_ * 2;
        } else {
            move.type = 0;
        }
    }
    // The cell changes before the walk begins, so a following move command is compared with the
    // destination and not with where the figure is drawn. A dying creature takes the new cell as
    // well, though it no longer walks.
    cell_ = cell;
    if (inState("die")) {
        postMoveEnd();
        return;
    }
    // Queued before the request, because the machine may enter "walk" at once and the state then
    // needs its entry. If the machine is busy, the entry waits here in the same order as the
    // request.
    moves_.push_back(move);
    fsm_->setState("walk");
}

// With an empty queue the state keeps the target it had.
void CreatureItem::takeNextMove(CreatureMoveState* state) {
    if (moves_.empty()) return;
    const Move move = moves_.front();
    moves_.pop_front();
    state->setTargetMove(move.target, move.type, move.value);
}

void CreatureItem::takeNextAttack(CreatureAttackState* state) {
    // A request without a queued attack resets both values, so the state does not reuse the check
    // id of its previous attack.
    if (attacks_.empty()) {
        state->setCheckID(-1);
        state->setSide(-1);
        return;
    }
    const Attack attack = attacks_.front();
    attacks_.pop_front();
    state->setCheckID(attack.checkID);
    state->setSide(attack.side);
}

// Does in one step what a request would have achieved had it run, and takes exactly one queue
// entry for it so that queue and requests stay in step. A dropped walk puts the figure on its
// target and reports the end. Other names need nothing.
void CreatureItem::settleDroppedRequest(const std::string& name) {
    if (name == "walk") {
        if (!moves_.empty()) {
            if (sprite_) sprite_->setPosition(moves_.front().target);
            moves_.pop_front();
        }
        postMoveEnd();
    } else if (name == "atk") {
        // The attack frame never comes: its effect starts now.
        if (attacks_.empty()) return;
        const Attack attack = attacks_.front();
        attacks_.pop_front();
        magicAttack(attack.checkID);
    }
}

void CreatureItem::onCmdSetState(const std::string& name) {
    if (fsm_) fsm_->setState(name.c_str());
}

void CreatureItem::onCmdSetAction(const std::string& name) {
    if (sprite_) sprite_->playAnimation(name);
}

// Chooses between three outcomes: the effect starts at once, the effect waits for the attack frame
// of a queued motion, or the hit is reported without an effect. Only a missing skill ends without
// any of them.
void CreatureItem::onCmdAttack(SkillObject* skill, int kind) {
    if (!skill) return;
    if (sprite_ && (cell_.x < 1 || cell_.x > 10)) PlayShowSkillNameAnmiate(skill->getSkillName());
    const std::string effectName = skill->getstrName() ? skill->getstrName()->str() : std::string();
    MagicItemInfo* record = nullptr;
    // An effect name of one character or less counts as none. That is not a failure: the attack
    // goes on with a null record, which makeMagic accepts when there is a motion.
    if (effectName.size() > 1) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        record = centre ? centre->getMagicItemInfo(effectName.c_str()) : nullptr;
        if (!record) {
            eng::log("CreatureItem: no effect \"%s\" for the skill \"%s\"; its hit lands at once",
                     effectName.c_str(), skill->getSkillName().c_str());
            postSkillHit();
            return;
        }
    }
    if (kind != 0) {
        // No motion: the effect plays at once.
        MagicItem* magic = record ? makeMagic(record, skill) : nullptr;
        if (!magic) {
            postSkillHit();
            return;
        }
        magic->start();
        return;
    }
    AnimateItemInfo* info = getAnimateItemInfo();
    // The item's own animation record comes first, and the sprite's serves as the fallback.
    if (!info && sprite_) info = sprite_->getAnimateItemInfo();
    eng::Dictionary* statuses = info ? info->getStatusDict() : nullptr;
    // An "atk" status without its attack and last frames loops and never reports its frame or its end:
    // the creature would stay in "atk" for good. It counts as no attack motion.
    auto* atk = statuses ? dynamic_cast<AnimateStatusInfo*>(statuses->objectForKey("atk")) : nullptr;
    eng::Array* frames = atk ? atk->getAttackParamArray() : nullptr;
    // Dead creatures are excluded too, since "die" is final and an "atk" request would never be
    // served. The effect is made only after this test, so none is left waiting for a frame that
    // cannot come.
    const bool canMove = frames && frames->count() >= 2 && !inState("die");
    MagicItem* magic = canMove ? makeMagic(record, skill) : nullptr;
    if (!magic) {
        // No motion to wait for: the hit lands now and later numbers show at once.
        postSkillHit();
        return;
    }
    Attack attack;
    attack.checkID = skill->getCheckID();
    const eng::Point start = skill->getStartPos();
    // A start in column 0 or on the creature's own cell gives no side to turn to. Otherwise a
    // creature in column 7 gets side 1 for a start in column 4 and side 0 for one in column 9.
    if (start.x == 0 || start == cell_) {
        attack.side = -1;
    } else {
        attack.side = start.x < cell_.x ? 1 : 0;
    }
    // The effect exists and the entry is queued before the request, because "atk" may be entered
    // at once.
    attacks_.push_back(attack);
    fsm_->setState("atk");
}

MagicItem* CreatureItem::makeMagic(MagicItemInfo* record, SkillObject* skill) {
    IItemManger* manager = g_pGameApp ? g_pGameApp->getItemMgr() : nullptr;
    if (!manager) return nullptr;
    int kind = record ? record->m_iType : 3;
    // An attack's effect always lands; a record of another kind plays as a plain effect.
    if (kind != 1 && kind != 2 && kind != 8) kind = 3;
    auto* magic = dynamic_cast<MagicItem*>(manager->createItem(4, kind));
    if (!magic) return nullptr;
    MagicContext* context = MagicContext::create();
    context->setMagicItemInfo(record);
    context->setStartPos(skill->getStartPos());
    context->setEndPos(skill->getEndPos());
    context->setMaster(this);
    // For an attack the skill's map item is the target; in onCmdBeHit the same getter gives the
    // attacker.
    context->setTarget(skill->getMapItem());
    context->setCheckID(skill->getCheckID());
    magic->create(context);
    return magic;
}

void CreatureItem::PlayShowSkillNameAnmiate(const std::string& name) {
    if (sprite_ && !name.empty()) sprite_->PlayShowSkillNameAnmiate(name, false);
}

// The skill describes the hit from the victim's side. The number is handed to the effect with the
// same check id, looked for first among the attacker's effects and then among those aimed here.
// Without one it is shown at once, so no life change goes unseen for lack of an effect.
void CreatureItem::onCmdBeHit(SkillObject* skill) {
    if (!skill) return;
    auto* attacker = dynamic_cast<CreatureItem*>(skill->getMapItem());
    MagicItem* magic = attacker ? attacker->findMagic(skill->getCheckID()) : nullptr;
    // A caster already gone left its effect flying at this creature.
    if (!magic) magic = findBeMagic(skill->getCheckID());
    if (magic) {
        magic->addBlood(this, skill->getHP(), skill->getType());
    } else {
        floodHP(skill->getHP(), skill->getType());
    }
}

// Starts at most one effect, the first with this id that is neither started nor dead, so a
// repeated call does not restart it. The loop ends right after the start, which may change the
// list.
void CreatureItem::magicAttack(int checkID) {
    for (MagicItem* magic : magics_) {
        if (magic->getKind() == 4 || magic->isDead() || magic->isStarted() || magic->getCheckID() != checkID)
            continue;
        magic->start();
        return;
    }
}

namespace {

// Kind 4, the status effects, is skipped: those are found by their own id and not by a check id.
MagicItem* findLive(const std::vector<MagicItem*>& list, int checkID) {
    for (MagicItem* magic : list)
        if (magic->getKind() != 4 && !magic->isDead() && magic->getCheckID() == checkID) return magic;
    return nullptr;
}

// The list holds one reference for each effect in it. Null and repeated additions are ignored,
// which keeps retains and releases balanced.
void addTo(std::vector<MagicItem*>& list, MagicItem* magic) {
    if (!magic || std::find(list.begin(), list.end(), magic) != list.end()) return;
    magic->retain();
    list.push_back(magic);
}

void removeFrom(std::vector<MagicItem*>& list, MagicItem* magic) {
    auto it = std::find(list.begin(), list.end(), magic);
    if (it == list.end()) return;
    // Erased before the release, which may destroy the effect; an effect that is not in the list
    // is not released.
    list.erase(it);
    magic->release();
}

}  // namespace

MagicItem* CreatureItem::findMagic(int checkID) const {
    return findLive(magics_, checkID);
}

MagicItem* CreatureItem::findBeMagic(int checkID) const {
    return findLive(beMagics_, checkID);
}

void CreatureItem::addMagic(MagicItem* magic) {
    addTo(magics_, magic);
}

void CreatureItem::removeMagic(MagicItem* magic) {
    removeFrom(magics_, magic);
}

void CreatureItem::addBeMagic(MagicItem* magic) {
    addTo(beMagics_, magic);
}

void CreatureItem::removeBeMagic(MagicItem* magic) {
    removeFrom(beMagics_, magic);
}

std::size_t CreatureItem::getPendingAttackCount() const {
    std::size_t count = 0;
    for (MagicItem* magic : magics_)
        if (magic->getKind() != 4 && !magic->isLanded()) ++count;
    return count;
}

// Creates an effect of kind 4 with this creature as both master and target and its cell as both
// ends, and starts it at once. Returns 0 when the name, record, manager or item is missing;
// otherwise the id is what onCmdRemoveStatus expects.
int CreatureItem::onCmdAddStatus(const std::string& name) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    MagicItemInfo* record = centre && !name.empty() ? centre->getMagicItemInfo(name.c_str()) : nullptr;
    IItemManger* manager = g_pGameApp ? g_pGameApp->getItemMgr() : nullptr;
    if (!record || !manager) return 0;
    auto* status = dynamic_cast<MagicItem*>(manager->createItem(4, 4));
    if (!status) return 0;
    MagicContext* context = MagicContext::create();
    context->setMagicItemInfo(record);
    context->setMaster(this);
    context->setTarget(this);
    context->setStartPos(cell_);
    context->setEndPos(cell_);
    status->create(context);
    status->start();
    return status->getID();
}

void CreatureItem::onCmdRemoveStatus(int id) {
    for (MagicItem* magic : magics_) {
        if (magic->getID() != id) continue;
        // Destroying the effect may change magics_, so the loop must not go on afterwards.
        magic->destroy();
        return;
    }
}

void CreatureItem::setData(IThing* thing) {
    // A null thing leaves the stored id alone, so getHitUID can still answer once the thing is
    // gone.
    if (thing) uid_ = thing->getUID();
    AnimateItem::setData(thing);
}

unsigned CreatureItem::getHitUID() const {
    IThing* thing = getData();
    return thing ? thing->getUID() : uid_;
}

void CreatureItem::onCmdDie() {
    if (fsm_) fsm_->setState("die");
}

void CreatureItem::onCmdAddHUD(int list, const std::string& icon) {
    (list < 1 ? hud1_ : hud2_).push_back(icon);
    updateHUD();
}

void CreatureItem::onCmdRemoveHUD(int list, const std::string& icon) {
    // Lists below 1 share the first row of icons and the others the second. One matching icon is
    // removed, so an icon added twice needs two removals.
    std::vector<std::string>& hud = list < 1 ? hud1_ : hud2_;
    for (auto it = hud.begin(); it != hud.end(); ++it) {
        if (*it == icon) {
            hud.erase(it);
            break;
        }
    }
    updateHUD();
}

// Shows one randomly chosen icon from each list. The empty check also guards the modulo, which
// would divide by zero.
void CreatureItem::updateHUD() {
    if (!sprite_) return;
    const std::string first = hud1_.empty() ? std::string() : hud1_[std::rand() % hud1_.size()];
    const std::string second = hud2_.empty() ? std::string() : hud2_[std::rand() % hud2_.size()];
    sprite_->showStatusIcon(first, second);
}

void CreatureItem::onCmdFlash(bool on) {
    if (sprite_) sprite_->setFlash(on);
}

void CreatureItem::floodHP(int value, int hitType) {
    HBaseLayer* layer = mapLayer();
    if (!sprite_ || !layer) return;
    // Consecutive numbers are spread so that they do not cover each other: the height runs 8, 16,
    // 24, 32, 0 and starts over, and the sideways shift is random from -9 to 10.
    numberOffset_ += 8;
    if (numberOffset_ > 39) numberOffset_ = 0;
    const int r = std::rand() % 20;
    const eng::Point at = sprite_->getPosition() + eng::Point(static_cast<float>(10 - r),
                                                              static_cast<float>(numberOffset_));
    // Mirrored for a figure facing left: the number jumps away behind it.
    const bool mirror = !sprite_->isOrientRight();
    // The hit type packs two bytes. 0x0102 with a value of -30 plays the burst, since the low byte
    // is not 4 and the second is 1; 0x0104, or a positive value, plays the ordinary number.
    if ((hitType & 0xFF) != 4 && ((hitType >> 8) & 0xFF) == 1 && value < 0) {
        HCommonFun::PlayBurstEffectInNode(layer, kNumberZOrder, -1, at, value, mirror);
    } else {
        HCommonFun::playBloodEffectInNode(layer, kNumberZOrder, -1, at, value, mirror);
    }
}

void CreatureItem::beHitEffect() {
    if (sprite_) sprite_->beHitEffect();
}

void CreatureItem::postMoveEnd() {
    // The item is sent as an IMapItem pointer. The class has two bases, so a receiver that treats
    // the body as another pointer type could get a wrong address.
    mvc::Facade::getInstance()->sendNotification("MESSAGE_MOVE_END", static_cast<IMapItem*>(this), "");
}

void CreatureItem::postSkillHit() {
    mvc::Facade::getInstance()->sendNotification("MESSAGE_SKILL_HIT", static_cast<IMapItem*>(this), "");
}

void CreatureItem::onUpdate(int tick) {
    tick_ = tick;
    // Picks new icons every 60 ticks, so a creature with several statuses shows them in turn at
    // random.
    if (tick % 60 == 0) updateHUD();
    // A figure taken off the running board reports nothing more: its busy state ends here.
    if (sprite_ && !sprite_->isRunning()) {
        if (inState("walk")) {
            // The move action is stopped first so that it cannot report a second end. The figure
            // must be on its target before onMoveEnd, which reads the cell back from the sprite's
            // position.
            sprite_->stopActionByTag(HCreatureSprite::kMoveTag);
            sprite_->setPosition(static_cast<CreatureMoveState*>(fsm_->getCurState())->getTarget());
            onMoveEnd(sprite_);
        } else if (inState("atk")) {
            static_cast<CreatureAttackState*>(fsm_->getCurState())->onAttackFrameEnd();
        } else if (inState("behit")) {
            static_cast<CreatureHitState*>(fsm_->getCurState())->onBeHitEnd();
        }
    }
    // The state is fetched again here because the steps above may have switched it.
    if (auto* state = dynamic_cast<CreatureState*>(fsm_ ? fsm_->getCurState() : nullptr)) state->onUpdate(tick);
}

void CreatureItem::onDestroy() {
    // A second call does nothing, so references are released and ends posted only once.
    if (dead_) return;
    // Holds the item until the end, because effects and notifications below may drop the last
    // other reference to it.
    retain();
    if (IThing* thing = getData()) uid_ = thing->getUID();
    // Effects still waiting for their attack frame start now: their hits land and release the battle.
    const std::vector<MagicItem*> waiting = magics_;
    for (MagicItem* magic : waiting)
        if (magic->getKind() != 4 && !magic->isStarted() && !magic->isDead()) magic->start();
    // Their effects have just been started, so the queued motions have nothing left to trigger.
    attacks_.clear();
    // The walk under way has already left the queue, so its end is posted separately. A creature
    // walking with two more moves queued posts three ends in all.
    if (inState("walk")) {
        if (sprite_) sprite_->stopActionByTag(HCreatureSprite::kMoveTag);
        postMoveEnd();
    }
    while (!moves_.empty()) {
        moves_.pop_front();
        postMoveEnd();
    }
    // Statuses on this creature end with it; its other effects fly on without it (walking copies).
    const std::vector<MagicItem*> magics = magics_;
    for (MagicItem* magic : magics) {
        if (magic->getKind() == 4) {
            magic->destroy();
        }
        magic->setMaster(nullptr);
    }
    const std::vector<MagicItem*> beMagics = beMagics_;
    for (MagicItem* magic : beMagics) magic->setAttacked(nullptr);
    if (sprite_) {
        // Cleared before the figure is taken off the board, so that its removal cannot call back
        // into this item.
        sprite_->setHSpriteDelegate(nullptr);
        sprite_->removeFromParent();
        sprite_->release();
        sprite_ = nullptr;
    }
    AnimateItem::setData(nullptr);
    dead_ = true;
    release();
}

void CreatureItem::destroy() {
    onDestroy();
}

eng::Point CreatureItem::getWorldPos() const {
    return sprite_ ? sprite_->getPosition() : eng::Point();
}

eng::Point CreatureItem::getAttackPos() const {
    return sprite_ ? sprite_->getParticleToMapPos() : eng::Point();
}

eng::Point CreatureItem::getStatusPos() const {
    return sprite_ ? sprite_->getStatusToMapPos() : eng::Point();
}

// The state hears of the end before the notification goes out, so listeners find the machine
// already moved on. The cell is then read back from where the figure stands; a negative result,
// outside the grid, keeps the old cell.
void CreatureItem::onMoveEnd(HCreatureSprite* sprite) {
    (void)sprite;
    if (auto* state = dynamic_cast<CreatureState*>(fsm_->getCurState())) {
        if (inState("walk")) state->onMessage(0);
    }
    postMoveEnd();
    IBoardGrid* grid = IBoardGrid::current();
    if (grid && sprite_) {
        const eng::Point under = grid->cellAt(sprite_->getPosition());
        if (under.x >= 0 && under.y >= 0) cell_ = under;
    }
}

void CreatureItem::onBeHitEnd(HCreatureSprite* sprite) {
    (void)sprite;
    // The name is checked before the cast: an end that arrives after the state has changed, for
    // example to "die", is ignored. The two attack callbacks below follow the same rule.
    if (inState("behit")) static_cast<CreatureHitState*>(fsm_->getCurState())->onBeHitEnd();
}

void CreatureItem::onReadyAttack(HCreatureSprite* sprite) {
    (void)sprite;
    if (inState("atk")) static_cast<CreatureAttackState*>(fsm_->getCurState())->onAttackFrameStart();
}

void CreatureItem::onAttackEnd(HCreatureSprite* sprite) {
    (void)sprite;
    if (inState("atk")) static_cast<CreatureAttackState*>(fsm_->getCurState())->onAttackFrameEnd();
}
