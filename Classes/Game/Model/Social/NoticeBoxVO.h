#pragma once

#include <string>

#include "engine/base/Ref.h"

// A notice for the hall: a guild invitation (type 1), a guild join request (2) or a friend request (4),
// with the other player's name; a suggested friend (6) carries the line shown, its reason and the player.
class NoticeBoxVO : public eng::Ref {
public:
    static constexpr int kGuildInvitation = 1;
    static constexpr int kGuildJoinRequest = 2;
    static constexpr int kFriendRequest = 4;
    static constexpr int kFriendSuggestion = 6;

    static NoticeBoxVO* create(int type, const std::string& name) {
        auto* vo = new NoticeBoxVO();
        vo->type_ = type;
        vo->name_ = name;
        return eng::autoreleased(vo);
    }

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    bool isGuildNotice() const { return type_ == kGuildInvitation || type_ == kGuildJoinRequest; }

    // The line shown.
    const std::string& getText() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    // The player's answer: 1 accept, 0 refuse.
    int getReturn() const { return return_; }
    void setReturn(int value) { return_ = value; }
    // Any object, retained; guild notices hold a text.
    eng::Ref* getParam() const { return param_; }
    void setParam(eng::Ref* param) { eng::safeAssign(param_, param); }
    bool getOnBtn() const { return onBtn_; }
    void setOnBtn(bool on) { onBtn_ = on; }
    int getSex() const { return sex_; }
    void setSex(int sex) { sex_ = sex; }
    int getVip() const { return vip_; }
    void setVip(int vip) { vip_ = vip; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    // The other side's actor id.
    int getActorID() const { return actorId_; }
    void setActorID(int id) { actorId_ = id; }

    ~NoticeBoxVO() override { eng::safeRelease(param_); }

private:
    NoticeBoxVO() = default;
    int type_ = 0;
    std::string name_;
    std::string text_;
    int return_ = 0;
    eng::Ref* param_ = nullptr;
    bool onBtn_ = false;
    int sex_ = 0;
    int vip_ = 0;
    int level_ = 0;
    int actorId_ = 0;
};
