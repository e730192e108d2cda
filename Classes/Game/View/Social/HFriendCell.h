#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class HFriendVo;
namespace eng {
class LabelTTF;
}

// One friend on the friend screen: portrait, name, level, online state, last log-in and a whisper
// button; or the invitation cell. Laid out from its bottom-left corner over `size`.
class HFriendCell : public eng::Node {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kPortraitTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kLevelTag = 4;
    static constexpr int kStatusTag = 5;
    static constexpr int kLastOnlineTag = 6;
    static constexpr int kChatMenuTag = 7;
    static constexpr int kInvitationTag = 8;
    static constexpr int kSelectedFrameTag = 1001;
    // A last log-in older than this shows in red.
    static constexpr long kStaleSeconds = 604800;

    // Null for a null friend.
    static HFriendCell* createWithFriendVo(HFriendVo* info, const eng::Size& size);
    static HFriendCell* createForInvitation(const eng::Size& size);
    ~HFriendCell() override;

    bool initWithFriendVo(HFriendVo* info, const eng::Size& size);
    void updateStatus(bool online);
    void updateGrade(int level);
    void setSelectedStatus(bool on);
    bool isSelected() const { return selected_; }
    void onChat(eng::Ref* sender);

    // Null for the invitation cell.
    HFriendVo* getInfo() const { return info_; }
    bool isInvitation() const { return !info_; }

private:
    HFriendCell() = default;

    HFriendVo* info_ = nullptr;
    eng::LabelTTF* status_ = nullptr;
    eng::LabelTTF* name_ = nullptr;
    eng::LabelTTF* level_ = nullptr;
    bool selected_ = false;
};

// A server date "year-month-day hours:minutes:seconds" as "year-month-day" without leading zeros
// ("2014-03-05 10:00:00" gives "2014-3-5"); a missing part reads 0, an empty or null text gives "".
std::string ConvertTimeToString(const char* text);
