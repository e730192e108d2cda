// Getters of the castle, port and tower tables.
#include "Game/Config/Castle/ChuZhengMaTouInfo.h"
#include "Game/Config/Castle/CityInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Core/QivBaseInfo.h"
#include "Game/Config/Castle/TownGoldInfo.h"
#include "Game/Config/Castle/TownInfo.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Folds rows into islands: consecutive rows of one island id make one island, built from the first of
// them, and every row adds its parameter or luck event. Null when there is no row or a row has no
// island id column.
eng::Array* foldIslands(const SqlRows& rows) {
    if (rows.empty()) return nullptr;
    eng::Array* islands = eng::Array::create();
    ChuZhengMaTouInfo* island = nullptr;
    int previous = -1;
    for (const SqlRow& row : rows) {
        auto id = row.find("ChuZhengMaTou_islandID");
        if (id == row.end()) return nullptr;
        int islandID = id->second.strIntValue();
        // A first row whose id reads as -1 still starts an island.
        if (!island || islandID != previous) {
            island = ChuZhengMaTouInfo::initWithDictionary(row);
            islands->addObject(island);
            previous = islandID;
        }
        island->addParamsOrLuckInfo(row);
    }
    return islands;
}

// Reset gold of floors 1 to the floor, each at its own run's price. The runs are compared by their
// index as numbers.
const char* const kResetGold =
    "select sum((CAST(TownLayouts_maxLayout AS int)- CAST(TownLayouts_minLayout AS int) + 1) * "
    "TownLayouts_resetPrice) - (Select ((CAST(TownLayouts_maxLayout AS int) - %d) * TownLayouts_resetPrice) "
    "as "
    "cValue \tFrom MAIN.[TownLayouts] where %d >= CAST(TownLayouts_minLayout AS int) and %d <= "
    "CAST(TownLayouts_maxLayout AS int)) as goldNum from MAIN.[TownLayouts] where CAST(TownLayouts_index AS "
    "int) "
    "<= (select CAST(TownLayouts_index AS int) From MAIN.[TownLayouts] where %d >= "
    "CAST(TownLayouts_minLayout AS "
    "int) and %d <= CAST(TownLayouts_maxLayout AS int))";

}  // namespace

CityInfo* ConfigDataCenter::GetCityInfoForType(int type, int level) {
    return selectRecord<CityInfo>("select * from %s where city_type = '%d' and city_level = '%d' ", "city",
                                  {type, level});
}

eng::Array* ConfigDataCenter::GetAllIslandInfo() {
    return foldIslands(query("select * from %s ", "ChuZhengMaTou"));
}

ChuZhengMaTouInfo* ConfigDataCenter::GetIslandInfoByID(int id) {
    eng::Array* islands =
        foldIslands(query("select * from %s where ChuZhengMaTou_islandID = '%d'", "ChuZhengMaTou", {id}));
    return islands ? static_cast<ChuZhengMaTouInfo*>(islands->lastObject()) : nullptr;
}

TownInfo* ConfigDataCenter::getTowInfoOfLevel(int floor) {
    return selectRecord<TownInfo>(
        "select * from %s where %d >= CAST(TownLayouts_minLayout AS int) and %d <= "
        "CAST(TownLayouts_maxLayout AS "
        "int)",
        "TownLayouts", {floor, floor});
}

TownGoldInfo* ConfigDataCenter::getTowGoldInfoOfIndex(int page) {
    return selectRecord<TownGoldInfo>("select * from %s where TownGoldPrize_layerIndex = '%d'",
                                      "TownGoldPrize", {page});
}

int ConfigDataCenter::countResetNeedGold(int floor) {
    if (floor < 1) return 0;
    eng::String* shown = eng::String::createWithFormat(kResetGold, floor, floor, floor, floor, floor);
    eng::log("%s", shown->getCString());
    SqlRows rows = query(kResetGold, nullptr, {floor, floor, floor, floor, floor});
    if (rows.empty()) return 0;
    return QivBaseInfo::columnCell(rows.front(), "goldNum").intValue;
}
