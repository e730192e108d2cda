#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// What a card filter selects (race/job and quality over the Card table, or race/job over the album).
enum FILTER_TYPE {
    kFilterRaceAndQuality = 1,
    kFilterJobAndQuality = 2,
    kFilterRace = 3,
    kFilterJob = 4,
    kFilterQuality = 5,
    kFilterAlbumRace = 6,
    kFilterAlbumJob = 7,
};

// Filter values: quality 0..6, 7 or -1 every quality; race 1..11, 12..15 the jobs 1..4, 21 or -1 every
// race and job.
constexpr int kFilterAllQuality = 7;
constexpr int kFilterAllRace = 21;

// A choice of quality and race or job turned into a select text over the static database.
class HCardFilter : public eng::Ref {
public:
    // Race 12, quality 0, job 0, then the type.
    static HCardFilter* create(int type);
    // Null when the choice filters nothing (every quality and every race and job). Autoreleased.
    static HCardFilter* createFilterWithQuality(int quality, int raceOrJob, bool album);

    int getQuality() const { return quality_; }
    void setQuality(int quality) { quality_ = quality; }
    int getRace() const { return race_; }
    void setRace(int race) { race_ = race; }
    int getprofession() const { return job_; }
    void setprofession(int job) { job_ = job; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

    // The select text of the type; "" for an unknown type. The argument is not used.
    std::string sqlByFilter(eng::Array* unused = nullptr) const;

private:
    HCardFilter() = default;

    int quality_ = 0;
    int race_ = 12;
    int job_ = 0;
    int type_ = 0;
};

// Sorts a card list in place: quality descending, cooldown ascending, card id ascending; cards without a
// Card row leave the list.
class HCardSort {
public:
    static void createSortWithCardInfo(eng::Array* cards, int sortOption = 0, bool flag = false);
};
