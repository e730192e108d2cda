#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

class CardIndexInfo;

// One card slot of the album (table CardManualItem), placed on a leaf node.
class CardItemInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased, built from one CardManualItem row; columns missing from the row read 0.
    static CardItemInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~CardItemInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual int getIndex() const { return m_iIndex; }
    virtual void setIndex(int index) { m_iIndex = index; }
    virtual int getCardID() const { return m_iCardID; }
    virtual void setCardID(int cardID) { m_iCardID = cardID; }
    virtual int getCardIndex() const { return m_iCardIndex; }
    virtual void setCardIndex(int cardIndex) { m_iCardIndex = cardIndex; }
    virtual int getLoc() const { return m_iLoc; }
    virtual void setLoc(int loc) { m_iLoc = loc; }
    virtual CardIndexInfo* getParent() const { return m_pParent; }
    virtual void setParent(CardIndexInfo* parent);

    // The id of the leaf node, computed from the card index.
    int getParentIndex() const;
    // The leaf node, read on the first call that finds it and kept; null when there is none.
    CardIndexInfo* doGetParent();

protected:
    CardItemInfo() = default;

private:
    int m_iIndex = 0;
    int m_iCardID = 0;
    int m_iCardIndex = 0;
    int m_iLoc = 0;
    CardIndexInfo* m_pParent = nullptr;
};
