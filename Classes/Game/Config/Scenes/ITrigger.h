#pragma once

#include <string>

#include "engine/base/Ref.h"

// A trigger on a path point of a chapter map: a stage battle or a passage to another map, with its
// prizes and level limit. Its id divided by 1000 is its path point's id.
class ITrigger : public eng::Ref {
public:
    virtual int getID() = 0;
    // A new autoreleased trigger of the same class with the same values.
    virtual ITrigger* Clone() = 0;
    virtual int getGraphIndex() = 0;
    virtual void setGraphIndex(int index) = 0;
    virtual std::string getDes() = 0;
    virtual void setDes(const std::string& des) = 0;
    virtual bool getRepeat() = 0;
    virtual void setRepeat(bool repeat) = 0;
    // Whether the trigger blocks the way on (a battle to win first).
    virtual bool getIsBlock() = 0;
    virtual void setIsBlock(bool block) = 0;
    // 2 a battle, 3 the next map.
    virtual int getType() = 0;
    virtual void setType(int type) = 0;
    virtual void setGold(int gold) = 0;
    virtual int getGold() = 0;
    virtual void setSilverPrize(int silver) = 0;
    virtual int getSilverPrize() = 0;
    virtual void setExpPrize(int exp) = 0;
    virtual int getExpPrize() = 0;
    virtual int getMinLevel() = 0;
    virtual void setMinLevel(int level) = 0;
    virtual void setCardIDPrize(int cardID) = 0;
    virtual int getCardIDPrize() = 0;
    virtual void setCardNumPrize(int num) = 0;
    virtual int getCardNumPrize() = 0;

protected:
    ITrigger() = default;
};
