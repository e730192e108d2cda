#include "Game/View/Cards/HCardCache.h"

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

std::string textOf(const eng::String* text) { return text ? text->getCString() : std::string(); }

template <typename Record, typename Fetch>
Record* cached(eng::Dictionary* dictionary, int id, Fetch fetch, bool keep = true) {
    if (id < 1 || !dictionary) return nullptr;
    const std::string key = std::to_string(id);
    if (auto* found = static_cast<Record*>(dictionary->objectForKey(key))) return found;
    Record* record = fetch(id);
    if (record && keep) dictionary->setObject(record, key);
    return record;
}

}  // namespace

HCardModel* HCardModel::create() { return eng::autoreleased(new HCardModel()); }

HCardModel::~HCardModel() {
    eng::safeRelease(abilitys_);
    eng::safeRelease(skills_);
}

HCardCache* HCardCache::create(int unused) {
    (void)unused;
    auto* cache = new HCardCache();
    cache->init();
    return eng::autoreleased(cache);
}

bool HCardCache::init() {
    centre_ = ConfigDataCenter::current();
    eng::safeAssign(cards_, eng::Dictionary::create());
    eng::safeAssign(monsters_, eng::Dictionary::create());
    eng::safeAssign(effects_, eng::Dictionary::create());
    eng::safeAssign(skills_, eng::Dictionary::create());
    return true;
}

HCardCache::~HCardCache() {
    eng::safeRelease(cardList_);
    eng::safeRelease(cards_);
    eng::safeRelease(monsters_);
    eng::safeRelease(effects_);
    eng::safeRelease(skills_);
}

void HCardCache::setCardList(eng::Array* list) { eng::safeAssign(cardList_, list); }

CardInfo* HCardCache::getCardInfoByCardID(int id) {
    return centre_ ? cached<CardInfo>(cards_, id, [this](int i) { return centre_->getCardInfoOf(i); }) : nullptr;
}

MonsterInfo* HCardCache::getMonsterInfoByMonsterID(int id) {
    return centre_ ? cached<MonsterInfo>(monsters_, id, [this](int i) { return centre_->getMonsterInfoOf(i); })
                   : nullptr;
}

EffectInfo* HCardCache::getEffectInfoByAbilityID(int id) {
    return centre_ ? cached<EffectInfo>(effects_, id, [this](int i) { return centre_->getEffectInfoOf(i); })
                   : nullptr;
}

SkillInfo* HCardCache::getSkillInfoBySkillID(int id) {
    if (!centre_ || id < 1) return nullptr;
    if (auto* found = static_cast<SkillInfo*>(skills_->objectForKey(std::to_string(id)))) return found;
    SkillInfo* skill = centre_->getSkillInfoOf(id);
    if (skill && skill->m_iLsEffect >= 1) skills_->setObject(skill, std::to_string(id));
    return skill;
}

HCardModel* HCardCache::getCardModelOf(int id) {
    CardInfo* card = getCardInfoByCardID(id);
    if (!card) return nullptr;
    HCardModel* model = HCardModel::create();
    model->cardId_ = id;
    model->cardIdText_ = std::to_string(id);
    model->name_ = textOf(card->getName());
    model->cdTime_ = card->m_iCdTime;
    model->type_ = card->m_iType;
    model->quality_ = card->m_iQuality;
    model->proficiency_ = card->m_iReturanRate;
    model->icon_ = card->m_strResID + ".jpg";

    if (card->m_iType != 1) {
        SkillInfo* skill = getSkillInfoBySkillID(card->m_iSkillID);
        if (skill && skill->m_iLsEffect > 0) {
            model->job_ = skill->m_iJobID;
            eng::safeAssign(model->skills_, eng::Dictionary::create());
            model->skills_->setObject(eng::String::create(textOf(skill->getDes())), textOf(skill->getSkillName()));
        }
        return model;
    }
    MonsterInfo* monster = getMonsterInfoByMonsterID(card->m_iMonsterID);
    if (!monster) return model;
    model->attack_ = monster->m_iAttack;
    model->attackType_ = monster->m_iAttackType;
    model->hp_ = monster->m_iHP;
    model->unique_ = monster->m_iUnique == 1;
    model->race_ = monster->m_iPhyle;
    model->monsterType_ = monster->m_iType;

    auto* abilitys = eng::Dictionary::create();
    SkillInfo* normal = getSkillInfoBySkillID(monster->m_iNormalSkillID);
    if (normal && normal->m_iLsEffect > 0)
        abilitys->setObject(eng::String::create(textOf(normal->getDes())), textOf(normal->getSkillName()));
    for (int ability : monster->m_iAbilitys) {
        EffectInfo* effect = getEffectInfoByAbilityID(ability);
        const std::string name = effect ? textOf(effect->getEffectName()) : std::string();
        if (!name.empty()) abilitys->setObject(eng::String::create(textOf(effect->getEffectDes())), name);
    }
    if (eng::Array* list = card->getAbilitys()) {
        for (eng::Ref* object : *list) {
            auto* text = dynamic_cast<eng::String*>(object);
            const int ability = text ? text->intValue() : 0;
            if (ability == 0) continue;
            EffectInfo* effect = getEffectInfoByAbilityID(ability);
            const std::string name = effect ? textOf(effect->getEffectName()) : std::string();
            if (!name.empty() && !abilitys->objectForKey(name))
                abilitys->setObject(eng::String::create(textOf(effect->getEffectDes())), name);
        }
    }
    if (abilitys->count() > 0) eng::safeAssign(model->abilitys_, abilitys);
    return model;
}
