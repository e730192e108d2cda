/*
 * Measures the cost of battle board frames without a real renderer. One benchmark runs a crowded
 * board of creatures and particles; the others run a board of creatures and, as a floor, a flat
 * replay of what that board draws. CreatureBoard builds the board, LineRecorder captures its lines
 * and fills, and FlatBoard copies these with the visible quads and draws them again without the
 * scene tree. The boards change global state such as the root node and the application pointer, so
 * each is built and torn down within one benchmark run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchCardDatabase.h"
#include "BenchStage.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "Game/View/Battle/HParticleSprite.h"
#include "Game/View/Battle/ItemManger.h"
#include "HIGameApp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/LabelTTF.h"

namespace {

// The shown battle board (map layer and cell grid with a row of offered cells) with creatures walking
// between cells and particles flying across the board, on the null renderer.
class BoardScene {
public:
    BoardScene(int creatures, int particles) {
        HBaseLayer::setRootNode(stage_.scene());
        board_ = HGameMapLayer::create();
        stage_.scene()->addChild(board_, 1);
        board_->showUI();
        if (HMapGridLayer* grid = board_->getMapGridLayer()) {
            grid->setGridStartPos(eng::Point(0.0f, 535.0f));
            grid->showGrid(true);
            for (int x = 1; x < 6; ++x) grid->setGridCellType(_GridCellXY{x, 1}, 2);
            grid->setGridCellSelected(_GridCellXY{3, 1}, true);
        }
        for (int i = 0; i < creatures; ++i) {
            HCreatureSprite* creature = HCreatureSprite::create();
            creature->addChild(eng::Sprite::createWithTexture(stage_.texture()));
            // Twelve columns 80 apart and three rows 100 apart: creature 13 is in column 1, row 1,
            // at (120, 385). From creature 36 on, positions repeat.
            creature->setPosition(eng::Point(40.0f + 80.0f * (i % 12), 485.0f - 100.0f * (i / 12 % 3)));
            // The two moves cancel out, so a creature is back at its start after each second and
            // never drifts off the board, however many frames are measured.
            creature->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Point(80.0f, 0.0f)),
                                      eng::MoveBy::create(0.5f, eng::Point(-80.0f, 0.0f)), nullptr)));
            board_->addChild(creature, 3 + i / 12 % 3);
        }
        for (int i = 0; i < particles; ++i) {
            HParticleSprite* particle = HParticleSprite::create();
            particle->addChild(eng::Sprite::createWithTexture(stage_.texture()));
            const eng::Point from(40.0f + 13.0f * i, 300.0f + 3.0f * i);
            particle->setPosition(from);
            // JumpTo ends at a fixed point, so Place puts the particle back at its start; without
            // it every later jump would begin and end at the same spot.
            particle->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::JumpTo::create(0.6f, eng::Point(900.0f - 11.0f * i, 400.0f), 60.0f, 1), eng::Place::create(from),
                nullptr)));
            // Creatures use z-orders 3 to 5 by row, so particles at 10 are drawn above them.
            board_->addChild(particle, 10);
        }
        stage_.frame();
    }
    ~BoardScene() {
        // Runs before stage_ is destroyed, while the layer still has its scene.
        board_->removeUI();
        HBaseLayer::resetWindowState();
    }
    void frame() { stage_.frame(); }

private:
    benchsupport::BenchStage stage_;
    HGameMapLayer* board_ = nullptr;
};

// One board frame with 24 creatures and 60 particles; compare with BM_SceneFlatFloor/84 (the same number
// of moving sprites in a flat array). Reports the heap allocations of a steady frame.
void BM_BattleBoardFrame(benchmark::State& state) {
    BoardScene scene(24, 60);
    // Five frames pass first, so that one-time work such as filling caches and growing buffers is
    // not counted as part of a steady frame.
    for (int i = 0; i < 5; ++i) scene.frame();
    const std::size_t before = benchsupport::allocationsOnThisThread();
    for (auto _ : state) scene.frame();
    const std::size_t allocations = benchsupport::allocationsOnThisThread() - before;
    // At least 1 as divisor, so a run without iterations cannot divide by zero. For example, 300
    // allocations over 100 iterations report 3.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    // 24 creatures plus 60 particles; this must change together with the scene's arguments above.
    state.SetItemsProcessed(state.iterations() * 84);
}
BENCHMARK(BM_BattleBoardFrame)->Unit(benchmark::kMicrosecond);

// Keeps the lines of a recorded frame, in world space, as drawn.
class LineRecorder : public eng::NullRenderer {
public:
    struct Line {
        std::vector<eng::Point> points;
        eng::Color4F color;
        float width;
        bool closed;
        // Separate segments handed over at once.
        bool segments = false;
    };
    void drawLines(const eng::Point* pts, int count, const eng::Color4F& c, float width, bool closed) override {
        // The base call comes first and always, so its counters are the same whether or not lines
        // are kept.
        eng::NullRenderer::drawLines(pts, count, c, width, closed);
        // The points are copied, because the caller's array need not outlive this call.
        if (recording && pts && count > 0) lines.push_back(Line{std::vector<eng::Point>(pts, pts + count), c, width, closed});
    }
    void drawSegments(const eng::Point* pts, int count, const eng::Color4F& c, float width) override {
        eng::NullRenderer::drawSegments(pts, count, c, width);
        // A segment needs two points, so a single one is not kept. The last value marks the entry
        // as separate segments, which decides how FlatBoard draws it again.
        if (recording && pts && count > 1)
            lines.push_back(Line{std::vector<eng::Point>(pts, pts + count), c, width, false, true});
    }
    // Untextured triangles (solid fills and colour layers), which no sprite or label draws.
    void drawTriangles(const eng::Vertex* v, int count, eng::TextureId tex, const eng::BlendFunc& blend) override {
        eng::NullRenderer::drawTriangles(v, count, tex, blend);
        if (recording && v && count > 0 && tex == 0) fills.push_back(Fill{std::vector<eng::Vertex>(v, v + count), blend});
    }
    struct Fill {
        std::vector<eng::Vertex> vertices;
        eng::BlendFunc blend;
    };
    // Off by default; a measured frame then pays only for this test and copies nothing.
    bool recording = false;
    std::vector<Line> lines;
    std::vector<Fill> fills;
};

// The application object's board services alone: the map layer and the item manager.
class BoardApp : public HIGameApp {
public:
    // Starts nothing: the board gets null for every service except the two stored below.
    bool init() override { return true; }
    void release() override {}
    HSocketService* getSocketService() override { return nullptr; }
    HSqlLite* getSqlLite() override { return nullptr; }
    ConfigDataCenter* getConfigDataCenter() override { return nullptr; }
    CContainerMgr* getContainerMgr() override { return nullptr; }
    HBaseLayer* getMapLayer() override { return map_; }
    void setMapLayer(HBaseLayer* layer) override { map_ = layer; }
    IItemManger* getItemMgr() override { return items_; }
    CCDownloadManager* getDownloadMgr() override { return nullptr; }
    ISiteService* getSiteService() override { return nullptr; }
    CChargeService* getChargeService() override { return nullptr; }
    void setItemMgr(IItemManger* items) { items_ = items; }

private:
    HBaseLayer* map_ = nullptr;
    // Plain pointers; this class neither retains nor releases what they point to.
    IItemManger* items_ = nullptr;
};

// The board as a battle shows it without art: the map, the bar and the cell grid, and creatures in their
// cells (items of the item manager, ticked each frame), each its labelled stand-in looping "stand" and its
// attack | HP in stroked labels. Animating, every creature walks to the next cell and back.
class CreatureBoard {
public:
    // Length and duration in seconds of one leg of the walk. FlatBoard uses the same two values,
    // so its quads cover the same distance in the same time.
    static constexpr float kWalk = 80.0f;
    static constexpr float kLeg = 0.5f;

    // The database member is built before this body runs, so the 'ogre' row is there when the
    // creatures ask for it by name.
    CreatureBoard(int creatures, bool walking)
        : data_("INSERT INTO AnimateItemInfo VALUES ('ogre', '1', '60', '80', '1.0', '{0,40}', '{0,90}', "
                "'{0,100}', 'ogre', '1', '{0,0}', '{30,40}', 'stand', '0', 'ogre_stand', '1', '8', '');") {
        // The director owns the recorder; recorder_ is only a view of it.
        stage_.director()->setRenderer(std::unique_ptr<eng::Renderer>(recorder_ = new LineRecorder()));
        // Remembered so that the destructor can put the setting back for later benchmarks.
        placeholders_ = eng::TextureCache::isPlaceholderForMissing();
        eng::TextureCache::setPlaceholderForMissing(true);
        HBaseLayer::setRootNode(stage_.scene());
        previousApp_ = g_pGameApp;
        // The application object and its item manager are in place before the map layer is
        // created, so board code that looks them up finds these.
        g_pGameApp = &app_;
        items_ = new ItemManger();
        items_->create();
        app_.setItemMgr(items_);
        board_ = HGameMapLayer::create();
        stage_.scene()->addChild(board_, 1);
        board_->showUI();
        HMapGridLayer* grid = board_->getMapGridLayer();
        if (grid) {
            grid->showGrid(true);
            for (int x = 1; x < 6; ++x) grid->setGridCellType(_GridCellXY{x, 1}, 2);
            grid->setGridCellSelected(_GridCellXY{3, 1}, true);
        }
        for (int i = 0; i < creatures; ++i) {
            // Every other cell of a row, so a walker's next cell is free.
            const int x = 1 + (i % 5) * 2, y = i / 5 % 3;
            // Made by the item manager and placed by the battle's commands, as the game does.
            auto* item = static_cast<CreatureItem*>(items_->createItem(1, 0));
            item->onCommand(0, 1, eng::String::create("ogre"));
            std::uint16_t cell[2] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            item->onCommand(1, 1, cell);
            // Values vary with the index, so the creatures' labels differ: creature 8 has attack 4
            // and HP 18.
            int dir = i % 2, attack = 3 + i % 7, hp = 10 + i;
            item->onCommand(1, 3, &dir);
            item->onCommand(1, 4, &attack);
            item->onCommand(1, 6, &hp);
            HCreatureSprite* creature = item->getCreatureSprite();
            // An item without a sprite neither walks nor enters creatures_, so FlatBoard will not
            // see it as an owner.
            if (!creature) continue;
            if (walking)
                creature->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::MoveBy::create(kLeg, eng::Point(kWalk, 0.0f)),
                                          eng::MoveBy::create(kLeg, eng::Point(-kWalk, 0.0f)), nullptr)));
            creatures_.push_back(creature);
        }
        stage_.frame();
    }
    ~CreatureBoard() {
        // The board goes first, while its services still exist. Then the item manager is detached
        // and released, and the global pointer is restored before app_ is destroyed with this
        // object.
        board_->removeUI();
        app_.setItemMgr(nullptr);
        items_->release();
        g_pGameApp = previousApp_;
        HBaseLayer::resetWindowState();
        eng::TextureCache::setPlaceholderForMissing(placeholders_);
    }
    void frame() { stage_.frame(); }
    eng::NullRenderer* renderer() const { return recorder_; }
    // The lines and fills of one more frame.
    const LineRecorder& recordFrame() {
        // Each call starts from empty lists, so the returned reference holds exactly one frame and
        // changes with the next call. Callers that need the data longer must copy it.
        recorder_->lines.clear();
        recorder_->fills.clear();
        recorder_->recording = true;
        stage_.frame();
        recorder_->recording = false;
        return *recorder_;
    }
    eng::Node* root() const { return stage_.scene(); }
    const std::vector<HCreatureSprite*>& creatures() const { return creatures_; }

private:
    benchsupport::BenchStage stage_;
    BoardApp app_;
    HIGameApp* previousApp_ = nullptr;
    ItemManger* items_ = nullptr;
    LineRecorder* recorder_ = nullptr;
    benchsupport::BenchCardDatabase data_;
    bool placeholders_ = false;
    HGameMapLayer* board_ = nullptr;
    std::vector<HCreatureSprite*> creatures_;
};

// Floor: the quads the board frame draws (the same sprites, the labels' textures, their world transforms),
// taken from the shown board, in a flat array; a creature's quads (its picture and its numbers) walk with
// it. Each frame builds their corners and vertices and hands them to a null renderer, with the grid's
// lines and fills as the board drew them (they never move).
class FlatBoard {
public:
    // The order matters: owners_ must be filled before collect(), which looks nodes up in it. The
    // recorded frame is also run first, so the lines, the fills and the quads' transforms all
    // belong to the same moment.
    FlatBoard(CreatureBoard& board, bool walking) : walking_(walking) {
        for (HCreatureSprite* creature : board.creatures()) {
            std::vector<eng::Node*> owned{creature};
            // The number node is listed on its own, so its quads follow the creature even if it is
            // not among the creature's descendants.
            if (creature->getNumberNode()) owned.push_back(creature->getNumberNode());
            owners_.push_back(owned);
        }
        const LineRecorder& recorded = board.recordFrame();
        lines_ = recorded.lines;
        fills_ = recorded.fills;
        collect(board.root(), -1);
        // A single opaque white pixel serves as the texture of every quad.
        std::vector<uint8_t> pixels(4, 0xff);
        texture_ = renderer_.createTexture(1, 1, pixels.data());
    }

    void frame(float dt) {
        elapsed_ += dt;
        // Wraps once per call, which keeps the time within one walk as long as dt is shorter than
        // that walk (1 s).
        if (elapsed_ >= 2 * CreatureBoard::kLeg) elapsed_ -= 2 * CreatureBoard::kLeg;
        // Rises from 0 to 1 on the way out and falls back on the return: at 0.25 s and at 0.75 s
        // it is 0.5, a shift of 40.
        const float t = elapsed_ < CreatureBoard::kLeg ? elapsed_ / CreatureBoard::kLeg
                                                       : 2.0f - elapsed_ / CreatureBoard::kLeg;
        const float walked = walking_ ? CreatureBoard::kWalk * t : 0.0f;
        // Two triangles, 0-1-2 and 2-1-3, that share the diagonal between corners 1 and 2.
        static const int kCorner[6] = {0, 1, 2, 2, 1, 3};
        renderer_.beginFrame(960, 640);
        for (const Quad& q : quads_) {
            eng::AffineTransform world = q.world;
            // The shift goes into a copy, so the captured transform stays unchanged and the shifts
            // do not add up from frame to frame.
            if (q.creature >= 0) world.tx += walked;
            eng::Point corners[4];
            for (int i = 0; i < 4; ++i) corners[i] = world.apply(q.corners[i]);
            eng::Vertex vertices[6];
            for (int i = 0; i < 6; ++i) {
                vertices[i].pos = corners[kCorner[i]];
                vertices[i].color = q.color;
                vertices[i].uv = q.uvs[kCorner[i]];
            }
            renderer_.drawTriangles(vertices, 6, texture_, eng::kBlendAlpha);
        }
        for (const LineRecorder::Fill& fill : fills_)
            renderer_.drawTriangles(fill.vertices.data(), static_cast<int>(fill.vertices.size()), 0, fill.blend);
        for (const LineRecorder::Line& line : lines_) {
            if (line.segments)
                renderer_.drawSegments(line.points.data(), static_cast<int>(line.points.size()), line.color, line.width);
            else
                renderer_.drawLines(line.points.data(), static_cast<int>(line.points.size()), line.color, line.width,
                                    line.closed);
        }
        renderer_.endFrame();
    }
    // Each fill is one drawTriangles call just like a quad, so the sum compares with the call
    // count that runBoard() reports.
    std::size_t quads() const { return quads_.size() + fills_.size(); }
    std::size_t lines() const { return lines_.size(); }

private:
    struct Quad {
        // Node space to world space, as captured; the corners below are in node space and are
        // transformed anew each frame.
        eng::AffineTransform world;
        eng::Point corners[4];
        eng::Point uvs[4];
        eng::Color4B color;
        // Index into owners_, or -1 for quads that stand still.
        int creature = -1;
    };

    // Walks the tree depth first and adds one quad for each visible sprite or label with a size.
    // Children inherit the creature index, so a picture nested below a creature moves with it.
    void collect(eng::Node* node, int creature) {
        // Skips the children as well, since a hidden node hides its whole subtree.
        if (!node->isVisible()) return;
        // Searches only while no owner is known; below a creature the inherited index ends the
        // loop at once.
        for (std::size_t i = 0; i < owners_.size() && creature < 0; ++i)
            for (eng::Node* owned : owners_[i])
                if (owned == node) creature = static_cast<int>(i);
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        auto* label = dynamic_cast<eng::LabelTTF*>(node);
        // Stays empty for nodes that are neither sprite nor label; they add no quad, but their
        // children are still visited.
        eng::Rect r;
        eng::Color4B color;
        if (sprite && sprite->getTextureRect().size.width > 0 && sprite->getTextureRect().size.height > 0) {
            r = sprite->getQuadRect();
            color = eng::Color4B(sprite->getDisplayedColor(), sprite->getDisplayedOpacity());
        } else if (label && label->getTexture()) {
            // A label's quad covers its whole texture, one unit per pixel, starting at the node's
            // origin.
            r = eng::Rect(0, 0, static_cast<float>(label->getTexture()->getPixelsWide()),
                          static_cast<float>(label->getTexture()->getPixelsHigh()));
            color = label->isStrokeEnabled() ? eng::Color4B(255, 255, 255, label->getDisplayedOpacity())
                                             : eng::Color4B(label->getDisplayedColor(), label->getDisplayedOpacity());
        }
        if (r.size.width > 0 && r.size.height > 0) {
            Quad q;
            q.world = node->nodeToWorldTransform();
            q.corners[0] = r.origin;
            q.corners[1] = eng::Point(r.origin.x + r.size.width, r.origin.y);
            q.corners[2] = eng::Point(r.origin.x, r.origin.y + r.size.height);
            q.corners[3] = eng::Point(r.origin.x + r.size.width, r.origin.y + r.size.height);
            // Corners run bottom left, bottom right, top left, top right, while v runs downwards,
            // so the bottom corners get v = 1.
            q.uvs[0] = eng::Point(0, 1);
            q.uvs[1] = eng::Point(1, 1);
            q.uvs[2] = eng::Point(0, 0);
            q.uvs[3] = eng::Point(1, 0);
            q.color = color;
            q.creature = creature;
            quads_.push_back(q);
        }
        for (eng::Ref* child : *node->getChildren()) collect(static_cast<eng::Node*>(child), creature);
    }

    bool walking_;
    float elapsed_ = 0.0f;
    // Entry i holds the nodes of creature i. These are plain pointers into the board, read only
    // while the constructor collects quads.
    std::vector<std::vector<eng::Node*>> owners_;
    std::vector<Quad> quads_;
    std::vector<LineRecorder::Line> lines_;
    std::vector<LineRecorder::Fill> fills_;
    LineRecorder renderer_;  // not recording: the same calls as the board's renderer
    eng::TextureId texture_ = 0;
};

// Out of line, so that a profiler can collect the steady frames alone (callgrind --toggle-collect=*steady*).
__attribute__((noinline)) void steadyBoardFrame(CreatureBoard& board) { board.frame(); }

void runBoard(benchmark::State& state, bool walking) {
    CreatureBoard board(static_cast<int>(state.range(0)), walking);
    for (int i = 0; i < 5; ++i) board.frame();
    // Renderer counters and the allocation mark are both taken after the warm-up frames, so the
    // averages below cover just the timed loop.
    board.renderer()->resetCounters();
    const std::size_t before = benchsupport::allocationsOnThisThread();
    for (auto _ : state) steadyBoardFrame(board);
    const std::size_t allocations = benchsupport::allocationsOnThisThread() - before;
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    // Counts draw calls, not sprites: untextured fills are included.
    state.counters["quads"] = static_cast<double>(board.renderer()->drawTrianglesCalls()) / frames;
    state.counters["lines"] =
        static_cast<double>(board.renderer()->drawLinesCalls() + board.renderer()->drawSegmentsCalls()) / frames;
    state.counters["segments"] = static_cast<double>(board.renderer()->segmentsDrawn()) / frames;
}

// Uses a fixed time step, so every run replays the same positions.
__attribute__((noinline)) void steadyFlatFrame(FlatBoard& flat) { flat.frame(benchsupport::BenchStage::kFrame); }

void runFlatBoard(benchmark::State& state, bool walking) {
    CreatureBoard board(static_cast<int>(state.range(0)), walking);
    // Built before the timed loop, so the capture is not measured; the board itself runs no
    // further frames after that.
    FlatBoard flat(board, walking);
    for (auto _ : state) steadyFlatFrame(flat);
    // Not divided by the iterations, because these are already the numbers of a single frame.
    state.counters["quads"] = static_cast<double>(flat.quads());
    state.counters["lines"] = static_cast<double>(flat.lines());
}

// A steady board frame with its creatures standing, and its floor.
void BM_BoardIdle(benchmark::State& state) { runBoard(state, false); }
void BM_BoardIdleFlatFloor(benchmark::State& state) { runFlatBoard(state, false); }
// The same with every creature walking.
void BM_BoardAnimating(benchmark::State& state) { runBoard(state, true); }
void BM_BoardAnimatingFlatFloor(benchmark::State& state) { runFlatBoard(state, true); }
// Each Arg is a creature count, read through state.range(0). A board and its floor use the same
// three counts, so their results can be compared pair by pair.
BENCHMARK(BM_BoardIdle)->Arg(5)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardIdleFlatFloor)->Arg(5)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardAnimating)->Arg(5)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardAnimatingFlatFloor)->Arg(5)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
