#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/View/Battle/AnimateItem.h"
#include "Game/View/Battle/CreatureFSM.h"
#include "Game/View/Battle/HCreatureSprite.h"

class HBaseLayer;
class MagicItem;
class MagicItemInfo;
class SkillObject;

// The board visual of a creature: owns its sprite and state machine and turns board commands into
// animations; animation ends that hold the battle message queue are posted as notifications.
class CreatureItem : public AnimateItem, public HCreatureSpriteDelegate {
public:
    ~CreatureItem() override;

    int onCommand(int command, int kind, void* data) override;
    void setData(IThing* thing) override;
    // The thing's unique id, kept after the item has let go of its thing.
    unsigned getHitUID() const override;
    void destroy() override;
    eng::Point getTilePos() const override { return cell_; }
    bool isDead() const override { return dead_; }
    void onUpdate(int tick) override;

    // The figure (command 0); the base builds none.
    virtual void onChangeModule(int kind, void* data);
    virtual void onCmdAddHalo(const std::string& name) { aura_ = name; }
    void onCmdSetTilePos(int x, int y);
    void onCmdSetDir(int dir);
    void onCmdMove(int kind, const eng::Point& cell);
    void onCmdSetState(const std::string& name);
    void onCmdSetAction(const std::string& name);
    void onCmdAttack(SkillObject* skill, int kind);
    void onCmdBeHit(SkillObject* skill);
    void onCmdDie();
    // A status effect of the named record on this creature; its id, or 0 without the record.
    int onCmdAddStatus(const std::string& name);
    // Ends the first effect of this creature with the id.
    void onCmdRemoveStatus(int id);
    void onCmdAddHUD(int list, const std::string& icon);
    void onCmdRemoveHUD(int list, const std::string& icon);
    void onCmdFlash(bool on);
    void PlayShowSkillNameAnmiate(const std::string& name);
    void updateHUD();
    // Shows an HP change at once on the board layer.
    void floodHP(int value, int hitType);
    void beHitEffect();
    // Starts the effect this creature cast with the check id (its attack frame).
    void magicAttack(int checkID);
    // The live effect this creature cast with the check id; null when none.
    MagicItem* findMagic(int checkID) const;
    // The live effect aimed at this creature with the check id; null when none.
    MagicItem* findBeMagic(int checkID) const;
    void addMagic(MagicItem* magic);
    void removeMagic(MagicItem* magic);
    void addBeMagic(MagicItem* magic);
    void removeBeMagic(MagicItem* magic);
    const std::vector<MagicItem*>& getMagics() const { return magics_; }
    const std::vector<MagicItem*>& getBeMagics() const { return beMagics_; }
    void postMoveEnd();
    void postSkillHit();
    // Called by the "die" state: starts the effects still waiting for their attack frame, lets go of its
    // effects, takes the figure off the board, dead.
    void onDestroy();

    eng::Point getWorldPos() const;
    eng::Point getAttackPos() const;
    eng::Point getStatusPos() const;
    HCreatureSprite* getCreatureSprite() const { return sprite_; }
    void setCreatureSprite(HCreatureSprite* sprite);
    CreatureFSMStateMachine* getFSM() const { return fsm_.get(); }
    int getCurrentTick() const { return tick_; }
    int getSpeed() const { return movement_; }
    int getNumberOffset() const { return numberOffset_; }
    const std::vector<std::string>& getHUD1() const { return hud1_; }
    const std::vector<std::string>& getHUD2() const { return hud2_; }
    // Effects this creature cast whose hit has not landed yet.
    std::size_t getPendingAttackCount() const;

    // Used by the states: the next queued move or attack, and what a request dropped by death releases.
    void takeNextMove(CreatureMoveState* state);
    void takeNextAttack(CreatureAttackState* state);
    void settleDroppedRequest(const std::string& name);

    // HCreatureSpriteDelegate
    void onMoveEnd(HCreatureSprite* sprite) override;
    void onBeHitEnd(HCreatureSprite* sprite) override;
    void onReadyAttack(HCreatureSprite* sprite) override;
    void onAttackEnd(HCreatureSprite* sprite) override;

    // What the board commands set.
    const std::vector<int>& getLook() const { return look_; }
    const std::string& getModelName() const { return modelName_; }
    int getMovement() const { return movement_; }
    int getSide() const { return side_; }
    int getAttack() const { return attack_; }
    int getAttackColor() const { return attackColor_; }
    int getLife() const { return life_; }
    int getLifeColor() const { return lifeColor_; }
    int getTerrainState() const { return terrainState_; }
    int getDirection() const { return direction_; }
    const std::string& getAura() const { return aura_; }
    // Status icons shown, by kind.
    const std::multimap<int, std::string>& getStatusIcons() const { return icons_; }
    // Attacks and hits or cures played, and the life change of the last hit.
    int getAttackCount() const { return attackCount_; }
    int getHitCount() const { return hits_; }
    int getLastHitHP() const { return lastHitHP_; }

    // The board layer items are placed on (the application object's map layer).
    static HBaseLayer* mapLayer();

protected:
    CreatureItem();
    void createFsm();

private:
    struct Move {
        eng::Point target;
        int type = 0;
        int value = 0;
    };
    struct Attack {
        int checkID = -1;
        int side = -1;
    };

    void setValue(int kind, int value);
    // The effect of an attack, created and kept by the item manager; null without a manager.
    MagicItem* makeMagic(MagicItemInfo* record, SkillObject* skill);
    bool inState(const char* name) const;
    eng::Point cellCentre(const eng::Point& cell) const;

    unsigned uid_ = 0;
    bool dead_ = false;
    HCreatureSprite* sprite_ = nullptr;
    std::unique_ptr<CreatureFSMStateMachine> fsm_;
    int tick_ = 0;
    int numberOffset_ = 0;
    std::deque<Move> moves_;
    std::deque<Attack> attacks_;  // attack motions asked for, in order
    std::vector<MagicItem*> magics_;    // retained
    std::vector<MagicItem*> beMagics_;  // retained
    std::vector<std::string> hud1_;
    std::vector<std::string> hud2_;
    eng::Point cell_;
    std::vector<int> look_;
    std::string modelName_;
    int movement_ = 50;
    int side_ = 0;
    int attack_ = 0;
    int attackColor_ = 0;
    int life_ = 0;
    int lifeColor_ = 0;
    int terrainState_ = 0;
    int direction_ = 0;
    std::string aura_;
    std::multimap<int, std::string> icons_;
    int attackCount_ = 0;
    int hits_ = 0;
    int lastHitHP_ = 0;
};
