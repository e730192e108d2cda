/*
 * Holds plain numbers that start at 0 and change only through their setters, without range checks
 * or notifications, plus one reference-counted rank record. Whoever receives the server's message
 * has to write each value it wants updated, since the setters do not touch one another's fields.
 */
#pragma once

#include "engine/base/Ref.h"

// The world boss's state as the server last sent it.
class WorldBossVO : public eng::Ref {
public:
    // The result is autoreleased, so a caller that keeps it beyond the current pool has to retain
    // it.
    static WorldBossVO* create() { return eng::autoreleased(new WorldBossVO()); }
    ~WorldBossVO() override;

    virtual int getisOpen() const { return isOpen_; }
    virtual void setisOpen(int value) { isOpen_ = value; }
    virtual int getisGamenStar() const { return isGamenStar_; }
    virtual void setisGamenStar(int value) { isGamenStar_ = value; }
    virtual int gettimes() const { return times_; }
    virtual void settimes(int value) { times_ = value; }
    virtual int getbossCurHP() const { return bossCurHP_; }
    virtual void setbossCurHP(int value) { bossCurHP_ = value; }
    virtual int getbossCurStatue() const { return bossCurStatue_; }
    virtual void setbossCurStatue(int value) { bossCurStatue_ = value; }
    virtual int getkillBossNum() const { return killBossNum_; }
    virtual void setkillBossNum(int value) { killBossNum_ = value; }
    // Stored as given; nothing in this class counts it down.
    virtual int getnextStatueTimer() const { return nextStatueTimer_; }
    virtual void setnextStatueTimer(int value) { nextStatueTimer_ = value; }
    // The player's rank record; retained.
    virtual eng::Ref* getrankVo() const { return rankVo_; }
    // Typed as the base Ref, so a reader has to cast it to the record's real class.
    virtual void setrankVo(eng::Ref* rank);

protected:
    WorldBossVO() = default;

private:
    int isOpen_ = 0;
    int isGamenStar_ = 0;
    int times_ = 0;
    int bossCurHP_ = 0;
    int bossCurStatue_ = 0;
    int killBossNum_ = 0;
    int nextStatueTimer_ = 0;
    eng::Ref* rankVo_ = nullptr;
};
