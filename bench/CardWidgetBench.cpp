#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "BenchCardDatabase.h"
#include "BenchStage.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/scene/Layer.h"

namespace {

constexpr int kCards = 200;
constexpr int kFirstCard = 20001;

// The shipped battle tables with 200 creature cards (each its own monster, skill and two abilities), the
// digit pictures of the cd number in the search path and every card's small face in the texture cache.
// Rows of 200 creature cards, each its own monster, skill and two abilities.
std::string cardRows() {
    std::stringstream sql;
    for (int i = 0; i < kCards; ++i) {
        const std::string id = std::to_string(kFirstCard + i);
        const std::string monster = std::to_string(30001 + i);
        const std::string skill = std::to_string(40001 + i);
        sql << "INSERT INTO Card (card_name, card_ID, card_resID, card_type, card_quality, card_cdTime, "
               "card_monsterID, card_skillID, card_abilities) VALUES ('Card "
            << id << "', '" << id << "', 'art" << id << "', '1', '" << i % 7 << "', '" << i % 5 << "', '"
            << monster << "', '0', '{" << 50001 + i << "}');";
        sql << "INSERT INTO monster (monster_name, monster_ID, monster_type, monster_phyle, monster_HP, "
               "monster_attack, monster_attackType, monster_ability1, monster_normalSkillID, monster_unique) "
               "VALUES ('M', '"
            << monster << "', '1', '" << 1 + i % 11 << "', '12', '5', '" << i % 7 << "', '" << 60001 + i
            << "', '" << skill << "', '0');";
        sql << "INSERT INTO Skill (skill_ID, skill_skillName, skill_des, skill_lsEffect, skill_jobID) VALUES ('"
            << skill << "', 'Strike', 'Hits', '1', '0');";
        sql << "INSERT INTO Effect VALUES ('1', 't', '" << 50001 + i << "', 'Guard', 'Blocks', '', '');";
        sql << "INSERT INTO Effect VALUES ('1', 't', '" << 60001 + i << "', 'Keen', 'Sharp', '', '');";
    }
    return sql.str();
}

class CardBench {
public:
    CardBench() : database_(cardRows()) {
        if (!database_.ok()) return;
        const std::string& dir = database_.dir();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::vector<uint8_t> pixels(14 * 20 * 4, 200);
        for (int digit = 0; digit <= 9; ++digit) {
            eng::Image* image = eng::Image::create();
            image->initWithRawData(14, 20, pixels.data());
            image->saveToFile(dir + "/kapaishuzi_" + std::to_string(digit) + ".png");
        }
        searchPaths_ = files->getSearchPaths();
        std::vector<std::string> paths = searchPaths_;
        paths.insert(paths.begin(), dir);
        files->setSearchPaths(paths);
        files->purgeCachedEntries();
        searchPathsSet_ = true;
    }
    ~CardBench() {
        if (!searchPathsSet_) return;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths(searchPaths_);
        files->purgeCachedEntries();
    }
    bool ok() const { return database_.ok(); }

    // The small faces under their render keys (the stage's texture cache is new each run).
    std::vector<eng::Texture2D*> warmFaces() {
        std::vector<eng::Texture2D*> faces;
        std::vector<uint8_t> pixels(120 * 160 * 4, 180);
        for (int i = 0; i < kCards; ++i) {
            eng::Image* image = eng::Image::create();
            image->initWithRawData(120, 160, pixels.data());
            faces.push_back(eng::TextureCache::getInstance()->addUIImage(
                image, HCardSprite::renderKey(std::to_string(kFirstCard + i), true)));
        }
        for (int digit = 0; digit <= 9; ++digit)
            eng::TextureCache::getInstance()->addImage("kapaishuzi_" + std::to_string(digit) + ".png");
        return faces;
    }

private:
    benchsupport::BenchCardDatabase database_;
    std::vector<std::string> searchPaths_;
    bool searchPathsSet_ = false;
};

CardBench& cards() {
    static CardBench bench;
    return bench;
}

// The timed step of each benchmark, out of line so that a profiler can count the steps and their cost.
[[gnu::noinline]] eng::Layer* widgetList() {
    eng::Layer* list = eng::Layer::create();
    for (int i = 0; i < kCards; ++i) {
        HCardSprite* card = HCardSprite::create(kFirstCard + i, false, true);
        if (card) list->addChild(card);
    }
    return list;
}

[[gnu::noinline]] eng::Layer* treeListByHand(const std::vector<eng::Texture2D*>& faces) {
    eng::Layer* list = eng::Layer::create();
    for (eng::Texture2D* face : faces) {
        eng::Node* card = eng::Node::create();
        eng::Sprite* sprite = eng::Sprite::createWithTexture(face);
        sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
        card->addChild(sprite, 0, kCardFaceTag);
        card->setContentSize(sprite->getContentSize());
        card->setAnchorPoint(eng::Point(0.5f, 0.5f));
        list->addChild(card);
    }
    return list;
}

// 200 small card widgets of 200 cards whose faces are in the texture cache, added to a list layer.
void BM_CardWidgetsFromWarmCache(benchmark::State& state) {
    if (!cards().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    benchsupport::BenchStage stage;
    // Held here as the widgets of the cards on screen hold them, so that no widget going away empties the
    // cache (a widget drops its face from the cache when only the cache holds it).
    std::vector<eng::Texture2D*> faces = cards().warmFaces();
    for (eng::Texture2D* face : faces) face->retain();
    for (auto _ : state) {
        eng::Layer* list = widgetList();
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        eng::AutoreleasePool::getInstance()->drain();
        state.ResumeTiming();
    }
    for (eng::Texture2D* face : faces) face->release();
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_CardWidgetsFromWarmCache)->Unit(benchmark::kMicrosecond);

// Floor: the widget's own picture built by hand, 200 times: a node the size of the face, anchored at its
// centre, holding the face sprite of the same texture at its lower-left corner, added to a list layer. The
// faces are taken from a list in hand (no look-up by card id), and nothing that the picture does not show
// is made: no touch handling, no card record. The widget makes its cd number when it first enters a
// running scene or is drawn, which neither list here does, so neither side makes one.
void BM_CardTreesByHand(benchmark::State& state) {
    if (!cards().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    benchsupport::BenchStage stage;
    std::vector<eng::Texture2D*> faces = cards().warmFaces();
    for (eng::Texture2D* face : faces) face->retain();
    for (auto _ : state) {
        eng::Layer* list = treeListByHand(faces);
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        eng::AutoreleasePool::getInstance()->drain();
        state.ResumeTiming();
    }
    for (eng::Texture2D* face : faces) face->release();
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_CardTreesByHand)->Unit(benchmark::kMicrosecond);

}  // namespace
