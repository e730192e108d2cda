#pragma once

#include "Game/Config/Goods/GoodsInfo.h"

// Equipment: a Goods row plus its Equipment row (type 1; the pile size is not read and stays 0).
class EquipmentInfo : public GoodsInfo {
public:
    static constexpr int kJobCount = 5;   // no job, jobs 1 to 4
    static constexpr int kBandCount = 4;  // levels up to 7, 8-11, 12-15, 16 and up
    static constexpr int kEffectCount = 5;
    static constexpr int kRenewalCount = 3;

    // Autoreleased, built from a Goods row and an Equipment row.
    static EquipmentInfo* initWithDictionary(const SqlRow& goodsRow, const SqlRow& equipmentRow);

    void SetValueWithIndex(int index, Result* cell);

    // The model id for a job (0 to 4) at a level; 0 for any other job.
    int GetModeIDWithOccupation(int job, int level) const;
    // Highest strengthening level.
    int GetMaxSmeltLevel() const { return m_iMaxStarNum; }
    // The equipment made from this one by synthesis.
    int GetNextEquipID() const { return m_iCompundEquipID; }
    // The base synthesis rate (written to the log).
    int GetInitRate() const;

    int m_iEquipPos1 = 0;
    int m_iEquipPos2 = 0;
    // By job (0 no job, 1 to 4), then by level band A to D.
    int m_iModelIDs[kJobCount][kBandCount] = {};
    int m_iEffectID = 0;
    int m_iMaxStarNum = 0;
    int m_iEffects[kEffectCount] = {};
    int m_iCompundEquipID = 0;
    int m_iCompundBaseRate = 0;
    int m_iValidDate = 0;
    // Renewal prices.
    int m_iXufei[kRenewalCount] = {};
    int m_iSkillCardID = 0;

protected:
    EquipmentInfo() = default;
};
