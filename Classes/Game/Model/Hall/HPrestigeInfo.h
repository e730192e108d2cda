#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

// One reputation row of the prestige screen.
class HPCellInfo : public eng::Ref {
public:
    static HPCellInfo* create() { return eng::autoreleased(new HPCellInfo()); }

    std::string name;
    bool hidden = false;
    bool race = false;
    int jobIndex = -1;
    int raceIndex = -1;
    int level = -1;
    int points = 0;

    // Race index + 11 for a race, job index + 1 for a job.
    int key() const { return race ? raceIndex + 11 : jobIndex + 1; }
    // Icon index: the race index for a race, job index + 11 for a job.
    int iconIndex() const { return race ? raceIndex : jobIndex + 11; }
};

// One section of the prestige screen's table.
class HPSectionInfo : public eng::Ref {
public:
    static HPSectionInfo* create() {
        auto* info = new HPSectionInfo();
        info->items = eng::Array::create();
        info->items->retain();
        return eng::autoreleased(info);
    }
    ~HPSectionInfo() override { eng::safeRelease(items); }

    std::string title;
    eng::Array* items = nullptr;  // of HPCellInfo
    bool race = false;
    bool open = true;
    bool hidden = false;

    // The items not hidden, in order.
    HPCellInfo* visibleItem(int index) const {
        int seen = 0;
        for (eng::Ref* object : *items) {
            auto* item = static_cast<HPCellInfo*>(object);
            if (item->hidden) continue;
            if (seen++ == index) return item;
        }
        return nullptr;
    }
    int visibleCount() const {
        int n = 0;
        for (eng::Ref* object : *items) n += static_cast<HPCellInfo*>(object)->hidden ? 0 : 1;
        return n;
    }

private:
    HPSectionInfo() = default;
};
