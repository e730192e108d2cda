/*
 * Holds the data the task screen shows for one group, and copies of goods records that carry a
 * prize count. The models are plain values apart from four engine objects, which go through
 * safeAssign in the setters and are released in the destructor. Updating a model goes through the
 * same setters, so it shares those objects with the other model instead of cloning them.
 */
#include "Game/View/Character/HTaskModel.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

std::string textOf(eng::String* text) { return text ? text->str() : std::string(); }

}  // namespace

// Copies the record by writing each column as text through setGoodsValue.
HTaskPrizeGoodInfo* HTaskPrizeGoodInfo::copyFromGoodInfo(GoodsInfo* goods, int count) {
    if (!goods) return nullptr;
    auto* copy = new HTaskPrizeGoodInfo();
    // The order must follow the column numbers setGoodsValue expects, because the index in this
    // array is the column: 0 is the ID, 1 the name and 16 the type. Moving one entry would put
    // values into the wrong fields.
    const std::string values[kGoodsColumnCount] = {
        std::to_string(goods->GetID()),          textOf(goods->getName()),
        std::to_string(goods->GetSubClass()),    std::to_string(goods->GetAllowOccuption()),
        std::to_string(goods->GetAllowLevel()),  std::to_string(goods->GetPileNum()),
        std::to_string(goods->GetButPrice()),    std::to_string(goods->GetSellPrice()),
        std::to_string(goods->GetRank()),        std::to_string(goods->GetHoldBind()),
        std::to_string(goods->GetUseBind()),     std::to_string(goods->GetBindFlag()),
        textOf(goods->getDesc()),                textOf(goods->getArticleID_z()),
        textOf(goods->getArticleID_g()),         textOf(goods->getArticleID_w()),
        std::to_string(goods->GetType())};
    for (int column = 0; column < kGoodsColumnCount; ++column) {
        Result cell;
        cell.strValue = values[column];
        copy->setGoodsValue(column, &cell);
    }
    copy->m_iCount = count;
    return eng::autoreleased(copy);
}

HTaskModel* HTaskModel::create() {
    return eng::autoreleased(new HTaskModel());
}

// The group is not released here, since the model never took a hold on it.
HTaskModel::~HTaskModel() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pDesc);
    eng::safeRelease(m_pTargets);
    eng::safeRelease(m_pPrizeGoods);
}

void HTaskModel::settaskName(eng::String* name) { eng::safeAssign(m_pName, name); }
void HTaskModel::settaskDesc(eng::String* desc) { eng::safeAssign(m_pDesc, desc); }
void HTaskModel::settaskTargets(eng::Array* targets) { eng::safeAssign(m_pTargets, targets); }
void HTaskModel::settaskPrizeGoods(eng::Array* goods) { eng::safeAssign(m_pPrizeGoods, goods); }

void HTaskModel::updateModel(HTaskModel* other) {
    // Copying from itself would change nothing, so it stops early.
    if (!other || other == this) return;
    m_iTaskID = other->m_iTaskID;
    m_iGroupID = other->m_iGroupID;
    m_iGold = other->m_iGold;
    m_iSilver = other->m_iSilver;
    m_iExp = other->m_iExp;
    m_iShuiJing = other->m_iShuiJing;
    m_iGongXian = other->m_iGongXian;
    m_iCardID = other->m_iCardID;
    m_iStatus = other->m_iStatus;
    m_bNew = other->m_bNew;
    m_pGroup = other->m_pGroup;
    m_iGoldPrice = other->m_iGoldPrice;
    m_iHuoYue = other->m_iHuoYue;
    settaskName(other->gettaskName());
    settaskDesc(other->gettaskDesc());
    settaskTargets(other->gettaskTargets());
    settaskPrizeGoods(other->gettaskPrizeGoods());
}
