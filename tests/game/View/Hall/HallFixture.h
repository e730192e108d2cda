#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "game/View/Cards/CardFixture.h"

// The card fixture (static data, pictures, localized texts) plus the pictures of the hall and texts for
// the hall's keys (each text is its key with a leading '#'; "AlchemyOpen" is " open", "InviteFriendFrom"
// "From %s", "InviteFuben" "%s: %s", "FriendRequestTitle" "Friend request", "FriendRequestYourFriend"
// " wants to be your friend."). Hero properties are set for one test and the hero reset afterwards.
class HallFixture : public cardtest::CardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hero property 33 is the level value: the shown level is one more.
    static void setLevel(int shownLevel);
    static void setProps(std::initializer_list<std::pair<int, int>> props);
    // Forgets the new-feature settings of the test hero.
    static void clearFeatureSettings();
};
