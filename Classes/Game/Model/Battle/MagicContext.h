/*
 * Carries the starting values of a magic visual as one reference-counted object: one side fills it
 * through the setters, the other reads it back. Nothing is checked here, so a reader must expect
 * null pointers and zero values for whatever was not set.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class IMapItem;
class MagicItemInfo;

// What a free-standing magic visual starts from: master, target visual,
// start and end cells, magic-item row and check id.
class MagicContext : public eng::Ref {
public:
    // Autoreleased, so a caller that keeps the context for later must retain it.
    static MagicContext* create() { return eng::autoreleased(new MagicContext()); }
    ~MagicContext() override;

    IMapItem* getMaster() const { return master_; }
    void setMaster(IMapItem* master);
    IMapItem* getTarget() const { return target_; }
    void setTarget(IMapItem* target);
    // Refers to the member itself, so a later setStartPos shows through it and it must not outlive
    // the context.
    const eng::Point& getStartPos() const { return start_; }
    void setStartPos(const eng::Point& point) { start_ = point; }
    const eng::Point& getEndPos() const { return end_; }
    void setEndPos(const eng::Point& point) { end_ = point; }
    MagicItemInfo* getMagicItemInfo() const { return info_; }
    void setMagicItemInfo(MagicItemInfo* info);
    int getCheckID() const { return checkID_; }
    void setCheckID(int id) { checkID_ = id; }

private:
    MagicContext() = default;

    IMapItem* master_ = nullptr;
    IMapItem* target_ = nullptr;
    eng::Point start_;
    eng::Point end_;
    MagicItemInfo* info_ = nullptr;
    int checkID_ = 0;
};
