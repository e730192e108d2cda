/*
 * Narrows the cells offered for a card by running them through a fixed chain of rules. The
 * constructor builds the chain once; rule() looks the card up, treats it as a monster or a skill
 * card, and hands the same array to each rule in turn, so a later rule sees what the earlier ones
 * left.
 */
#include "Game/Model/Battle/AIRuleManager.h"

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/AIRule.h"
#include "Game/Model/Battle/CMonsterTable.h"
#include "engine/base/Array.h"

namespace {
AIRuleManager* g_manager = nullptr;
}

AIRuleManager* AIRuleManager::shareRuleManager() {
    if (!g_manager) g_manager = new AIRuleManager();
    return g_manager;
}

void AIRuleManager::destroyInstance() {
    eng::safeRelease(g_manager);
}

AIRuleManager::AIRuleManager() {
    eng::Array* rules = eng::Array::create();
    rules->addObject(AIDefendLineRule::create());
    rules->addObject(AIRangeBehandRule::create());
    rules->addObject(AIAttackType::create());
    rules->addObject(AISkillRange::create());
    setRules(rules);
}

AIRuleManager::~AIRuleManager() {
    eng::safeRelease(rules_);
}

void AIRuleManager::setRules(eng::Array* rules) {
    eng::safeAssign(rules_, rules);
}

bool AIRuleManager::rule(int cardId, eng::Array* candidates, CMonsterTable* table) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    CardInfo* card = data ? data->getCardInfoOf(cardId) : nullptr;
    if (!card) return false;
    MonsterInfo* monster = card->m_iMonsterID >= 1 ? data->getMonsterInfoOf(card->m_iMonsterID) : nullptr;
    SkillInfo* skill = card->m_iMonsterID >= 1 ? nullptr : data->getSkillInfoOf(card->m_iSkillID);
    // The card exists but there is nothing to judge it by, so the candidates stay untouched and
    // the answer is still true.
    if ((!monster && !skill) || !rules_ || !table || !table->getBattle()) return true;
    for (eng::Ref* object : *rules_) {
        auto* rule = dynamic_cast<AIRule*>(object);
        if (!rule) continue;
        // The rules outlive a battle, so the hero's side is set again on each call.
        rule->setHeroTeam(table->getBattle()->getheroTeam());
        if (monster) {
            rule->ruleMonster(monster, candidates, table);
        } else {
            rule->ruleSkill(skill, candidates, table);
        }
    }
    return true;
}
