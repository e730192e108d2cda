#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

// A base layer with an integer id (the battle's creature and particle sprites).
class HBaseSprite : public HBaseLayer {
public:
    static HBaseSprite* create();
    bool init() override { return HBaseLayer::init(); }

    virtual void setID(int id) { id_ = id; }
    virtual int getID() const { return id_; }

protected:
    HBaseSprite() = default;

private:
    int id_ = 0;
};
