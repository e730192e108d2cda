/*
 * Draws the running scene through an off-screen SDL renderer and writes the result as a PNG named
 * after the current test. begin() installs the renderer and resets the per-test state, save()
 * draws and writes, and saveNode() wraps save() by lending a detached tree to the running scene.
 * The environment folder gates all three, and the saved flag and name counters are file-wide state
 * shared between them.
 */
#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

namespace testsupport {

namespace {

// Letters, digits, '-', '_' and '.' stay; anything else becomes '_'.
std::string fileSafe(const std::string& text) {
    // Works byte by byte, so a parameterised test such as "Suite/Case.Name/0" becomes
    // "Suite_Case.Name_0" and its slashes do not create subfolders.
    std::string out = text;
    for (char& c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.';
        if (!keep) c = '_';
    }
    return out;
}

bool s_saved = false;
std::map<std::string, int> s_names;  // how often each name was saved in this test

std::string testName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // There is no current test outside a running one, for example in suite-level set-up.
    if (!info) return "screen";
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

std::string ScreenPicture::folder() {
    const char* value = std::getenv(kEnvironmentVariable);
    return value ? std::string(value) : std::string();
}

bool ScreenPicture::begin() {
    if (folder().empty()) return false;
    eng::Director* director = eng::Director::getInstance();
    const eng::GLView* view = director->getOpenGLView();
    // The off-screen picture takes the view's frame size; the director's window size serves only
    // when there is no view.
    const eng::Size frame = view ? view->getFrameSize() : director->getWinSize();
    std::unique_ptr<eng::SdlRenderer> renderer =
        eng::SdlRenderer::createOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (!renderer) return false;
    director->setRenderer(std::move(renderer));
    // Reset only once the renderer is in place, so a begin() that returns false leaves the earlier
    // flag and counters alone.
    s_saved = false;
    s_names.clear();
    return true;
}

bool ScreenPicture::save(const std::string& name) {
    const std::string dir = folder();
    if (dir.empty()) return false;
    auto* renderer = dynamic_cast<eng::SdlRenderer*>(eng::Director::getInstance()->getRenderer());
    if (!renderer) {
        eng::log("ScreenPicture: no off-screen renderer (call ScreenPicture::begin first)");
        return false;
    }
    eng::Director::getInstance()->drawCurrentFrame();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // Counted per unaltered name and before writing: saving "menu" twice gives "menu" then
    // "menu-2", and a failed write still uses up its number.
    const int count = ++s_names[name];
    const std::string shown = count == 1 ? name : name + "-" + std::to_string(count);
    const std::string path = dir + "/" + fileSafe(testName() + "-" + shown) + ".png";
    eng::Image* image = new eng::Image();
    const bool ok = renderer->readFrame(*image) && image->saveToFile(path);
    image->release();
    if (!ok) eng::log("ScreenPicture: cannot write %s", path.c_str());
    if (ok) s_saved = true;
    return ok;
}

bool ScreenPicture::saveNode(eng::Node* node, const std::string& name) {
    if (folder().empty() || !node) return false;
    eng::Director* director = eng::Director::getInstance();
    // begin() runs only when no SDL renderer is set, because calling it again would clear the name
    // counters and the saved flag.
    if (!dynamic_cast<eng::SdlRenderer*>(director->getRenderer()) && !begin()) return false;
    if (!director->getRunningScene()) {
        director->runWithScene(eng::Scene::create());
        FrameStepper().frames(1);
    }
    // Asked for again because a scene may just have been started above and stepped by one frame.
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return false;
    eng::Node* top = node;
    while (top->getParent()) top = top->getParent();
    // If the topmost ancestor is the running scene itself, the node is already on it and nothing
    // is moved.
    const bool borrowed = top != scene;
    if (borrowed) {
        // This reference keeps the tree alive when the scene lets go of it below; the release()
        // there balances it.
        top->retain();
        scene->addChild(top);
    }
    const bool ok = save(name);
    if (borrowed) {
        // Passing false takes the tree off without cleanup, so the test can go on using it.
        top->removeFromParentAndCleanup(false);
        top->release();
    }
    return ok;
}

bool ScreenPicture::savedSinceBegin() {
    return s_saved;
}

}  // namespace testsupport
