/*
 * Holds four separate guild lists and the set of search pages already received. The constructor
 * fills every list through its setter, and the two add methods build their list again when a
 * setter has left it null. The destructor releases all four.
 */
#include "Game/Model/Social/GuildProxy.h"

#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/Array.h"

const char* const GuildProxy::NAME = "GuildProxy";

GuildProxy::GuildProxy() : mvc::Proxy(NAME) {
    setSearchResultList(eng::Array::create());
    setRankList(eng::Array::create());
    setInvitiesList(eng::Array::create());
    setListForApplyFor(eng::Array::create());
}

GuildProxy::~GuildProxy() {
    eng::safeRelease(searchResults_);
    eng::safeRelease(rankList_);
    eng::safeRelease(invitiesList_);
    eng::safeRelease(applications_);
}

void GuildProxy::setSearchResultList(eng::Array* list) {
    eng::safeAssign(searchResults_, list);
}

void GuildProxy::setRankList(eng::Array* list) {
    eng::safeAssign(rankList_, list);
}

void GuildProxy::setInvitiesList(eng::Array* list) {
    eng::safeAssign(invitiesList_, list);
}

void GuildProxy::setListForApplyFor(eng::Array* applications) {
    eng::safeAssign(applications_, applications);
}

void GuildProxy::clearSearchList() {
    if (searchResults_) searchResults_->removeAllObjects();
    // The pages go with the results, so that page 1 counts as new again in the next search.
    searchPages_.clear();
}

void GuildProxy::addGuildToSearchList(eng::Ref* guild) {
    if (!guild) return;
    if (!searchResults_) setSearchResultList(eng::Array::create());
    searchResults_->addObject(guild);
}

bool GuildProxy::markSearchPage(int page) {
    // insert reports whether the page was new: pages 1, 2, 1 give true, true, false.
    return searchPages_.insert(page).second;
}

bool GuildProxy::addApplyForGuild(NoticeBoxVO* notice) {
    if (!notice) return false;
    if (!applications_) setListForApplyFor(eng::Array::create());
    for (std::size_t i = 0; i < applications_->count(); ++i) {
        // The cast is unchecked, so this list must hold nothing but NoticeBoxVO objects.
        auto* listed = static_cast<NoticeBoxVO*>(applications_->objectAtIndex(i));
        if (listed->getActorID() == notice->getActorID()) return false;
    }
    applications_->addObject(notice);
    return true;
}
