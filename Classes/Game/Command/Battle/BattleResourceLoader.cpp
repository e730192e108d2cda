/*
 * Turns ids into file names by following configuration records: a card leads to a monster or a
 * skill, and those lead to animations and particles. Names collect in one dictionary, so all add
 * calls must come before beginLoad, which takes its list from it once. From there either the
 * download's end or the time-out reaches complete, which reports the result and gives up the
 * loader's hold on itself.
 */
#include "Game/Command/Battle/BattleResourceLoader.h"

#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MagicEffectInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Battle/MapInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/ParticleInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "HIGameApp.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"

namespace {

ConfigDataCenter* centre() { return ConfigDataCenter::current(); }

// The folder the resource file list gives for a name; empty when it names none.
std::string folderOf(const std::string& name) {
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    return config ? config->getFileDirectory(name) : std::string();
}

bool listed(const std::string& name) { return !folderOf(name).empty(); }

bool onDevice(const std::string& name) { return eng::FileUtils::getInstance()->isFileExist(name); }

bool hasText(const eng::String* text) { return text && !text->str().empty(); }

CCDownloadManager* downloads() {
    // The application object's manager is preferred; the shared one serves when there is no
    // application object or it has none.
    CCDownloadManager* manager = g_pGameApp ? g_pGameApp->getDownloadMgr() : nullptr;
    return manager ? manager : CCDownloadManager::shareDownloadManager();
}

eng::Scheduler* scheduler() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->getScheduler() : nullptr;
}

}  // namespace

BattleResourceLoader* BattleResourceLoader::create() {
    return eng::autoreleased(new BattleResourceLoader());
}

BattleResourceLoader::BattleResourceLoader() {
    setRes(eng::Dictionary::create());
}

BattleResourceLoader::~BattleResourceLoader() {
    eng::safeRelease(res_);
}

void BattleResourceLoader::setRes(eng::Dictionary* res) {
    eng::safeAssign(res_, res);
}

void BattleResourceLoader::add(const std::string& name) {
    // Cards and monsters often share art, so a name already held is skipped and is fetched only
    // once.
    if (name.empty() || !res_ || res_->objectForKey(name)) return;
    res_->setObject(eng::String::create(name), name);
}

void BattleResourceLoader::addAnimation(const char* name) {
    if (!name || !*name || !centre() || !centre()->getAnimateItemInfo(name)) return;
    const std::string base = name;
    // A single listed image wins. Otherwise the sheet and its texture are added without asking the
    // list: "x" gives either "x.png" alone or "x.plist" with "x.pvr.ccz".
    if (listed(base + ".png")) {
        add(base + ".png");
    } else {
        add(base + ".plist");
        add(base + ".pvr.ccz");
    }
}

void BattleResourceLoader::addParticle(const char* name) {
    if (!name || !*name || !centre()) return;
    ParticleInfo* particle = centre()->getParticleInfo(name);
    if (!particle) return;
    if (hasText(particle->getFileName())) {
        const std::string file = particle->getFileName()->str();
        // The sheet is tested on the device, not in the file list. Its texture is added as well
        // because it may still be missing. Failing both the sheet and a listed image, the
        // particle's frame name is tried below.
        if (onDevice(file + ".plist")) {
            add(file + ".plist");
            add(file + ".pvr.ccz");
            return;
        }
        if (listed(file + ".png")) {
            add(file + ".png");
            return;
        }
    }
    if (hasText(particle->getFrameName()) && listed(particle->getFrameName()->str() + ".png")) {
        add(particle->getFrameName()->str() + ".png");
    }
}

void BattleResourceLoader::addEffect(EffectInfo* effect) {
    if (!effect) return;
    if (effect->getSourceView()) addAnimation(effect->getSourceView()->getCString());
    if (effect->getDestView()) addAnimation(effect->getDestView()->getCString());
}

void BattleResourceLoader::addSpell(SkillInfo* skill) {
    if (!skill || !hasText(skill->getSkillView()) || !centre()) return;
    // The skill's view names a magic item, and the animation name of each of its effects is looked
    // up as a particle, not as an animation.
    MagicItemInfo* magic = centre()->getMagicItemInfo(skill->getSkillView()->getCString());
    if (!magic || !magic->getEffectDict()) return;
    for (const std::string& key : magic->getEffectDict()->allKeys()) {
        auto* effect = dynamic_cast<MagicEffectInfo*>(magic->getEffectDict()->objectForKey(key));
        if (effect && effect->getAnimateName()) addParticle(effect->getAnimateName()->getCString());
    }
}

void BattleResourceLoader::addMonsterRecord(MonsterInfo* monster) {
    if (!monster || !centre()) return;
    if (monster->getstrAnimation()) addAnimation(monster->getstrAnimation()->getCString());
    if (monster->m_iNormalSkillID > 0) addSpell(centre()->getSkillInfoOf(monster->m_iNormalSkillID));
    for (int ability : monster->m_iAbilitys) {
        if (ability > 0) addEffect(centre()->getEffectInfoOf(ability));
    }
    eng::String* aura = monster->getAura();
    // A text of one character counts as no aura.
    if (aura && aura->str().size() > 1) addParticle(aura->getCString());
}

void BattleResourceLoader::addMap(int mapId) {
    if (mapId <= 0 || !centre()) return;
    MapInfo* map = centre()->getMapInfo(mapId);
    if (map && hasText(map->getMapImg())) add(map->getMapImg()->str());
}

void BattleResourceLoader::addEquipment(int selector, const int ids[4]) {
    if (!centre()) return;
    // The ids are copied because the next step may change them, and the caller's array is const.
    int a[4] = {ids[0], ids[1], ids[2], ids[3]};
    // When the second id has weapon mode 1, the third id is multiplied by ten and the first is
    // replaced by -1: {5, 7, 12, 3} becomes {-1, 7, 120, 3}. The lookups below then use the
    // changed values.
    if (centre()->getWeapoinModeOfFashionModeID(a[1]) == 1) {
        a[2] *= 10;
        a[0] = -1;
    }
    // Position i pairs kinds[i] with a[i], so the first id is looked up as kind 2 and the last as
    // kind 0.
    static const int kinds[4] = {2, 1, 3, 0};
    for (int i = 0; i < 4; ++i) {
        eng::String* name = centre()->getActorAnimateNameBySex(selector, kinds[i], a[i]);
        if (name) addAnimation(name->getCString());
    }
}

void BattleResourceLoader::addCard(int cardId) {
    if (cardId <= 0 || !centre()) return;
    CardInfo* card = centre()->getCardInfoOf(cardId);
    if (!card) return;
    // A monster id takes precedence, so a card with both ids adds only the monster's art. The
    // card's picture is added in either case.
    if (card->m_iMonsterID > 0) {
        addMonsterRecord(centre()->getMonsterInfoOf(card->m_iMonsterID));
    } else if (card->m_iSkillID > 0) {
        addSpell(centre()->getSkillInfoOf(card->m_iSkillID));
    }
    if (!card->m_strResID.empty()) add(card->m_strResID + ".jpg");
}

void BattleResourceLoader::addMonster(int monsterId) {
    if (monsterId <= 0 || !centre()) return;
    addMonsterRecord(centre()->getMonsterInfoOf(monsterId));
}

std::vector<std::string> BattleResourceLoader::missingFiles() const {
    std::vector<std::string> files;
    if (!res_) return files;
    for (const std::string& name : res_->allKeys()) {
        if (onDevice(name)) continue;
        // A name the file list does not know gets an empty folder and is requested by its bare
        // name.
        files.push_back(folderOf(name) + name);
    }
    return files;
}

void BattleResourceLoader::beginLoad() {
    if (loading_ || done_) return;
    std::vector<std::string> files = missingFiles();
    CCDownloadManager* manager = downloads();
    eng::Scheduler* timers = scheduler();
    // With nothing to fetch, or no means to fetch it, the report is sent from inside this call. No
    // hold is taken on this path, so complete must not run for it.
    if (files.empty() || !manager || !timers) {
        if (!files.empty()) eng::log("BattleResourceLoader: no download manager; %zu files stay missing", files.size());
        done_ = true;
        mvc::Facade::getInstance()->sendNotification("BATTLE_RESOUCE_PREPARED");
        return;
    }
    done_ = false;
    loading_ = true;
    // Held until completion, so the time-out always has its target.
    retain();
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    eng::String* base = config ? config->getDownloadUrl() : nullptr;
    // The timer is set before the request, so an end reported from within the request call already
    // finds it in place to be removed.
    timers->scheduleOnce(schedule_selector(BattleResourceLoader::onTimeout), this, kTimeout, false);
    manager->requestAsyLoadList(files, base ? base->str() : std::string(), this);
}

void BattleResourceLoader::onLoaded(bool succeeded) {
    (void)succeeded;
    // A failed download ends the wait just as a successful one does: the battle goes on with
    // whatever art arrived.
    complete(false);
}

void BattleResourceLoader::onTimeout(float dt) {
    (void)dt;
    eng::log("BattleResourceLoader: the battle's art did not arrive within %.0f s; the battle starts without it",
             static_cast<double>(kTimeout));
    complete(true);
}

void BattleResourceLoader::complete(bool timedOut) {
    // The first end to arrive wins; a second one would send the notification again and drop a hold
    // that is already gone.
    if (done_) return;
    done_ = true;
    loading_ = false;
    if (eng::Scheduler* timers = scheduler()) {
        timers->unscheduleSelector(schedule_selector(BattleResourceLoader::onTimeout), this);
    }
    if (timedOut) {
        // The request and its hold on this loader go; a late end reaches no one.
        downloads()->cancel(this);
    }
    mvc::Facade::getInstance()->sendNotification("BATTLE_RESOUCE_PREPARED");
    // This balances the retain in beginLoad. The release is deferred because the scheduler or the
    // download manager is still calling into this object.
    autorelease();
}
