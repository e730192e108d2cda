#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Array;
class Ref;
}  // namespace eng

// The graveyard viewer of the battle bar: a modal panel listing the player's graveyard cards.
class HBattleGraveLayer : public HBaseLayer {
public:
    static constexpr int kPageTag = 210;
    static constexpr int kPanelTag = 211;
    static constexpr int kDimTag = 220;

    static HBattleGraveLayer* create();
    ~HBattleGraveLayer() override;

    // Texts "%d" of card ids (retained).
    virtual eng::Array* getGraveCardIDArray() const { return ids_; }
    virtual void setGraveCardIDArray(eng::Array* ids);

    void showUI() override;
    void removeUI() override;
    // A missing list changes nothing; any other list (empty too) is copied and, while open, shown.
    void updateGraveCardUI(eng::Array* ids);
    // Opens the list with the ids (null: the stored ones).
    void showGraveCardUI(eng::Array* ids);
    void onExitMenu(eng::Ref* sender);
    bool isListOpen() const { return listOpen_; }

private:
    eng::Array* ids_ = nullptr;
    bool listOpen_ = false;
};
