/*
 * Carries the data of one battle action from the code that decides it to the code that shows it.
 * An instance starts with zero numbers, empty text and null pointers, and is then filled through
 * the setters in any order. Nothing here checks or links the fields, so a reader has to allow for
 * a null effect name or visual that was not set.
 */
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class String;
}
class IMapItem;

// One attack, hit or cure as the board visuals play it.
class SkillObject : public eng::Ref {
public:
    // The constructor is private, so outside code gets instances here; the result is autoreleased,
    // and a caller that keeps it must retain it.
    static SkillObject* create() { return eng::autoreleased(new SkillObject()); }
    ~SkillObject() override;

    // The effect to play.
    eng::String* getstrName() const { return name_; }
    void setstrName(eng::String* name);
    const std::string& getSkillName() const { return skillName_; }
    void setSkillName(const std::string& name) { skillName_ = name; }
    // The other party's visual: the target of an attack, the attacker of a hit.
    IMapItem* getMapItem() const { return mapItem_; }
    void setMapItem(IMapItem* item);
    int getHP() const { return hp_; }
    void setHP(int hp) { hp_ = hp; }
    int getCheckID() const { return checkID_; }
    void setCheckID(int id) { checkID_ = id; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    const eng::Point& getPt() const { return pt_; }
    void setPt(const eng::Point& point) { pt_ = point; }
    const eng::Point& getStartPos() const { return startPos_; }
    void setStartPos(const eng::Point& point) { startPos_ = point; }
    const eng::Point& getEndPos() const { return endPos_; }
    void setEndPos(const eng::Point& point) { endPos_ = point; }

private:
    SkillObject() = default;

    eng::String* name_ = nullptr;
    std::string skillName_;
    IMapItem* mapItem_ = nullptr;
    int hp_ = 0;
    int checkID_ = 0;
    int type_ = 0;
    eng::Point pt_;
    eng::Point startPos_;
    eng::Point endPos_;
};
