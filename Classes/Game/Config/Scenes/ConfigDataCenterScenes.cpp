// Getters of the scene graph and dungeon tables.
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/FuBenPrizePreviewInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Config/Scenes/TriggerContext.h"
#include "Game/Config/Scenes/TriggerFactory.h"
#include "engine/base/Dictionary.h"

ScenesInfo* ConfigDataCenter::getSceneInfo(int sceneID) {
    ScenesInfo* scene =
        selectRecord<ScenesInfo>("select * from %s where scenes_ID = '%d'", "Scenes", {sceneID});
    if (!scene) return nullptr;
    ScenesNodeInfo* node =
        selectRecord<ScenesNodeInfo>("select * from %s where ScenesNode_ID = '%d'", "ScenesNode", {sceneID});
    if (!node) return nullptr;
    SqlRows pointRows = query("select * from %s where PathPoint_sceneID = '%d'", "PathPoint", {sceneID});
    if (pointRows.empty()) return nullptr;

    for (const SqlRow& pointRow : pointRows) {
        // A point without a readable position is left out of the graph (the reader logs it).
        PathPoint* point = PathPoint::initWithDictionary(pointRow);
        if (!point) continue;
        node->getPathPointsDictionary()->setObject(point, static_cast<intptr_t>(point->m_iID));
        SqlRows triggerRows = query("select * from %s where TriggerContext_pathPointID = '%d'",
                                    "TriggerContexts", {point->m_iID});
        // A scene is complete only when every path point has a trigger.
        if (triggerRows.empty()) return nullptr;
        for (const SqlRow& triggerRow : triggerRows) {
            TriggerContext* context = TriggerContext::initWithDictionary(triggerRow);
            ITrigger* trigger = TriggerFactory::create(context);
            trigger->setGraphIndex(context->m_iGraphIndex);
            const auto id = static_cast<intptr_t>(trigger->getID());
            node->getTriggersDictionary()->setObject(trigger, id);
            point->getTriggersDictionary()->setObject(trigger, id);
        }
    }
    scene->setScenesNodeInfo(node);
    return scene;
}

FuBensInfo* ConfigDataCenter::getFuBensInfo(int id) {
    return selectRecord<FuBensInfo>("select * from %s where Fubens_ID = '%d'", "Fubens", {id});
}

eng::Array* ConfigDataCenter::getFubenScenes() {
    return selectRecords<FuBensInfo>("select * from %s", "Fubens");
}

eng::Array* ConfigDataCenter::GetInfoByPreviewID(int previewID) {
    // Callers pass the tower's preview id, one more than the preview rows' id. Counted in 64 bits so the
    // lowest int does not overflow.
    const long long rowsID = static_cast<long long>(previewID) - 1;
    return selectRecords<FuBenPrizePreviewInfo>("select * from %s where FubenPrizePreview_ID = '%d'",
                                                "FubenPrizePreview", {rowsID});
}
