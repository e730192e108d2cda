#pragma once

#include <string>

#include "engine/base/Ref.h"

// A notice for the hall: a guild invitation (type 1), a guild join request (2) or a friend request (4),
// with the other player's name.
class NoticeBoxVO : public eng::Ref {
public:
    static constexpr int kGuildInvitation = 1;
    static constexpr int kGuildJoinRequest = 2;
    static constexpr int kFriendRequest = 4;

    static NoticeBoxVO* create(int type, const std::string& name) {
        auto* vo = new NoticeBoxVO();
        vo->type_ = type;
        vo->name_ = name;
        return eng::autoreleased(vo);
    }

    int getType() const { return type_; }
    const std::string& getName() const { return name_; }
    bool isGuildNotice() const { return type_ == kGuildInvitation || type_ == kGuildJoinRequest; }

private:
    NoticeBoxVO() = default;
    int type_ = 0;
    std::string name_;
};
