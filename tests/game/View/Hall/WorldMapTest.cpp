/*
 * Tests the world map's scene icons: which are unlocked, which scene opens by itself, and how
 * touches choose one. A test sets the hero's progress and level with hero(), shows the map by
 * notification, and reads the icons back from their textures. The map sends an open request for
 * the last unlocked scene as soon as it appears, so tests take that request with sent() before
 * they look at later ones. Scene rows and pictures are staged in advance, which keeps the results
 * independent of the game's own data.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HWorldMapLayer.h"
#include "Game/View/Hall/HWorldMapMediator.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/MenuItem.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using Names = std::vector<std::string>;

// The scene number is padded to two digits and a locked scene gets a "b": scene 3 gives
// WorldMap_Section_03.png or WorldMap_Section_03b.png.
std::string iconName(int scene, bool unlocked) {
    char name[40];
    std::snprintf(name, sizeof(name), "WorldMap_Section_%02d%s.png", scene, unlocked ? "" : "b");
    return name;
}

class GameWorldMap : public campaign::CampaignFixture {
protected:
    // Scene 3: stage 1 (repeatable) at point 301, the passage to scene 4 as the highest trigger of 302.
    std::string sql() const override {
        // The tables are emptied before the new rows go in, so scene 3 has just these two points.
        // Trigger 302002 has to keep the highest number of point 302, because the passage counts
        // when it is the highest trigger.
        return "DELETE FROM Scenes; DELETE FROM ScenesNode; DELETE FROM PathPoint; DELETE FROM TriggerContexts;" +
               campaign::sceneRows(3) + campaign::pointRow(301, 3) + campaign::pointRow(302, 3) +
               campaign::triggerRow(301001, 2, "Wolves", 1) + campaign::triggerRow(302001, 2, "Bandits") +
               campaign::triggerRow(302002, 3, "Road north");
    }
    void SetUp() override {
        CampaignFixture::SetUp();
        picture("WorldMap_Section_Bg.jpg", 960, 640);
        picture("WorldMap_Section_Bg_New.jpg", 960, 640);
        // There are ten scenes on the first map and four on the second. Both states of each need a
        // picture, because icons() tells them apart by texture.
        for (int scene = 1; scene <= 14; ++scene) {
            picture(iconName(scene, true), 90, 70, 0xd8b060);
            picture(iconName(scene, false), 90, 70, 0x707070);
        }
        map_ = addScreenWithMediator<HWorldMapLayer, HWorldMapMediator>(0);
    }
    // The furthest place holds the scene in its hundred thousands: 300000 is scene 3 and 1200000
    // is scene 12. The level is stored one below the level shown, so 8 stands for level 9.
    void hero(int furthest, int level) {
        Hero::getInstance()->setPropNum(59, furthest);
        Hero::getInstance()->setPropNum(33, level);
    }
    void show(const char* body = nullptr) {
        send("ShowHWorldMapLayer_E", body ? eng::String::create(body) : nullptr);
        run(0.1f);
    }
    // The icons shown, as "scene" or "scene b".
    Names icons() {
        Names shown;
        const int offset = map_->getSceneOffset();
        for (int i = 0; i < 10; ++i) {
            // A tag without a sprite is skipped, which is why the second map yields four names and
            // not ten. With offset 10, index 0 is scene 11.
            auto* icon = dynamic_cast<eng::Sprite*>(map_->getChildByTag(HWorldMapLayer::kIconTagBase + i));
            if (!icon) continue;
            eng::TextureCache* cache = eng::TextureCache::getInstance();
            const int scene = offset + i + 1;
            // Textures are compared by pointer with the cache's entry for each file name. An icon
            // that matches neither picture becomes "?" and so fails the comparison instead of
            // vanishing from the list.
            if (icon->getTexture() == cache->textureForKey(iconName(scene, true)))
                shown.push_back(std::to_string(scene));
            else if (icon->getTexture() == cache->textureForKey(iconName(scene, false)))
                shown.push_back(std::to_string(scene) + " b");
            else
                shown.push_back("?");
        }
        return shown;
    }
    // The bytes expected when a scene is opened: the scene number follows the message head as a
    // 32-bit value.
    static std::string open(int scene) { return MessageBuilder::message(15, 1).i32(scene).bytes(); }
    eng::Point iconAt(int index) {
        return testsupport::NodeQuery::worldPosition(map_->getChildByTag(HWorldMapLayer::kIconTagBase + index));
    }

    HWorldMapLayer* map_ = nullptr;
};

TEST_F(GameWorldMap, ANewHeroSeesTheFirstSceneUnlockedAndItOpensAtOnce) {
    hero(0, 0);
    show();
    ASSERT_TRUE(map_->isShowUI());
    EXPECT_EQ(icons(), (Names{"1", "2 b", "3 b", "4 b", "5 b", "6 b", "7 b", "8 b", "9 b", "10 b"}));
    eng::Node* icon = map_->getChildByTag(HWorldMapLayer::kIconTagBase);
    EXPECT_EQ(icon->getPosition(), eng::Point(518, 476));
    eng::Node* glow = map_->getChildByTag(HWorldMapLayer::kGlowTag);
    ASSERT_NE(nullptr, glow);
    EXPECT_EQ(glow->getPosition(), icon->getPosition());
    EXPECT_EQ(glow->getZOrder(), icon->getZOrder() - 1);
    // Scene 1 is unlocked even for a hero with no progress, and its request goes out without a
    // touch.
    EXPECT_EQ(sent(1), Names{open(1)});
    EXPECT_EQ(heard().count("HDialogWaitOpen_E"), 1u);
    testsupport::ScreenPicture::save("first-map");
}

TEST_F(GameWorldMap, LevelAndReachedSceneBothGateTheIcons) {
    // Level 9 shown, scene 3 reached: the third icon needs level 10.
    hero(300000, 8);
    show();
    EXPECT_EQ(icons(), (Names{"1", "2", "3 b", "4 b", "5 b", "6 b", "7 b", "8 b", "9 b", "10 b"}));
    // Indexes start at 0, so index 1 is scene 2, the scene whose request is expected next.
    EXPECT_EQ(map_->getLastUnlockedIndex(), 1);
    EXPECT_EQ(sent(1), Names{open(2)});
    send("RemoveHWorldMapLayer_E");
    EXPECT_FALSE(map_->isShowUI());
    // The last stage of scene 3 done, and a passage the highest trigger of the next point: scene 4 counts.
    hero(301000, 20);
    show();
    // Progress 301000 is stage 1 of scene 3. The point after it, 302, has the passage as its
    // highest trigger, so scene 4 unlocks although the hero's progress still names scene 3.
    EXPECT_EQ(icons(), (Names{"1", "2", "3", "4", "5 b", "6 b", "7 b", "8 b", "9 b", "10 b"}));
    EXPECT_EQ(sent(1), Names{open(4)});
    // Showing again while shown changes nothing.
    show();
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameWorldMap, APressAndReleaseOnOneIconOpensIt) {
    hero(300000, 20);
    show();
    // This takes the request that showing the map sends, so the checks below see only what the
    // touches cause.
    EXPECT_EQ(sent(1), Names{open(3)});
    // Release on another icon than the one pressed: only the highlight goes.
    touch.begin(0, iconAt(1));
    EXPECT_EQ(map_->getSelectedIndex(), 1);
    ASSERT_NE(nullptr, map_->getHighlight());
    touch.end(0, iconAt(0));
    // An index of -1 means that no icon is pressed; the highlight must go together with it.
    EXPECT_EQ(map_->getSelectedIndex(), -1);
    EXPECT_EQ(nullptr, map_->getHighlight());
    run(0.5f);
    EXPECT_TRUE(nothingSent());
    // Press and release on the same icon.
    touch.tap(iconAt(0));
    EXPECT_EQ(sent(1), Names{open(1)});
    // A locked icon takes no touch.
    touch.tap(iconAt(5));
    EXPECT_TRUE(nothingSent());
    // The close button closes the map.
    eng::Node* close = map_->getChildByTag(HWorldMapLayer::kCloseMenuTag);
    ASSERT_NE(nullptr, close);
    tapNode(testsupport::NodeQuery::findFirst<eng::MenuItem>(close));
    EXPECT_FALSE(map_->isShowUI());
}

TEST_F(GameWorldMap, TheSecondMapShowsOnlyForTheTextTwo) {
    hero(1200000, 53);
    show("2");
    EXPECT_EQ(map_->getSceneOffset(), 10);
    // Scene 12 is reached but still locked, since the stored level 53 isn't enough for it.
    EXPECT_EQ(icons(), (Names{"11", "12 b", "13 b", "14 b"}));
    EXPECT_EQ(sent(1), Names{open(11)});
    testsupport::ScreenPicture::save("second-map");
    send("CONNECT_CLOSED");
    EXPECT_FALSE(map_->isShowUI());
    // The map is already hidden here, so a second notice of the lost connection must do no harm.
    send("CONNECT_CLOSED");
    show("3");
    EXPECT_EQ(map_->getSceneOffset(), 0);
    // Any text but "2" gives the first map. The hero is beyond it, so its last scene, 10, is the
    // one that opens.
    EXPECT_EQ(sent(1), Names{open(10)});
}

}  // namespace
