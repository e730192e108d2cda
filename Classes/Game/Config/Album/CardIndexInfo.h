#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One node of the card album tree (table Cardmanualindex). Ids are read in groups of two digits from the
// right: a root is a multiple of 1000000, a level-2 node of 10000, a level-3 node of 100, anything else is
// a leaf whose children are the CardManualItem rows placed on it.
class CardIndexInfo : public QivBaseInfo {
public:
    static const char* const kTableName;
    // The node of one id, as the data centre and the card items read it.
    static const char* const kSelectByID;

    // Autoreleased, built from one Cardmanualindex row.
    static CardIndexInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~CardIndexInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual int getIndex() const { return m_iIndex; }
    virtual void setIndex(int index) { m_iIndex = index; }
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::Array* getChildren() const { return m_pChildren; }
    virtual void setChildren(eng::Array* children);
    virtual CardIndexInfo* getParent() const { return m_pParent; }
    virtual void setParent(CardIndexInfo* parent);
    virtual eng::Array* getAwards() const { return m_pAwards; }
    virtual void setAwards(eng::Array* awards);
    virtual int getAwardID() const { return m_iAwardID; }
    virtual void setAwardID(int awardID) { m_iAwardID = awardID; }

    // The id of the node that holds `id`: the lowest non-zero group of two digits set to zero; 0 for a
    // root below 100000000.
    static int parentIndexOf(int id);

    int getParentIndex() const { return parentIndexOf(m_iIndex); }
    // The ids of the child nodes: low and high (both exclusive) and the step they are multiples of; false
    // for a leaf.
    bool getChildIndexRange(int* low, int* high, int* step) const;
    // The children, read on the first call that finds any and kept: index nodes, or the card items of a
    // leaf. Null when there is none.
    eng::Array* doGetChildren();
    // Reads the card items placed on this node now and sets them as the children; null (children
    // unchanged) when there is none.
    eng::Array* doGetLastChildren();
    // True when the children have been read, are not empty and are index nodes.
    bool isChildIndex() const;

    // Award pair i is (threshold, card id); 0 for a pair that does not exist.
    int getAwardPercent(int i) const;
    int getAwardCardID(int i) const;
    // Progress 0 to 100 of a collected count along the award thresholds: each award takes an equal share
    // of the bar, which moves linearly between two thresholds.
    int convertPercent(int count) const;

protected:
    CardIndexInfo() = default;

private:
    int awardPairs() const;
    int awardElement(int i) const;

    int m_iIndex = 0;
    eng::String* m_pName = nullptr;
    eng::Array* m_pChildren = nullptr;
    CardIndexInfo* m_pParent = nullptr;
    eng::Array* m_pAwards = nullptr;
    int m_iAwardID = 0;
};
