#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class CreatureItem;
class FSMStateMachine;

class IState : public eng::Ref {
public:
    ~IState() override = default;
};

// A named state of a machine (the machine is not retained).
class FSMState : public IState {
public:
    virtual const std::string& getName() const { return name_; }
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onTick(float dt) { (void)dt; }
    virtual void setName(const std::string& name) { name_ = name; }
    void setMachine(FSMStateMachine* machine) { machine_ = machine; }
    FSMStateMachine* getMachine() const { return machine_; }

protected:
    std::string name_ = "FSMState";
    FSMStateMachine* machine_ = nullptr;
};

class CreatureFSMStateMachine;

// A state of a creature item: plays its action on entry.
class CreatureState : public FSMState {
public:
    static CreatureState* initWith(CreatureFSMStateMachine* machine, CreatureItem* item, const std::string& name,
                                   const std::string& actionName);
    void onEnter() override;
    virtual void onMessage(int message) { (void)message; }
    virtual void onUpdate(int tick) { (void)tick; }
    virtual const std::string& getActionName() const { return actionName_; }
    virtual void setActionName(const std::string& name) { actionName_ = name; }
    CreatureFSMStateMachine* getFSM() const;
    CreatureItem* getItem() const { return item_; }

    void setItemAndAction(CreatureItem* item, const std::string& actionName);

protected:

    std::string actionName_;
    CreatureItem* item_ = nullptr;
};

// "walk": moves the sprite; message 0 (the move ended) goes on to the next state.
class CreatureMoveState : public CreatureState {
public:
    static CreatureMoveState* initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                       const std::string& name, const std::string& actionName);
    void onEnter() override;
    void onMessage(int message) override;
    void setTargetMove(const eng::Point& target, int type, int value);
    const eng::Point& getTarget() const { return target_; }
    int getMoveType() const { return type_; }
    int getMoveValue() const { return value_; }

private:
    eng::Point target_;
    int type_ = 0;
    int value_ = 0;
};

// "atk": turns toward the target side, plays the attack and starts the effect at the attack frame.
class CreatureAttackState : public CreatureState {
public:
    static CreatureAttackState* initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                         const std::string& name, const std::string& actionName);
    void onEnter() override;
    void onExit() override;
    void onAttackFrameStart();
    void onAttackFrameEnd();
    void setCheckID(int id) { checkID_ = id; }
    int getCheckID() const { return checkID_; }
    void setSide(int side) { side_ = side; }
    int getSide() const { return side_; }
    // A facing command during the attack: the creature ends the attack facing this way (1 left, 0 right).
    void setSavedFacing(int facing) { savedFacing_ = facing; }
    bool isTurned() const { return turned_; }

private:
    int checkID_ = -1;
    int side_ = -1;
    bool turned_ = false;
    int savedFacing_ = -1;
};

// "behit": plays the hit effect; its end goes on to the next state.
class CreatureHitState : public CreatureState {
public:
    static CreatureHitState* initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                      const std::string& name, const std::string& actionName);
    void onEnter() override;
    void onBeHitEnd();
};

// "die": final; the item is destroyed 31 ticks after entry.
class CreatureDieState : public CreatureState {
public:
    static CreatureDieState* initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                      const std::string& name, const std::string& actionName);
    void onEnter() override;
    void onExit() override;
    void onUpdate(int tick) override;
    int getStartTick() const { return startTick_; }

private:
    int startTick_ = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
};

// Named states, one current (null until the first request).
class FSMStateMachine : public IStateMachine {
public:
    FSMStateMachine() = default;
    FSMStateMachine(const FSMStateMachine&) = delete;
    FSMStateMachine& operator=(const FSMStateMachine&) = delete;
    ~FSMStateMachine() override;

    virtual void onTick(float dt) { (void)dt; }
    // Switches at once; nothing when the state is current or unknown.
    virtual void setState(const char* name);
    virtual void addState(IState* state);
    virtual IState* getState(const char* name) const;
    virtual IState* getCurState() const { return current_; }

protected:
    FSMState* current_ = nullptr;
    std::map<std::string, FSMState*> states_;
};

// Serves requests one after the other: a request while busy waits in the next-state list.
class CreatureFSMStateMachine : public FSMStateMachine {
public:
    void setState(const char* name) override;
    virtual void gotoNextState();
    virtual void pushNextState(const char* name);
    virtual const std::vector<std::string>& getNextStateList() const { return next_; }
    virtual void setNextStateList(const std::vector<std::string>& list) { next_ = list; }
    // The list taken out, for a final state that must settle what waited behind it.
    std::vector<std::string> takeNextStateList();
    const char* getCurStateName() const;

private:
    std::vector<std::string> next_;
};
