#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Core/HString.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Update/AsyTextureManager.h"
#include "Update/NetTextureSink.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Image.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/PlaceholderNames.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "Game/View/Battle/HParticleSprite.h"
#include "support/FrameStepper.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"

namespace {

using testsupport::writeSolidPng;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read as soon as this returns. Binary mode keeps the line ends as given.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every callback with the frame it came in.
class Calls : public HCreatureSpriteDelegate {
public:
    // An entry is a word, a space and the frame number. Tests cut the number out by the length of
    // the word, such as substr(5) for "move " and substr(6) for "ready ", so changing a word here
    // breaks those offsets.
    void onMoveEnd(HCreatureSprite*) override { lines.push_back("move " + std::to_string(*clock)); }
    void onBeHitEnd(HCreatureSprite*) override { lines.push_back("hit " + std::to_string(*clock)); }
    void onReadyAttack(HCreatureSprite*) override { lines.push_back("ready " + std::to_string(*clock)); }
    void onAttackEnd(HCreatureSprite*) override { lines.push_back("end " + std::to_string(*clock)); }
    // Swapping hands over the entries and leaves the log empty, so the next check sees just the
    // callbacks made since this one.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> lines;
    // Points at the fixture's frame counter. The callbacks read it without a null check, so it has
    // to be set before a sprite gets this delegate.
    const int* clock = nullptr;
};

// Holds what the creature tests share: the board, the callback log and the frame counter. Sprites
// keep a pointer to calls_, so they must leave the board before the fixture is destroyed.
class GameCreatureSpriteTest : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        calls_.clock = &frame_;
        // Sprites hang under this node rather than the root because the holder for numbers and
        // skill names appears among the children of a sprite's parent, where the tests look it up
        // by tag.
        board_ = eng::Node::create();
        root()->addChild(board_);
    }
    void TearDown() override {
        // The sprites go first, while the delegate they point to still exists and before the
        // frames they show leave the cache. The frame cache is shared by the whole process, so
        // frames left in it would be found by the next test.
        root()->removeAllChildren();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ScreenFixture::TearDown();
    }
    HCreatureSprite* creature(const eng::Point& at) {
        HCreatureSprite* sprite = HCreatureSprite::create();
        board_->addChild(sprite, 4);
        sprite->setPosition(at);
        sprite->setHSpriteDelegate(&calls_);
        return sprite;
    }
    // The counter goes up before the frame runs. A callback during the first frame is logged as 1,
    // and one made directly by a call before any frame is logged as 0.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            testsupport::FrameStepper().frames(1);
        }
    }
    // Frames "fig_<status><n>.png" 0 to count - 1, each a 10-unit strip of one texture.
    void addFrames(const std::string& status, int count) {
        // The texture is just wide enough for its frames: for ten frames it is 100 by 20. The
        // ASSERT below leaves this helper alone, not the test that called it.
        const std::string path = writablePath() + "fig_" + status + ".png";
        writeSolidPng(path, 10 * count, 20, 90, 160, 220);
        eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
        ASSERT_NE(nullptr, texture);
        for (int i = 0; i < count; ++i) {
            // Frame 7 of "atk", for example, covers x from 70 to 80 and is cached as
            // "fig_atk7.png".
            eng::SpriteFrame* frame =
                eng::SpriteFrame::createWithTexture(texture, eng::Rect(10.0f * static_cast<float>(i), 0, 10, 20));
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "fig_" + status + std::to_string(i) + ".png");
        }
    }
    // A figure record "fig" with the statuses and their attack parameters.
    static AnimateItemInfo* record(const std::vector<std::pair<std::string, std::string>>& statuses) {
        // The size of 10 by 20 equals one frame of the strips that addFrames makes, so those
        // pictures fit the record without scaling.
        AnimateItemInfo* info = AnimateItemInfo::create();
        info->setName(eng::String::create("fig"));
        info->m_iWidth = 10;
        info->m_iHeight = 20;
        for (const auto& [name, params] : statuses) {
            AnimateStatusInfo* status = AnimateStatusInfo::create();
            status->setName(eng::String::create(name));
            // This is the frame prefix: "fig_atk" followed by a number and ".png" gives the names
            // that addFrames puts in the cache.
            status->setFile(eng::String::create("fig_" + name));
            // A status with an empty parameter string keeps no attack array at all, which is how
            // the tests describe a status that is not an attack.
            if (!params.empty()) status->setAttackParamArray(HString::componentsSeparatedByRangeStr(params, ",", 0));
            info->getStatusDict()->setObject(status, name);
        }
        return info;
    }
    // Adds the picture by hand under the tag by which the sprite knows its own picture, so a test
    // can play animations without showSprite looking for files.
    static eng::Sprite* givePicture(HCreatureSprite* sprite) {
        eng::Sprite* picture = eng::Sprite::create();
        sprite->addChild(picture, 1, HCreatureSprite::kPictureTag);
        return picture;
    }
    std::string labelText(eng::Node* node, int tag) const {
        auto* label = dynamic_cast<eng::LabelTTF*>(node ? node->getChildByTag(tag) : nullptr);
        return label ? label->getString() : "<none>";
    }

    eng::Node* board_ = nullptr;
    Calls calls_;
    int frame_ = 0;
};

// The limits are in frames. The ground move takes 200 / 100 = 1 s, or 60 frames, and may end from
// frame 59 to 62. The fast move takes 200 / 1000 = 0.2 s, or 12 frames, whatever speed is passed.
// A speed of zero or less has no duration, so the sprite must arrive and call back inside the call
// itself, at frame 0.
TEST_F(GameCreatureSpriteTest, MovesTakeTheirPathsTimeAndAlwaysEnd) {
    struct Case {
        const char* what;
        int type;
        float speed;
        int minFrames;
        int maxFrames;
    };
    // 200 units: on the ground at speed 100 in 1 s; fast (speed 1000, height 1) in about 0.2 s.
    const Case cases[] = {
        {"ground", 0, 100, 59, 62},
        {"fast", 2, 100, 11, 14},
        {"jump", 1, 100, 62, 150},
        {"hidden", 4, 100, 59, 62},
        {"speed 0", 0, 0, 0, 0},
        {"negative speed", 1, -5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting the counter makes the logged number the length of this case's move.
        frame_ = 0;
        HCreatureSprite* sprite = creature(eng::Point(100, 300));
        sprite->moveToDestination(eng::Point(300, 300), c.type, c.speed);
        // With a speed of zero or less the move is already over here, so only a hidden move that
        // really runs can be seen hidden.
        if (c.type == 4 && c.speed > 0) {
            EXPECT_FALSE(sprite->isVisible()) << "hidden for the move";
        }
        // Stops at the first callback. The cases that end at once have their entry already and run
        // no frame; a move that never ends gives up after 200 frames, well past the largest limit
        // of 150.
        for (int i = 0; i < 200 && calls_.lines.empty(); ++i) frames(1);
        std::vector<std::string> got = calls_.take();
        // Exactly one callback is allowed, so a move that reported both at its start and at its
        // end would fail here.
        ASSERT_EQ(1u, got.size());
        const int at = std::stoi(got[0].substr(5));
        EXPECT_GE(at, c.minFrames);
        EXPECT_LE(at, c.maxFrames);
        // The end state is the same for each type: the exact target and not a point near it,
        // visible again, and with the fast flag cleared.
        EXPECT_EQ(eng::Point(300, 300), sprite->getPosition());
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_FALSE(sprite->isFastMove());
        sprite->removeFromParent();
    }
}

TEST_F(GameCreatureSpriteTest, AttackFramesCallBackAtTheAttackFrameAndTheLastFrame) {
    addFrames("atk", 10);
    addFrames("stand", 4);
    addFrames("one", 4);
    HCreatureSprite* sprite = creature(eng::Point(200, 300));
    sprite->setName("fig");
    // In "3,7,40,60" the first number is the frame after which the attack is ready and the second
    // is the frame that ends it. "one" has a single parameter, so it has no end frame.
    sprite->setAnimateItemInfo(record({{"atk", "3,7,40,60"}, {"stand", ""}, {"one", "2"}}));
    eng::Sprite* picture = givePicture(sprite);
    sprite->playAnimation(picture, "atk", 0.1f, 1);
    // One second is enough for the whole attack: eight frames of 0.1 s take 0.8 s, or 48 frames.
    frames(60);
    // Frames 0 to 3 (0.4 s), then 4 to 7 (0.4 s more).
    std::vector<std::string> got = calls_.take();
    ASSERT_EQ(2u, got.size());
    // The attack is ready once frames 0 to 3 have been shown: 4 x 0.1 s x 60 = 24. It ends after
    // frame 7: 8 x 0.1 s x 60 = 48. One frame either way allows for rounding.
    EXPECT_NEAR(24, std::stoi(got[0].substr(6)), 1);
    EXPECT_NEAR(48, std::stoi(got[1].substr(4)), 1);
    EXPECT_TRUE(picture->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->findSpriteFrame("fig_atk7.png")))
        << "frames after 7 are not shown";

    // An attack cut short by another status still calls back, at once.
    sprite->playAnimation(picture, "atk", 0.1f, 1);
    // Two frames in, neither callback is due yet, so both entries found below must come from the
    // change to "stand". No frame runs between that call and take().
    frames(2);
    sprite->playAnimation(picture, "stand", 0.1f, -1);
    got = calls_.take();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ("ready", got[0].substr(0, 5));
    EXPECT_EQ("end", got[1].substr(0, 3));
    // The attack that was cut short would have called back at about frames 24 and 48, both within
    // these 60, so a callback left scheduled would be caught.
    frames(60);
    EXPECT_TRUE(calls_.take().empty()) << "and only once";

    sprite->playAnimation(picture, "one", 0.1f, 1);
    // Two seconds would fit five rounds of the four frames at 0.1 s. The animation must still be
    // running then, although 1 was passed as the last argument.
    frames(120);
    EXPECT_TRUE(calls_.take().empty()) << "one attack parameter loops without callbacks";
    EXPECT_NE(nullptr, picture->getActionByTag(HCreatureSprite::kAnimationTag));

    // A figure without frames still ends its attack.
    HCreatureSprite* bare = creature(eng::Point(400, 300));
    bare->setAnimateItemInfo(record({{"atk", "3,7"}}));
    // There is no picture to run an animation on, yet both callbacks must still come, in the same
    // order and within two frames. Code waiting for the end of an attack would otherwise wait
    // forever.
    bare->playAnimation(nullptr, "atk", 0.1f, 1);
    frames(2);
    got = calls_.take();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ("ready", got[0].substr(0, 5));
    EXPECT_EQ("end", got[1].substr(0, 3));
}

TEST_F(GameCreatureSpriteTest, NumbersAndIconsFollowTheFacing) {
    writeSolidPng(writablePath() + "poison.png", 12, 12, 40, 200, 40);
    writeSolidPng(writablePath() + "shield.png", 12, 12, 200, 200, 40);
    addFrames("stand", 4);
    HCreatureSprite* right = creature(eng::Point(200, 300));
    HCreatureSprite* left = creature(eng::Point(500, 300));
    // Both figures get the same setup, so the differences checked below come from the facing
    // alone.
    for (HCreatureSprite* sprite : {right, left}) {
        sprite->setName("fig");
        sprite->setAnimateItemInfo(record({{"stand", ""}}));
        sprite->playAnimation(givePicture(sprite), "stand", 0.1f, -1);
        sprite->setHP(12);
        sprite->setHarm(5);
        sprite->setHPColor(0x00FF00);
        sprite->setNumbersShown(true);
    }
    // The facing changes after the numbers were switched on, so the labels have to follow a later
    // turn and not just the facing they began with.
    left->setOrientation(false);
    const std::string dir = writablePath();
    // The icon names are passed without an extension, while the files on disk are "poison.png" and
    // "shield.png".
    right->showStatusIcon(dir + "poison", dir + "shield");
    left->showStatusIcon(dir + "poison", dir + "nofile");
    frames(1);

    ASSERT_NE(nullptr, right->getChildByTag(HCreatureSprite::kIconTag1));
    // Icons stand 35 to the left of a figure facing right and 35 to the right of one facing left.
    // The second icon is 20 above the first: 15 + 20 = 35.
    EXPECT_EQ(eng::Point(-35, 15), right->getChildByTag(HCreatureSprite::kIconTag1)->getPosition());
    EXPECT_EQ(eng::Point(-35, 35), right->getChildByTag(HCreatureSprite::kIconTag2)->getPosition());
    ASSERT_NE(nullptr, left->getChildByTag(HCreatureSprite::kIconTag1));
    EXPECT_EQ(eng::Point(35, 15), left->getChildByTag(HCreatureSprite::kIconTag1)->getPosition());
    EXPECT_EQ(nullptr, left->getChildByTag(HCreatureSprite::kIconTag2)) << "a missing icon is left out";

    // The numbers are not children of the figure. They sit in a holder on the board, which is why
    // they carry the figure's board position and have to be moved along with it.
    eng::Node* holder = board_->getChildByTag(HCreatureSprite::kNumberHolderTag);
    ASSERT_NE(nullptr, holder);
    eng::Node* rightNumbers = right->getNumberNode();
    eng::Node* leftNumbers = left->getNumberNode();
    ASSERT_NE(nullptr, rightNumbers);
    ASSERT_NE(nullptr, leftNumbers);
    // Both number nodes share one holder, so their tags must differ for each figure to find its
    // own.
    EXPECT_NE(rightNumbers->getTag(), leftNumbers->getTag());
    EXPECT_EQ(holder, rightNumbers->getParent());
    EXPECT_EQ(eng::Point(200, 300), rightNumbers->getPosition());
    EXPECT_EQ("|", labelText(rightNumbers, HCreatureSprite::kSeparatorTag));
    EXPECT_EQ("5", labelText(rightNumbers, HCreatureSprite::kAttackTag));
    EXPECT_EQ("12", labelText(rightNumbers, HCreatureSprite::kHPTag));
    // The separator shifts by 15 to the same side as the icons: left for a figure facing right,
    // right for one facing left.
    EXPECT_EQ(-15, rightNumbers->getChildByTag(HCreatureSprite::kSeparatorTag)->getPositionX());
    EXPECT_EQ(15, leftNumbers->getChildByTag(HCreatureSprite::kSeparatorTag)->getPositionX());

    right->setHP(3);
    right->setPosition(eng::Point(260, 320));
    // The same number node is read again after one frame, so new HP and a new position must update
    // it in place rather than build another.
    frames(1);
    EXPECT_EQ("3", labelText(rightNumbers, HCreatureSprite::kHPTag));
    EXPECT_EQ(eng::Point(260, 320), rightNumbers->getPosition());
    testsupport::ScreenPicture::save("numbers-and-icons");

    // The icons shown earlier are still there at this point, so the call has to take them off as
    // well as add none.
    right->setHP(0);
    right->showStatusIcon(dir + "poison", dir + "shield");
    EXPECT_EQ(nullptr, right->getChildByTag(HCreatureSprite::kIconTag1)) << "no icons without HP";
    left->dieRemove();
    // A little over a second, enough for the fade to finish. The figure and its number node are
    // still read afterwards, so dieRemove must empty them without freeing them. It also sets the
    // HP from 12 to 0.
    frames(70);
    EXPECT_EQ(0, left->getHP());
    EXPECT_EQ(0u, left->getChildrenCount()) << "faded and emptied";
    EXPECT_EQ(0u, leftNumbers->getChildrenCount());
}

TEST_F(GameCreatureSpriteTest, SkillNamesShowOneAfterTheOther) {
    addFrames("stand", 2);
    HCreatureSprite* sprite = creature(eng::Point(300, 300));
    givePicture(sprite);
    // Two names are asked for in the same frame, so the second has to wait in the sprite's list
    // until the first is done.
    sprite->PlayShowSkillNameAnmiate("Fire", false);
    sprite->PlayShowSkillNameAnmiate("Ice", false);
    eng::Node* holder = board_->getChildByTag(HCreatureSprite::kNumberHolderTag);
    ASSERT_NE(nullptr, holder);
    // Reads the labels directly under the holder, in child order, and skips nodes of other types.
    auto names = [&] {
        std::vector<std::string> shown;
        for (eng::Ref* child : *holder->getChildren()) {
            if (auto* label = dynamic_cast<eng::LabelTTF*>(child)) shown.push_back(label->getString());
        }
        return shown;
    };
    EXPECT_EQ(std::vector<std::string>{"Fire"}, names());
    // The name appears at the sprite's position plus (35, 40). The count is tested first so that
    // an empty holder fails the comparison instead of reading a child that does not exist.
    EXPECT_EQ(eng::Point(335, 340), holder->getChildren()->count() ? static_cast<eng::Node*>(holder->getChildren()->objectAtIndex(0))->getPosition() : eng::Point());
    frames(60);  // 0.5 + 0.08 + 0.2 + 0.5 of 1.68 s
    EXPECT_EQ(std::vector<std::string>{"Fire"}, names());
    // At 105 frames, or 1.75 s, the first name must be gone and the second must show alone.
    frames(45);
    EXPECT_EQ(std::vector<std::string>{"Ice"}, names());
    // At 185 frames, about 3.1 s, both names have passed. The sprite's list must be empty too, or
    // the next name would queue behind a finished one.
    frames(80);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(sprite->getSkillNameList().empty());
    sprite->PlayShowSkillNameAnmiate("Late", false);
    sprite->removeFromParent();  // the sprite goes while its name still shows
    // No check follows because running these two seconds is the check: whatever the name still has
    // scheduled must cope with its sprite being gone.
    frames(120);
}

TEST_F(GameCreatureSpriteTest, HitsShakeAndEndEvenWhenOneIsPending) {
    HCreatureSprite* sprite = creature(eng::Point(300, 300));
    sprite->beHitEffect();
    // Four frames are enough to be in the middle of the shake, with the sprite off its x of 300
    // and the end not yet reported.
    frames(4);
    EXPECT_NE(300, sprite->getPositionX()) << "moved back";
    sprite->beHitEffect();  // the pending hit ends first
    // No frame has run since the second hit began, so this one entry is the end of the first hit,
    // reported from inside that call.
    std::vector<std::string> got = calls_.take();
    ASSERT_EQ(1u, got.size());
    // The second hit ends within these 12 frames, or 0.2 s. Just one more callback may come, so
    // the hit that was cut short must not report twice.
    frames(12);
    got = calls_.take();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ("hit", got[0].substr(0, 3));
    EXPECT_FALSE(sprite->isHitPending());
}

TEST_F(GameCreatureSpriteTest, AMissingFigureIsFetchedAndShownWhenItArrivesUnlessItsSpriteLeft) {
    const struct {
        const char* what;
        bool sheet;       // the figure's sheet list is on the device, its texture is not
        bool leaves;      // the sprite leaves the board before the file arrives
    } cases[] = {
        {"no files: its single picture is fetched", false, false},
        {"no files, and the sprite leaves", false, true},
        {"a sheet without its texture: the texture is fetched", true, false},
        {"a sheet without its texture, and the sprite leaves", true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own name, ghost0 to ghost3, so a texture cached by an earlier case
        // cannot pass for the one awaited here.
        const std::string name = writablePath() + "ghost" + std::to_string(n++);
        // The frame names in the sheet and the status prefix use the bare stem, while showSprite
        // is given the full path.
        const std::string stem = name.substr(writablePath().size());
        if (c.sheet) {
            writeText(name + ".plist",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key>"
                      "<dict><key>" + stem + "_stand0.png</key><dict><key>frame</key><string>{{0,0},{10,20}}"
                      "</string></dict><key>" + stem + "_stand1.png</key><dict><key>frame</key><string>"
                      "{{10,0},{10,20}}</string></dict></dict></dict></plist>\n");
        }
        HCreatureSprite* sprite = creature(eng::Point(300, 300));
        AnimateItemInfo* info = record({{"stand", ""}});
        // The cast needs no null check because record() was just given "stand". Its prefix is
        // replaced so that it matches the sheet's keys, such as "ghost2_stand0.png".
        auto* stand = static_cast<AnimateStatusInfo*>(info->getStatusDict()->objectForKey("stand"));
        stand->setFile(eng::String::create(stem + "_stand"));
        // The rate of 3 differs from the sheet's two frames on purpose, so the frame count checked
        // at the end tells which of the two sources was played.
        stand->m_iFrameRate = 3;
        sprite->setAnimateItemInfo(info);
        sprite->showSprite(name);
        eng::Sprite* picture = sprite->getSprite();
        ASSERT_NE(nullptr, picture) << "a stand-in shows";
        // This is the file the figure waits for: the texture that belongs to the sheet list, or
        // the single picture where there is no list. A sink under exactly this path shows that the
        // request was made.
        const std::string path = name + (c.sheet ? ".pvr.ccz" : ".png");
        NetTextureSink* sink = AsyTextureManager::shareAsyTextureManager()->getTextureSink(path);
        ASSERT_NE(nullptr, sink);
        // Holds the picture past the removal of its sprite, because its texture is read again at
        // the end. The release at the end of the round balances it.
        picture->retain();
        eng::Texture2D* standIn = picture->getTexture();
        if (c.leaves) sprite->removeFromParent();
        frames(1);
        // The ".png" is written in each case because the check below looks for the arrived texture
        // under that name, for the sheet as well.
        writeSolidPng(name + ".png", 20, 20, 1, 2, 3);
        if (c.sheet) writeSolidPng(path, 20, 20, 1, 2, 3);
        // The test reports the file's arrival itself, so no download takes part and the moment of
        // arrival is fixed.
        sink->onFileLoaded(path);
        // The picture decodes on the texture cache's loader thread; the request ends when it is handed over.
        EXPECT_TRUE(testsupport::FrameStepper().waitFor(
            [&] { return AsyTextureManager::shareAsyTextureManager()->getTextureSink(path) == nullptr; }));
        frames(2);
        eng::Texture2D* arrived = eng::TextureCache::getInstance()->textureForKey(name + ".png");
        if (c.leaves) {
            EXPECT_EQ(standIn, picture->getTexture()) << "a sprite off the board takes no late picture";
        } else {
            ASSERT_NE(nullptr, arrived);
            EXPECT_EQ(arrived, picture->getTexture());
            EXPECT_EQ(1.0f, picture->getScaleX());
            auto* loop = dynamic_cast<eng::RepeatForever*>(picture->getActionByTag(HCreatureSprite::kAnimationTag));
            ASSERT_NE(nullptr, loop) << "the status plays again";
            auto* animate = dynamic_cast<eng::Animate*>(loop->getInnerAction());
            ASSERT_NE(nullptr, animate);
            // The sheet's two frames; a single picture repeated by the frame rate.
            EXPECT_EQ(c.sheet ? 2u : 3u, animate->getAnimation()->getFrames()->count());
            sprite->removeFromParent();
        }
        picture->release();
        // The manager is shared, so it is dropped after each case to keep a leftover request out
        // of the next one.
        AsyTextureManager::purgeAsyTextureManager();
    }
}

TEST_F(GameCreatureSpriteTest, FramesAreSixteenAtMostWithTheirFallbacks) {
    struct Case {
        const char* what;
        std::vector<std::string> frames;  // frame names in the frame cache
        const char* file;                 // the status's frame prefix
        int frameRate;
        std::size_t shown;                // frames of the loop; 0 for none
    };
    // The number of frames follows from the lookup. With "fig_walk0" and "fig_walk2" cached, the
    // search stops at the missing 1 and shows one frame. With 0, 1 and the unnumbered frame it
    // shows 2 + 1 = 3.
    const Case cases[] = {
        {"numbered 0 to 19: 0 to 15", {}, "Fig_walk", 0, 16},
        {"frame 0 missing: the first letter lower-cased", {"fig_walk0.png", "fig_walk1.png"}, "Fig_walk", 0, 2},
        {"numbered, then the unnumbered frame", {"fig_walk0.png", "fig_walk1.png", "fig_walk.png"}, "fig_walk", 0, 3},
        {"only the unnumbered frame", {"fig_walk.png"}, "fig_walk", 0, 1},
        {"a gap ends the frames", {"fig_walk0.png", "fig_walk2.png"}, "fig_walk", 0, 1},
        {"no frames: the stand-in, by the frame rate", {}, "nothing_walk", 5, 5},
        {"no frames and no frame rate", {}, "nothing_walk", 0, 0},
    };
    const std::string path = writablePath() + "strip.png";
    // Wide enough for the largest case: 20 frames of 10 units each.
    writeSolidPng(path, 200, 20, 90, 160, 220);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
    ASSERT_NE(nullptr, texture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
        // Most cases use the same prefix, so frames left from the round before would change the
        // count.
        cache->removeSpriteFrames();
        std::vector<std::string> names = c.frames;
        // An empty list together with the prefix "Fig_walk" marks the first case, for which twenty
        // names are made here. The "nothing_walk" cases keep their list empty.
        if (names.empty() && std::string(c.file) == "Fig_walk")
            for (int i = 0; i < 20; ++i) names.push_back("Fig_walk" + std::to_string(i) + ".png");
        for (std::size_t i = 0; i < names.size(); ++i)
            cache->addSpriteFrame(
                eng::SpriteFrame::createWithTexture(texture, eng::Rect(10.0f * static_cast<float>(i), 0, 10, 20)),
                names[i]);
        HCreatureSprite* sprite = creature(eng::Point(300, 300));
        AnimateItemInfo* info = record({{"walk", ""}});
        auto* walk = static_cast<AnimateStatusInfo*>(info->getStatusDict()->objectForKey("walk"));
        walk->setFile(eng::String::create(c.file));
        walk->m_iFrameRate = c.frameRate;
        sprite->setAnimateItemInfo(info);
        eng::Sprite* picture = givePicture(sprite);
        sprite->playAnimation(picture, "walk", 0.1f, -1);
        auto* loop = dynamic_cast<eng::RepeatForever*>(picture->getActionByTag(HCreatureSprite::kAnimationTag));
        // Without frames and without a frame rate there is nothing to repeat, so no action may be
        // started at all.
        if (c.shown == 0) {
            EXPECT_EQ(nullptr, loop);
        } else {
            ASSERT_NE(nullptr, loop);
            auto* animate = dynamic_cast<eng::Animate*>(loop->getInnerAction());
            ASSERT_NE(nullptr, animate);
            EXPECT_EQ(c.shown, animate->getAnimation()->getFrames()->count());
        }
        // The status is recorded even when nothing could be played for it.
        EXPECT_EQ("walk", sprite->getStatus());
        sprite->removeFromParent();
    }
    // A status the record does not have plays nothing.
    HCreatureSprite* sprite = creature(eng::Point(300, 300));
    sprite->setAnimateItemInfo(record({{"stand", ""}}));
    eng::Sprite* picture = givePicture(sprite);
    sprite->playAnimation(picture, "walk", 0.1f, -1);
    EXPECT_EQ(nullptr, picture->getActionByTag(HCreatureSprite::kAnimationTag));
}

TEST_F(GameCreatureSpriteTest, AFigureWithoutPicturesShowsItsLabelledStandInAtItsSize) {
    HCreatureSprite* sprite = creature(eng::Point(300, 300));
    AnimateItemInfo* info = record({{"stand", ""}});
    info->m_iWidth = 60;
    info->m_iHeight = 80;
    sprite->setAnimateItemInfo(info);
    sprite->setHP(7);
    sprite->setHarm(3);
    sprite->setNumbersShown(true);
    sprite->showSprite("ogre");
    eng::Sprite* picture = sprite->getSprite();
    ASSERT_NE(nullptr, picture);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    EXPECT_EQ(cache->getPlaceholderTexture("ogre.png"), picture->getTexture()) << "labelled with the figure";
    EXPECT_FLOAT_EQ(60.0f, picture->getContentSize().width * picture->getScaleX());
    EXPECT_FLOAT_EQ(80.0f, picture->getContentSize().height * picture->getScaleY());
    frames(1);
    EXPECT_EQ("3", labelText(sprite->getNumberNode(), HCreatureSprite::kAttackTag));
    EXPECT_EQ("7", labelText(sprite->getNumberNode(), HCreatureSprite::kHPTag));
    testsupport::ScreenPicture::save("creature-stand-in");
    sprite->removeFromParent();
    // The figure's files do not exist, so a request for them may still be open in the shared
    // manager when the test ends.
    AsyTextureManager::purgeAsyTextureManager();
}

// A figure's attack | HP, strokes and all, stay clear of the name painted on its labelled stand-in, while
// staying under the figure: plain and scaled figures, facing either way, short and long names.
TEST_F(GameCreatureSpriteTest, NumbersLeaveTheNameOnAStandInFree) {
    const struct {
        const char* figure;
        bool monster;
        bool right;
        int width, height;
    } cases[] = {
        {"ogre", false, true, 60, 80},
        {"ogre", true, false, 60, 80},
        {"stone_golem_of_the_north", true, true, 70, 60},
        {"imp", false, false, 40, 50},
    };
    // Mirroring or a negative scale can swap the two corners, so the box is built from the smaller
    // coordinate and the absolute distance. Corners at x 330 and 270 give a box starting at 270
    // with a width of 60.
    const auto worldBox = [](const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        eng::Point low = node->convertToWorldSpace(eng::Point(0, 0));
        eng::Point high = node->convertToWorldSpace(eng::Point(size.width, size.height));
        return eng::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                         std::abs(high.y - low.y));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        // creature() makes just the plain type, so the sprite is added to the board by hand here.
        // It gets no delegate, and this test needs no callbacks.
        HCreatureSprite* sprite = c.monster ? HMonsterSprite::create() : HCreatureSprite::create();
        board_->addChild(sprite, 4);
        sprite->setPosition(eng::Point(300, 300));
        AnimateItemInfo* info = record({{"stand", ""}});
        info->m_iWidth = c.width;
        info->m_iHeight = c.height;
        sprite->setAnimateItemInfo(info);
        sprite->setOrientation(c.right);
        sprite->setHP(17);
        sprite->setHarm(23);
        sprite->setNumbersShown(true);
        sprite->showSprite(c.figure);
        frames(1);
        eng::Sprite* picture = sprite->getSprite();
        ASSERT_NE(nullptr, picture);
        ASSERT_TRUE(picture->getTexture()->isPlaceholder());
        const int side = eng::TextureCache::kPlaceholderSize;
        // The area of the painted name is given in a square of kPlaceholderSize units, not in the
        // picture's own units.
        const eng::Rect area = eng::pictureNameArea(c.figure, side);
        ASSERT_GT(area.size.height, 0.0f);
        const eng::Size shown = picture->getContentSize();
        // Dividing by the square's side and multiplying by the content size turns the area into
        // the picture's units; a point halfway across the square lands halfway across the picture.
        // The conversion to world space then applies the scale and the mirroring.
        const eng::Point a = picture->convertToWorldSpace(
            eng::Point(area.getMinX() * shown.width / side, area.getMinY() * shown.height / side));
        const eng::Point b = picture->convertToWorldSpace(
            eng::Point(area.getMaxX() * shown.width / side, area.getMaxY() * shown.height / side));
        const eng::Rect name(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        const eng::Rect figure = worldBox(picture);
        eng::Node* numbers = sprite->getNumberNode();
        ASSERT_NE(nullptr, numbers);
        // The three children are the attack value, the separator and the HP.
        ASSERT_EQ(3u, numbers->getChildrenCount());
        for (eng::Ref* child : *numbers->getChildren()) {
            auto* label = static_cast<eng::Node*>(child);
            // The strokes are children of the label and can reach beyond its box, so each is
            // measured as well as the label.
            std::vector<const eng::Node*> drawn{label};
            for (eng::Ref* stroke : *label->getChildren()) drawn.push_back(static_cast<eng::Node*>(stroke));
            for (const eng::Node* node : drawn) {
                const eng::Rect box = worldBox(node);
                EXPECT_FALSE(box.intersectsRect(name)) << "over the name";
                // The top of each box must be higher than 12 below the figure's lower edge. With
                // that edge at 260, a label whose top is at 248 or lower fails.
                EXPECT_GT(box.getMaxY(), figure.getMinY() - 12.0f) << "far below the figure";
            }
        }
        // Keeping clear of the name may not cost the sideways shift that shows the facing.
        EXPECT_EQ(c.right ? -15.0f : 15.0f, numbers->getChildByTag(HCreatureSprite::kSeparatorTag)->getPositionX());
        testsupport::ScreenPicture::save(std::string("creature-numbers-") + c.figure + (c.right ? "-right" : "-left"));
        sprite->removeFromParent();
    }
    AsyTextureManager::purgeAsyTextureManager();
}

TEST_F(GameCreatureSpriteTest, APictureTakenOffByAnyMeansIsNoLongerTheFiguresPicture) {
    const struct {
        const char* how;
        // A std::function is used because the last case captures the fixture to reach its board,
        // which a plain function pointer cannot do.
        std::function<void(HCreatureSprite*, eng::Sprite*)> takeOff;
    } cases[] = {
        {"it leaves", [](HCreatureSprite*, eng::Sprite* picture) { picture->removeFromParent(); }},
        {"by its tag", [](HCreatureSprite* s, eng::Sprite*) { s->removeChildByTag(HCreatureSprite::kPictureTag); }},
        {"with every child", [](HCreatureSprite* s, eng::Sprite*) { s->removeAllChildren(); }},
        {"with every child but one more",
         [](HCreatureSprite* s, eng::Sprite*) {
             // The extra child means the picture is not the only one removed, and passing false
             // takes the path that leaves out the cleanup.
             s->addChild(eng::Node::create());
             s->removeAllChildrenWithCleanup(false);
         }},
        {"its tag changed", [](HCreatureSprite*, eng::Sprite* picture) { picture->setTag(7); }},
        {"moved to another node",
         [this](HCreatureSprite*, eng::Sprite* picture) {
             // Leaving the sprite could drop the last reference, so the picture is held until the
             // board has taken its own.
             picture->retain();
             picture->removeFromParent();
             board_->addChild(picture);
             picture->release();
         }},
    };
    for (const auto& c : cases) {
        HCreatureSprite* sprite = creature(eng::Point(300, 300));
        sprite->setAnimateItemInfo(record({{"stand", ""}}));
        sprite->showSprite("fig");
        eng::Sprite* picture = sprite->getSprite();
        ASSERT_NE(nullptr, picture) << c.how;
        c.takeOff(sprite, picture);
        // Depending on the case, the picture may be freed by now. The test does not touch it
        // again, and neither may the sprite.
        EXPECT_EQ(nullptr, sprite->getSprite()) << c.how;
        sprite->setOrientation(false);  // reaches the picture, if still kept
        frames(1);
        // A new picture is the figure's again.
        eng::Sprite* again = givePicture(sprite);
        // The sprite must accept a picture added by hand after losing its first one, so a loss may
        // not leave it without a picture for good.
        EXPECT_EQ(again, sprite->getSprite()) << c.how;
        // Resetting has to put a different picture in place of the one just added, and may not
        // leave the figure with none.
        sprite->resetSprite("fig");
        EXPECT_NE(again, sprite->getSprite()) << c.how;
        EXPECT_NE(nullptr, sprite->getSprite()) << c.how;
        sprite->removeFromParent();
    }
    // One case moved its picture to the board, where it outlives its sprite, so the board is
    // cleared before the manager is dropped.
    board_->removeAllChildren();
    AsyTextureManager::purgeAsyTextureManager();
}

TEST_F(GameCreatureSpriteTest, AFigureLeavingDropsItsPicturesOnceNoOtherFigureShowsThem) {
    // A sheet "fig" with two stand frames, and a single picture "solo".
    writeText(writablePath() + "fig.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
              "<key>fig_stand0.png</key><dict><key>frame</key><string>{{0,0},{10,20}}</string></dict>"
              "<key>fig_stand1.png</key><dict><key>frame</key><string>{{10,0},{10,20}}</string></dict>"
              "</dict></dict></plist>\n");
    writeSolidPng(writablePath() + "fig.png", 20, 20, 200, 40, 40);
    writeSolidPng(writablePath() + "fig.pvr.ccz", 20, 20, 200, 40, 40);
    writeSolidPng(writablePath() + "solo.png", 20, 20, 40, 40, 200);
    eng::SpriteFrameCache* frameCache = eng::SpriteFrameCache::getInstance();
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    for (const char* stem : {"fig", "solo"}) {
        SCOPED_TRACE(stem);
        const bool sheet = std::string(stem) == "fig";
        const std::string name = writablePath() + stem;
        HCreatureSprite* first = creature(eng::Point(200, 300));
        HCreatureSprite* second = creature(eng::Point(400, 300));
        // Both figures show the same files, which is what makes the pictures shared between them.
        for (HCreatureSprite* sprite : {first, second}) {
            sprite->setAnimateItemInfo(record({{"stand", ""}, {"atk", "1,1"}, {"walk", ""}}));
            sprite->showSprite(name);
            sprite->playAnimation(std::string("stand"));
        }
        // For the sheet both a frame and its texture must be cached; the single picture has just a
        // texture. The check before the first figure leaves makes sure that there is something to
        // lose.
        auto held = [&] {
            return sheet ? frameCache->findSpriteFrame("fig_stand0.png") != nullptr &&
                               textures->textureForKey(writablePath() + "fig.pvr.ccz") != nullptr
                         : textures->textureForKey(writablePath() + "solo.png") != nullptr;
        };
        ASSERT_TRUE(held());
        frames(2);
        first->removeFromParent();
        // One frame is run after each removal before the caches are read. The first removal must
        // change nothing, because the second figure still plays from the same pictures; only the
        // second may empty them.
        frames(1);
        EXPECT_TRUE(held()) << "the other figure still shows them";
        second->removeFromParent();
        frames(1);
        EXPECT_FALSE(held()) << "gone with the last figure";
    }
}

// Sex 1: kinds 2, 1, 3, 0 of models 5, 6, 7, 8; fashion 9 (kind 1) has weapon mode 1 and kind 3 of
// model 70 is its staff.
const char* const kFigureRows =
    "DELETE FROM actor; DELETE FROM fashion;"
    "INSERT INTO actor VALUES ('1','2','5','weapon_5'), ('1','1','6','body_6'), ('1','3','7','wing_7'),"
    " ('1','0','8','head_8'), ('1','1','9','robe_9'), ('1','3','70','staff_70'), ('1','2','200','job_200');"
    "INSERT INTO fashion VALUES ('9','1');"
    "INSERT INTO AnimateItemInfo (AnimateItemInfo_name, AnimateItemInfo_satusName) VALUES ('body_6','stand'),"
    " ('wing_7','stand');";

// Adds the data centre that composed heroes look their pictures up in, filled with the rows above.
class GameComposeSpriteTest : public GameCreatureSpriteTest {
protected:
    void SetUp() override {
        GameCreatureSpriteTest::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>(kFigureRows);
    }
    void TearDown() override {
        // The sprites go first, then open requests, and the data last, so nothing that was built
        // from the rows is still on the board when they disappear.
        GameCreatureSpriteTest::TearDown();
        AsyTextureManager::purgeAsyTextureManager();
        centre_.reset();
    }
    std::unique_ptr<gameconfig::DataCentre> centre_;
};

TEST_F(GameComposeSpriteTest, AHeroIsComposedOfItsComponents) {
    // The position in the array selects the kind: 0 is kind 2, 1 is kind 1, 2 is kind 3 and 3 is
    // kind 0. Model 5 at position 0 therefore finds weapon_5.
    int ids[4] = {5, 6, 7, 8};
    HComposeSprite* hero = HComposeSprite::createComposeSprite(ids, 1, 2);
    board_->addChild(hero);
    EXPECT_EQ("body_6", hero->getName()) << "component 1 is the hero's own picture";
    ASSERT_NE(nullptr, hero->getSprite());
    // Index 1 is left out because that component is the hero itself and not a child component.
    for (int index : {0, 2, 3}) {
        SCOPED_TRACE(index);
        ASSERT_NE(nullptr, hero->getComponent(index));
        EXPECT_NE(nullptr, hero->getComponent(index)->getSprite());
    }
    EXPECT_EQ("weapon_5", hero->getComponent(0)->getName());
    EXPECT_EQ("wing_7", hero->getComponent(2)->getName());
    EXPECT_EQ("head_8", hero->getComponent(3)->getName());
    // Each picture keeps the record of its figure: the hero's own is its body's, which its item takes.
    ASSERT_NE(nullptr, hero->getAnimateItemInfo());
    EXPECT_EQ("body_6", hero->getAnimateItemInfo()->getName()->str());
    ASSERT_NE(nullptr, hero->getComponent(2)->getAnimateItemInfo());
    EXPECT_EQ("wing_7", hero->getComponent(2)->getAnimateItemInfo()->getName()->str());
    EXPECT_EQ(nullptr, hero->getComponent(3)->getAnimateItemInfo()) << "no record of head_8";
    hero->setOrientation(false);
    EXPECT_TRUE(hero->getComponent(2)->getSprite()->isFlipX()) << "components mirror with the hero";

    // Model 9 at position 1 is the fashion with weapon mode 1. The call writes its choices back
    // into the array: position 0 changes from 5 to -1, and position 2 from 7 to the staff's model
    // 70. A caller must therefore not pass an array whose values it still needs.
    int weaponMode[4] = {5, 9, 7, 8};
    HComposeSprite* robed = HComposeSprite::createComposeSprite(weaponMode, 1, 2);
    board_->addChild(robed);
    EXPECT_EQ(-1, weaponMode[0]);
    EXPECT_EQ(70, weaponMode[2]);
    EXPECT_EQ(nullptr, robed->getComponent(0)) << "weapon mode 1 shows no component 0";
    EXPECT_EQ("staff_70", robed->getComponent(2)->getName());

    // Zeros ask for default models, and 200 is written back into positions 0 and 1. A model 200
    // exists for kind 2, so component 0 gets job_200, but not for kind 1, so the hero has no
    // picture of its own.
    int defaults[4] = {0, 0, 0, 0};
    HComposeSprite* plain = HComposeSprite::createComposeSprite(defaults, 1, 2);
    EXPECT_EQ(200, defaults[0]);
    EXPECT_EQ(200, defaults[1]);
    EXPECT_EQ("job_200", plain->getComponent(0)->getName());
    EXPECT_EQ(nullptr, plain->getSprite()) << "no body of model 200";
    hero->dieRemove();
    // As with a single figure, about a second of fading ends with no children left, and here the
    // components are among them.
    frames(70);
    EXPECT_EQ(0u, hero->getChildrenCount());
}

TEST_F(GameCreatureSpriteTest, AHaloStaysBehindThePicture) {
    HCreatureSprite* sprite = creature(eng::Point(300, 300));
    givePicture(sprite);
    sprite->showHalo("glow");
    // Two thirds of a second pass before the halo is looked for, so one that removes itself after
    // a short time would be missed here.
    frames(40);
    auto* halo = dynamic_cast<HParticleSprite*>(sprite->getChildByTag(HCreatureSprite::kHaloTag));
    ASSERT_NE(nullptr, halo) << "a hold of -1 stays";
    EXPECT_EQ(eng::Point(-3, -30), halo->getPosition());
    sprite->showHalo("glow");
    // Counted by hand because a lookup by tag returns one child and would hide a second halo with
    // the same tag.
    EXPECT_EQ(1, [&] {
        int count = 0;
        for (eng::Ref* child : *sprite->getChildren())
            if (static_cast<eng::Node*>(child)->getTag() == HCreatureSprite::kHaloTag) ++count;
        return count;
    }()) << "replaced, not added";
}

}  // namespace
