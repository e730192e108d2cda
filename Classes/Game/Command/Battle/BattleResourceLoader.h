#pragma once

#include <string>
#include <vector>

#include "Update/ILoadSink.h"
#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}
class EffectInfo;
class MonsterInfo;
class SkillInfo;

// Gathers the art files a battle needs from the ids the server names, fetches
// the ones missing on the device and then reports "BATTLE_RESOUCE_PREPARED"
// (no body) exactly once: when the download list ends, or after kTimeout
// seconds, which also drops the download request and its hold on the loader.
// Main thread only.
class BattleResourceLoader : public eng::Ref, public ILoadSink {
public:
    static constexpr float kTimeout = 15.0f;

    // Autoreleased; the loader holds itself while a download runs.
    static BattleResourceLoader* create();
    ~BattleResourceLoader() override;

    // Ids of 0 or less, and ids without a record, add nothing.
    void addMap(int mapId);
    // A participant's four appearance ids, for body-part kinds 2, 1, 3 and 0.
    void addEquipment(int selector, const int ids[4]);
    void addCard(int cardId);
    void addMonster(int monsterId);

    void beginLoad();
    void checkResources() {}

    // File names to load, each once (name to the same name as text).
    eng::Dictionary* getRes() const { return res_; }
    void setRes(eng::Dictionary* res);
    // The files not on the device, each with the folder the file list gives it.
    std::vector<std::string> missingFiles() const;
    bool isDone() const { return done_; }

    void onProgress(int percent) override { (void)percent; }
    void onLoaded(bool succeeded) override;
    void onFileLoaded(const std::string& path) override { (void)path; }
    void onFileLoadedFailed(const std::string& path) override { (void)path; }
    void aquire() override { retain(); }
    void unaquire() override { release(); }

private:
    BattleResourceLoader();

    void add(const std::string& name);
    void addAnimation(const char* name);
    void addParticle(const char* name);
    void addEffect(EffectInfo* effect);
    void addSpell(SkillInfo* skill);
    void addMonsterRecord(MonsterInfo* monster);
    void onTimeout(float dt);
    void complete(bool timedOut);

    eng::Dictionary* res_ = nullptr;
    bool done_ = false;
    bool loading_ = false;
};
