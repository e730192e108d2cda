/*
 * Backs a test creature with a plain map, so a test can give it whichever properties a case needs;
 * an id that was not set reads as 0.
 */
#pragma once

#include <map>
#include <string>

#include "Game/Model/Objects/Creature.h"
#include "engine/base/String.h"

namespace battletest {

// A board creature whose properties and name a test sets directly.
class FakeCreature : public Creature {
public:
    static FakeCreature* create(const std::string& name) {
        auto* creature = new FakeCreature();
        creature->autorelease();
        creature->name_ = eng::String::create(name);
        // The creature holds its own reference to the name, and the destructor gives it back.
        creature->name_->retain();
        return creature;
    }
    ~FakeCreature() override { eng::safeRelease(name_); }
    int getPropNum(int id) override {
        auto found = props.find(id);
        return found == props.end() ? 0 : found->second;
    }
    void setPropNum(int id, int value) override { props[id] = value; }
    eng::String* getName() const override { return name_; }

    std::map<int, int> props;

private:
    FakeCreature() = default;
    eng::String* name_ = nullptr;
};

}  // namespace battletest
