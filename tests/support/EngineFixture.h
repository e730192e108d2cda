#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace testsupport {

// Director set up as the program runs it, headless: the shared view with a
// 960x640 frame and a 960x640 show-all design, a NullRenderer, the test clock
// fixed, the random source seeded with 1, and a fresh writable folder (stored
// settings start empty), the build's resource folder as the search path and
// the silent audio backend.
//
// TearDown ends the director (scenes, dispatchers, scheduler, caches),
// drains the autorelease pool, deletes the director and the shared view,
// and returns the clock to system time, so nothing leaks between tests.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 640.0f;
    // Microseconds since the epoch the test clock starts at.
    static constexpr long long kStartTime = 1700000000LL * 1000000LL;

    void SetUp() override;
    void TearDown() override;

    eng::Director* director() const { return eng::Director::getInstance(); }
    eng::GLView* view() const { return eng::GLView::getInstance(); }
    // The renderer set up by SetUp (null if a test replaced it).
    eng::NullRenderer* renderer() const;
    // Ends in '/'.
    std::string writablePath() const { return writable_->path(); }
    const TempDir& writableDir() const { return writable_->dir(); }

    // Runs a new scene (or the given one) and steps one frame so that it is
    // the running scene. Returns it.
    eng::Scene* runScene(eng::Scene* scene = nullptr);
    // One frame of dt seconds with the test clock advanced by dt.
    void step(float dt = 1.0f / 60.0f);

private:
    std::unique_ptr<ScopedWritableDir> writable_;
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace testsupport
