/*
 * Turns a choice of quality and race or job into a select text over the static database, and hands
 * card lists to the ConfigDataCenter to be put in order. createFilterWithQuality picks a filter
 * type and stores the chosen values; sqlByFilter later switches on that type and prints the stored
 * numbers into a fixed pattern. One number carries both race and job: values above 11 are jobs
 * shifted up by 11. No query runs here, callers only get the text.
 */
#include "Game/View/Cards/HCardFilter.h"

#include <cstdio>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "engine/base/Array.h"

namespace {

// The creature race of the jobs 1 to 4.
constexpr int kJobRace[] = {100, 101, 102, 103};

// A job also covers one creature race, so job 2 gives 101. A job outside 1 to 4 gives 0 instead of
// reading past the array.
int jobRace(int job) {
    return job >= 1 && job <= 4 ? kJobRace[job - 1] : 0;
}

bool allQualities(int quality) {
    return quality == kFilterAllQuality || quality == -1;
}

bool allRaces(int race) {
    return race == kFilterAllRace || race == -1;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    // Text beyond 511 characters would be cut off; the patterns below stay well under that.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace

HCardFilter* HCardFilter::create(int type) {
    auto* filter = new HCardFilter();
    filter->type_ = type;
    filter->autorelease();
    return filter;
}

HCardFilter* HCardFilter::createFilterWithQuality(int quality, int raceOrJob, bool album) {
    if (allQualities(quality) && allRaces(raceOrJob)) return nullptr;
    if (album) {
        // Quality plays no part in the album, so without a race or job there is nothing to filter
        // even when a quality was chosen.
        if (allRaces(raceOrJob)) return nullptr;
        HCardFilter* filter = create(raceOrJob > 11 ? kFilterAlbumJob : kFilterAlbumRace);
        if (raceOrJob > 11)
            filter->setprofession(raceOrJob - 11);
        else
            filter->setRace(raceOrJob);
        return filter;
    }
    HCardFilter* filter = nullptr;
    if (allRaces(raceOrJob)) {
        filter = create(kFilterQuality);
    } else if (allQualities(quality)) {
        filter = create(raceOrJob > 11 ? kFilterJob : kFilterRace);
    } else {
        filter = create(raceOrJob > 11 ? kFilterJobAndQuality : kFilterRaceAndQuality);
    }
    // The value 21 means every race but is also above 11, so without the allRaces test it would be
    // stored as job 10. With it, 13 becomes job 2 and 7 stays race 7.
    if (raceOrJob > 11 && !allRaces(raceOrJob))
        filter->setprofession(raceOrJob - 11);
    else if (!allRaces(raceOrJob))
        filter->setRace(raceOrJob);
    // This may store 7 or -1 (every quality); the types picked in that case never print the
    // quality.
    filter->setQuality(quality);
    return filter;
}

std::string HCardFilter::sqlByFilter(eng::Array* unused) const {
    (void)unused;
    switch (type_) {
        case kFilterRaceAndQuality:
            return format("select card_ID from Card where  card_monsterID in (select monster_ID from monster where "
                          "monster_phyle = '%d') and card_quality = '%d' ",
                          race_, quality_);
        case kFilterJobAndQuality:
            // A job's cards are its skills plus the monsters of its race: job 2 asks for
            // skill_jobID 2 or monster_phyle 101. The outer brackets are needed because "and"
            // binds tighter than "or"; without them the quality would limit only the monsters.
            return format("select card_ID from Card where (card_skillID in (select skill_ID from Skill where "
                          "skill_jobID = '%d') or card_monsterID in (select monster_ID from monster where "
                          "monster_phyle = '%d')) and card_quality = '%d' ",
                          job_, jobRace(job_), quality_);
        case kFilterRace:
            return format("select card_ID from Card where  card_monsterID in (select monster_ID from monster where "
                          "monster_phyle = '%d')",
                          race_);
        case kFilterJob:
            return format("select card_ID from Card where  card_skillID in (select skill_ID from Skill where "
                          "skill_jobID = '%d') or card_monsterID in (select monster_ID from monster where "
                          "monster_phyle = '%d')",
                          job_, jobRace(job_));
        case kFilterQuality:
            return format("select card_ID from Card where  card_quality = '%d'", quality_);
        case kFilterAlbumRace:
            return format("select CardManualItem_iCardID from CardManualItem where  CardManualItem_iCardID in "
                          "(select monster_ID from monster where monster_phyle = '%d') order by "
                          "CardManualItem_iCardIndex",
                          race_);
        case kFilterAlbumJob:
            return format("select CardManualItem_iCardID from CardManualItem where  CardManualItem_iCardID in "
                          "(select skill_ID from Skill where skill_jobID = '%d') order by "
                          "CardManualItem_iCardIndex",
                          job_);
        default: return "";
    }
}

void HCardSort::createSortWithCardInfo(eng::Array* cards, int sortOption, bool flag) {
    (void)sortOption;
    (void)flag;
    // A list of fewer than two cards is left exactly as it is, without any look-up.
    if (!cards || cards->count() < 2) return;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return;
    // The callback tells the centre how to read an id from a list element; anything that is not a
    // Card counts as id 0.
    if (!centre->getCardInfosFromArray(cards, [](eng::Ref* card) {
            auto* c = dynamic_cast<Card*>(card);
            return c ? c->getID() : 0;
        }))
        // No card of the list has a Card row.
        cards->removeAllObjects();
}
