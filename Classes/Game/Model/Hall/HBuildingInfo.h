/*
 * Carries the values of one building from the code that fills them to the code that shows them.
 * The setters store what they are given without checks, and none of them updates another field, so
 * level, needs and flags must be set together to agree. The needs can be tested against the hero's
 * values, but that test changes no flag.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"

// One castle building as the castle screen shows it: its level, texts and what the next level needs.
class HBuildingInfo : public eng::Ref {
public:
    // The object is autoreleased, so a caller that keeps it must retain it.
    static HBuildingInfo* create() {
        auto* info = new HBuildingInfo();
        info->autorelease();
        return info;
    }

    const std::string& getBuildingName() const { return name_; }
    void setBuildingName(const std::string& value) { name_ = value; }
    const std::string& getLevelDes() const { return levelDes_; }
    void setLevelDes(const std::string& value) { levelDes_ = value; }
    const std::string& getNextLevelDes() const { return nextLevelDes_; }
    void setNextLevelDes(const std::string& value) { nextLevelDes_ = value; }
    const std::string& getBuildingPic() const { return picture_; }
    void setBuildingPic(const std::string& value) { picture_ = value; }
    int getBuildingLevel() const { return level_; }
    void setBuildingLevel(int value) { level_ = value; }
    int getBuildingType() const { return type_; }
    void setBuildingType(int value) { type_ = value; }
    int getNextLevelNeedCastleGrade() const { return needCastleGrade_; }
    void setNextLevelNeedCastleGrade(int value) { needCastleGrade_ = value; }
    int getNextLevelNeedActorGrade() const { return needActorGrade_; }
    void setNextLevelNeedActorGrade(int value) { needActorGrade_ = value; }
    int getUpgradeNeedCrystal() const { return needCrystal_; }
    void setUpgradeNeedCrystal(int value) { needCrystal_ = value; }
    int getUpgradeDependType() const { return dependType_; }
    void setUpgradeDependType(int value) { dependType_ = value; }
    bool getNeedBuild() const { return needBuild_; }
    void setNeedBuild(bool value) { needBuild_ = value; }
    bool getCanUpgrade() const { return canUpgrade_; }
    void setCanUpgrade(bool value) { canUpgrade_ = value; }
    bool getIsLock() const { return lock_; }
    void setIsLock(bool value) { lock_ = value; }

    // Hero level + 1, castle grade and crystal against the next level's needs.
    bool meetsNeeds(int heroLevel, int castleGrade, int crystal) const {
        // All three needs must hold, and equality is enough. The hero's level counts one higher: a
        // need of 10 is met at level 9, since 9 + 1 >= 10. The lock, the depend type and
        // canUpgrade_ play no part here.
        return heroLevel + 1 >= needActorGrade_ && castleGrade >= needCastleGrade_ && crystal >= needCrystal_;
    }

private:
    std::string name_;
    std::string levelDes_;
    std::string nextLevelDes_;
    std::string picture_;
    int level_ = 1;
    int type_ = 0;
    int needCastleGrade_ = 0;
    int needActorGrade_ = 0;
    int needCrystal_ = 0;
    int dependType_ = 0;
    bool needBuild_ = false;
    bool canUpgrade_ = false;
    // A new entry starts locked at level 1 and stays so until setIsLock clears it.
    bool lock_ = true;
};
