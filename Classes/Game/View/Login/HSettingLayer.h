#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/View/Hall/JostSliderView.h"

namespace eng {
class MenuItem;
class MenuItemToggle;
class Ref;
class Sprite;
}  // namespace eng

class HSettingDelegate : public HBaseLayerDelegate {
public:
    virtual void onBuyEnergy() {}
    virtual void onLogOut() {}
};

// The settings panel of the hall: the hero's strip (job, name, level, energy and experience) and sound
// on/off, volume and automatic battle. The volume applies at once; the three values are stored when
// the panel closes.
class HSettingLayer : public HBaseLayer, public JostSliderViewDelegate {
public:
    static constexpr const char* kMuteKey = "MUTESOUND";
    static constexpr const char* kVolumeKey = "BACKGROUNDVOLUME";
    static constexpr int kEnergyMax = 20;
    static constexpr int kStripTag = 100;
    static constexpr int kBarTag = 101;
    static constexpr int kEnergyLabelTag = 102;
    static constexpr int kJobIconTag = 103;
    static constexpr int kNameTag = 104;
    static constexpr int kLevelTag = 106;
    static constexpr int kSoundToggleTag = 0;
    static constexpr int kAutoBattleToggleTag = 1;

    static HSettingLayer* create();

    void showUI() override;
    void removeUI() override;

    void onUpdateEnergy(int energy);
    void jostSliderView(JostSliderView* slider, float value) override;
    void onCheckbox(eng::Ref* sender);
    using HBaseLayer::onExit;
    void onExit(eng::Ref* sender);
    void onHandle(eng::Ref* sender);
    void onEnergy(eng::Ref* sender);

    HSettingDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HSettingDelegate* delegate) { delegate_ = delegate; }

    eng::Sprite* getBackground() const { return background_; }
    JostSliderView* getSlider() const { return slider_; }
    eng::MenuItemToggle* getSoundToggle() const { return soundToggle_; }
    eng::MenuItemToggle* getAutoBattleToggle() const { return autoToggle_; }
    eng::MenuItem* getLogOutButton() const { return logOutButton_; }

    // The stored key of the hero's automatic-battle choice: its character database id as text.
    static std::string autoBattleKey();

private:
    void CreateUserUI();
    void CreateUI();
    eng::MenuItemToggle* makeToggle(int tag, int state);

    HSettingDelegate* delegate_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::MenuItem* logOutButton_ = nullptr;
    JostSliderView* slider_ = nullptr;
    eng::MenuItemToggle* soundToggle_ = nullptr;
    eng::MenuItemToggle* autoToggle_ = nullptr;
};
