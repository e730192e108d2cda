#pragma once

#include "engine/base/Ref.h"

// A card the hero owns or a deck holds: id and count, with a view count (the
// copies still free for the selected deck) and a flag whose bit 0 marks it new.
class Card : public eng::Ref {
public:
    // Every field 0.
    static Card* create();
    // Flag 0, view count = count.
    static Card* create(int id, int count);
    Card(int id, int count, int flag);

    virtual int getID() const { return m_iID; }
    virtual int getNum() const { return m_iNum; }
    virtual int getFlag() const { return m_iFlag; }
    virtual void setID(int id) { m_iID = id; }
    virtual void setNum(int count) { m_iNum = count; }
    virtual void setFlag(int flag) { m_iFlag = flag; }
    // A new card with the same id, count and flag, owned by the caller (not autoreleased).
    virtual Card* clone() const;
    virtual bool isNew() const { return (m_iFlag & 1) != 0; }
    virtual bool getEnableAddToDeck() const { return m_bEnableAddToDeck; }
    virtual bool getEnableAddToHeCheng() const { return m_bEnableAddToHeCheng; }
    virtual void setEnableAddToDeck(bool enable) { m_bEnableAddToDeck = enable; }
    virtual void setEnableAddToHeCheng(bool enable) { m_bEnableAddToHeCheng = enable; }
    virtual int getViewNum() const { return m_iViewNum; }
    virtual void setViewNum(int count) { m_iViewNum = count; }

private:
    int m_iViewNum = 0;
    int m_iID = 0;
    int m_iNum = 0;
    int m_iFlag = 0;
    bool m_bEnableAddToDeck = false;
    bool m_bEnableAddToHeCheng = false;
};
