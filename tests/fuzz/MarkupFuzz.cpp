// Font markup from the server and from players: parsed into runs and laid out as labels and as a
// rich label. The first byte picks the width and layout; the rest is the markup.
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HStringEx.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "fuzz/FuzzTarget.h"
#include "support/EngineFixture.h"

namespace {

// The headless engine of the screen tests, set up and torn down around each input.
class Engine : public testsupport::EngineFixture {
public:
    void start() { SetUp(); }
    void stop() { TearDown(); }
    void TestBody() override {}
};

}  // namespace

VULD_FUZZ_TARGET(Markup) {
    if (size < 1) return 0;
    eng::LogCapture quiet;
    const std::string markup(reinterpret_cast<const char*>(data + 1), size - 1);
    const float width = 40.0f + (data[0] & 0x3f) * 10.0f;
    const int layout = (data[0] >> 6) % 3;
    Engine engine;
    engine.start();
    {
        for (bool keepOutside : {false, true}) {
            eng::Array* runs = HStringEx::getStringInfoDic(markup.c_str(), keepOutside);
            VULD_FUZZ_CHECK(Markup, runs != nullptr);
            HStringEx::create(markup)->getHtmlStringDic(keepOutside);
        }
        HStringEx::decodeEntities(markup);
        eng::Node* parent = eng::Node::create();
        HCommonFun::addHtmlLabelInNodeW(parent, 0, 1, eng::Point(0, 0), markup.c_str(), width, 20.0f, HtmlColor(),
                                        layout, false, (data[0] & 1) != 0);
        HCommonFun::addHtmlLabelWithImageInNodeW(parent, 0, 2, eng::Point(0, 0), markup.c_str(), width, 20.0f,
                                                 HtmlColor(), 0, false, (data[0] & 2) != 0);
        eng::AutoreleasePool::getInstance()->drain();
    }
    engine.stop();
    return 0;
}
