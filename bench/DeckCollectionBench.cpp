#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "BenchCardDatabase.h"
#include "BenchStage.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Array.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"

namespace {

constexpr int kKinds = 50;
constexpr int kFirstCard = 21001;
constexpr int kPerPage = 7;

// Rows of 50 creature cards; a collection holds entries of them.
std::string collectionRows() {
    std::stringstream sql;
    for (int i = 0; i < kKinds; ++i) {
        const std::string id = std::to_string(kFirstCard + i);
        const std::string monster = std::to_string(31001 + i);
        sql << "INSERT INTO Card (card_name, card_ID, card_resID, card_type, card_quality, card_cdTime, "
               "card_monsterID, card_skillID) VALUES ('Card "
            << id << "', '" << id << "', 'art" << id << "', '1', '" << i % 7 << "', '" << i % 5 << "', '"
            << monster << "', '0');";
        sql << "INSERT INTO monster (monster_name, monster_ID, monster_type, monster_phyle, monster_HP, "
               "monster_attack) VALUES ('M', '"
            << monster << "', '1', '" << 1 + i % 11 << "', '12', '5');";
    }
    return sql.str();
}

class CollectionData {
public:
    CollectionData() : database_(collectionRows()) {}
    bool ok() const { return database_.ok(); }

    // The small faces under their render keys, held by the caller as the cards on screen hold them.
    std::vector<eng::Texture2D*> warmFaces() {
        std::vector<eng::Texture2D*> faces;
        std::vector<uint8_t> pixels(120 * 160 * 4, 180);
        for (int i = 0; i < kKinds; ++i) {
            eng::Image* image = eng::Image::create();
            image->initWithRawData(120, 160, pixels.data());
            eng::Texture2D* face = eng::TextureCache::getInstance()->addUIImage(
                image, HCardSprite::renderKey(std::to_string(kFirstCard + i), true));
            face->retain();
            faces.push_back(face);
        }
        return faces;
    }

private:
    benchsupport::BenchCardDatabase database_;
};

CollectionData& data() {
    static CollectionData collection;
    return collection;
}

// The deck editor's collection strip of `collection` cards: one row of seven cells, each filled with the
// editor's card cell (a small card widget and its count) when it comes into view.
class Strip : public HPageViewDataSource {
public:
    explicit Strip(int collection) : cards_(eng::Array::create()) {
        cards_->retain();
        for (int i = 0; i < collection; ++i) cards_->addObject(Card::create(kFirstCard + i % kKinds, 1 + i % 3));
        host_ = HBaseLayer::create();
        stage_.scene()->addChild(host_);
        host_->showUI();
        faces_ = data().warmFaces();
        view_ = HPageView::create(this, 1, kPerPage, eng::Size(960.0f, 226.0f), eng::Size(126.0f, 200.0f), nullptr);
        view_->setPosition(eng::Point(0.0f, 20.0f));
        host_->addChild(view_);
        for (int i = 0; i < collection; ++i) {
            eng::Node* slot = eng::Node::create();
            slot->setContentSize(eng::Size(126.0f, 200.0f));
            slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
            view_->addCellToPage(slot);
        }
        stage_.frame();
    }
    ~Strip() override {
        host_->removeFromParentAndCleanup(true);
        for (eng::Texture2D* face : faces_) face->release();
        cards_->release();
    }
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    void reloadDataForCell(HPageView* view, eng::Node* slot) override {
        const int index = view->getIndexAtCell(slot);
        if (index < 0) return;
        if (slot->getChildByTag(20)) slot->removeChildByTag(20, true);
        HCardPageViewCell* cell = HCardPageViewCell::create(static_cast<Card*>(cards_->objectAtIndex(static_cast<std::size_t>(index))));
        cell->setPosition(eng::Point(63.0f, 100.0f));
        slot->addChild(cell, 1, 20);
        cell->updateNewNumber(kCardCellTimes);
    }

    // Every page made once, as a screen per frame leaves them, then back on the first page.
    void fillEveryPage() {
        const unsigned int pages = view_->getPageCount();
        for (unsigned int page = 1; page <= pages; ++page) {
            view_->didMoveToPage(page, false);
            stage_.frame();
        }
        view_->didMoveToPage(1, false);
        stage_.frame();
    }

    benchsupport::BenchStage& stage() { return stage_; }
    HPageView* view() const { return view_; }

private:
    benchsupport::BenchStage stage_;
    eng::Array* cards_;
    HBaseLayer* host_ = nullptr;
    HPageView* view_ = nullptr;
    std::vector<eng::Texture2D*> faces_;
};

// One timed step of each benchmark, out of line so that a profiler can count the steps and their cost.
[[gnu::noinline]] void moveOnAPage(Strip& strip, unsigned int page) {
    strip.view()->didMoveToPage(page, false);
    strip.stage().frame();
}

[[gnu::noinline]] void frameStandingStill(Strip& strip) {
    strip.stage().frame();
}

void reportTree(benchmark::State& state, const Strip& strip) {
    state.counters["pages"] = static_cast<double>(strip.view()->getPageCount());
    state.counters["cells_in_tree"] = static_cast<double>(strip.view()->getContainer()->getChildrenCount());
    state.counters["cells_left_out"] = static_cast<double>(strip.view()->cellsSkippedInLastVisit());
}

// A frame of a collection of 100, 1 000 or 10 000 cards after it moved on by a screen (the next page,
// drawn), with every page made once before, as a screen moved per frame leaves them.
void BM_DeckCollectionScreenPerFrame(benchmark::State& state) {
    if (!data().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    Strip strip(static_cast<int>(state.range(0)));
    strip.fillEveryPage();
    const unsigned int pages = strip.view()->getPageCount();
    unsigned int page = 1;
    for (auto _ : state) {
        page = page % pages + 1;
        moveOnAPage(strip, page);
    }
    reportTree(state, strip);
}
BENCHMARK(BM_DeckCollectionScreenPerFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Floor: a frame that shows one full page of the strip and holds nothing else: the same strip of only
// the seven cards on screen, standing still (one page, each cell filled once), so that its cells stay in
// the processor's caches from frame to frame. The frame that moved on a page draws at most two more cells,
// partly shown at the clip's edges, and places the cells of the page it came to and the next.
void BM_DeckCollectionStaticFrame(benchmark::State& state) {
    if (!data().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    Strip strip(kPerPage);
    for (auto _ : state) frameStandingStill(strip);
    reportTree(state, strip);
}
BENCHMARK(BM_DeckCollectionStaticFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
