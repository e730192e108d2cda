#pragma once

#include <string>

#include "engine/base/Ref.h"

// One icon of the hall's activity bar: its id (the cell's tag), its picture and the seconds left on its
// countdown (below 1: none).
class HActivityIconVO : public eng::Ref {
public:
    static HActivityIconVO* create(int id, const std::string& picture, float secondsLeft = 0.0f) {
        auto* vo = new HActivityIconVO();
        vo->id = id;
        vo->picture = picture;
        vo->secondsLeft = secondsLeft;
        return eng::autoreleased(vo);
    }
    int id = 0;
    std::string picture;
    float secondsLeft = 0.0f;

private:
    HActivityIconVO() = default;
};
