#pragma once

#include <string>

#include "facade/SimpleCommand.h"

class ByteArray;
class ClanPart;
class GuildMember;
class GuildProxy;
class GuildVO;

// The guild's one command. "CLAN_MSG" (body the ByteArray after the sub id) is a server message, decoded
// into the hero's clan part, the hero and the guild proxy; the "GUILD_CS_" notifications are requests.
//
// Request bodies: "GUILD_CS_SEARCH" and "GUILD_CS_GETRANKLIST" a SearchClanVO; "GUILD_CS_CREATEGUILD" an
// eng::Dictionary of "name" and "desc"; "GUILD_CS_JOINGUILD", "GUILD_CS_SENDINVITED",
// "GUILD_CS_MODIFYANNOUNCE" an eng::String; "GUILD_CS_INVITIESLIST" an eng::String filter or none;
// "GUILD_CS_CONTRIBUTE" type "day" or "vip" with an eng::Integer; "GUILD_CS_HANDLEAPPLY" type "1" or "0"
// with the applicant's eng::String; "GUILD_CS_UPGRADE_SCIENCE" an eng::Integer; "GUILD_CS_NOTICEBOX_EVENT"
// a NoticeBoxVO; "GUILD_CS_UPGRADE" and "GUILD_CS_QUITGUILD" none.
//
// Results (no body unless named): "ADD_NOTICE_MESSAGE" (the NoticeBoxVO added), "GUILD_CS_SEARCH_RESULT",
// "GUILD_UI_OPEN_JOINEDGUILDVIEW", "GUILD_SC_INVITIESLIST", "GUILD_SC_DID_GETRANKLIST",
// "ADD_CHAT_ANNOUNCE" type "GuildAnnounce" (the new announcement, eng::String), "GUILD_SC_UPDATEINFO",
// "GUILD_SC_UPDATEMEMBERS", "GUILD_SC_UPDATEHEROINFO", "GUILD_SC_QUITGUILD".
class GuildCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

    // A server message, the buffer at the operation byte.
    void _onGetClanMsg(ByteArray* body);

    // The log text of a log kind and value; `name` fills the guild-science entry.
    static std::string _getLogByType(int kind, int value, const std::string& name);

private:
    void _onInvitedToGuild(ByteArray* body);
    void _onGetApplyForJoinedGuildRequest(ByteArray* body);
    void _onGetPageInfoOfGuild(ByteArray* body);
    void _onCreateGuildResult(ByteArray* body);
    void _onGetInvitedList(ByteArray* body);
    void _onGetRankList(ByteArray* body);
    void _onUpdateJoinedGuildInfo(ByteArray* body, bool withAnnouncement);
    void _onUpdateActor(ByteArray* body);
    void _onQuitGuild(ByteArray* body);
    void _onUpdateApplyList(ByteArray* body);
    void _onUpdateLog(ByteArray* body);
    void onActivityScore(ByteArray* body);

    GuildMember* _createMemberFromBuffer(ByteArray* body);
    GuildVO* _createGuildInfoFromBuffer(ByteArray* body);
    void onUpdateActivityScore(ClanPart* clan, int score);

    void onRequest(const std::string& name, mvc::Notification* notification);
    GuildProxy* proxy() const;
};
