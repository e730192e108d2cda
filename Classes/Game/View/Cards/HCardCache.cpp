/*
 * Finds card, monster, effect and skill records by id, flattens them into display models, and lays
 * out one text from runs of different fonts and colours. Each HCardCache keeps the records it
 * fetched from ConfigDataCenter in its own dictionaries; getCardModelOf starts at the card record
 * and follows its monster or skill id through the same getters. The full card list and the shared
 * models are static, so they outlive any one cache until purgeAllCards drops them.
 * HCardLabelAppend uses none of this: it measures each run and pads the next one with spaces.
 */
#include "Game/View/Cards/HCardCache.h"

#include <cmath>
#include <cstdarg>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/text/LabelTTF.h"

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

// Every card record, loaded on first use (retained).
eng::Array* g_allCards = nullptr;
// Card id -> its display model (retained by the dictionary).
eng::Dictionary* g_models = nullptr;
// The data generation g_models was built from; it means something only while g_models is set.
unsigned int g_modelsGeneration = 0;

std::string textOf(const eng::String* text) { return text ? text->getCString() : std::string(); }

// Ids below 1 give null without a fetch. A null result is not stored, so a missing id is fetched
// again on each call. The cast is unchecked, so a dictionary must hold records of one type only.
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

// The getters for skills and for the full card list use these dictionaries without a null check,
// so init must run before them; create sees to that. centre_ is borrowed and not released by the
// destructor. While it is null, the getters that fetch through it return null.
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

// Does not go through cached() because only skills with m_iLsEffect of 1 or more are kept. Others
// are still returned, but fetched anew each time, so callers test m_iLsEffect themselves.
SkillInfo* HCardCache::getSkillInfoBySkillID(int id) {
    if (!centre_ || id < 1) return nullptr;
    if (auto* found = static_cast<SkillInfo*>(skills_->objectForKey(std::to_string(id)))) return found;
    SkillInfo* skill = centre_->getSkillInfoOf(id);
    if (skill && skill->m_iLsEffect >= 1) skills_->setObject(skill, std::to_string(id));
    return skill;
}

// Null only when the card record is missing. A missing monster or skill still gives a model with
// the card's own fields filled in, so callers must expect skills_ or abilitys_ to be unset.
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

    // Any type but 1 takes its text from a skill and returns here, leaving the monster fields at
    // their defaults.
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
    // Entries are keyed by display name, not by id, so abilities sharing a name share one entry.
    // Unknown effects and empty names are left out.
    for (int ability : monster->m_iAbilitys) {
        EffectInfo* effect = getEffectInfoByAbilityID(ability);
        const std::string name = effect ? textOf(effect->getEffectName()) : std::string();
        if (!name.empty()) abilitys->setObject(eng::String::create(textOf(effect->getEffectDes())), name);
    }
    if (eng::Array* list = card->getAbilitys()) {
        for (eng::Ref* object : *list) {
            auto* text = dynamic_cast<eng::String*>(object);
            const int ability = text ? text->intValue() : 0;
            // An entry that is not a string, or whose text reads as 0, is skipped.
            if (ability == 0) continue;
            EffectInfo* effect = getEffectInfoByAbilityID(ability);
            const std::string name = effect ? textOf(effect->getEffectName()) : std::string();
            // The card's own abilities come last and never replace a text already given by the
            // monster under the same name.
            if (!name.empty() && !abilitys->objectForKey(name))
                abilitys->setObject(eng::String::create(textOf(effect->getEffectDes())), name);
        }
    }
    if (abilitys->count() > 0) eng::safeAssign(model->abilitys_, abilitys);
    return model;
}

// Searches the full list one by one, then stores the hit in cards_, the dictionary
// getCardInfoByCardID also uses. A later call for that id, by either method, skips the search.
CardInfo* HCardCache::getCardInfoFromAllCardsByCardId(int id) {
    if (id <= 0) return nullptr;
    if (!g_allCards && centre_) {
        eng::Array* all = centre_->getAllCardInfo();
        // An empty array stands in for a null list, so the load is not tried again until a purge.
        g_allCards = all ? all : eng::Array::create();
        g_allCards->retain();
    }
    const std::string key = std::to_string(id);
    if (auto* found = static_cast<CardInfo*>(cards_->objectForKey(key))) return found;
    if (!g_allCards) return nullptr;
    for (eng::Ref* object : *g_allCards) {
        auto* card = dynamic_cast<CardInfo*>(object);
        if (card && card->m_iCardID == id) {
            cards_->setObject(card, key);
            return card;
        }
    }
    return nullptr;
}

void HCardCache::purgeAllCards() {
    eng::safeRelease(g_allCards);
    eng::safeRelease(g_models);
}

// Models built from an older data generation are dropped together before the lookup. The null
// check after it relies on safeRelease clearing the pointer. The dictionary holds the reference,
// so a caller keeping a model past a purge or data change must retain it.
HCardModel* HCardCache::sharedCardModelOf(int id) {
    if (id < 1) return nullptr;
    if (g_models && g_modelsGeneration != ConfigDataCenter::dataGeneration()) eng::safeRelease(g_models);
    if (!g_models) {
        g_modelsGeneration = ConfigDataCenter::dataGeneration();
        g_models = eng::Dictionary::create();
        g_models->retain();
    }
    if (auto* model = static_cast<HCardModel*>(g_models->objectForKey(static_cast<intptr_t>(id)))) return model;
    // A temporary cache does the building, and the model holds copies rather than its records. A
    // null model is not stored, so the id is tried again next time.
    HCardModel* model = create(0)->getCardModelOf(id);
    if (model) g_models->setObject(model, static_cast<intptr_t>(id));
    return model;
}

eng::Array* HCardCache::retrieveCardIDsByFilter(eng::Ref* filter) { return filter ? eng::Array::create() : nullptr; }

HFontInFo* HFontInFo::create(const std::string& text, const std::string& font, const eng::Color3B& colour, int size) {
    auto* run = new HFontInFo();
    run->string_ = text;
    run->font_ = font;
    run->colour = colour;
    run->size = size;
    return eng::autoreleased(run);
}

// The arguments must end with a null HFontInFo pointer: the loop has no other way to stop and
// would read past the list. A null first argument gives a block without runs.
HCardLabelAppend* HCardLabelAppend::create(const eng::Size& size, HFontInFo* first, ...) {
    eng::Array* runs = eng::Array::create();
    va_list list;
    va_start(list, first);
    for (HFontInFo* run = first; run; run = va_arg(list, HFontInFo*)) runs->addObject(run);
    va_end(list);
    return createWithArray(size, runs);
}

HCardLabelAppend* HCardLabelAppend::createWithArray(const eng::Size& size, eng::Array* runs) {
    auto* block = new HCardLabelAppend();
    if (!block->initWithArray(size, runs)) {
        // Gives back the reference from new, as a failed block never reaches autoreleased.
        block->release();
        return nullptr;
    }
    return eng::autoreleased(block);
}

bool HCardLabelAppend::initWithArray(const eng::Size& size, eng::Array* runs) {
    if (!HBaseLayer::init()) return false;
    struct Run {
        std::string text;
        HFontInFo* info;
    };
    std::vector<Run> padded;
    float previousWidth = 0.0f;
    if (runs) {
        for (eng::Ref* object : *runs) {
            auto* run = dynamic_cast<HFontInFo*>(object);
            if (!run) continue;
            // Sizes below 1 count as 1, which also keeps the division by fontSize further down
            // from dividing by zero.
            const float fontSize = static_cast<float>(run->size > 0 ? run->size : 1);
            const float space = eng::LabelTTF::create(" ", run->getfont(), fontSize)->getContentSize().width;
            std::size_t spaces = 0;
            if (!padded.empty() && space > 0.0f)
                spaces = static_cast<std::size_t>(std::ceil(previousWidth / space));
            const std::string text = std::string(spaces, ' ') + run->getstring();
            // Measured with its padding included, so the width covers all runs so far. With spaces
            // 5 wide, a first run of 42 gives the second ceil(8.4) = 9 spaces, or 45; if its own
            // text is 30 wide, the total is 75 and the third run gets 15 spaces.
            previousWidth = eng::LabelTTF::create(text, run->getfont(), fontSize)->getContentSize().width;
            padded.push_back(Run{text, run});
        }
    }
    // Placed last run first; every run starts at the top-left corner.
    eng::Size last;
    for (auto it = padded.rbegin(); it != padded.rend(); ++it) {
        const float fontSize = static_cast<float>(it->info->size > 0 ? it->info->size : 1);
        // Rounded down: a width of 300 at font size 24 gives 12 characters.
        const int characters = static_cast<int>(size.width / fontSize);
        eng::LabelTTF* label = HCommonFun::addLabelInNode(nullptr, 0, 0, eng::Point(), it->text.c_str(),
                                                          it->info->getfont().c_str(), fontSize, characters,
                                                          it->info->colour, eng::TextHAlignment::Left,
                                                          eng::TextVAlignment::Top);
        if (!label) continue;
        // The last run carries the padding for all runs before it, so its label sets the size of
        // the block. Without runs the size stays at its default.
        if (it == padded.rbegin()) last = label->getContentSize();
        labels_.push_back(label);
    }
    setContentSize(last);
    for (eng::LabelTTF* label : labels_) {
        label->setAnchorPoint(eng::Point(0.0f, 1.0f));
        // With the anchor at the top left, labels of different heights share their top edge: in a
        // block 40 high, a label 30 high covers 10 to 40.
        label->setPosition(eng::Point(0.0f, last.height));
        addChild(label);
    }
    labels_.clear();
    return true;
}
