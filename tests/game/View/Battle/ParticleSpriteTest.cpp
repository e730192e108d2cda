/*
 * Flies HParticleSprite objects frame by frame and checks when they arrive, where they stand, how
 * their picture is turned and when they leave the scene. SetUp puts a particle table and pictures
 * in a data centre's folder before Create() runs; launch() then adds a sprite to the root and
 * gives it an attack order. Time is counted in frame_, which frames() raises before each step and
 * the Arrivals delegate reads through a pointer, so an arrival is logged with its frame number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/View/Battle/HParticleSprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Image.h"
#include "engine/scene/Director.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "support/FrameStepper.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"

namespace {

// The fileName values have no extension; SetUp writes spark.png and burst.png to match. The entry
// late names a picture that SetUp leaves out, so a test can supply it afterwards.
const char* const kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>spark</key>
    <dict><key>fileName</key><string>spark</string><key>angle</key><string>10</string></dict>
    <key>burst</key>
    <dict><key>fileName</key><string>burst</string><key>scale</key><string>0.5</string></dict>
    <key>late</key>
    <dict><key>fileName</key><string>late_art</string></dict>
</dict>
</plist>
)";

using testsupport::writeSolidPng;

// Counts arrivals with the frame each came in.
class Arrivals : public HParticleSpriteDelegate {
public:
    void onParticleEffectEnd(HParticleSprite* sprite) override {
        (void)sprite;
        frames.push_back(*clock);
    }
    std::vector<int> frames;
    // Borrowed from the fixture and read without a null check, so SetUp must set it before a
    // sprite can arrive.
    const int* clock = nullptr;
};

class GameParticleSpriteTest : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>("", false);
        ASSERT_TRUE(centre_->folder().write("Particle.plist", kParticles));
        writeSolidPng(centre_->folder().path() + "/spark.png", 40, 12, 255, 200, 40);
        writeSolidPng(centre_->folder().path() + "/burst.png", 30, 30, 230, 60, 60);
        centre_->centre()->Create();
        arrivals_.clock = &frame_;
    }
    void TearDown() override {
        root()->removeAllChildren();
        centre_.reset();
        ScreenFixture::TearDown();
    }
    // Position and delegate are set before attackAim(), which flies the sprite from where it
    // stands and at speed 0 moves it at once. No reference is kept here: a caller that reads the
    // sprite after it has left the root must retain() it first.
    HParticleSprite* launch(const eng::Point& from, const _AttackData& order) {
        HParticleSprite* sprite = HParticleSprite::create();
        root()->addChild(sprite, 10);
        sprite->setPosition(from);
        sprite->setHSpriteDelegate(&arrivals_);
        sprite->attackAim(order);
        return sprite;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            testsupport::FrameStepper().frames(1);
        }
    }
    // The hit picture, its repeat count and its anchor are the same for every order. A hold above
    // 0 delays the fade, 0 lets it begin on arrival, and below 0 the sprite stays.
    static _AttackData order(const char* main, const eng::Point& to, float speed, float arc, float hold) {
        _AttackData data;
        data.m_strMain = main;
        data.m_strHit = "burst";
        data.m_iHitRepeat = -1;
        data.m_hitAnchor = eng::Point(0.9f, 0.2f);
        data.m_destination = to;
        data.m_fSpeed = speed;
        data.m_fArc = arc;
        data.m_fHoldTime = hold;
        return data;
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    Arrivals arrivals_;
    int frame_ = 0;
};

// The time limits come from the distance: 400 units in 0.333 s are 20 frames, the pause of 0.05 s
// adds 3, and 23 lies within 22 to 25. A negative arc gets the limits of the straight flight and
// must not rise either.
TEST_F(GameParticleSpriteTest, FlightsArriveAlongTheirArcsAndReportTheirEndOnce) {
    struct Case {
        const char* what;
        float arc;
        int minFrames;  // flight plus the 0.05 s pause, in frames of 1/60 s
        int maxFrames;
        bool rises;
    };
    // 400 units at speed 120: 0.333 s straight; an arc of 15 degrees is a little longer; 180 is kept below 90.
    const Case cases[] = {
        {"straight", 0.0f, 22, 25, false},
        {"arc of 15 degrees", 15.0f, 23, 27, true},
        {"arc of 180 degrees", 180.0f, 30, 200, true},
        {"negative arc", -20.0f, 22, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrivals_.frames.clear();
        frame_ = 0;
        HParticleSprite* sprite = launch(eng::Point(100, 300), order("spark", eng::Point(500, 300), 120, c.arc, 0.4f));
        sprite->retain();
        float highest = 300;
        // Stops at the first arrival; the cap of 300 frames, 5 s, turns a flight that never ends
        // into a failed assertion below.
        for (int i = 0; i < 300 && arrivals_.frames.empty(); ++i) {
            frames(1);
            highest = std::max(highest, sprite->getPositionY());
        }
        ASSERT_EQ(1u, arrivals_.frames.size());
        EXPECT_GE(arrivals_.frames[0], c.minFrames);
        EXPECT_LE(arrivals_.frames[0], c.maxFrames);
        EXPECT_EQ(c.rises, highest > 301) << highest;
        EXPECT_FLOAT_EQ(500, sprite->getPositionX());
        EXPECT_FLOAT_EQ(300, sprite->getPositionY());
        eng::Sprite* picture = sprite->getSprite();
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(1u, picture->getChildrenCount()) << "the hit picture";
        // Hold 0.4 s is halved, then the 0.5 s fade: gone after 0.7 s more, and told once.
        frames(45);
        EXPECT_EQ(nullptr, sprite->getParent());
        EXPECT_EQ(1u, arrivals_.frames.size());
        sprite->release();
    }
}

// With hold 0 the fade follows the arrival: 0.05 s plus 0.5 s is 33 frames, and 4 + 31 = 35 have
// run at the end. The last check counts the root's children, since the unretained sprite may be
// gone by then.
TEST_F(GameParticleSpriteTest, SpeedZeroShowsTheAnimationAtTheDestination) {
    HParticleSprite* sprite = launch(eng::Point(100, 300), order("spark", eng::Point(250, 120), 0, 0, 0));
    EXPECT_EQ(eng::Point(250, 120), sprite->getPosition());
    frames(4);
    ASSERT_EQ(1u, arrivals_.frames.size());
    EXPECT_GE(arrivals_.frames[0], 3) << "after 0.05 s";
    EXPECT_EQ(root(), sprite->getParent());
    frames(31);
    EXPECT_TRUE(root()->getChildrenCount() == 0) << "faded and removed after 0.5 s";
}

// 200 units at speed 200 take about 0.1 s, 6 frames, and the pause 3 more, so 12 frames cover the
// flight with its small arc. The end must be reported although there is no picture.
TEST_F(GameParticleSpriteTest, AParticleWithoutAnEntryShowsNothingButStillEnds) {
    HParticleSprite* sprite = launch(eng::Point(100, 300), order("nokey", eng::Point(300, 300), 200, 10, 0));
    frames(12);
    EXPECT_EQ(nullptr, sprite->getSprite());
    EXPECT_EQ(1u, arrivals_.frames.size());
    frames(35);
    EXPECT_TRUE(root()->getChildrenCount() == 0);
}

TEST_F(GameParticleSpriteTest, APictureTurnsAlongItsTravelAndMirrorsGoingLeft) {
    HParticleSprite* right = launch(eng::Point(100, 500), order("spark", eng::Point(500, 300), 100, 0, -1));
    HParticleSprite* left = launch(eng::Point(700, 200), order("spark", eng::Point(300, 200), 100, 0, -1));
    // Ten frames in, both sprites are still flying: their paths of about 447 and 400 units take
    // some 27 and 24 frames at speed 100.
    frames(10);
    ASSERT_NE(nullptr, right->getSprite());
    ASSERT_NE(nullptr, left->getSprite());
    EXPECT_FALSE(right->getSprite()->isFlipX());
    EXPECT_TRUE(left->getSprite()->isFlipX());
    EXPECT_TRUE(right->isOrientRight());
    EXPECT_FALSE(left->isOrientRight());
    // Down and to the right: -atan(-200 / 400) plus the entry's 10 degrees.
    EXPECT_NEAR(26.57f + 10.0f, right->getSprite()->getRotation(), 0.5f);
    frames(60);
    EXPECT_EQ(2u, arrivals_.frames.size());
    EXPECT_EQ(root(), right->getParent()) << "a hold below 0 stays";
    frames(1);
    testsupport::ScreenPicture::save("particles");
}

TEST_F(GameParticleSpriteTest, AParticleRemovedWhileItsPictureLoadsIsLeftAlone) {
    // "late_art.png" is on no device: the placeholder stands in and the picture is asked for.
    HParticleSprite* sprite = launch(eng::Point(100, 300), order("late", eng::Point(100, 300), 0, 0, -1));
    frames(1);
    eng::Sprite* placeholder = sprite->getSprite();
    ASSERT_NE(nullptr, placeholder);
    frames(4);
    EXPECT_EQ(1u, arrivals_.frames.size()) << "the placeholder does not hold the arrival back";
    sprite->retain();
    sprite->removeFromParent();
    writeSolidPng(centre_->folder().path() + "/late_art.png", 8, 8, 1, 2, 3);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(centre_->folder().path() + "/late_art.png");
    ASSERT_NE(nullptr, texture);
    const eng::Rect before = placeholder->getTextureRect();
    // Calls the load callback by hand on a sprite with no parent, as a late load would; the
    // placeholder must keep its texture rectangle.
    sprite->onAsyLoadImageCallBack(texture);
    EXPECT_EQ(before.size.width, placeholder->getTextureRect().size.width) << "a removed particle takes no picture";
    sprite->release();
    frames(10);
}

}  // namespace
