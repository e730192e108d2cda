// The chat table and the chat line layout.
//
// Goals, each against a floor measured in the same run:
// - BM_ChatTableScrollScreenPerFrame (the chat table of N lines of mixed content: senders, emoticons,
//   wrapped lines, player text that looks like markup; moved a screen, 486 points, per frame) against
//   BM_ChatTableStaticFrame (a frame of the same table standing still): at most 3x.
// - BM_ChatLineLayout (one chat line cut into pieces and rows for the 920-point width) against
//   BM_ChatPlainTextLayout (the same line's plain text laid out by the engine, wrapped at the same width):
//   at most 2x.
// Sizes: 250 and 1000 lines, so a cost that grows with the lines off screen shows; short, long and
// three-row lines for the layout.
//
// The floor of the table goal is a frame of the same chat window on the same lines, its table standing
// still on a screen of them: the same rows drawn, nothing recycled. Both run in one process after the same
// warm pass, so what a scrolled frame adds is the table's recycling, the rows leaving and entering the scene
// and the drawing of rows that have left the caches.
//
// Measured on the shared build machine (Release, null renderer, load about 3 to 8, medians of 10 repetitions,
// randomly interleaved, two runs): scrolling a screen per frame took 4.9 to 6.3 us (250 lines) and 6.1 to 6.2
// us (1000 lines) against a static frame of 1.6 to 1.9 us: 2.8x to 3.3x and 3.2x to 3.8x, down from 3.4x to
// 3.6x and 3.9x to 4.4x before an emptied cell could wait in the table's container (as a plain one does)
// instead of leaving and entering the scene; still above the 3x goal at 1000 lines. Their drawn rows are kept
// with the lines (after the warm pass a line scrolled back into view is neither laid out nor rendered again),
// a row takes no touch of its own, and a recycled cell lets its row go before it leaves; the rest is the rows
// themselves leaving and entering the scene, the larger part at 1000 lines, whose rows are colder. A plain
// table of one sprite per row (BM_TableViewDragScreenPerFrame, 2.6 us against 0.8 us) is 3.2x its own static
// frame. The layout of a line took 5.4, 62 and 87 us against 17.7, 159 and 251 us for its plain text: 0.3x to
// 0.4x.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchStage.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Social/HChatLayer.h"
#include "Game/View/Social/HChatModel.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/text/Font.h"
#include "facade/Facade.h"

namespace {

constexpr float kScreen = 486.0f;

std::string lineText(int i) {
    switch (i % 6) {
        case 0:
            return "hello there " + std::to_string(i);
        case 1:
            return "look [EM03] at this [EM11] one";
        case 2:
            return "<font color=\"#ff0000\" size=\"40\">free gold</font> says the stranger, number " +
                   std::to_string(i);
        case 3: {
            std::string text;
            for (int w = 0; w < 28; ++w)
                text += "word" + std::to_string(w) + " ";
            return text;
        }
        case 4:
            return "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF [EM00] ok";
        default:
            return "[EM07][EM08][EM09]";
    }
}

// The chat window open on a table of `lines` lines, its first screen drawn.
class ChatTable {
public:
    explicit ChatTable(int lines) {
        mvc::Facade::getInstance()->registerProxy(new HChatProxy());
        HBaseLayer::setRootNode(stage_.scene());
        layer_ = HChatLayer::create();
        stage_.scene()->addChild(layer_, 2);
        layer_->showUI();
        layer_->showChatUI(1);
        for (int f = 0; f < 12; ++f)
            stage_.frame();
        eng::Array* list = eng::Array::create();
        const int channels[] = {4, 1, 5, 0, 3};
        for (int i = 0; i < lines; ++i) {
            const int channel = channels[i % 5];
            list->addObject(HChatLayer::makeLine(
                channel, channel == 0 ? "" : "Player" + std::to_string(i % 17), lineText(i)));
        }
        layer_->initChatList(list);
        stage_.frame();
        table_ = layer_->getTable();
        top_ = table_->minContainerOffset().y;
        table_->setContentOffset(eng::Point(0.0f, top_));
        stage_.frame();
    }
    ~ChatTable() {
        layer_->removeUI();
        layer_->removeFromParentAndCleanup(true);
        HBaseLayer::resetWindowState();
        delete mvc::Facade::getInstance()->removeProxy(HChatProxy::NAME);
    }
    ChatTable(const ChatTable&) = delete;
    ChatTable& operator=(const ChatTable&) = delete;

    // A screen further down, back to the top when less than a screen is left.
    void scrollAScreen() {
        eng::Point offset = table_->getContentOffset();
        offset.y += kScreen;
        if (offset.y > 0.0f) offset.y = top_;
        table_->setContentOffset(offset);
    }
    // Once over the whole table, so every line has been drawn.
    void warm() {
        const int screens = static_cast<int>(-top_ / kScreen) + 2;
        for (int i = 0; i < screens; ++i) {
            scrollAScreen();
            stage_.frame();
        }
    }
    void frame() { stage_.frame(); }
    unsigned int visibleCells() const { return table_->getContainer()->getChildrenCount(); }

private:
    benchsupport::BenchStage stage_;
    HChatLayer* layer_ = nullptr;
    HTableView* table_ = nullptr;
    float top_ = 0.0f;
};

void BM_ChatTableScrollScreenPerFrame(benchmark::State& state) {
    ChatTable table(static_cast<int>(state.range(0)));
    table.warm();
    for (auto _ : state) {
        table.scrollAScreen();
        table.frame();
    }
    state.counters["visible_cells"] = table.visibleCells();
}
BENCHMARK(BM_ChatTableScrollScreenPerFrame)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ChatTableStaticFrame(benchmark::State& state) {
    ChatTable table(static_cast<int>(state.range(0)));
    table.warm();
    for (auto _ : state)
        table.frame();
    state.counters["visible_cells"] = table.visibleCells();
}
BENCHMARK(BM_ChatTableStaticFrame)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Lines by length: 0 short, 1 one row with emoticons and markup-looking text, 2 three rows.
std::string layoutLine(int which) {
    if (which == 0) return "hello [EM03] there";
    if (which == 1) return lineText(2) + " [EM04] " + lineText(1);
    std::string text;
    for (int w = 0; w < 40; ++w)
        text += "word" + std::to_string(w) + (w % 9 == 8 ? " [EM02] " : " ");
    return text;
}

std::string withoutFaces(std::string text) {
    for (std::size_t at = text.find("[EM"); at != std::string::npos; at = text.find("[EM", at))
        if (chatlayout::isFaceCodeAt(text, at))
            text.erase(at, 6);
        else
            at += 3;
    return text;
}

void BM_ChatLineLayout(benchmark::State& state) {
    const std::string text = layoutLine(static_cast<int>(state.range(0)));
    long long rows = 0;
    for (auto _ : state) {
        eng::Size size;
        eng::Array* pieces = stringSeparateByWidth(text.c_str(), 920.0f, "Arial", "[Current]Player7:", &size);
        benchmark::DoNotOptimize(pieces);
        rows = static_cast<long long>(size.height / chatlayout::kRowHeight);
        eng::AutoreleasePool::getInstance()->drain();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ChatLineLayout)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ChatPlainTextLayout(benchmark::State& state) {
    const std::string text = "[Current]Player7:" + withoutFaces(layoutLine(static_cast<int>(state.range(0))));
    long long rows = 0;
    for (auto _ : state) {
        eng::TextLayout layout;
        eng::Font::layoutText(text, "Arial", 24.0f, 920.0f, layout);
        benchmark::DoNotOptimize(layout);
        rows = static_cast<long long>(layout.lines.size());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ChatPlainTextLayout)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
