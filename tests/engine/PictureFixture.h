#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"
#include "engine/render/NullRenderer.h"
#include "support/EngineFixture.h"

namespace picturetest {

// A null renderer that also keeps what it was asked to draw.
class RecordingRenderer : public eng::NullRenderer {
public:
    struct Triangles {
        std::vector<eng::Vertex> vertices;
        eng::TextureId texture;
        eng::BlendFunc blend;
        eng::TextureId target;  // the render target bound, 0 for the frame
    };
    struct Lines {
        std::vector<eng::Point> points;
        eng::Color4F color;
        float width;
        bool closed;
    };

    eng::TextureId createTexture(int w, int h, const uint8_t* rgba) override {
        return refuseTextures ? 0 : eng::NullRenderer::createTexture(w, h, rgba);
    }
    void drawTriangles(const eng::Vertex* v, int count, eng::TextureId tex,
                       const eng::BlendFunc& blend) override {
        eng::NullRenderer::drawTriangles(v, count, tex, blend);
        triangles.push_back(
            Triangles{std::vector<eng::Vertex>(v, v + count), tex, blend, currentRenderTarget()});
    }
    void drawLines(const eng::Point* pts, int count, const eng::Color4F& c, float width,
                   bool closed) override {
        eng::NullRenderer::drawLines(pts, count, c, width, closed);
        lines.push_back(Lines{std::vector<eng::Point>(pts, pts + count), c, width, closed});
    }
    void drawSegments(const eng::Point* pts, int count, const eng::Color4F& c, float width) override {
        eng::NullRenderer::drawSegments(pts, count, c, width);
        for (int i = 0; pts && i + 1 < count; i += 2)
            lines.push_back(Lines{std::vector<eng::Point>(pts + i, pts + i + 2), c, width, false});
    }
    void beginRenderTarget(eng::TextureId target, bool clear, const eng::Color4F& clearColor) override {
        eng::NullRenderer::beginRenderTarget(target, clear, clearColor);
        targetBegins.push_back(TargetBegin{target, clear, clearColor});
    }
    void clearRecord() {
        triangles.clear();
        lines.clear();
        targetBegins.clear();
    }

    struct TargetBegin {
        eng::TextureId target;
        bool clear;
        eng::Color4F color;
    };

    std::vector<Triangles> triangles;
    std::vector<Lines> lines;
    std::vector<TargetBegin> targetBegins;
    bool refuseTextures = false;  // createTexture fails while set
};

// The director fixture with a recording renderer and picture files made in
// the test's writable folder.
class PictureFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto renderer = std::make_unique<RecordingRenderer>();
        recorder_ = renderer.get();
        director()->setRenderer(std::move(renderer));
    }

    RecordingRenderer* recorder() const { return recorder_; }

    // Absolute path of a file in the writable folder.
    std::string path(const std::string& name) const { return writablePath() + name; }

    // A PNG of w x h pixels; pixel (x, y) gets fill, or pattern(x, y) when
    // set. Returns its absolute path.
    std::string writePng(const std::string& name, int w, int h,
                         eng::Color4B fill = eng::Color4B(255, 255, 255, 255)) const {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = fill.r;
            pixels[i + 1] = fill.g;
            pixels[i + 2] = fill.b;
            pixels[i + 3] = fill.a;
        }
        auto* image = new eng::Image();
        EXPECT_TRUE(image->initWithRawData(w, h, pixels.data(), true));
        EXPECT_TRUE(image->saveToFile(path(name)));
        image->release();
        return path(name);
    }

    std::string writeText(const std::string& name, const std::string& text) const {
        EXPECT_TRUE(writableDir().write(name, text));
        return path(name);
    }

    // Draws the node alone, from the world origin.
    void drawAlone(eng::Node* node) {
        recorder_->clearRecord();
        director()->loadIdentity();
        node->visit();
    }

private:
    RecordingRenderer* recorder_ = nullptr;
};

}  // namespace picturetest
