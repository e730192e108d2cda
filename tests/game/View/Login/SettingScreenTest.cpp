/*
 * Opens the settings screen by notification, works its controls by touch and compares three
 * places: the widgets, the volumes in HSoundHelper and the values in UserDefault. Sound changes
 * are heard at once but reach UserDefault only when the screen closes, so tests prepare stored
 * values before open() and read them back after close(). The automatic battle choice is stored
 * under the hero's id, which the fixture sets by hand. One layer, settings_, serves the whole
 * test: closing empties it and the next open() fills it again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Login/HSettingLayer.h"
#include "Game/View/Login/HSettingMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ProgressTimer.h"
#include "game/View/Login/LoginFixture.h"
#include "support/ScreenPicture.h"
#include "support/LabelQuery.h"

namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

class GameSettingScreen : public loginview::LoginFixture {
protected:
    // The order matters: the search path and the pictures have to be in place before a test opens
    // the screen and loads them, and the base SetUp comes first because the rest builds on it.
    void SetUp() override {
        LoginFixture::SetUp();
        // Pictures at sizes that keep the controls apart; the rest are the 64-point placeholder.
        eng::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        picture("GameHall_zjmzhandoudi.png", 800, 560);
        picture("port_slider_background.png", 300, 20);
        picture("task_btn_close_n.png", 60, 60);
        setHeroId(77);
        settings_ = addScreenWithMediator<HSettingLayer, HSettingMediator>(0);
    }
    // Writes a plain picture with four bytes a pixel, so 60 by 60 takes 14400 bytes, into the
    // folder that SetUp added to the search path. A failed write leaves only this helper, not
    // SetUp.
    void picture(const std::string& name, int width, int height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(width, height, pixels.data()));
        ASSERT_TRUE(image.saveToFile(writablePath() + name));
    }
    // Writes the id straight into the hero's property block, 4 bytes from its start. The copy goes
    // through memcpy because the block is raw bytes and need not be aligned for an int.
    static void setHeroId(int id) { std::memcpy(Hero::getInstance()->getProperty() + 4, &id, sizeof(id)); }
    // The notification carries the address of this function's own parameter, so a receiver may
    // read it only while sendNotification runs and must not keep the pointer.
    void open(int energy = 0) {
        mvc::Facade::getInstance()->sendNotification("ShowSettingLayer_E", &energy);
        testsupport::ScreenPicture::save("settings");
    }
    eng::UserDefault* stored() { return eng::UserDefault::getInstance(); }
    // A touch on the slider's track at a fraction of its width.
    void touchSlider(float fraction) {
        // The point is worked out in the slider's own coordinates and then turned into world ones,
        // so it stays right wherever the panel lies: 0.25 lands a quarter of the track's width to
        // the right of trackLeft.
        JostSliderView* slider = settings_->getSlider();
        touch.tap(slider->convertToWorldSpace(
            eng::Point(slider->trackLeft() + fraction * slider->trackWidth(), slider->trackY())));
    }
    // Finds the close button by leaving out everything else: the two toggles, the items inside a
    // toggle, the log-out button and whatever is not visible. The last item left wins, so a new
    // button on the screen has to be excluded here as well. The final check makes sure that the
    // tap really closed the screen.
    void close() {
        eng::Node* close = nullptr;
        for (eng::MenuItem* item : NodeQuery::findAllOf<eng::MenuItem>(settings_))
            if (item->getTag() != HSettingLayer::kSoundToggleTag && item->getTag() != HSettingLayer::kAutoBattleToggleTag &&
                item != settings_->getLogOutButton() && !dynamic_cast<eng::MenuItemToggle*>(item->getParent()) &&
                NodeQuery::isEffectivelyVisible(item))
                close = item;
        ASSERT_NE(nullptr, close);
        tapNode(close);
        ASSERT_FALSE(settings_->isShowUI());
    }

    HSettingLayer* settings_ = nullptr;
};

TEST_F(GameSettingScreen, SoundAndVolumeApplyAtOnceAndAreStoredOnClose) {
    // Both values are written before open(), which takes the slider's position and the toggle's
    // state from them.
    stored()->setIntegerForKey("MUTESOUND", 0);
    stored()->setFloatForKey("BACKGROUNDVOLUME", 0.8f);
    open();
    ASSERT_TRUE(settings_->isShowUI());
    JostSliderView* slider = settings_->getSlider();
    ASSERT_NE(nullptr, slider);
    EXPECT_FLOAT_EQ(0.8f, slider->getPercent());
    EXPECT_TRUE(slider->isTouchEnabled());
    // Index 0 means sound on and index 1 sound off, the same numbers that MUTESOUND holds.
    EXPECT_EQ(0u, settings_->getSoundToggle()->getSelectedIndex());

    touchSlider(0.25f);
    EXPECT_NEAR(0.25f, slider->getPercent(), 0.02f);
    EXPECT_NEAR(0.25f, HSoundHelper::getBackgroundVolume(), 0.02f);
    EXPECT_NEAR(0.25f, HSoundHelper::getEffectvolume(), 0.02f);
    // A drag past the end stops at full volume.
    const eng::Point start = slider->convertToWorldSpace(eng::Point(slider->trackLeft(), slider->trackY()));
    // The drag covers twice the track's width from its left end, so the value has to be held at 1
    // and not run on to 2.
    touch.drag(start, start + eng::Point(slider->trackWidth() * 2, 0), 5);
    EXPECT_FLOAT_EQ(1.0f, HSoundHelper::getBackgroundVolume());

    // Sound off: volume 0 and the slider ignores touches.
    tapNode(settings_->getSoundToggle());
    EXPECT_EQ(1u, settings_->getSoundToggle()->getSelectedIndex());
    EXPECT_FLOAT_EQ(0.0f, slider->getPercent());
    EXPECT_FLOAT_EQ(0.0f, HSoundHelper::getBackgroundVolume());
    EXPECT_FLOAT_EQ(0.0f, HSoundHelper::getEffectvolume());
    EXPECT_FALSE(slider->isTouchEnabled());
    touchSlider(0.75f);
    EXPECT_FLOAT_EQ(0.0f, HSoundHelper::getBackgroundVolume());
    // By now the volume has been near 0.25, then 1 and then 0, yet the stored value is still the
    // 0.8 written at the start.
    EXPECT_FLOAT_EQ(0.8f, stored()->getFloatForKey("BACKGROUNDVOLUME")) << "stored only on close";

    close();
    EXPECT_EQ(1, stored()->getIntegerForKey("MUTESOUND"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(0.0f, stored()->getFloatForKey("BACKGROUNDVOLUME", -1));
    EXPECT_EQ(0u, settings_->getChildrenCount());
}

TEST_F(GameSettingScreen, EveryRowShowsItsShippedCaption) {
    open();
    ASSERT_TRUE(settings_->isShowUI());
    for (const char* key : {"muteSound", "soundVolume", "AutoBattles"}) {
        // The caption is taken from the string table and not spelled out here, so a changed
        // wording does not break the test but a missing text does.
        const std::string caption = HLocalizedStringGetter::getStringByKey(key);
        EXPECT_FALSE(caption.empty()) << key << " has a text";
        EXPECT_TRUE(LabelQuery::isTextVisible(settings_, caption)) << key;
    }
}

// The stored 0.8 must not come through while MUTESOUND is 1: the slider stands at 0 and takes no
// touches until sound is switched on.
TEST_F(GameSettingScreen, OpenedWithSoundOffTheStoredVolumeIsNotUsed) {
    stored()->setIntegerForKey("MUTESOUND", 1);
    stored()->setFloatForKey("BACKGROUNDVOLUME", 0.8f);
    open();
    JostSliderView* slider = settings_->getSlider();
    EXPECT_FLOAT_EQ(0.0f, slider->getPercent());
    EXPECT_FALSE(slider->isTouchEnabled());
    EXPECT_EQ(1u, settings_->getSoundToggle()->getSelectedIndex());

    // Sound on again: 0.5, not the stored 0.8.
    tapNode(settings_->getSoundToggle());
    EXPECT_FLOAT_EQ(0.5f, slider->getPercent());
    EXPECT_FLOAT_EQ(0.5f, HSoundHelper::getBackgroundVolume());
    EXPECT_TRUE(slider->isTouchEnabled());
    touchSlider(0.75f);
    EXPECT_NEAR(0.75f, HSoundHelper::getBackgroundVolume(), 0.02f);
    close();
    // Sound is on again, so 0 is expected; the default of -1 shows that closing wrote it.
    EXPECT_EQ(0, stored()->getIntegerForKey("MUTESOUND", -1));
    EXPECT_NEAR(0.75f, stored()->getFloatForKey("BACKGROUNDVOLUME"), 0.02f);
}

TEST_F(GameSettingScreen, AutomaticBattleIsStoredPerCharacter) {
    open();
    eng::MenuItemToggle* automatic = settings_->getAutoBattleToggle();
    ASSERT_NE(nullptr, automatic);
    EXPECT_EQ(0u, automatic->getSelectedIndex());
    // Taken before the tap, to show that the two toggles do not act on each other.
    const float volume = HSoundHelper::getBackgroundVolume();
    tapNode(automatic);
    EXPECT_EQ(1u, automatic->getSelectedIndex());
    EXPECT_FLOAT_EQ(volume, HSoundHelper::getBackgroundVolume()) << "the battle toggle changes only itself";
    close();
    // The key is the hero's id as text and nothing more.
    EXPECT_EQ(1, stored()->getIntegerForKey("77"));

    // Another character of the same device has its own choice.
    setHeroId(78);
    open();
    EXPECT_EQ(0u, settings_->getAutoBattleToggle()->getSelectedIndex());
    close();
    EXPECT_EQ(0, stored()->getIntegerForKey("78", -1));
    setHeroId(77);
    open();
    EXPECT_EQ(1u, settings_->getAutoBattleToggle()->getSelectedIndex());
}

// The bar is energy divided by 20, held at 100 percent, while the label keeps the true number: 25
// gives a full bar and "25/20", 5 gives 25 percent and "5/20".
TEST_F(GameSettingScreen, EnergyShowsAgainstTwentyAndUpdatesWhileShown) {
    open(25);
    eng::Node* strip = settings_->getChildByTag(HSettingLayer::kStripTag);
    ASSERT_NE(nullptr, strip);
    auto* energy = dynamic_cast<eng::ProgressTimer*>(strip->getChildByTag(HSettingLayer::kBarTag));
    ASSERT_NE(nullptr, energy);
    EXPECT_FLOAT_EQ(100.0f, energy->getPercentage());
    EXPECT_EQ("25/20", LabelQuery::textOf(strip->getChildByTag(HSettingLayer::kEnergyLabelTag)));

    int now = 5;
    mvc::Facade::getInstance()->sendNotification("UpdateSettingEnergy_E", &now);
    EXPECT_FLOAT_EQ(25.0f, energy->getPercentage());
    EXPECT_EQ("5/20", LabelQuery::textOf(strip->getChildByTag(HSettingLayer::kEnergyLabelTag)));
    EXPECT_EQ(nullptr, LabelQuery::findLabel(strip, "25/20"));
    // Without a level record the experience bar is full and the strip ends there.
    int bars = 0;
    // Counts the strip's progress bars other than the energy bar; exactly one is expected, and
    // that is the experience bar.
    for (eng::Ref* child : *strip->getChildren()) {
        auto* bar = dynamic_cast<eng::ProgressTimer*>(child);
        if (bar && bar != energy) {
            ++bars;
            EXPECT_FLOAT_EQ(100.0f, bar->getPercentage());
        }
    }
    EXPECT_EQ(1, bars);
    EXPECT_EQ(nullptr, strip->getChildByTag(HSettingLayer::kJobIconTag));

    close();
    // An update that arrives after closing must neither open the screen nor build anything in it.
    mvc::Facade::getInstance()->sendNotification("UpdateSettingEnergy_E", &now);
    EXPECT_FALSE(settings_->isShowUI());
    EXPECT_EQ(0u, settings_->getChildrenCount());

    // The handler is called directly, as the screen is closed and offers nothing to tap; it still
    // has to ask for the energy screen once.
    settings_->onEnergy(nullptr);
    EXPECT_EQ(1u, sent().count("ShowHEnergyLayer_E"));
}

TEST_F(GameSettingScreen, LogOutGoesThroughTheSocketProxyBackToTheLoginScreen) {
    mvc::Facade::getInstance()->registerProxy(new HSocketProxy());
    // The recorder has to exist before the log-out starts, or it would miss the notifications sent
    // on the way.
    testsupport::NotificationRecorder logout({"RemoveHGameHallLayer_E", "LOGOUT_CLEARDATA", "ShowHLoginLayer_E"},
                                             "LogOutRecorder");
    open();
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(settings_->getLogOutButton())) << "built hidden";
    stored()->setIntegerForKey("MUTESOUND", 0);
    // The button is hidden, so a touch is no way to reach it and its handler is called with it
    // instead.
    settings_->onHandle(settings_->getLogOutButton());
    EXPECT_FALSE(settings_->isShowUI());
    const std::vector<std::string> names = logout.names();
    ASSERT_FALSE(names.empty());
    // The login screen has to be asked for last, after the data has been cleared and the other
    // screens have gone.
    EXPECT_EQ("ShowHLoginLayer_E", names.back());
    EXPECT_EQ(1u, logout.count("LOGOUT_CLEARDATA"));
    EXPECT_TRUE(login_->isShowUI()) << "the login screen is back";
}

}  // namespace
