// Getters of the task tables and the task-target factory.
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Tasks/Group.h"
#include "Game/Config/Tasks/Prize.h"
#include "Game/Config/Tasks/TaskDesInfo.h"
#include "Game/Config/Tasks/TaskTargetInfo.h"
#include "Game/Config/Tasks/TaskTemplet.h"
#include "Game/Model/Character/AddFriendTarget.h"
#include "Game/Model/Character/BuyJingLiTarget.h"
#include "Game/Model/Character/CardHeChengNumTarget.h"
#include "Game/Model/Character/DelGoodsTarget.h"
#include "Game/Model/Character/EquipQiangHuaTarget.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Character/JianZhuTarget.h"
#include "Game/Model/Character/JionClanTarget.h"
#include "Game/Model/Character/KaiBaoTarget.h"
#include "Game/Model/Character/LevelTarget.h"
#include "Game/Model/Character/LoadResTarget.h"
#include "Game/Model/Character/MatouTarget.h"
#include "Game/Model/Character/MaxNumTriggerTarget.h"
#include "Game/Model/Character/NormalTxtTarget.h"
#include "Game/Model/Character/PerDayTarget.h"
#include "Game/Model/Character/PvPScoreTarget.h"
#include "Game/Model/Character/RandomTriggerTarget.h"
#include "Game/Model/Character/ShouShuiTarget.h"
#include "Game/Model/Character/SingleTriggerTarget.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// The goal's parameters by name; a missing one reads 0.
class Params {
public:
    // The dictionary is borrowed without a retain, so a Params must not outlive the goal record it
    // came from.
    explicit Params(const eng::Dictionary* params) : params_(params) {}

    // Tells an absent key from one that holds 0, which number cannot do.
    bool has(const std::string& key) const { return params_ && params_->objectForKey(key); }
    int number(const std::string& key) const { return params_ ? params_->valueForKey(key)->intValue() : 0; }

private:
    const eng::Dictionary* params_;
};

// A target made by its constructor, autoreleased (initWithKey already autoreleases).
template <class Target>
Target* made() {
    // The pool takes over the reference from new. A target from initWithKey must not pass through
    // here, or it would be autoreleased twice.
    return eng::autoreleased(new Target());
}

// The target with its count from "num".
template <class Target>
Target* counted(Target* target, const Params& params) {
    // Returning the pointer with its concrete type lets a case wrap the creation in this call and
    // still use the setters of that class afterwards.
    target->setNum(params.number("num"));
    return target;
}

// The goal object of a kind, before its description is set.
AbstractTaskTarget* targetOfKind(int kind, const Params& params) {
    // The kind picks both the class and the parameters that are read. Some classes serve several
    // kinds and are told apart by their initWithKey arguments, such as HallBattleTarget with (16,
    // 1) for kind 5 and (18, 2) for kind 8, so those numbers must stay with their kinds.
    switch (kind) {
        case 1: {
            auto* target = made<LevelTarget>();
            target->setLevel(params.number("level"));
            return target;
        }
        case 2: {
            auto* target = made<SingleTriggerTarget>();
            target->setTriggerID(params.number("triggerid"));
            return target;
        }
        case 3: {
            auto* target = counted(made<MaxNumTriggerTarget>(), params);
            target->setTriggerID(params.number("triggerid"));
            return target;
        }
        case 4:
            return made<RandomTriggerTarget>();
        case 5:
            return counted(HallBattleTarget::initWithKey(16, 1), params);
        case 6:
        case 18:
            return made<EquipQiangHuaTarget>();
        case 7:
            // Kinds 19 and 20 build the same class in the same way and differ from this one only
            // in the key.
            return counted(CardHeChengNumTarget::initWithKey(17), params);
        case 8: {
            HallBattleTarget* target = counted(HallBattleTarget::initWithKey(18, 2), params);
            target->setFubenID(params.number("fubenid"));
            target->setMode(params.number("mode"));
            return target;
        }
        case 9: {
            auto* target = made<KaiBaoTarget>();
            // The default of 1 applies only when "num" is absent; an explicit 0 is passed on as 0.
            // Kind 23 treats that case differently.
            target->setNum(params.has("num") ? params.number("num") : 1);
            return target;
        }
        case 10:
            return counted(ShouShuiTarget::initWithKey(20), params);
        case 11: {
            auto* target = made<JianZhuTarget>();
            target->setType(params.number("type"));
            target->setLevel(params.number("level"));
            return target;
        }
        case 12:
            return counted(made<MatouTarget>(), params);
        case 14: {
            auto* target = made<PvPScoreTarget>();
            target->setMode(params.number("mode"));
            target->setScore(params.number("score"));
            return target;
        }
        case 15:
            return made<PerDayTarget>();
        case 16:
            return made<AddFriendTarget>();
        case 19:
            return counted(CardHeChengNumTarget::initWithKey(31), params);
        case 20:
            return counted(CardHeChengNumTarget::initWithKey(32), params);
        case 21:
            return made<JionClanTarget>();
        case 22:
            return made<BuyJingLiTarget>();
        case 23: {
            ShouShuiTarget* target = ShouShuiTarget::initWithKey(34);
            const int num = params.number("num");
            // A missing, zero or negative count becomes 1 here, so the goal needs at least one.
            target->setNum(num > 0 ? num : 1);
            return target;
        }
        case 24: {
            auto* target = made<DelGoodsTarget>();
            // Slots count from 1 and form the key names: slot 2 reads its id from "goodid2" and
            // its count from "goodid2num". A slot without an id is skipped and the later ones are
            // still read, so gaps are allowed. An id without a count gets the count 0.
            for (int k = 1; k <= DelGoodsTarget::kPairs; ++k) {
                const std::string goods = "goodid" + std::to_string(k);
                if (params.has(goods))
                    target->setGoods(k, params.number(goods), params.number(goods + "num"));
            }
            return target;
        }
        case 100:
            return made<LoadResTarget>();
        default:
            // 13, 17 and every kind without a class of its own.
            return made<NormalTxtTarget>();
    }
}

}  // namespace

// Makes the goal object for one goal record in two steps: targetOfKind chooses and fills the
// object by kind, then the description common to the kinds is set. An unknown kind is not an
// error; it becomes a NormalTxtTarget, which shows up with the record's description.
AbstractTaskTarget* ConfigDataCenter::CreateTarget(TaskTargetInfo* info) {
    if (!info) return nullptr;
    // The temporary Params lasts until the end of this statement, which covers the whole call.
    AbstractTaskTarget* target = targetOfKind(info->m_iClassType, Params(info->getParamDict()));
    // The stage-list kind keeps no description.
    if (info->m_iClassType != 4) target->setDes(info->getDes());
    return target;
}

// Assembles a task from three tables that share the template id: the template row, its goal rows
// and its prize. A missing template, an empty goal result or a missing prize makes the whole
// result null, so a caller never receives a task without a prize.
TaskTemplet* ConfigDataCenter::GetTemplet(int templetID) {
    TaskTemplet* templet = selectRecord<TaskTemplet>("select * from %s where TaskTemplet_ID = '%d' ",
                                                     "TaskTemplet", {templetID});
    if (!templet) return nullptr;
    // Goals are fetched as raw rows because a template may have several, while selectRecord
    // returns a single record.
    SqlRows goalRows =
        query("select * from %s where TaskTarget_TaskTempletID = '%d'", "TaskTarget", {templetID});
    // A template without goals is not a task.
    if (goalRows.empty()) return nullptr;
    for (const SqlRow& row : goalRows) {
        // A row that lacks a goal column gives no record and no goal.
        TaskTargetInfo* info = TaskTargetInfo::initWithDictionary(row);
        AbstractTaskTarget* target = info ? CreateTarget(info) : nullptr;
        // Goals are added in the order the query returns them, and the statement asks for no
        // particular order.
        if (target) templet->GetTargets()->addObject(target);
    }
    Prize* prize =
        selectRecord<Prize>("select * from %s where prize_TaskTempletID = '%d'", "TaskPrize", {templetID});
    // The prize is checked last, so a template without one is dropped even though its goals have
    // already been built.
    if (!prize) return nullptr;
    templet->SetPrize(prize);
    return templet;
}

// The record is handed out through the IGroup interface, and an id that finds no row gives null,
// which callers must expect.
IGroup* ConfigDataCenter::GetGroup(int groupID) {
    return selectRecord<Group>("select * from %s where TaskGroup_ID = '%d' ", "TaskGroup", {groupID});
}

// The string comes from a record made just for this call, so a caller that wants to keep it should
// retain it. Null means that no record was found.
eng::String* ConfigDataCenter::GetDes(int desID) {
    TaskDesInfo* des =
        selectRecord<TaskDesInfo>("select * from %s where TaskDes_ID = '%d' ", "TaskDes", {desID});
    return des ? des->getDes() : nullptr;
}

// Does the same lookup as GetDes in the same table, except that the id goes into the statement as
// a bare number and not as a quoted literal. A change to the table or its column has to be made in
// both.
eng::String* ConfigDataCenter::getTaskDes(int desID) {
    TaskDesInfo* des =
        selectRecord<TaskDesInfo>("select * from %s where TaskDes_ID = %d", "TaskDes", {desID});
    return des ? des->getDes() : nullptr;
}
