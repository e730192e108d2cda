/*
 * Holds the goods columns that the item records share: their names, and the setter that stores a
 * cell by column number. A plain goods record reads all of them in table order, while a derived
 * record such as equipment takes names from goodsColumnName and passes its cells to setGoodsValue.
 * Numbers are stored directly, and texts become engine strings that the record releases when it is
 * destroyed.
 */
#include "Game/Config/Goods/GoodsInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

namespace {

// Indexed by the column constants of GoodsInfo, which setGoodsValue also switches on. A name out
// of place would put its cell into another field.
const char* const kGoodsColumns[GoodsInfo::kGoodsColumnCount] = {
    "Goods_ID",         "Goods_name",        "Goods_subClass",    "Goods_allowOccupation",
    "Goods_allowLevel", "Goods_pileNum",     "Goods_buyPrice",    "Goods_sellPrice",
    "Goods_rank",       "Goods_holdBind",    "Goods_useBind",     "Goods_bindFlag",
    "Goods_desc",       "Goods_articleID_z", "Goods_articleID_g", "Goods_articleID_w",
    "Goods_type"};

}  // namespace

const char* GoodsInfo::goodsColumnName(int column) {
    // The count itself is already out of range, so the last valid column is kGoodsColumnCount - 1.
    if (column < 0 || column >= kGoodsColumnCount) return "";
    return kGoodsColumns[column];
}

GoodsInfo* GoodsInfo::initWithDictionary(const SqlRow& row) {
    // Built once from the whole name array, so index and column number are the same for this
    // class, with no column left out.
    static const std::vector<std::string> columns(kGoodsColumns, kGoodsColumns + kGoodsColumnCount);
    return readRecord(new GoodsInfo(), row, columns);
}

// The five texts are the only members released here; a new string member needs its own line, and a
// setter like those below.
GoodsInfo::~GoodsInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pDesc);
    eng::safeRelease(m_pArticleID_z);
    eng::safeRelease(m_pArticleID_g);
    eng::safeRelease(m_pArticleID_w);
}

void GoodsInfo::setName(eng::String* name) {
    // The destructor releases this pointer, so the record must hold a reference of its own;
    // storing a string without safeAssign would upset that balance. The same holds for the other
    // four strings.
    eng::safeAssign(m_pName, name);
}

void GoodsInfo::setDesc(eng::String* desc) {
    eng::safeAssign(m_pDesc, desc);
}

void GoodsInfo::setArticleID_z(eng::String* id) {
    eng::safeAssign(m_pArticleID_z, id);
}

void GoodsInfo::setArticleID_g(eng::String* id) {
    eng::safeAssign(m_pArticleID_g, id);
}

void GoodsInfo::setArticleID_w(eng::String* id) {
    eng::safeAssign(m_pArticleID_w, id);
}

void GoodsInfo::SetValueWithIndex(int index, Result* cell) {
    // Kept apart from setGoodsValue because a derived class may number its cells differently and
    // must translate the index first, as equipment does.
    setGoodsValue(index, cell);
}

// Takes a goods column number, not a position in a derived table. The cell must not be null, since
// the cases read it directly.
void GoodsInfo::setGoodsValue(int column, Result* cell) {
    switch (column) {
        case kGoodsID:
            m_iID = cell->strIntValue();
            break;
        case kGoodsName:
            // Each call makes a new string from the cell's text, so filling a record twice
            // replaces the earlier string.
            setName(eng::String::create(cell->strValue));
            break;
        case kGoodsSubClass:
            m_iSubClass = cell->strIntValue();
            break;
        case kGoodsAllowOccupation:
            m_iAllowOccupation = cell->strIntValue();
            break;
        case kGoodsAllowLevel:
            m_iAllowLevel = cell->strIntValue();
            break;
        case kGoodsPileNum:
            m_iPileNum = cell->strIntValue();
            break;
        case kGoodsBuyPrice:
            m_iBuyPrice = cell->strIntValue();
            break;
        case kGoodsSellPrice:
            m_iSellPrice = cell->strIntValue();
            break;
        case kGoodsRank:
            m_iRank = cell->strIntValue();
            break;
        case kGoodsHoldBind:
            m_iHoldBind = cell->strIntValue();
            break;
        case kGoodsUseBind:
            m_iUseBind = cell->strIntValue();
            break;
        case kGoodsBindFlag:
            m_iBindFlag = cell->strIntValue();
            break;
        case kGoodsDesc:
            setDesc(eng::String::create(cell->strValue));
            break;
        case kGoodsArticleIDZ:
            setArticleID_z(eng::String::create(cell->strValue));
            break;
        case kGoodsArticleIDG:
            setArticleID_g(eng::String::create(cell->strValue));
            break;
        case kGoodsArticleIDW:
            setArticleID_w(eng::String::create(cell->strValue));
            break;
        case kGoodsType:
            m_iType = cell->strIntValue();
            break;
        // Numbers outside the goods columns change nothing.
        default:
            break;
    }
}
