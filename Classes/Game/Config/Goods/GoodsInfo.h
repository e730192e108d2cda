#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// The goods part shared by every goods record (table Goods). The type is 1 for equipment, 2 for a
// consumable and 3 for a warrant, set by the subclass readers.
class GoodsInfo : public QivBaseInfo {
public:
    // The columns of the Goods table in the order of the full reader.
    enum GoodsColumn {
        kGoodsID,
        kGoodsName,
        kGoodsSubClass,
        kGoodsAllowOccupation,
        kGoodsAllowLevel,
        kGoodsPileNum,
        kGoodsBuyPrice,
        kGoodsSellPrice,
        kGoodsRank,
        kGoodsHoldBind,
        kGoodsUseBind,
        kGoodsBindFlag,
        kGoodsDesc,
        kGoodsArticleIDZ,
        kGoodsArticleIDG,
        kGoodsArticleIDW,
        kGoodsType,
        kGoodsColumnCount
    };

    // Autoreleased, built from one Goods row with all 17 columns (the type from Goods_type).
    static GoodsInfo* initWithDictionary(const SqlRow& row);
    ~GoodsInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getDesc() const { return m_pDesc; }
    virtual void setDesc(eng::String* desc);
    virtual eng::String* getArticleID_z() const { return m_pArticleID_z; }
    virtual void setArticleID_z(eng::String* id);
    virtual eng::String* getArticleID_g() const { return m_pArticleID_g; }
    virtual void setArticleID_g(eng::String* id);
    virtual eng::String* getArticleID_w() const { return m_pArticleID_w; }
    virtual void setArticleID_w(eng::String* id);
    virtual int GetType() const { return m_iType; }

    int GetID() const { return m_iID; }
    int GetSubClass() const { return m_iSubClass; }
    int GetAllowOccuption() const { return m_iAllowOccupation; }
    int GetAllowLevel() const { return m_iAllowLevel; }
    int GetPileNum() const { return m_iPileNum; }
    // The buy price.
    int GetButPrice() const { return m_iBuyPrice; }
    int GetSellPrice() const { return m_iSellPrice; }
    int GetRank() const { return m_iRank; }
    int GetHoldBind() const { return m_iHoldBind; }
    int GetUseBind() const { return m_iUseBind; }
    int GetBindFlag() const { return m_iBindFlag; }

    // The names of the Goods columns, indexed by GoodsColumn.
    static const char* goodsColumnName(int column);

protected:
    GoodsInfo() = default;

    // Stores one goods cell by its GoodsColumn.
    void setGoodsValue(int column, Result* cell);
    // Fills `record` column by column from two rows: the columns before `split` from the first row, the
    // rest from the second; a column a row lacks is an empty cell.
    template <class Record>
    static void fillFromRows(Record* record, const SqlRow& first, const SqlRow& second,
                             const std::vector<std::string>& columns, std::size_t split) {
        fillFromRow(record, first, columns, 0, split);
        fillFromRow(record, second, columns, split);
    }

    int m_iID = 0;
    int m_iType = 0;
    int m_iSubClass = 0;
    int m_iAllowOccupation = 0;
    int m_iAllowLevel = 0;
    int m_iPileNum = 0;
    int m_iBuyPrice = 0;
    int m_iSellPrice = 0;
    int m_iRank = 0;
    int m_iHoldBind = 0;
    int m_iUseBind = 0;
    int m_iBindFlag = 0;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pDesc = nullptr;
    eng::String* m_pArticleID_z = nullptr;
    eng::String* m_pArticleID_g = nullptr;
    eng::String* m_pArticleID_w = nullptr;
};
