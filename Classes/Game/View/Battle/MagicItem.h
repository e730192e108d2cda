#pragma once

#include <cstdint>
#include <string>

#include "Game/View/Battle/IMapItem.h"

class MagicContext;
class MagicItemInfo;

// A magic visual of the board: kind 1 flying, 2 multi-unit, 3 and 8 normal,
// 4 status (also the visual of a terrain piece).
class MagicItem : public IMapItem {
public:
    static MagicItem* create(int kind);
    ~MagicItem() override;

    // Copies the context: target visual, start and end cells, magic-item row,
    // check id. False for a null context.
    bool create(MagicContext* context);
    // Begins the effect (once): its end tick comes from the record's effect of its kind ("hold" for
    // kinds 3 and 8, "behit" for 1, "explosion" for 2, "bind" for 4), else 120 ticks; a status
    // without "bind" does not start, and one of 36000 ticks or more never ends by time.
    void start();
    // Nothing until started; dead at the end tick.
    void onUpdate(int tick) override;
    int getEndTick() const { return endTick_; }

    int getType() const override { return 0; }
    // A status item takes (0, 1) an eng::String* look, (1, 1) its cell as two
    // unsigned 16-bit values and (1, 11) an int* layer; the rest is ignored.
    int onCommand(int command, int kind, void* data) override;
    void destroy() override;
    eng::Point getTilePos() const override { return cell_; }
    bool isDead() const override { return dead_; }

    int getKind() const { return kind_; }
    bool isStarted() const { return started_; }
    IMapItem* getTarget() const { return target_; }
    const eng::Point& getStartPos() const { return start_; }
    const eng::Point& getEndPos() const { return end_; }
    MagicItemInfo* getMagicItemInfo() const { return info_; }
    int getCheckID() const { return checkID_; }
    const std::string& getLookName() const { return lookName_; }
    int getLayer() const { return layer_; }

private:
    explicit MagicItem(int kind) : kind_(kind) {}

    int kind_;
    bool started_ = false;
    bool dead_ = false;
    IMapItem* target_ = nullptr;
    eng::Point start_;
    eng::Point end_;
    MagicItemInfo* info_ = nullptr;
    int checkID_ = -1;
    eng::Point cell_;
    std::string lookName_;
    int layer_ = 0;
    int lifeTicks_ = -1;  // -1: never ends by time
    int endTick_ = -1;
};
