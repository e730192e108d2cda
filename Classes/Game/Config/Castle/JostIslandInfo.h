#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One port island as the port screen shows it, built from its static record.
class JostIslandInfo : public eng::Ref {
public:
    static JostIslandInfo* create() {
        auto* info = new JostIslandInfo();
        info->autorelease();
        return info;
    }
    ~JostIslandInfo() override {
        eng::safeRelease(name_);
        eng::safeRelease(des_);
        eng::safeRelease(pic_);
    }
    eng::String* getName() const { return name_; }
    void setName(eng::String* value) { eng::safeAssign(name_, value); }
    eng::String* getDes() const { return des_; }
    void setDes(eng::String* value) { eng::safeAssign(des_, value); }
    eng::String* getPic() const { return pic_; }
    void setPic(eng::String* value) { eng::safeAssign(pic_, value); }

    int islandId = 0;
    int type = 0;  // 2: conversion island
    bool normal = true;
    // Normal island: star values of experience, silver and crystal.
    int stars[3] = {0, 0, 0};
    // Conversion island: kind 1..5, maximum amount to spend, exchange rate in percent.
    int convertKind = 0;
    int maxAmount = 0;
    int ratePercent = 0;
    bool locked = false;
    int needPortLevel = 0;
    int needLevel = 0;
    int maxHours = 0;

private:
    JostIslandInfo() = default;
    eng::String* name_ = nullptr;
    eng::String* des_ = nullptr;
    eng::String* pic_ = nullptr;
};
