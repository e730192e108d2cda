#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/View/Battle/HParticleSprite.h"
#include "Game/View/Battle/IMapItem.h"

namespace eng {
class Node;
}
class BloodItem;
class CreatureItem;
class MagicContext;
class MagicEffectInfo;
class MagicItemInfo;
class StatusMagicItem;

// An effect on the board: kind 1 a projectile, 2 an area, 3 and 8 a plain effect from the caster onto its
// target, 4 a status (also the visual of a terrain piece). It holds the HP changes of its hit until the hit
// lands, then reports the landing as the caster's "MESSAGE_SKILL_HIT" and dies.
class MagicItem : public IMapItem {
public:
    // The item of the kind; null for another kind.
    static MagicItem* create(int kind);
    ~MagicItem() override;

    // Master, target, record and check id from the context, a new id; not started. False for a null context.
    virtual bool create(MagicContext* context);
    // Begins the effect (once); nothing happens before.
    virtual void start() {}
    // Queues an HP change on a creature until the hit lands; after landing it shows at once.
    virtual void addBlood(CreatureItem* item, int hp, int type);
    // Shows every queued HP change on its creature and drops the queue.
    virtual void flowBloods();

    // Leaves the old master's effects and joins the new one's (null: none).
    void setMaster(CreatureItem* master);
    // The same with the target's list of effects aimed at it.
    void setAttacked(CreatureItem* target);
    CreatureItem* getMaster() const { return master_; }
    CreatureItem* getAttacked() const { return target_; }

    int getType() const override { return 0; }
    int onCommand(int command, int kind, void* data) override;
    void destroy() override;
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return dead_; }
    // The caster's unique id, remembered at creation: its landing still reaches the battle when the caster
    // is gone.
    unsigned getHitUID() const override { return masterUID_; }

    int getKind() const { return kind_; }
    int getID() const { return id_; }
    int getCheckID() const { return checkID_; }
    bool isStarted() const { return started_; }
    bool isLanded() const { return landed_; }
    bool isFinished() const { return finished_; }
    int getEndTick() const { return endTick_; }
    // Cells of the context.
    const eng::Point& getStartPos() const { return startCell_; }
    const eng::Point& getEndPos() const { return endCell_; }
    IMapItem* getTarget() const;
    MagicItemInfo* getMagicItemInfo() const { return info_; }
    void setMagicItemInfo(MagicItemInfo* info);
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    std::size_t getQueuedBloodCount() const { return bloods_.size(); }

    // The board layer effects play on; null without one.
    static eng::Node* boardLayer();
    static int currentTick();
    static int ticksOf(int milliseconds);
    // The named effect of a record; null when either is missing.
    static MagicEffectInfo* effectOf(MagicItemInfo* info, const char* name);
    // An effect offset turned to board units: x mirrored for a master facing left, y upward.
    static eng::Point offsetOf(const MagicEffectInfo* effect, CreatureItem* master, float yScale = 1.0f);

protected:
    explicit MagicItem(int kind);

    // The hit has landed: queued changes shown, the caster's "MESSAGE_SKILL_HIT" posted (once).
    void land(bool hitTarget);
    void finish();
    // Particles: on a node for a time, mirrored or not; from a point to another (this item's delegate
    // when asked); one per board position of a group. Null without a node or a board layer.
    HParticleSprite* emitParticle(eng::Node* node, const eng::Point& at, const std::string& animation,
                                  float seconds, bool mirrored, int z = 0);
    HParticleSprite* emitParticle(const eng::Point& from, const eng::Point& to, const std::string& animation,
                                  const std::string& hitAnimation, float arc, float speed,
                                  HParticleSpriteDelegate* delegate);
    void emitGroupParticle(const std::vector<eng::Point>& positions, const std::string& animation,
                           float seconds, HParticleSpriteDelegate* delegate);
    // Drops and forgets a particle this item made.
    static void dropParticle(HParticleSprite*& particle);
    static void playSound(const MagicEffectInfo* effect);

    int kind_;
    std::string name_;
    bool finished_ = false;
    bool started_ = false;
    bool landed_ = false;
    bool dead_ = false;
    int checkID_ = -1;
    int id_ = 0;
    unsigned masterUID_ = 0;
    CreatureItem* master_ = nullptr;  // not retained; the creature detaches its effects when it goes
    CreatureItem* target_ = nullptr;  // not retained; likewise
    eng::Point startCell_;
    eng::Point endCell_;
    MagicItemInfo* info_ = nullptr;
    std::vector<BloodItem*> bloods_;  // retained
    int endTick_ = -1;
    std::vector<HParticleSprite*> group_;  // retained
};

// An effect from the caster onto one target (kinds 3 and 8).
class MagicItemNormal : public MagicItem {
public:
    explicit MagicItemNormal(int kind) : MagicItem(kind) {}
    ~MagicItemNormal() override;
    bool create(MagicContext* context) override;
    void start() override;
    void onUpdate(int tick) override;
    void flowBloods() override;
    void addBlood(CreatureItem* item, int hp, int type) override;
    void destroy() override;
    const eng::Point& getStartPoint() const { return startPoint_; }
    const eng::Point& getEndPoint() const { return endPoint_; }
    int getHitTick() const { return hitTick_; }
    // The hit statuses it put on creatures and ticks itself.
    const std::vector<StatusMagicItem*>& getStatuMagiItems() const { return statuses_; }

private:
    void addHitStatus(CreatureItem* creature, MagicEffectInfo* effect);

    eng::Point startPoint_;
    eng::Point endPoint_;
    std::vector<StatusMagicItem*> statuses_;  // retained
    MagicEffectInfo* hold_ = nullptr;
    MagicEffectInfo* behit_ = nullptr;
    MagicEffectInfo* behitAttacker_ = nullptr;
    int hitTick_ = -1;
    HParticleSprite* particle_ = nullptr;  // retained
};

// A projectile (kind 1): flies from the caster to the target and lands on arrival, or at its end tick at
// the latest.
class MagicFlyItem : public MagicItem, public HParticleSpriteDelegate {
public:
    explicit MagicFlyItem(int kind) : MagicItem(kind) {}
    ~MagicFlyItem() override;
    bool create(MagicContext* context) override;
    void start() override;
    void onUpdate(int tick) override;
    void addBlood(CreatureItem* item, int hp, int type) override;
    void destroy() override;
    void onParticleEffectEnd(HParticleSprite* sprite) override;
    const eng::Point& getStartPoint() const { return startPoint_; }
    const eng::Point& getTargetPoint() const { return targetPoint_; }
    HParticleSprite* getParticle() const { return particle_; }

private:
    void arrive();

    eng::Point startPoint_;
    eng::Point targetPoint_;
    MagicEffectInfo* behit_ = nullptr;
    HParticleSprite* particle_ = nullptr;  // retained
};

// An effect on a block of cells (kind 2): lands at its end tick.
class MagicMulitiUnitItem : public MagicItem, public HParticleSpriteDelegate {
public:
    explicit MagicMulitiUnitItem(int kind) : MagicItem(kind) {}
    bool create(MagicContext* context) override;
    void start() override;
    void onUpdate(int tick) override;
    void destroy() override;
    void onParticleEffectEnd(HParticleSprite* sprite) override { (void)sprite; }
    MagicEffectInfo* getHoldEffectInfo() const { return hold_; }
    // Origin cell and size in cells.
    const eng::Rect& getCells() const { return cells_; }
    std::size_t getParticleCount() const { return group_.size(); }

private:
    eng::Rect cells_;
    MagicEffectInfo* hold_ = nullptr;
};

// A status effect on a creature (kind 4), or the visual of a terrain piece.
class StatusMagicItem : public MagicItem {
public:
    explicit StatusMagicItem(int kind) : MagicItem(kind) {}
    ~StatusMagicItem() override;
    // A hit status: the given effect on the creature, started at once.
    void createBeHit(CreatureItem* creature, MagicEffectInfo* effect, int checkID);
    void start() override;
    void onUpdate(int tick) override;
    void destroy() override;
    // (0, 1) an eng::String* look, (1, 1) its cell as two unsigned 16-bit values, (1, 11) an int* layer.
    int onCommand(int command, int kind, void* data) override;
    eng::Point getTilePos() const override { return cell_; }

    bool isStop() const { return !started_; }
    // Takes the tint, the stone look and the particle off again.
    void stop();
    void onChangeBody(const std::string& name);
    void onSetPropPos(const eng::Point& cell);
    void onSetLayer(int layer) { layer_ = layer; }

    MagicEffectInfo* getMagicEffectInfo() const { return effect_; }
    void setMagicEffectInfo(MagicEffectInfo* effect);
    HParticleSprite* getParticle() const { return particle_; }
    bool isTinted() const { return tinted_; }
    bool isPetrified() const { return petrified_; }
    int getLife() const { return life_; }
    const std::string& getLookName() const { return lookName_; }
    int getLayer() const { return layer_; }

private:
    MagicEffectInfo* effect_ = nullptr;     // retained
    HParticleSprite* particle_ = nullptr;  // retained
    bool tinted_ = false;
    bool petrified_ = false;
    int life_ = 0;
    eng::Point cell_;
    int layer_ = 0;
    std::string lookName_;
};
