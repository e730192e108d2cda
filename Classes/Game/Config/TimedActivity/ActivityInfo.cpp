#include "Game/Config/TimedActivity/ActivityInfo.h"

#include "Game/Config/TimedActivity/ActivityAbsPrize.h"
#include "Game/Config/TimedActivity/ActivityAbsTarget.h"
#include "Game/Config/TimedActivity/ActivityBagTarget.h"
#include "Game/Config/TimedActivity/ActivityCardIDTarget.h"
#include "Game/Config/TimedActivity/ActivityCardNumTarget.h"
#include "Game/Config/TimedActivity/ActivityCardPrize.h"
#include "Game/Config/TimedActivity/ActivityDayTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipLevelTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipQualityTarget.h"
#include "Game/Config/TimedActivity/ActivityFirstKillTarget.h"
#include "Game/Config/TimedActivity/ActivityGoldCostTarget.h"
#include "Game/Config/TimedActivity/ActivityKaibaoPrize.h"
#include "Game/Config/TimedActivity/ActivityOpenCardPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityPrize.h"
#include "Game/Config/TimedActivity/ActivityTearPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityTotalTarget.h"
#include "Game/Config/TimedActivity/ActivityTownTarget.h"
#include "Game/Config/TimedActivity/ActivityXianShiFuben.h"
#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

const int kNameColumn = 10;
const int kBackgroundColumn = 11;
const int kRuleColumn = 12;
const int kTargetsColumn = 22;

std::string withoutEnds(const std::string& text) {
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

}  // namespace

const char* const ActivityInfo::kTableName = "timeActivity";

const std::vector<std::string>& ActivityInfo::columns() {
    static const std::vector<std::string> names = {
        "timeActivity_index",      "timeActivity_templeID",    "timeActivity_clientType",
        "timeActivity_serverType", "timeActivity_fubenID",     "timeActivity_fubenMode",
        "timeActivity_emailmsgID", "timeActivity_cardQuality", "timeActivity_clanLevel",
        "timeActivity_gongxian",   "timeActivity_name",        "timeActivity_background",
        "timeActivity_rule",       "timeActivity_silver",      "timeActivity_gold",
        "timeActivity_tp",         "timeActivity_before",      "timeActivity_cardID",
        "timeActivity_cardNum",    "timeActivity_discountBao", "timeActivity_discountTool",
        "timeActivity_discount",   "timeActivity_targets"};
    return names;
}

ActivityInfo* ActivityInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new ActivityInfo(), row, columns());
}

ActivityInfo::ActivityInfo() : m_pTargets(eng::Array::create()) {
    m_pTargets->retain();
}

ActivityInfo::~ActivityInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pBackground);
    eng::safeRelease(m_pRule);
    eng::safeRelease(m_pTargets);
}

void ActivityInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    int* numbers[] = {&m_iIndex,        &m_iTempleID,   &m_iClientType,  &m_iServerType, &m_iFubenID,
                      &m_iFubenMode,    &m_iEmailmsgID, &m_iCardQuality, &m_iClanLevel,  &m_iGongxian,
                      nullptr,          nullptr,        nullptr,         &m_iSilver,     &m_iGold,
                      &m_iTp,           &m_iBefore,     &m_iCardID,      &m_iCardNum,    &m_iDiscountBao,
                      &m_iDiscountTool, &m_iDiscount};
    switch (index) {
        case kNameColumn:
            setName(eng::String::create(cell->strValue));
            return;
        case kBackgroundColumn:
            setBackground(eng::String::create(cell->strValue));
            return;
        case kRuleColumn:
            setRule(eng::String::create(cell->strValue));
            return;
        case kTargetsColumn:
            createTargets(cell->strValue);
            return;
        default:
            break;
    }
    if (index < 0 || index >= static_cast<int>(sizeof(numbers) / sizeof(numbers[0]))) return;
    *numbers[index] = cell->strIntValue();
}

void ActivityInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void ActivityInfo::setBackground(eng::String* background) {
    eng::safeAssign(m_pBackground, background);
}

void ActivityInfo::setRule(eng::String* rule) {
    eng::safeAssign(m_pRule, rule);
}

void ActivityInfo::setTargets(eng::Array* targets) {
    eng::safeAssign(m_pTargets, targets);
}

void ActivityInfo::createTargets(const std::string& cell) {
    if (!m_pTargets) setTargets(eng::Array::create());
    eng::Array* goals = HString::componentsSeparatedByRangeStr(cell, "}},", 1);
    for (eng::Ref* piece : *goals) {
        std::string goal;
        std::string prizeList;
        if (!targetFindPrize(withoutEnds(static_cast<eng::String*>(piece)->str()), &goal, &prizeList))
            continue;

        ActivityAbsTarget* target = createTargetBy(HString::componentsSeparatedByRangeStr(goal, ",", 0));
        m_pTargets->addObject(target);
        if (prizeList.empty()) continue;

        eng::Array* prizes = HString::componentsSeparatedByRangeStr(prizeList, "),", 1);
        if (prizes->count() == 1) {
            ActivityAbsPrize* prize = createTargetPrize(withoutEnds(prizeList));
            if (prize) target->getPrizes()->addObject(prize);
            continue;
        }
        for (eng::Ref* text : *prizes) {
            ActivityAbsPrize* prize = createTargetPrize(static_cast<eng::String*>(text)->str());
            if (prize) target->getPrizes()->addObject(prize);
        }
    }
}

bool ActivityInfo::targetFindPrize(const std::string& body, std::string* goal, std::string* prizes) {
    if (body.empty()) return false;
    std::size_t brace = body.find('{');
    if (brace == std::string::npos) {
        if (goal) *goal = body;
        if (prizes) prizes->clear();
        return true;
    }
    // The values end with the comma before the prize list.
    if (goal) *goal = brace > 0 ? body.substr(0, brace - 1) : std::string();
    if (prizes) *prizes = body.substr(brace);
    return true;
}

ActivityAbsTarget* ActivityInfo::createTargetBy(eng::Array* values) {
    const int kind = numberAt(values, 0);
    const int first = numberAt(values, 1);
    switch (kind) {
        case -1: {
            ActivityTotalTarget* target = ActivityTotalTarget::create();
            target->setM_iTotal(first);
            return target;
        }
        case 1: {
            ActivityCardNumTarget* target = ActivityCardNumTarget::create();
            target->setM_iCardNum(first);
            return target;
        }
        case 2: {
            ActivityEquipQualityTarget* target = ActivityEquipQualityTarget::create();
            target->setM_iEquipQuality(first);
            return target;
        }
        case 3: {
            ActivityEquipLevelTarget* target = ActivityEquipLevelTarget::create();
            target->setM_iEquipLevel(first);
            return target;
        }
        case 4: {
            ActivityCardIDTarget* target = ActivityCardIDTarget::create();
            target->setM_iCardID(first);
            return target;
        }
        case 6: {
            ActivityFirstKillTarget* target = ActivityFirstKillTarget::create();
            target->setM_iFirstKill(first);
            return target;
        }
        case 8: {
            ActivityTownTarget* target = ActivityTownTarget::create();
            target->setM_iTownfloor(first);
            return target;
        }
        case 9: {
            ActivityDayTarget* target = ActivityDayTarget::create();
            target->setM_iDay(first);
            return target;
        }
        case 14: {
            ActivityBagTarget* target = ActivityBagTarget::create();
            target->setM_iValue1(first);
            return target;
        }
        case 16: {
            ActivityGoldCostTarget* target = ActivityGoldCostTarget::create();
            target->setM_iValue1(first);
            return target;
        }
        case 17: {
            ActivityOpenCardPackageTarget* target = ActivityOpenCardPackageTarget::create();
            target->setM_iValue1(first);
            target->setM_iCount(numberAt(values, 2));
            return target;
        }
        case 19: {
            ActivityTearPackageTarget* target = ActivityTearPackageTarget::create();
            target->setM_iValue1(first);
            target->setM_iValue2(numberAt(values, 2));
            return target;
        }
        case 134: {
            ActivityXianShiFuben* target = ActivityXianShiFuben::create();
            target->setM_iValue1(first);
            return target;
        }
        default:
            return ActivityAbsTarget::create();
    }
}

ActivityAbsPrize* ActivityInfo::createTargetPrize(const std::string& text) {
    eng::Array* pieces = HString::componentsSeparatedByRangeStr(text, ",", 1);
    if (pieces->count() == 0) return nullptr;
    const int kind = numberAt(pieces, 0);
    if (kind == 2 && pieces->count() >= 2) {
        ActivityCardPrize* prize = ActivityCardPrize::create();
        prize->setM_iCardID(numberAt(pieces, 1));
        return prize;
    }
    if (kind == 3 && pieces->count() >= 5) {
        ActivityKaibaoPrize* prize = ActivityKaibaoPrize::create();
        prize->setM_iType(numberAt(pieces, 1));
        prize->setM_iID(numberAt(pieces, 2));
        prize->setM_iNum(numberAt(pieces, 3));
        prize->setIcon(pieceAt(pieces, 4));
        return prize;
    }
    if (kind == 1 && pieces->count() >= 4) {
        ActivityPrize* prize = ActivityPrize::create();
        prize->setM_iType(numberAt(pieces, 3));
        prize->setM_iID(numberAt(pieces, 1));
        prize->setM_iNum(numberAt(pieces, 2));
        return prize;
    }
    return nullptr;
}
