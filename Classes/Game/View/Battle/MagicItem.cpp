/*
 * Runs the life of a skill's visuals, from creation out of a context through start() and the ticks
 * to destroy(). Hits are collected by addBlood until land() releases them, once, and reports the
 * hit through the caster or by a notification. Flying, plain and area items differ in what brings
 * on the landing; a status item lands nothing and instead changes its creature's look until stop()
 * undoes it. An item links itself into lists of its caster and target, and those links may be its
 * last references, so methods that can cut them retain the item while they run.
 */
#include "Game/View/Battle/MagicItem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Battle/MagicEffectInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/MagicContext.h"
#include "Game/Model/Objects/IThing.h"
#include "Game/View/Battle/BloodItem.h"
#include "Game/View/Battle/BoardGrid.h"
#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/IItemManger.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

// Two seconds at 60 ticks a second.
constexpr int kDefaultLifeTicks = 120;
// Ten minutes in ticks, which is a life of 600000 milliseconds; a status with this life or more
// does not run out by itself.
constexpr int kEndlessLifeTicks = 36000;
constexpr int kEffectZOrder = 10;
// Above the figure's picture on its sprite.
constexpr int kStatusZOrder = 2;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFlySpeed = 120.0f;
constexpr float kArcDegrees = 15.0f;
// Units by which the aim of an arced flight is pulled back towards the caster's side.
constexpr float kArcAimBack = 23.0f;
const char* const kDefaultHitAnimation = "1069";
// Cells of the board: an area larger than this is cut to it.
constexpr int kMaxColumns = 12;
constexpr int kMaxRows = 4;

// Ids start at 1 and return to 1 after the largest int, so 0 is never handed out and the counter
// does not overflow.
int nextMagicID() {
    static int next = 0;
    next = next == 0x7FFFFFFF ? 1 : next + 1;
    return next;
}

std::string textOf(eng::String* text) {
    return text ? text->str() : std::string();
}

std::string animationOf(const MagicEffectInfo* effect) {
    return effect ? textOf(effect->getAnimateName()) : std::string();
}

eng::Point cellCentre(const eng::Point& cell) {
    IBoardGrid* grid = IBoardGrid::current();
    return grid ? grid->cellCentre(cell) : eng::Point();
}

HCreatureSprite* spriteOf(CreatureItem* creature) {
    return creature ? creature->getCreatureSprite() : nullptr;
}

bool facesLeft(CreatureItem* creature) {
    HCreatureSprite* sprite = spriteOf(creature);
    return sprite && !sprite->isOrientRight();
}

eng::Point scaleOf(CreatureItem* creature) {
    HCreatureSprite* sprite = spriteOf(creature);
    return sprite ? sprite->getHScale() : eng::Point(1, 1);
}

// The first param of an effect as a number; 0 without one.
int firstParam(const MagicEffectInfo* effect) {
    eng::Array* params = effect ? effect->getParamArray() : nullptr;
    if (!params || params->count() == 0) return 0;
    auto* text = dynamic_cast<eng::String*>(params->objectAtIndex(0));
    return text ? text->intValue() : 0;
}

}  // namespace

// ---------------------------------------------------------------- MagicItem

MagicItem* MagicItem::create(int kind) {
    // The item comes back autoreleased and bare: a caller has to keep it, then give it a context
    // or an effect before start() has something to show. Kinds 3 and 8 share one class.
    MagicItem* item = nullptr;
    switch (kind) {
        case 1:
            item = new MagicFlyItem(kind);
            break;
        case 2:
            item = new MagicMulitiUnitItem(kind);
            break;
        case 3:
        case 8:
            item = new MagicItemNormal(kind);
            break;
        case 4:
            item = new StatusMagicItem(kind);
            break;
        default:
            return nullptr;
    }
    return eng::autoreleased(item);
}

MagicItem::MagicItem(int kind) : kind_(kind) {}

// Particles belong to the board layer as well and can outlive the item, so their delegate is
// cleared before the reference is given up.
MagicItem::~MagicItem() {
    for (BloodItem* blood : bloods_) blood->release();
    for (HParticleSprite* particle : group_) {
        particle->setHSpriteDelegate(nullptr);
        particle->release();
    }
    eng::safeRelease(info_);
}

eng::Node* MagicItem::boardLayer() {
    return g_pGameApp ? g_pGameApp->getMapLayer() : nullptr;
}

int MagicItem::currentTick() {
    IItemManger* manager = g_pGameApp ? g_pGameApp->getItemMgr() : nullptr;
    return manager ? manager->getTimeTick() : 0;
}

// 60 ticks a second is 0.06 per millisecond, with the fraction cut off: 1500 gives 90, and 10
// gives 0.
int MagicItem::ticksOf(int milliseconds) {
    return static_cast<int>(static_cast<double>(milliseconds) * 0.06);
}

MagicEffectInfo* MagicItem::effectOf(MagicItemInfo* info, const char* name) {
    eng::Dictionary* effects = info ? info->getEffectDict() : nullptr;
    return effects ? dynamic_cast<MagicEffectInfo*>(effects->objectForKey(name)) : nullptr;
}

// Configured offsets count y downwards and are meant for a figure facing right. For offset (10,
// 20), a master facing left at scale 1.5 and yScale 2, the result is (-15, -60).
eng::Point MagicItem::offsetOf(const MagicEffectInfo* effect, CreatureItem* master, float yScale) {
    if (!effect) return eng::Point();
    const eng::Point scale = scaleOf(master);
    const float x = facesLeft(master) ? -effect->m_offset.x : effect->m_offset.x;
    return eng::Point(x * scale.x, -effect->m_offset.y * scale.y * yScale);
}

IMapItem* MagicItem::getTarget() const {
    return target_;
}

void MagicItem::setMagicItemInfo(MagicItemInfo* info) {
    eng::safeAssign(info_, info);
}

// Ties the item to its caster and target and resets its flags; nothing is shown until start().
// Either creature may be missing.
bool MagicItem::create(MagicContext* context) {
    if (!context) return false;
    retain();
    auto* master = dynamic_cast<CreatureItem*>(context->getMaster());
    IThing* thing = master ? master->getData() : nullptr;
    // A caster already parted from its thing can still name it by its hit id; 0 means that no
    // caster is known.
    masterUID_ = thing ? thing->getUID() : (master ? master->getHitUID() : 0);
    setMaster(master);
    setAttacked(dynamic_cast<CreatureItem*>(context->getTarget()));
    setMagicItemInfo(context->getMagicItemInfo());
    if (info_ && info_->getName()) name_ = info_->getName()->str();
    checkID_ = context->getCheckID();
    startCell_ = context->getStartPos();
    endCell_ = context->getEndPos();
    id_ = nextMagicID();
    started_ = finished_ = landed_ = dead_ = false;
    release();
    return true;
}

void MagicItem::setMaster(CreatureItem* master) {
    if (master == master_) return;
    retain();  // the old master's list may hold the last reference
    if (CreatureItem* old = master_) {
        // Cleared before the creature is told, so a nested setMaster(nullptr) finds nothing left
        // to undo.
        master_ = nullptr;
        old->removeMagic(this);
    }
    master_ = master;
    if (master_) master_->addMagic(this);
    release();
}

// The same exchange as in setMaster, but with the target's own list of items aimed at it.
void MagicItem::setAttacked(CreatureItem* target) {
    if (target == target_) return;
    retain();
    if (CreatureItem* old = target_) {
        target_ = nullptr;
        old->removeBeMagic(this);
    }
    target_ = target;
    if (target_) target_->addBeMagic(this);
    release();
}

int MagicItem::onCommand(int command, int kind, void* data) {
    (void)command;
    (void)kind;
    (void)data;
    return 0;
}

// A hit reported before the landing waits in bloods_; one that comes later is shown at once,
// because the flow will not run again.
void MagicItem::addBlood(CreatureItem* item, int hp, int type) {
    if (!item) return;
    if (landed_) {
        item->floodHP(hp, type);
        return;
    }
    bloods_.push_back(BloodItem::create(item, hp, type));
    bloods_.back()->retain();
}

void MagicItem::flowBloods() {
    // The list is emptied before the walk, so whatever floodHP sets off cannot change the vector
    // being walked.
    std::vector<BloodItem*> bloods;
    bloods.swap(bloods_);
    for (BloodItem* blood : bloods) {
        if (CreatureItem* creature = blood->getMasterItem()) creature->floodHP(blood->getHP(), blood->getHitType());
        blood->release();
    }
}

// Runs its body once, however many of update, arrival and destroy() call it. landed_ is set before
// the hits flow, so a hit added meanwhile is shown directly and not queued behind a flow that is
// already over.
void MagicItem::land(bool hitTarget) {
    if (landed_) return;
    landed_ = true;
    retain();
    flowBloods();
    if (hitTarget && target_ && !target_->isDead()) target_->onCmdSetState("behit");
    if (master_) {
        master_->postSkillHit();
    } else {
        // The caster is gone: the landing still names it by the id remembered at creation.
        mvc::Facade::getInstance()->sendNotification("MESSAGE_SKILL_HIT", static_cast<IMapItem*>(this), "");
    }
    release();
}

// Only sets flags. Links, waiting hits and particles stay until destroy() clears them.
void MagicItem::finish() {
    finished_ = true;
    started_ = false;
    dead_ = true;
}

void MagicItem::destroy() {
    // A status carries no hit and is left out here, and an area effect lands without the target's
    // hit state. The landing must come before the links are cut below, since it reports through
    // master_ and target_.
    retain();
    // A hit that has not landed lands now, started or not: the battle waits for it.
    if (!landed_ && !dead_ && kind_ != 4) land(kind_ != 2);
    finished_ = true;
    dead_ = true;
    started_ = false;
    setMaster(nullptr);
    setAttacked(nullptr);
    for (BloodItem* blood : bloods_) blood->release();
    bloods_.clear();
    for (HParticleSprite* particle : group_) {
        particle->setHSpriteDelegate(nullptr);
        particle->release();
    }
    group_.clear();
    release();
}

// Shows an animation in place: the order has no speed, so the particle stays where it is put. The
// node keeps the particle; a caller that stores the pointer must retain it, because the particle
// removes itself after its hold and fade.
HParticleSprite* MagicItem::emitParticle(eng::Node* node, const eng::Point& at, const std::string& animation,
                                         float seconds, bool mirrored, int z) {
    if (!node || animation.empty()) return nullptr;
    HParticleSprite* particle = HParticleSprite::create();
    if (!particle) return nullptr;
    // Must come before attackAim, whose first step reads the orientation to flip the picture.
    particle->setOrientation(!mirrored);
    particle->setPosition(at);
    node->addChild(particle, z);
    _AttackData data;
    data.m_strMain = animation;
    data.m_destination = at;
    data.m_fHoldTime = seconds;
    particle->attackAim(data);
    return particle;
}

// Sends a particle across the board layer. An empty animation is not refused here, because the
// flight's end matters to the delegate even with no picture to see. With a hold of 0 the fade
// starts on arrival.
HParticleSprite* MagicItem::emitParticle(const eng::Point& from, const eng::Point& to, const std::string& animation,
                                         const std::string& hitAnimation, float arc, float speed,
                                         HParticleSpriteDelegate* delegate) {
    eng::Node* layer = boardLayer();
    if (!layer) return nullptr;
    HParticleSprite* particle = HParticleSprite::create();
    if (!particle) return nullptr;
    particle->setPosition(from);
    particle->setHSpriteDelegate(delegate);
    layer->addChild(particle, kEffectZOrder);
    _AttackData data;
    data.m_strMain = animation;
    data.m_strHit = hitAnimation;
    data.m_destination = to;
    data.m_fArc = arc;
    data.m_fSpeed = speed;
    data.m_fHoldTime = 0.0f;
    particle->attackAim(data);
    return particle;
}

void MagicItem::emitGroupParticle(const std::vector<eng::Point>& positions, const std::string& animation,
                                  float seconds, HParticleSpriteDelegate* delegate) {
    eng::Node* layer = boardLayer();
    if (!layer || animation.empty()) return;
    for (const eng::Point& at : positions) {
        HParticleSprite* particle = emitParticle(layer, at, animation, seconds, false, kEffectZOrder);
        if (!particle) continue;
        // Setting the delegate after the order has started is early enough, as the end is reported
        // only after a delay of 0.05 seconds.
        particle->setHSpriteDelegate(delegate);
        // The item's own reference keeps the pointer valid after the particle has left the board,
        // so the delegate can still be cleared later.
        particle->retain();
        group_.push_back(particle);
    }
}

// For pointers the caller has retained: the release here gives back that reference. The caller's
// pointer is nulled, so a second call does nothing.
void MagicItem::dropParticle(HParticleSprite*& particle) {
    if (!particle) return;
    particle->setHSpriteDelegate(nullptr);
    particle->removeFromParent();
    particle->release();
    particle = nullptr;
}

void MagicItem::playSound(const MagicEffectInfo* effect) {
    if (effect && effect->m_iSoundID > 0) HSoundHelper::playSoundEffect(effect->m_iSoundID);
}

// ---------------------------------------------------------------- plain effect

MagicItemNormal::~MagicItemNormal() {
    for (StatusMagicItem* status : statuses_) status->release();
    eng::safeRelease(particle_);
}

// Without a target the end point is the centre of the start cell.
bool MagicItemNormal::create(MagicContext* context) {
    if (!MagicItem::create(context)) return false;
    startPoint_ = master_ ? master_->getAttackPos() : eng::Point();
    endPoint_ = target_ ? target_->getWorldPos() : cellCentre(startCell_);
    return true;
}

// Shows the "hold" effect at the caster and sets two deadlines. With a life of 500 milliseconds
// started at tick 1000, the hit lands at 1001 and the item ends at 1030; without a "hold" it ends
// after 120 ticks.
void MagicItemNormal::start() {
    if (started_ || dead_) return;
    hold_ = effectOf(info_, "hold");
    behit_ = effectOf(info_, "behit");
    behitAttacker_ = effectOf(info_, "behitattacker");
    int delay = kDefaultLifeTicks;
    if (hold_) {
        startPoint_ = startPoint_ + offsetOf(hold_, master_, 2.0f);
        eng::safeAssign(particle_, emitParticle(boardLayer(), startPoint_, animationOf(hold_), kHoldSeconds,
                                                facesLeft(master_), kEffectZOrder));
        delay = ticksOf(hold_->m_iLife);
        playSound(hold_);
    }
    started_ = true;
    const int now = currentTick();
    hitTick_ = now + 1;
    endTick_ = now + delay;
}

void MagicItemNormal::onUpdate(int tick) {
    retain();
    if (started_ && !dead_) {
        if (!landed_ && tick >= hitTick_) land(true);
        if (tick >= endTick_) {
            // A very short life can end before hitTick_, so the landing is made sure of here; if
            // it has already happened the call does nothing.
            land(true);
            finish();
        }
    }
    // Walk a copy: a status may end its creature's figure.
    std::vector<StatusMagicItem*> statuses = statuses_;
    for (StatusMagicItem* status : statuses) {
        if (status->isStop()) {
            status->destroy();
            // Looked up again because destroying the status may have changed the list. The
            // reference is given back only if the entry is still there, so it is not released
            // twice.
            auto it = std::find(statuses_.begin(), statuses_.end(), status);
            if (it != statuses_.end()) {
                statuses_.erase(it);
                status->release();
            }
        } else {
            // These statuses are not made through the item manager, so this call is what gives
            // them their ticks.
            status->onUpdate(tick);
        }
    }
    release();
}

void MagicItemNormal::addHitStatus(CreatureItem* creature, MagicEffectInfo* effect) {
    if (!creature || !effect || creature->isDead()) return;
    // The cast holds because kind 4 creates a StatusMagicItem. The reference taken next belongs to
    // statuses_ and is given back by whoever removes the entry.
    auto* status = static_cast<StatusMagicItem*>(MagicItem::create(4));
    status->retain();
    statuses_.push_back(status);
    status->createBeHit(creature, effect, -1);
}

void MagicItemNormal::flowBloods() {
    std::vector<BloodItem*> bloods;
    bloods.swap(bloods_);
    for (BloodItem* blood : bloods) {
        if (CreatureItem* creature = blood->getMasterItem()) {
            creature->floodHP(blood->getHP(), blood->getHitType());
            if (behit_) addHitStatus(creature, behit_);
        }
        blood->release();
    }
    // With no recorded hits the target alone gets the status; otherwise the loop has given it to
    // each creature hit.
    if (behit_ && target_ && bloods.empty()) addHitStatus(target_, behit_);
}

// Before the landing hits are only stored, and flowBloods adds their status. A late hit gets its
// number and status here, and the caster gets the "behitattacker" effect unless it hit itself.
void MagicItemNormal::addBlood(CreatureItem* item, int hp, int type) {
    if (!item) return;
    if (!landed_) {
        MagicItem::addBlood(item, hp, type);
        return;
    }
    item->floodHP(hp, type);
    if (behitAttacker_ && master_ && item != master_) addHitStatus(master_, behitAttacker_);
    if (behit_) addHitStatus(item, behit_);
}

void MagicItemNormal::destroy() {
    retain();
    // Comes first because it may still land the hit, which can add statuses; the sweep below then
    // catches those too.
    MagicItem::destroy();
    // Its own statuses end with it.
    std::vector<StatusMagicItem*> statuses;
    statuses.swap(statuses_);
    for (StatusMagicItem* status : statuses) {
        status->destroy();
        status->release();
    }
    if (particle_) {
        // Only the reference is dropped. The particle stays on the board and fades out by its own
        // timer.
        particle_->release();
        particle_ = nullptr;
    }
    release();
}

// ---------------------------------------------------------------- projectile

MagicFlyItem::~MagicFlyItem() {
    if (particle_) {
        particle_->setHSpriteDelegate(nullptr);
        particle_->release();
    }
}

// Without a caster the flight starts from the centre of the start cell. That cell is also the aim
// when there is no target.
bool MagicFlyItem::create(MagicContext* context) {
    if (!MagicItem::create(context)) return false;
    targetPoint_ = cellCentre(startCell_);
    startPoint_ = master_ ? master_->getAttackPos() : targetPoint_;
    if (target_) targetPoint_ = target_->getWorldPos();
    return true;
}

// Sends out the "fly" particle and sets a fallback end tick. The item arrives by whichever comes
// first, the particle's report or that tick; with no particle the tick alone brings on the
// landing.
void MagicFlyItem::start() {
    if (started_ || dead_) return;
    MagicEffectInfo* fly = effectOf(info_, "fly");
    behit_ = effectOf(info_, "behit");
    const int now = currentTick();
    endTick_ = now + (behit_ ? ticksOf(behit_->m_iLife) : kDefaultLifeTicks);
    started_ = true;
    if (fly) {
        const eng::Point from = startPoint_ + offsetOf(fly, master_);
        eng::Point aim = targetPoint_;
        float arc = 0.0f;
        // A first param of 1 selects the arced flight, with its aim 23 units short: to the left of
        // the target for a caster facing right, to the right for one facing left.
        if (firstParam(fly) == 1) {
            arc = kArcDegrees;
            aim.x += facesLeft(master_) ? kArcAimBack : -kArcAimBack;
        }
        const std::string hit = behit_ ? animationOf(behit_) : std::string(kDefaultHitAnimation);
        HParticleSprite* particle = emitParticle(from, aim, animationOf(fly), hit, arc, kFlySpeed, this);
        if (particle) {
            particle->retain();
            particle_ = particle;
            // The fallback end never comes before the particle could arrive.
            const float dx = aim.x - from.x;
            const float dy = aim.y - from.y;
            const float seconds = HParticleSprite::flightTime(std::sqrt(dx * dx + dy * dy), arc, kFlySpeed, nullptr);
            // A straight flight of 240 units takes 0.2 seconds; with the 0.05 pause that is 15
            // ticks, and 2 more as margin, so the fallback is no earlier than now + 17.
            endTick_ = std::max(endTick_, now + static_cast<int>((seconds + 0.05f) * 60.0f) + 2);
        }
        playSound(fly);
    }
}

void MagicFlyItem::onUpdate(int tick) {
    if (started_ && !dead_ && tick >= endTick_) arrive();
}

void MagicFlyItem::onParticleEffectEnd(HParticleSprite* sprite) {
    // Reports from a particle other than the one in flight are ignored.
    if (sprite == particle_) arrive();
}

// Both the tick and the particle can lead here; the first call marks the item dead and a second
// one returns at once.
void MagicFlyItem::arrive() {
    if (dead_) return;
    retain();
    land(true);
    finish();
    release();
}

void MagicFlyItem::addBlood(CreatureItem* item, int hp, int type) {
    MagicItem::addBlood(item, hp, type);
    // Only a hit that comes after the landing plays the sound, since a waiting one is not visible
    // yet.
    if (landed_ && item) playSound(behit_);
}

void MagicFlyItem::destroy() {
    retain();
    if (particle_) {
        // A particle still in flight goes on alone; without this its end would call an item that
        // is already gone.
        particle_->setHSpriteDelegate(nullptr);
        particle_->release();
        particle_ = nullptr;
    }
    MagicItem::destroy();
    release();
}

// ---------------------------------------------------------------- area effect

bool MagicMulitiUnitItem::create(MagicContext* context) {
    if (!MagicItem::create(context)) return false;
    // Both corners belong to the area, hence the added 1: from (2, 0) to (4, 2) gives 3 by 3, nine
    // cells.
    const eng::Point size = endCell_ - startCell_ + eng::Point(1, 1);
    cells_ = eng::Rect(startCell_.x, startCell_.y, size.x, size.y);
    hold_ = nullptr;
    return true;
}

// Plays the "explosion" on every cell of the area at once; the hits land only when its life is
// over.
void MagicMulitiUnitItem::start() {
    if (started_ || dead_) return;
    hold_ = effectOf(info_, "explosion");
    started_ = true;
    const int now = currentTick();
    if (!hold_) {
        // Without its explosion the area still lands and dies.
        endTick_ = now + kDefaultLifeTicks;
        return;
    }
    endTick_ = now + ticksOf(hold_->m_iLife);
    // If the end cell lies before the start cell the size is 0 or less, the loops place nothing,
    // and the item still lands on time.
    const int width = std::min(static_cast<int>(cells_.size.width), kMaxColumns);
    const int height = std::min(static_cast<int>(cells_.size.height), kMaxRows);
    const eng::Point scale = scaleOf(master_);
    // Unlike offsetOf, this does not mirror x for a caster facing left.
    const eng::Point offset(hold_->m_offset.x * scale.x, -hold_->m_offset.y * scale.y);
    std::vector<eng::Point> positions;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            positions.push_back(cellCentre(eng::Point(cells_.origin.x + x, cells_.origin.y + y)) + offset);
    eng::Array* params = hold_->getParamArray();
    emitGroupParticle(positions, animationOf(hold_), static_cast<float>(hold_->m_iLife) / 1000.0f,
                      params && params->count() > 0 ? this : nullptr);
}

void MagicMulitiUnitItem::onUpdate(int tick) {
    if (!started_ || dead_ || tick < endTick_) return;
    retain();
    // An area has no single target to put into the hit state, so only the stored hits and the
    // report go out.
    land(false);
    finish();
    release();
}

void MagicMulitiUnitItem::destroy() {
    MagicItem::destroy();
}

// ---------------------------------------------------------------- status effect

StatusMagicItem::~StatusMagicItem() {
    if (particle_) particle_->release();
    eng::safeRelease(effect_);
}

void StatusMagicItem::setMagicEffectInfo(MagicEffectInfo* effect) {
    eng::safeAssign(effect_, effect);
}

// Takes the place of create() for a status caused by a hit: the creature that bears it becomes the
// master, there is no target, and the given effect is used instead of one from an item record. It
// starts at once.
void StatusMagicItem::createBeHit(CreatureItem* creature, MagicEffectInfo* effect, int checkID) {
    retain();
    setMagicEffectInfo(effect);
    IThing* thing = creature ? creature->getData() : nullptr;
    masterUID_ = thing ? thing->getUID() : 0;
    setMaster(creature);
    checkID_ = checkID;
    id_ = nextMagicID();
    started_ = finished_ = landed_ = dead_ = false;
    start();
    release();
}

void StatusMagicItem::start() {
    if (started_ || dead_) return;
    // An effect set beforehand, as createBeHit does, wins over the record's "bind". With neither,
    // the item stays unstarted and its time does not run.
    MagicEffectInfo* effect = effect_ ? effect_ : effectOf(info_, "bind");
    if (!effect) return;
    setMagicEffectInfo(effect);
    HCreatureSprite* sprite = spriteOf(master_);
    if (eng::Array* params = effect->getParamArray()) {
        // Each param adds one change to the figure, so a tint and petrification can go together,
        // while of several tints the last one stays. The two flags remember what stop() has to
        // undo.
        for (eng::Ref* object : *params) {
            auto* text = dynamic_cast<eng::String*>(object);
            const int param = text ? text->intValue() : 0;
            if (!sprite) break;
            switch (param) {
                case 1:
                    sprite->changeColor(eng::Color3B(0, 255, 0));
                    tinted_ = true;
                    break;
                case 2:
                    sprite->changeColor(eng::Color3B(38, 97, 222));
                    tinted_ = true;
                    break;
                case 3:
                    sprite->changeColor(eng::Color3B(230, 77, 66));
                    tinted_ = true;
                    break;
                case 4:
                    sprite->setPetrifaction(true);
                    petrified_ = true;
                    break;
                default:
                    break;
            }
        }
    }
    started_ = true;
    life_ = ticksOf(effect->m_iLife);
    endTick_ = currentTick() + life_;
    if (sprite) {
        // The particle becomes a child of the figure's sprite, so the board position is turned
        // into one relative to that sprite.
        const eng::Point at = master_->getStatusPos() - sprite->getPosition() + offsetOf(effect, master_);
        const std::string animation = animationOf(effect);
        bool mirrored = facesLeft(master_);
        // This one animation is shown the other way round from the figure's facing.
        if (animation == "1026") mirrored = !mirrored;
        // A status that is started again still holds its earlier particle; overwriting the pointer
        // would lose that reference.
        dropParticle(particle_);
        particle_ = emitParticle(sprite, at, animation, static_cast<float>(effect->m_iLife) / 1000.0f, mirrored,
                                 kStatusZOrder);
        if (particle_) particle_->retain();
    }
    playSound(effect);
}

void StatusMagicItem::onUpdate(int tick) {
    // Ends without a landing, as a status has no hit to report. The look is restored later, in
    // destroy().
    if (started_ && life_ < kEndlessLifeTicks && tick >= endTick_) finish();
}

// Undoes only what this status changed, and clears the flags so that a second call leaves the
// figure alone.
void StatusMagicItem::stop() {
    HCreatureSprite* sprite = spriteOf(master_);
    if (sprite && tinted_) sprite->recoverColor();
    if (sprite && petrified_) sprite->setPetrifaction(false);
    tinted_ = false;
    petrified_ = false;
    dropParticle(particle_);
    started_ = false;
}

void StatusMagicItem::destroy() {
    retain();
    // Must run while master_ is still set, because the figure to restore is reached through it.
    stop();
    MagicItem::destroy();
    release();
}

// Without data a command is ignored. The answer is 0 in every case.
int StatusMagicItem::onCommand(int command, int kind, void* data) {
    if (!data) return 0;
    if (command == 0 && kind == 1) {
        onChangeBody(static_cast<eng::String*>(data)->getCString());
    } else if (command == 1 && kind == 1) {
        std::uint16_t xy[2];
        // Copied bytewise, so the pointer need not be aligned for 16-bit values.
        std::memcpy(xy, data, sizeof xy);
        onSetPropPos(eng::Point(xy[0], xy[1]));
    } else if (command == 1 && kind == 11) {
        onSetLayer(*static_cast<const int*>(data));
    }
    return 0;
}

void StatusMagicItem::onSetPropPos(const eng::Point& cell) {
    // Stored even when nothing is shown yet, because onChangeBody places its particle by this
    // cell.
    cell_ = cell;
    if (particle_) particle_->setPosition(cellCentre(cell_));
}

// Makes the item a standing board effect: the name selects a record, whose "bind" effect plays at
// the stored cell. Without such an effect the present look and timing stay as they are.
void StatusMagicItem::onChangeBody(const std::string& name) {
    lookName_ = name;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    MagicItemInfo* record = centre ? centre->getMagicItemInfo(name.c_str()) : nullptr;
    MagicEffectInfo* bind = effectOf(record, "bind");
    if (!bind) return;
    setMagicItemInfo(record);
    setMagicEffectInfo(bind);
    life_ = ticksOf(bind->m_iLife);
    endTick_ = currentTick() + life_;
    dropParticle(particle_);
    // From 600000 milliseconds on the particle gets a hold of 60 million seconds, matching
    // onUpdate, which does not end such a status.
    const float seconds = bind->m_iLife > 599999 ? 6.0e7f : static_cast<float>(bind->m_iLife) / 1000.0f;
    // Placed on the board layer and not on a creature, so the offset is neither scaled nor
    // mirrored.
    particle_ = emitParticle(boardLayer(), cellCentre(cell_) - bind->m_offset, animationOf(bind), seconds, false,
                             layer_);
    if (particle_) particle_->retain();
    started_ = true;
    dead_ = false;
}
