// What the platform side hands in: the publisher log-in's name and token, a store purchase step with its
// receipt and signature, and typed text for the text fields. The first byte picks the purchase step;
// the rest is cut at NUL bytes (the platform's texts hold none) into the name, the token and receipt,
// the signature and the typed text.
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HTextField.h"
#include "Game/Config/Settings/HConfig.h"
#include "Platform/CSiteService.h"
#include "Platform/PlatformNative.h"
#include "Platform/SNSGooglePayChannel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"
#include "fuzz/FuzzTarget.h"
#include "support/EngineFixture.h"
#include "support/NotificationRecorder.h"
#include "support/TestGameApp.h"

namespace {

// Drives the gtest fixture by hand: no test runner calls SetUp or TearDown around a fuzz input, so
// start() and stop() do, and the empty TestBody makes the class concrete.
class Engine : public testsupport::EngineFixture {
public:
    void start() { SetUp(); }
    void stop() { TearDown(); }
    void frame() { step(); }
    eng::Scene* scene() { return runScene(); }
    void TestBody() override {}
};

// The edit box is limited in characters, the text field in bytes: eight three-byte characters fill
// the box exactly, but at 24 bytes they are too long for the field.
constexpr int kBoxCharacters = 8;
constexpr std::size_t kFieldBytes = 16;

// Returns at least four pieces, so the entry can index 0 to 3 without a check. The bytes 'a', 0,
// 0, 'b' give "a", "", "b" and a padded "". The list starts with one empty string because
// out.back() needs an element before the first byte is added.
std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            out.emplace_back();
        } else {
            out.back() += static_cast<char>(data[i]);
        }
    }
    while (out.size() < 4) out.emplace_back();
    return out;
}

// `kept` is the longest start of `text` that fits a zero-terminated field of `field` bytes and ends on a
// whole character.
bool keptWhole(const std::string& kept, const std::string& text, int field) {
    // One byte of the field goes to the terminator. With a field of 4 the limit is 3: for "ab"
    // followed by a three-byte character, keeping "ab" passes since 2 + 3 > 3, while keeping just
    // "a" fails since 'b' would still have fitted.
    const std::size_t limit = static_cast<std::size_t>(field - 1);
    if (kept.size() > limit || text.compare(0, kept.size(), kept) != 0) return false;
    if (kept.size() == text.size()) return true;
    return kept.size() + HCommonFun::utf8Step(text.data() + kept.size(), text.size() - kept.size()) > limit;
}

// A log-in is taken when both name and token are non-empty. The whole list of recorded names is
// compared, so a taken log-in must not also close the wait dialog, and a refused one must not send
// LOGIN_C.
void logIn(Engine& engine, const std::string& name, const std::string& token) {
    testsupport::NotificationRecorder notes({"LOGIN_C", "HDialogWaitClose_E"});
    const int taken = PlatformNative::loginFinished(name.c_str(), token.c_str());
    // One frame runs before the checks, so a notification that is put off until the next step is
    // counted too.
    engine.frame();
    VULD_FUZZ_CHECK(PlatformCallbacks, taken == (!name.empty() && !token.empty() ? 1 : 0));
    if (!taken) {
        VULD_FUZZ_CHECK(PlatformCallbacks, notes.names() == std::vector<std::string>{"HDialogWaitClose_E"});
        return;
    }
    VULD_FUZZ_CHECK(PlatformCallbacks, notes.names() == std::vector<std::string>{"LOGIN_C"});
    HConfig* config = HConfig::getInstance();
    VULD_FUZZ_CHECK(PlatformCallbacks, keptWhole(config->GetUserName(), name, PlatformNative::kUserNameField));
    VULD_FUZZ_CHECK(PlatformCallbacks, keptWhole(config->GetPassWord(), token, PlatformNative::kTokenField));
}

void purchase(Engine& engine, testsupport::TestGameApp& app, const std::string& step, const std::string& receipt,
              const std::string& signature) {
    testsupport::NotificationRecorder notes({"HDialogWaitClose_E"});
    // The count is compared as a difference, so the check does not depend on how many
    // verifications were kept before this step.
    const std::size_t kept = app.charge()->keptVerifyCount();
    PlatformNative::purchaseStep(step.c_str(), receipt.c_str(), signature.c_str());
    // The expected results come from the step's text and not from the selector byte, because the
    // fourth choice is fuzzed text and may itself spell "finished" or "failed".
    engine.frame();
    // No connection: a finished purchase's verification is kept for later.
    VULD_FUZZ_CHECK(PlatformCallbacks, app.charge()->keptVerifyCount() == kept + (step == "finished" ? 1 : 0));
    VULD_FUZZ_CHECK(PlatformCallbacks, notes.count("HDialogWaitClose_E") == (step == "failed" ? 1u : 0u));
}

// Both inputs are fed through the one shared IMEDispatcher, so the box's keyboard is closed before
// the field's state is changed. Deleting after each insert makes the limits meet texts whose last
// character has just gone.
void type(Engine& engine, const std::vector<std::string>& texts) {
    eng::Scene* scene = engine.scene();
    eng::EditBox* box = eng::EditBox::create(eng::Size(200, 40), eng::autoreleased(new eng::Scale9Sprite()));
    box->setMaxLength(kBoxCharacters);
    box->setPosition(eng::Point(300, 200));
    scene->addChild(box);
    HTextField* field = HTextField::create(eng::Size(300, 120), eng::autoreleased(new eng::Scale9Sprite()));
    field->setMaxBytes(kFieldBytes);
    field->setPosition(eng::Point(600, 400));
    scene->addChild(field);
    eng::IMEDispatcher* ime = eng::IMEDispatcher::getInstance();

    box->openKeyboard();
    for (const std::string& text : texts) {
        ime->dispatchInsertText(text);
        ime->dispatchDeleteBackward();
        VULD_FUZZ_CHECK(PlatformCallbacks, eng::utf8Length(box->getText()) <= kBoxCharacters);
    }
    engine.frame();
    box->closeKeyboard();

    field->changeKeyboardState();
    for (const std::string& text : texts) {
        ime->dispatchInsertText(text);
        VULD_FUZZ_CHECK(PlatformCallbacks, field->getText().size() <= kFieldBytes);
        ime->dispatchDeleteBackward();
    }
    engine.frame();
}

}  // namespace

VULD_FUZZ_TARGET(PlatformCallbacks) {
    if (size == 0) return 0;
    eng::LogCapture quiet;
    // With a size of 1 the rest is empty, and pieces() still gives four empty texts.
    const std::vector<std::string> texts = pieces(data + 1, size - 1);
    const std::string steps[] = {"startup_success", "finished", "failed", texts[0]};
    Engine engine;
    engine.start();
    {
        // The facade is a process-wide singleton, so it is dropped before the app is built;
        // otherwise registrations from an earlier input could answer this one.
        mvc::Facade::destroyInstance();
        testsupport::TestGameApp app;
        app.charge()->addChannel(SNSGooglePayChannel::create());
        CSiteService::shareSiteService();
        logIn(engine, texts[0], texts[1]);
        // A first byte of 5 gives 5 % 4 = 1, the "finished" step; 3 gives the fuzzed name as the
        // step.
        purchase(engine, app, steps[data[0] % 4], texts[1], texts[2]);
        type(engine, {texts[3], texts[0], texts[2]});
        // The singletons are torn down and the pool drained while the app and the engine still
        // exist, so destructors that reach for either find them. The block ends the app's life
        // before engine.stop().
        CSiteService::purgeSiteService();
        HConfig::destroyInstance();
        mvc::Facade::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
    }
    engine.stop();
    return 0;
}
