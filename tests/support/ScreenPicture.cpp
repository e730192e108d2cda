#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace testsupport {

namespace {

// Letters, digits, '-', '_' and '.' stay; anything else becomes '_'.
std::string fileSafe(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.';
        if (!keep) c = '_';
    }
    return out;
}

std::string testName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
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
    const eng::Size frame = view ? view->getFrameSize() : director->getWinSize();
    std::unique_ptr<eng::SdlRenderer> renderer =
        eng::SdlRenderer::createOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (!renderer) return false;
    director->setRenderer(std::move(renderer));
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
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string path = dir + "/" + fileSafe(testName() + "-" + name) + ".png";
    eng::Image* image = new eng::Image();
    const bool ok = renderer->readFrame(*image) && image->saveToFile(path);
    image->release();
    if (!ok) eng::log("ScreenPicture: cannot write %s", path.c_str());
    return ok;
}

}  // namespace testsupport
