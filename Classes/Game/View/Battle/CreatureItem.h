#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/View/Battle/CreatureFSM.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Game/View/Battle/IMapItem.h"

class HBaseLayer;
class SkillObject;

// The board visual of a creature: owns its sprite and state machine and turns board commands into
// animations; animation ends that hold the battle message queue are posted as notifications.
class CreatureItem : public IMapItem, public HCreatureSpriteDelegate {
public:
    ~CreatureItem() override;

    int onCommand(int command, int kind, void* data) override;
    void setData(IThing* thing) override { thing_ = thing; }
    IThing* getData() const override { return thing_; }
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
    void onCmdAddHUD(int list, const std::string& icon);
    void onCmdRemoveHUD(int list, const std::string& icon);
    void onCmdFlash(bool on);
    void PlayShowSkillNameAnmiate(const std::string& name);
    void updateHUD();
    // Shows an HP change at once on the board layer.
    void floodHP(int value, int hitType);
    void beHitEffect();
    // The attack with this check id lands: its queued HP changes show, the target is hit and
    // "MESSAGE_SKILL_HIT" is posted.
    void magicAttack(int checkID);
    // Queues an HP change on the attack with this check id until it lands; false when none waits.
    bool queueBlood(int checkID, CreatureItem* target, int hp, int hitType);
    void postMoveEnd();
    void postSkillHit();
    // Called by the "die" state: lands what still waits, takes the figure off the board, dead.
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
    // Attacks whose hit has not landed yet.
    std::size_t getPendingAttackCount() const { return attacks_.size(); }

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
    // Looping effects running, by handle.
    const std::map<int, std::string>& getEffects() const { return effects_; }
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
    struct Blood {
        CreatureItem* item = nullptr;  // retained
        int hp = 0;
        int type = 0;
    };
    struct Attack {
        int checkID = -1;
        int side = -1;
        CreatureItem* target = nullptr;  // retained
        bool started = false;
        std::vector<Blood> bloods;
    };

    void setValue(int kind, int value);
    void land(Attack attack);
    void landAll();
    bool inState(const char* name) const;
    eng::Point cellCentre(const eng::Point& cell) const;

    IThing* thing_ = nullptr;
    bool dead_ = false;
    HCreatureSprite* sprite_ = nullptr;
    std::unique_ptr<CreatureFSMStateMachine> fsm_;
    int tick_ = 0;
    int numberOffset_ = 0;
    std::deque<Move> moves_;
    std::deque<Attack> attacks_;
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
    std::map<int, std::string> effects_;
    int nextEffect_ = 1;
    int attackCount_ = 0;
    int hits_ = 0;
    int lastHitHP_ = 0;
};
