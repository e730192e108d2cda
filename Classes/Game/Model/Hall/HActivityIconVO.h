#pragma once

#include <string>

#include "engine/base/Ref.h"

// One icon of the hall's activity bar: its id (the cell's tag), its picture, the seconds left on its
// countdown (below 1: none), the countdown's total, a parameter and a data object (retained).
class HActivityIconVO : public eng::Ref {
public:
    static HActivityIconVO* create(int id, const std::string& picture, float secondsLeft = 0.0f,
                                   float totalSeconds = 0.0f, int parameter = 0, eng::Ref* data = nullptr) {
        auto* vo = new HActivityIconVO();
        vo->id = id;
        vo->picture = picture;
        vo->secondsLeft = secondsLeft;
        vo->totalSeconds = totalSeconds;
        vo->parameter = parameter;
        vo->setData(data);
        return eng::autoreleased(vo);
    }
    ~HActivityIconVO() override { eng::safeRelease(data_); }

    eng::Ref* getData() const { return data_; }
    void setData(eng::Ref* data) { eng::safeAssign(data_, data); }

    int id = 0;
    std::string picture;
    float secondsLeft = 0.0f;
    float totalSeconds = 0.0f;
    int parameter = 0;

private:
    HActivityIconVO() = default;
    eng::Ref* data_ = nullptr;
};
