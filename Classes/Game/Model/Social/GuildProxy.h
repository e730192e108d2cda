#pragma once

#include <set>

#include "facade/Proxy.h"

namespace eng {
class Array;
class Ref;
}  // namespace eng
class NoticeBoxVO;

// The guild lists that are not the hero's own guild, and a few counters. Each use has its own list, so a
// late reply of one kind never lands in another's list.
class GuildProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    GuildProxy();
    ~GuildProxy() override;

    // Guild search results (GuildVO), page after page.
    eng::Array* getSearchResultList() const { return searchResults_; }
    void setSearchResultList(eng::Array* list);
    // Empties the search results and forgets the pages received.
    void clearSearchList();
    // Appends; null is ignored.
    void addGuildToSearchList(eng::Ref* guild);
    // Marks the page received; false when it was received since the search list was last cleared.
    bool markSearchPage(int page);

    // The last guild ranking (GuildVO).
    eng::Array* getRankList() const { return rankList_; }
    void setRankList(eng::Array* list);
    // The last list of players that can be invited (GuildInvitedMemberVO).
    eng::Array* getInvitiesList() const { return invitiesList_; }
    void setInvitiesList(eng::Array* list);

    // Guild invitations and applications (NoticeBoxVO).
    eng::Array* getListForApplyFor() const { return applications_; }
    void setListForApplyFor(eng::Array* applications);
    // Appends the notice unless one with its actor id is listed; whether it was added.
    bool addApplyForGuild(NoticeBoxVO* notice);

    // When set, the guild list is fetched page after page until complete.
    bool getIsRequstList() const { return requestList_; }
    void setIsRequstList(bool value) { requestList_ = value; }
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    // Ranking type of the last ranking: 0 total, 1 weekly.
    int getCurrentSearchType() const { return currentSearchType_; }
    void setCurrentSearchType(int type) { currentSearchType_ = type; }
    int getActivtyScore() const { return activityScore_; }
    void setActivtyScore(int score) { activityScore_ = score; }

private:
    eng::Array* searchResults_ = nullptr;
    eng::Array* rankList_ = nullptr;
    eng::Array* invitiesList_ = nullptr;
    eng::Array* applications_ = nullptr;
    std::set<int> searchPages_;
    bool requestList_ = false;
    int currentPage_ = 0;
    int currentSearchType_ = 0;
    int activityScore_ = 0;
};
