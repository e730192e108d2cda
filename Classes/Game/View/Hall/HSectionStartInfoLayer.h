#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class Deck;
class PathPoint;
class ScenesInfo;

class HSectionStartInfoLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onStart() {}
    virtual Deck* getDeckInfo() { return nullptr; }
    virtual void showDeckManager() {}
    virtual int getPrestigeFinish(int clickValue) { (void)clickValue; return 0; }
    virtual int getTotalPrestige(int clickValue) { (void)clickValue; return 0; }
    virtual void onSweep() {}
};

// The stage panel of a chapter map: the stage's story and tip, its picture or clear reward card, the
// default deck, the stage (or prestige) progress and the start and sweep buttons.
class HSectionStartInfoLayer : public HScreenLayer<HSectionStartInfoLayerDelegate> {
public:
    static constexpr int kDeckNameTag = 210;
    static constexpr int kDeckPowerTag = 211;
    static constexpr int kPictureTag = 212;
    static constexpr int kPanelTag = 220;
    static constexpr int kProgressNodeTag = 230;
    static constexpr int kProgressLabelTag = 200;
    static constexpr int kStartItemTag = 240;
    static constexpr int kSweepItemTag = 241;
    static constexpr int kCloseItemTag = 242;
    static constexpr int kDeckItemTag = 243;
    static constexpr int kRewardCardTag = 250;

    static HSectionStartInfoLayer* create() {
        return eng::initAndAutorelease(new HSectionStartInfoLayer(), &HSectionStartInfoLayer::init);
    }
    ~HSectionStartInfoLayer() override;

    // Builds the panel for the trigger of the scene; nothing when already shown.
    void showSectionInfoUI(int triggerId, ScenesInfo* scene);
    void removeUI() override;
    void updateDeckCard(const std::string& name, int power);
    void onAsyLoadImageCallBack(eng::Ref* texture);

    // Stage progress at a path point: 100 with one trigger, else k * 100 / n for the rank k (from 1) of the
    // furthest trigger among the point's triggers by id and n = triggers - 1; at most 100.
    static int stageProgress(PathPoint* point, int furthest);

    int getProgress() const { return progress_; }

    void onExitMenu(eng::Ref* sender);
    void onStartMenu(eng::Ref* sender);
    void onCardChangeMenu(eng::Ref* sender);
    void onSweepMenu(eng::Ref* sender);

private:
    class PictureSink;
    void dropPictureSink();

    PictureSink* sink_ = nullptr;
    int progress_ = 0;
};
