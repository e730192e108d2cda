/*
 * Reads activity templates through the shared select helpers, either one record by template id or
 * the whole table; both queries take the table name from ActivityInfo, so it is not repeated here.
 */
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"

namespace {

const char* const kAllActivities = "select * from %s";
const char* const kActivityByTemplate = "select * from %s where timeActivity_templeID = '%d' ";

}  // namespace

ActivityInfo* ConfigDataCenter::getActivityInfoByTempleID(int templeID) {
    return selectRecord<ActivityInfo>(kActivityByTemplate, ActivityInfo::kTableName, {templeID});
}

eng::Array* ConfigDataCenter::getAllActivityInfo() {
    return selectRecords<ActivityInfo>(kAllActivities, ActivityInfo::kTableName);
}
