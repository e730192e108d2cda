/*
 * Stores the values shared by triggers behind the ITrigger interface and gives subclasses a helper
 * for cloning. A subclass overrides Clone and calls cloneAs with its own type, which creates a
 * default object, fills it through copyValuesFrom and returns it autoreleased. Fields that a
 * subclass adds are outside this copy, so its Clone must carry them over itself, as NextMapTrigger
 * does.
 */
#pragma once

#include <string>

#include "Game/Config/Scenes/ITrigger.h"

// The values every trigger carries. It never blocks the way.
class BaseTrigger : public ITrigger {
public:
    BaseTrigger() = default;

    // Stores the id; returns the same object.
    BaseTrigger* initWithID(int id);

    int getID() override { return m_iID; }
    ITrigger* Clone() override;
    int getGraphIndex() override { return m_iGraphIndex; }
    void setGraphIndex(int index) override { m_iGraphIndex = index; }
    std::string getDes() override { return m_des; }
    void setDes(const std::string& des) override { m_des = des; }
    bool getRepeat() override { return m_bRepeat; }
    void setRepeat(bool repeat) override { m_bRepeat = repeat; }
    bool getIsBlock() override { return false; }
    // The argument is dropped because blocking depends on the class, not on a stored flag: a
    // subclass changes it by overriding getIsBlock, as BattleTrigger does.
    void setIsBlock(bool block) override { (void)block; }
    int getType() override { return m_iType; }
    void setType(int type) override { m_iType = type; }
    void setGold(int gold) override { m_iGold = gold; }
    int getGold() override { return m_iGold; }
    void setSilverPrize(int silver) override { m_iSilverPrize = silver; }
    int getSilverPrize() override { return m_iSilverPrize; }
    void setExpPrize(int exp) override { m_iExpPrize = exp; }
    int getExpPrize() override { return m_iExpPrize; }
    int getMinLevel() override { return m_iMinLevel; }
    void setMinLevel(int level) override { m_iMinLevel = level; }
    void setCardIDPrize(int cardID) override { m_iCardIDPrize = cardID; }
    int getCardIDPrize() override { return m_iCardIDPrize; }
    void setCardNumPrize(int num) override { m_iCardNumPrize = num; }
    int getCardNumPrize() override { return m_iCardNumPrize; }

protected:
    // Copies this trigger's values into a new trigger of a subclass and hands it back autoreleased.
    template <class Trigger>
    Trigger* cloneAs() {
        // Trigger must derive from BaseTrigger and have a default constructor that can be reached
        // from here.
        auto* copy = new Trigger();
        copy->copyValuesFrom(*this);
        return eng::autoreleased(copy);
    }
    void copyValuesFrom(const BaseTrigger& other);

private:
    int m_iID = 0;
    int m_iGraphIndex = 0;
    std::string m_des;
    bool m_bRepeat = false;
    int m_iType = 0;
    int m_iGold = 0;
    int m_iSilverPrize = 0;
    int m_iExpPrize = 0;
    int m_iCardIDPrize = 0;
    int m_iCardNumPrize = 0;
    int m_iMinLevel = 0;
};
