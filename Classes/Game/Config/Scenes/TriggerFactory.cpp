#include "Game/Config/Scenes/TriggerFactory.h"

#include "Game/Config/Scenes/BattleTrigger.h"
#include "Game/Config/Scenes/NextMapTrigger.h"
#include "Game/Config/Scenes/TriggerContext.h"

TriggerFactory* TriggerFactory::getInstance() {
    static TriggerFactory* instance = [] {
        auto* factory = new TriggerFactory();
        factory->init();
        return factory;
    }();
    return instance;
}

ITrigger* TriggerFactory::create(TriggerContext* context) {
    if (!context) return nullptr;
    BaseTrigger* trigger = nullptr;
    if (context->m_iType == 3) {
        auto* next = new NextMapTrigger();
        next->initWithID(context->m_iID);
        next->setNextSenceID(context->m_iNextSceneID);
        trigger = next;
    } else {
        // Type 2, and any type the map does not know, is a battle.
        trigger = (new BattleTrigger())->initWithID(context->m_iID);
    }
    trigger->setDes(context->m_des);
    trigger->setType(context->m_iType);
    trigger->setRepeat(context->m_bRepeat);
    trigger->setGold(context->m_iGold);
    trigger->setSilverPrize(context->m_iSilverPrize);
    trigger->setExpPrize(context->m_iExpPrize);
    trigger->setGraphIndex(context->m_iGraphIndex);
    trigger->setMinLevel(context->m_iMinLevel);
    trigger->setCardIDPrize(context->m_iCardIDPrize);
    trigger->setCardNumPrize(context->m_iCardNumPrize);
    return eng::autoreleased(trigger);
}
