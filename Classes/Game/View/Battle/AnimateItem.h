#pragma once

#include "Game/View/Battle/IMapItem.h"

class AnimateItemInfo;

// A board item shown by an animated figure: keeps the figure's record and the thing it shows.
// On its own it is inert: type 0, dead, at (0, 0), every command ignored.
class AnimateItem : public IMapItem {
public:
    ~AnimateItem() override;

    int getType() const override { return 0; }
    int onCommand(int command, int kind, void* data) override;
    // The thing is not retained: the thing retains its item.
    void setData(IThing* thing) override { thing_ = thing; }
    IThing* getData() const override { return thing_; }
    void destroy() override {}
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return true; }

    AnimateItemInfo* getAnimateItemInfo() const { return info_; }
    void setAnimateItemInfo(AnimateItemInfo* info);

protected:
    AnimateItem() = default;

private:
    AnimateItemInfo* info_ = nullptr;
    IThing* thing_ = nullptr;
};
