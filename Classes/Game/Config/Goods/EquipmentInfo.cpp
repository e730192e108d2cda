/*
 * Builds equipment from two rows through one combined column table: 15 goods columns, then 36
 * equipment columns. SetValueWithIndex sends indexes below kGoodsPart to the goods base and sorts
 * the rest by their offset into the equipment part. The table and that chain of offsets must
 * change together. The getters then answer from the stored numbers.
 */
#include "Game/Config/Goods/EquipmentInfo.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// Goods columns of the equipment reader: all but the pile size and the type.
constexpr int kGoodsPart = 15;

const std::vector<std::string>& equipmentColumns() {
    // The lambda runs once, on the first call; later calls return the same table.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        // The loop stops before the type column and skips the pile size, which leaves the 15 names
        // counted by kGoodsPart.
        for (int column = 0; column < GoodsInfo::kGoodsType; ++column) {
            if (column != GoodsInfo::kGoodsPileNum) names.push_back(GoodsInfo::goodsColumnName(column));
        }
        names.push_back("Equipment_equipPos1");
        names.push_back("Equipment_equipPos2");
        const char* const jobs[EquipmentInfo::kJobCount] = {"NoJob", "Job1", "Job2", "Job3", "Job4"};
        const char* const bands[EquipmentInfo::kBandCount] = {"A", "B", "C", "D"};
        // Jobs outside, bands inside: the 20 names come as NoJobA to NoJobD, then Job1A and so on,
        // which is the order the setter divides back.
        for (const char* job : jobs) {
            for (const char* band : bands)
                names.push_back(std::string("Equipment_modelID") + job + band);
        }
        names.push_back("Equipment_effectID");
        names.push_back("Equipment_maxStarNum");
        for (int i = 1; i <= EquipmentInfo::kEffectCount; ++i)
            names.push_back("Equipment_effect" + std::to_string(i));
        names.push_back("Equipment_compundEquipID");
        names.push_back("Equipment_compundBaseRate");
        names.push_back("Equipment_validDate");
        for (int i = 0; i < EquipmentInfo::kRenewalCount; ++i)
            names.push_back("Equipment_xufei" + std::to_string(i));
        names.push_back("Equipment_skillCardID");
        return names;
    }();
    return columns;
}

}  // namespace

EquipmentInfo* EquipmentInfo::initWithDictionary(const SqlRow& goodsRow, const SqlRow& equipmentRow) {
    const std::vector<std::string>& columns = equipmentColumns();
    EquipmentInfo* info = new EquipmentInfo();
    fillFromRows(info, goodsRow, equipmentRow, columns, kGoodsPart);
    info->autorelease();
    return info;
}

void EquipmentInfo::SetValueWithIndex(int index, Result* cell) {
    if (index < 0) return;
    // Indexes from the pile size on move up by one to step over the missing column: index 4 stays
    // column 4, the allowed level, while index 5 becomes column 6, the buy price.
    if (index < kGoodsPart) {
        // The goods columns without the pile size.
        int column = index < kGoodsPileNum ? index : index + 1;
        setGoodsValue(column, cell);
        // The type column is not in the table, so the type is set here, along with the subclass.
        if (column == kGoodsSubClass) m_iType = 1;
        return;
    }
    // Offsets in the equipment part: 0 and 1 positions, 2 to 21 models, 22 effect, 23 stars, 24 to
    // 28 effects, 29 to 31 synthesis and validity, 32 to 34 renewal, 35 skill card.
    int i = index - kGoodsPart;
    if (i == 0) {
        m_iEquipPos1 = cell->strIntValue();
    } else if (i == 1) {
        m_iEquipPos2 = cell->strIntValue();
    } else if (i < 2 + kJobCount * kBandCount) {
        // Index 26 gives i = 11 and model = 9, so job 9 / 4 = 2 and band 9 % 4 = 1: the column
        // Equipment_modelIDJob2B.
        int model = i - 2;
        m_iModelIDs[model / kBandCount][model % kBandCount] = cell->strIntValue();
    } else if (i == 22) {
        m_iEffectID = cell->strIntValue();
    } else if (i == 23) {
        m_iMaxStarNum = cell->strIntValue();
    } else if (i < 24 + kEffectCount) {
        m_iEffects[i - 24] = cell->strIntValue();
    } else if (i == 29) {
        m_iCompundEquipID = cell->strIntValue();
    } else if (i == 30) {
        m_iCompundBaseRate = cell->strIntValue();
    } else if (i == 31) {
        m_iValidDate = cell->strIntValue();
    } else if (i < 32 + kRenewalCount) {
        m_iXufei[i - 32] = cell->strIntValue();
    } else if (i == 35) {
        m_iSkillCardID = cell->strIntValue();
    }
}

int EquipmentInfo::GetModeIDWithOccupation(int job, int level) const {
    if (job < 0 || job >= kJobCount) return 0;
    // Levels above 15 keep this last band. Level 12 for job 3 reads m_iModelIDs[3][2], and a level
    // of 0 or less falls in the first band.
    int band = 3;
    if (level <= 7) {
        band = 0;
    } else if (level <= 11) {
        band = 1;
    } else if (level <= 15) {
        band = 2;
    }
    return m_iModelIDs[job][band];
}

int EquipmentInfo::GetInitRate() const {
    eng::log("rate = %d", m_iCompundBaseRate);
    return m_iCompundBaseRate;
}
