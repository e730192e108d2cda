/*
 * Turns guild notifications into socket requests, and server guild messages into stored state and
 * further notifications. execute splits the two: "CLAN_MSG" goes by its first byte to one handler,
 * other names go to onRequest. Handlers check the length of the fixed part before reading any of
 * it, then read fields strictly in wire order, so the size constants and the read calls must
 * change together. Results land in the hero, its clan part or GuildProxy. Guild search runs
 * through both halves, since a page reply may send the request for the next page.
 */
#include "Game/Command/Social/GuildCommand.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Guild/GuildInfo.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildInvitedMemberVO.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/GuildVO.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/Model/Social/SearchClanVO.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// The first byte of a "CLAN_MSG" buffer. The values from 200 up match only while readByte yields 0
// to 255; read as a signed byte, 200 would be -56.
enum Reply {
    kInvited = 1,
    kApplication = 2,
    kGuildPage = 102,
    kCreated = 103,
    kInvitable = 104,
    kRanking = 105,
    kGuildInfo = 200,
    kGuildMembers = 201,
    kOwnRecord = 202,
    kMemberLeft = 203,
    kApplications = 204,
    kLog = 205,
    kActivityScore = 206,
};

// Sizes of the fixed parts and of one record of each reply.
constexpr int kInvitedBytes = 32 + 4 + 32 + 32;
constexpr int kApplicationBytes = 32 + 32 + 4 + 1 + 1;
constexpr int kPageHeadBytes = 4 + 4 + 4;
constexpr int kGuildRecordBytes = 32 + 32 + 1 + 1 + 4 + 1;
constexpr int kInvitableRecordBytes = 32 + 1 + 4 + 1 + 1;
constexpr int kRankingHeadBytes = 4 + 1 + 4;
constexpr int kRankingRecordBytes = 32 + 32 + 1 + 1 + 4 + 4;
constexpr int kMaxRankingRecords = 50;
// The fields around the announcement, 52 bytes together. The announcement is counted apart because
// only reply 200 carries it: that reply needs 52 + 256 = 308 bytes, reply 201 needs 52.
constexpr int kInfoHeadBytes = 32 + 1 + 4 + 4 + 1 + 4 + 1 + 1 + 4;
constexpr int kAnnouncementBytes = 256;
// The sum of the reads in _createMemberFromBuffer, 57 bytes. If a field is added there but not
// here, bounded() would admit a record that is only partly in the buffer.
constexpr int kMemberRecordBytes = 4 + 32 + 4 + 4 + 1 + 1 + 1 + 4 + 1 + 1 + 4;
constexpr int kSciencePairs = 64;
// All 64 science pairs are on the wire even when few are used, so the record is 12 + 2 + 128 + 2 =
// 144 bytes.
constexpr int kOwnRecordBytes = 4 + 4 + 4 + 1 + 1 + kSciencePairs * 2 + 1 + 1;
constexpr int kMemberLeftBytes = 32 + 4 + 4;
constexpr int kApplicationRecordBytes = 32 + 1 + 1 + 4;
constexpr int kLogRecordBytes = 1 + 32 + 4 + 4;

// Static texts.
constexpr int kTextInvitation = 30147;
constexpr int kTextInvitationEnd = 30485;
constexpr int kTextApplication = 30499;

const char* const kScienceRaised = "你的公會科技：%s提升到了%d級！";

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

void notify(const char* name, eng::Ref* body = nullptr, const std::string& type = std::string()) {
    facade()->sendNotification(name, body, type);
}

// Null for a missing body and for one of another class, so callers drop both with one test. The
// pointer must have been stored as an eng::Ref*, as sendNotification takes it.
template <typename T>
T* bodyAs(void* body) {
    return dynamic_cast<T*>(static_cast<eng::Ref*>(body));
}

std::string textOf(const eng::String* text) {
    return text ? text->str() : std::string();
}

// A text field up to its first zero; EUC-JP made UTF-8 unless it is UTF-8 already when `convert` is set.
// "" when the field is not all there.
std::string readText(ByteArray* body, int width, bool convert) {
    const char* field = body->readData(width);
    if (!field) return std::string();
    // A text that fills its field has no zero at all, so the search stops at the field's width and
    // the whole width then counts as text.
    const void* zero = std::memchr(field, '\0', static_cast<std::size_t>(width));
    const std::size_t size = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field)
                                  : static_cast<std::size_t>(width);
    std::string text(field, size);
    // Conversion comes after the cut, so bytes left behind the first zero never reach the
    // converter.
    if (convert) TraslateToUTF8(text);
    return text;
}

eng::String* readString(ByteArray* body, int width, bool convert) {
    return eng::String::create(readText(body, width, convert));
}

// False, with a log line, when fewer than `bytes` are left.
bool whole(ByteArray* body, int bytes, int operation) {
    // Only looks and consumes nothing, so a handler that returns on false has neither moved the
    // buffer nor changed any state.
    if (body->leftLength() >= bytes) return true;
    eng::log("GuildCommand: reply %d of %d bytes is cut short (%d needed); ignored", operation,
             body->leftLength(), bytes);
    return false;
}

// A count from the server, at most as many records as the bytes left hold.
int bounded(int count, ByteArray* body, int recordBytes, int operation) {
    if (count <= 0) return 0;
    // Call this once all fixed fields in front of the records are read, or their bytes count as
    // records. With 100 bytes left and 38-byte records, 100 / 38 holds 2, so a count of 5 becomes
    // 2.
    const int held = body->leftLength() / recordBytes;
    if (count <= held) return count;
    eng::log("GuildCommand: reply %d counts %d records but holds %d; only those are read", operation, count,
             held);
    return held;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must not be empty: an empty text matches everywhere and the loop
    // would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

Hero* hero() {
    return Hero::getInstance();
}

// A non-null result implies that a hero exists, which is why handlers that have tested the clan
// part use hero() without another test.
ClanPart* clanPart() {
    Hero* h = hero();
    return h ? dynamic_cast<ClanPart*>(h->getPart(PART_ID_CLAN)) : nullptr;
}

std::string heroName() {
    return hero() ? textOf(hero()->getName()) : std::string();
}

int heroId() {
    return hero() ? hero()->getActorDBID() : 0;
}

std::string clanName() {
    ClanPart* clan = clanPart();
    return clan ? textOf(clan->getName()) : std::string();
}

// Null when no configuration is loaded or the lookup finds no row. Callers then leave out what the
// row would have supplied and keep the record.
GuildInfo* guildRow(int level) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->getGuildInfoByLevel(level) : nullptr;
}

HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
}

}  // namespace

GuildProxy* GuildCommand::proxy() const {
    return dynamic_cast<GuildProxy*>(facade()->retrieveProxy(GuildProxy::NAME));
}

void GuildCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "CLAN_MSG") {
        // The return stands outside the test, so a "CLAN_MSG" without a body ends here and is not
        // taken for a request.
        if (auto* body = static_cast<ByteArray*>(notification->getBody())) _onGetClanMsg(body);
        return;
    }
    onRequest(name, notification);
}

void GuildCommand::onRequest(const std::string& name, mvc::Notification* notification) {
    // Looked up before the name is examined, because each request below ends in a send on this
    // proxy.
    HSocketProxy* out = socket();
    if (!out) {
        eng::log("GuildCommand: no socket proxy; %s not sent", name.c_str());
        return;
    }
    void* body = notification->getBody();
    const std::string& type = notification->getType();
    if (name == "GUILD_CS_SEARCH") {
        if (auto* search = bodyAs<SearchClanVO>(body))
            out->sendSearchGuildRequest(search->getPage(), textOf(search->getGuildName()),
                                        textOf(search->getChairmanName()));
    } else if (name == "GUILD_CS_CREATEGUILD") {
        if (auto* values = bodyAs<eng::Dictionary>(body))
            out->sendCreateGuild(textOf(values->valueForKey("name")), textOf(values->valueForKey("desc")));
    } else if (name == "GUILD_CS_JOINGUILD") {
        if (auto* guild = bodyAs<eng::String>(body))
            out->sendJoinGuildRequest(guild->str(), heroName(), heroId());
    } else if (name == "GUILD_CS_GETRANKLIST") {
        if (auto* search = bodyAs<SearchClanVO>(body))
            out->sendGetGuildRankListRequest(textOf(search->getGuildName()),
                                             textOf(search->getChairmanName()), search->getType());
    } else if (name == "GUILD_CS_INVITIESLIST") {
        auto* filter = bodyAs<eng::String>(body);
        // Unlike the other requests that take a body, this one is sent without one too: a missing
        // filter goes out as a null pointer.
        out->sendGetInvitiesListWith(filter ? filter->getCString() : nullptr);
    } else if (name == "GUILD_CS_CONTRIBUTE") {
        auto* value = bodyAs<eng::Integer>(body);
        if (!value) return;
        // The type decides which argument carries the amount: 50 with "day" goes out as (50, 0,
        // 0), with "vip" as (0, 0, 50). Any other type sends nothing.
        if (type == "day")
            out->sendGuildContributedRequset(value->getValue(), 0, 0);
        else if (type == "vip")
            out->sendGuildContributedRequset(0, 0, value->getValue());
    } else if (name == "GUILD_CS_HANDLEAPPLY") {
        // The decision travels in the notification type. atoi gives 0 for text that does not start
        // with a number, so "1" is sent as 1, while "0" and an empty type are sent as 0.
        if (auto* applicant = bodyAs<eng::String>(body))
            out->sendHandleGuildApplyForJoined(applicant->str(), clanName(),
                                               std::atoi(type.c_str()) != 0 ? 1 : 0);
    } else if (name == "GUILD_CS_SENDINVITED") {
        if (auto* invitee = bodyAs<eng::String>(body))
            out->sendGuildInvitedTo(invitee->str(), heroName(), heroId(), clanName());
    } else if (name == "GUILD_CS_UPGRADE") {
        out->sendGuildUpgrade();
    } else if (name == "GUILD_CS_UPGRADE_SCIENCE") {
        if (auto* science = bodyAs<eng::Integer>(body))
            out->sendUpgradeGuildScienceSkillReq(science->getValue());
    } else if (name == "GUILD_CS_NOTICEBOX_EVENT") {
        auto* notice = bodyAs<NoticeBoxVO>(body);
        if (!notice) return;
        // Only a return of exactly 1 accepts; any other value is sent as 0.
        const int accept = notice->getReturn() == 1 ? 1 : 0;
        // A join request is answered with the applicant's name and the hero's own clan. An
        // invitation is answered with the actor id and the guild name that _onInvitedToGuild
        // stored as the notice's param.
        if (notice->getType() == NoticeBoxVO::kGuildJoinRequest)
            out->sendHandleGuildApplyForJoined(notice->getName(), clanName(), accept);
        else if (notice->getType() == NoticeBoxVO::kGuildInvitation)
            out->sendInviteClanAck(notice->getActorID(),
                                   textOf(dynamic_cast<eng::String*>(notice->getParam())), accept);
    } else if (name == "GUILD_CS_QUITGUILD") {
        out->sendGuildLevelRequest();
    } else if (name == "GUILD_CS_MODIFYANNOUNCE") {
        if (auto* text = bodyAs<eng::String>(body)) out->sendModifyGuildAnnounce(text->str());
    }
}

void GuildCommand::_onGetClanMsg(ByteArray* body) {
    if (body->leftLength() < 1) {
        eng::log("GuildCommand: empty guild message; ignored");
        return;
    }
    // Reading the operation moves the buffer on by one byte, so the length checks in the handlers
    // count only what follows it.
    const int operation = body->readByte();
    switch (operation) {
        case kInvited:
            _onInvitedToGuild(body);
            break;
        case kApplication:
            _onGetApplyForJoinedGuildRequest(body);
            break;
        case kGuildPage:
            _onGetPageInfoOfGuild(body);
            break;
        case kCreated:
            _onCreateGuildResult(body);
            break;
        case kInvitable:
            _onGetInvitedList(body);
            break;
        case kRanking:
            _onGetRankList(body);
            break;
        case kGuildInfo:
            _onUpdateJoinedGuildInfo(body, true);
            break;
        case kGuildMembers:
            _onUpdateJoinedGuildInfo(body, false);
            break;
        case kOwnRecord:
            _onUpdateActor(body);
            break;
        case kMemberLeft:
            _onQuitGuild(body);
            break;
        case kApplications:
            _onUpdateApplyList(body);
            break;
        case kLog:
            _onUpdateLog(body);
            break;
        case kActivityScore:
            onActivityScore(body);
            break;
        // Unknown operations are dropped without a log line.
        default:
            break;
    }
}

void GuildCommand::_onInvitedToGuild(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, kInvitedBytes, kInvited)) return;
    const std::string inviter = readText(body, 32, false);
    const int id = body->readInt();
    // The result is not kept, but the read must stay: it steps over 32 bytes, and without it the
    // guild name would be taken from this field.
    readText(body, 32, true);
    const std::string guildName = readText(body, 32, true);
    NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kGuildInvitation, inviter);
    notice->setActorID(id);
    notice->setText(stringResText(kTextInvitation) + ":" + guildName + stringResText(kTextInvitationEnd) +
                    ":");
    // The bare guild name is kept beside the display text because the answer to the invitation
    // sends it back.
    notice->setParam(eng::String::create(guildName));
    // The notice is announced only when the proxy takes it; a refused one raises no notification.
    if (guild->addApplyForGuild(notice)) notify("ADD_NOTICE_MESSAGE", notice);
}

void GuildCommand::_onGetApplyForJoinedGuildRequest(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, kApplicationBytes, kApplication)) return;
    // The guild name comes first on the wire but is stored last, so it is read into a local before
    // the applicant's name is read for create().
    const std::string guildName = readText(body, 32, true);
    NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, readText(body, 32, true));
    notice->setText(stringResText(kTextApplication));
    notice->setActorID(body->readInt());
    notice->setLevel(body->readByte());
    notice->setVip(body->readByte());
    notice->setParam(eng::String::create(guildName));
    if (guild->addApplyForGuild(notice)) notify("ADD_NOTICE_MESSAGE", notice);
}

// Reads one 71-byte record without a length check of its own; the caller's bounded() count
// guarantees the bytes. The capacity is not on the wire and comes from the configuration row of
// the guild's level.
GuildVO* GuildCommand::_createGuildInfoFromBuffer(ByteArray* body) {
    GuildVO* vo = GuildVO::create();
    vo->setName(readString(body, 32, true));
    vo->setChairMan(readString(body, 32, true));
    vo->setLevel(body->readByte());
    vo->setTotalMember(body->readByte());
    vo->setRank(body->readInt());
    vo->setMask(body->readByte());
    if (GuildInfo* row = guildRow(vo->getLevel())) vo->setMaxCapacity(row->m_menbers);
    return vo;
}

void GuildCommand::_onGetPageInfoOfGuild(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, kPageHeadBytes, kGuildPage)) return;
    const int page = body->readInt();
    const unsigned int total = body->readUnsignedInt();
    // The count is read as an argument, so bounded() already sees the buffer behind the head,
    // where the records start.
    const int count = bounded(body->readInt(), body, kGuildRecordBytes, kGuildPage);
    guild->setCurrentPage(page);
    int added = 0;
    // Guards against a page that arrives twice: its guilds are not added again, and `added` stays
    // 0, which also stops the paging below.
    if (guild->markSearchPage(page)) {
        for (int i = 0; i < count; ++i)
            guild->addGuildToSearchList(_createGuildInfoFromBuffer(body));
        added = count;
    } else {
        eng::log("GuildCommand: guild page %d came again; not added", page);
    }
    const std::size_t held = guild->getSearchResultList()->count();
    // Asks for the next page only while this one brought something and the list is still short of
    // the total. With a total of 25 and pages of 10, the list holds 10, then 20, and both times
    // another page is requested; at 25 the result is announced. An empty page ends the chain even
    // below the total, so it cannot go on forever.
    if (guild->getIsRequstList() && added > 0 && held < total) {
        notify("GUILD_CS_SEARCH", SearchClanVO::createVoForSearchPage(page + 1));
    } else {
        notify("GUILD_CS_SEARCH_RESULT");
    }
}

void GuildCommand::_onCreateGuildResult(ByteArray* body) {
    if (!whole(body, 1, kCreated)) return;
    // Zero changes nothing and raises no notification; any other value opens the joined-guild
    // view.
    if (body->readByte() != 0) notify("GUILD_UI_OPEN_JOINEDGUILDVIEW");
}

void GuildCommand::_onGetInvitedList(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, 4, kInvitable)) return;
    const int count = bounded(body->readInt(), body, kInvitableRecordBytes, kInvitable);
    // A new array is built and set even for a count of 0, so an empty reply replaces the earlier
    // list.
    eng::Array* players = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        GuildInvitedMemberVO* player = GuildInvitedMemberVO::create();
        player->setName(readString(body, 32, false));
        // Player levels arrive counted from zero here, so a byte of 29 is stored as level 30.
        // Guild levels in the other replies are stored as they come.
        player->setLevel(body->readByte() + 1);
        player->setPower(body->readInt());
        player->setAlready(body->readByte());
        player->setVip(body->readByte());
        // The record carries no sex, so a fixed value is set.
        player->setSex(0);
        players->addObject(player);
    }
    guild->setInvitiesList(players);
    notify("GUILD_SC_INVITIESLIST");
}

void GuildCommand::_onGetRankList(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, kRankingHeadBytes, kRanking)) return;
    const int counted = body->readInt();
    const int type = body->readByte();
    // Not used, but it must be consumed so that the records start at the right byte.
    body->readUnsignedInt();
    // Two limits apply: first what the buffer really holds, then 50. A reply that holds 80 records
    // yields the first 50.
    const int count = std::min(kMaxRankingRecords, bounded(counted, body, kRankingRecordBytes, kRanking));
    eng::Array* ranking = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        GuildVO* vo = GuildVO::create();
        vo->setName(readString(body, 32, true));
        vo->setChairMan(readString(body, 32, true));
        vo->setLevel(body->readByte());
        vo->setTotalMember(body->readByte());
        const int contribution = body->readInt();
        // The server's figure is added to the contribution in the row of the guild's level: 300
        // with a row value of 1000 gives 1300. Without a row the figure stands alone and no
        // capacity is set.
        if (GuildInfo* row = guildRow(vo->getLevel())) {
            vo->setTotalContribute(contribution + row->m_LVUPNeedContribution);
            vo->setMaxCapacity(row->m_menbers);
        } else {
            vo->setTotalContribute(contribution);
        }
        vo->setWeekExp(body->readInt());
        // For type 1 the weekly value replaces the total just computed. This has to follow
        // setWeekExp, whose value it reads back.
        if (type == 1) vo->setTotalContribute(vo->getWeekExp());
        // Rank is not sent; it follows from the position in the reply, the first record being rank
        // 1.
        vo->setRank(i + 1);
        ranking->addObject(vo);
    }
    guild->setRankList(ranking);
    guild->setCurrentSearchType(type);
    notify("GUILD_SC_DID_GETRANKLIST");
}

// Reads one 57-byte member record in wire order, relying on the caller's count for the length. The
// level is raised by one because it arrives counted from zero.
GuildMember* GuildCommand::_createMemberFromBuffer(ByteArray* body) {
    GuildMember* member = GuildMember::create();
    member->setActorID(body->readInt());
    member->setName(readString(body, 32, true));
    member->setWeekContribution(body->readInt());
    member->setTotalContribution(body->readInt());
    member->setLevel(body->readByte() + 1);
    member->setPost(body->readByte());
    member->setSex(body->readByte());
    member->setLastLoginTime(static_cast<long>(body->readUnsignedInt()));
    member->setMask(body->readByte());
    member->setVip(body->readByte());
    member->setFightID(body->readInt());
    return member;
}

// The score is held in two places, the proxy and the clan part, and both replies that carry it
// come through here to keep them equal. `clan` must not be null; a missing proxy is skipped.
void GuildCommand::onUpdateActivityScore(ClanPart* clan, int score) {
    if (GuildProxy* guild = proxy()) guild->setActivtyScore(score);
    clan->setActivityScore(score);
}

// Serves two replies with one layout. Reply 200 has the announcement after the experience; reply
// 201 lacks it and is the one from which the hero's own post is taken.
void GuildCommand::_onUpdateJoinedGuildInfo(ByteArray* body, bool withAnnouncement) {
    const int operation = withAnnouncement ? kGuildInfo : kGuildMembers;
    ClanPart* clan = clanPart();
    if (!clan) return;
    if (!whole(body, kInfoHeadBytes + (withAnnouncement ? kAnnouncementBytes : 0), operation)) return;
    eng::String* name = readString(body, 32, true);
    const int level = body->readByte();
    const int wealth = body->readInt();
    const int exp = body->readInt();
    const std::string announcement =
        withAnnouncement ? readText(body, kAnnouncementBytes, true) : std::string();
    // The member count sits in the middle of the head. It is limited only further down, once the
    // remaining head fields are read and the buffer stands at the first member.
    const int counted = body->readByte();
    const int rank = body->readInt();
    const int weekRank = body->readByte();
    body->readByte();
    const int activity = body->readInt();

    hero()->setClanName(name->str());
    clan->setName(name);
    clan->setLevel(level);
    clan->setWealth(wealth);
    clan->setExp(exp);
    if (withAnnouncement) {
        // The old text must be copied before setAnnounce replaces it. Chat hears only of a change
        // from one non-empty announcement to another text, so the first one received after an
        // empty state stays silent.
        const std::string before = textOf(clan->getAnnounce());
        if (!before.empty() && before != announcement)
            notify("ADD_CHAT_ANNOUNCE", eng::String::create(announcement), "GuildAnnounce");
        clan->setAnnounce(eng::String::create(announcement));
    }
    clan->setRank(rank);
    clan->setUnitWeekRank(weekRank);
    onUpdateActivityScore(clan, activity);
    notify("GUILD_SC_UPDATEINFO");

    const int count = bounded(counted, body, kMemberRecordBytes, operation);
    const int ownId = heroId();
    for (int i = 0; i < count; ++i) {
        GuildMember* member = _createMemberFromBuffer(body);
        if (!withAnnouncement && member->getActorID() == ownId) hero()->setClanPost(member->getPost());
        clan->addMember(member);
    }
    // Without any member records the list is unchanged, so only the info notification has gone
    // out.
    if (count > 0) notify("GUILD_SC_UPDATEMEMBERS");
}

void GuildCommand::_onUpdateActor(ByteArray* body) {
    ClanPart* clan = clanPart();
    if (!clan || !whole(body, kOwnRecordBytes, kOwnRecord)) return;
    GuildMember* member = GuildMember::create();
    // The record describes the hero and carries neither id nor name, so both are filled in from
    // the hero.
    member->setActorID(heroId());
    member->setName(hero()->getName());
    member->setWeekContribution(body->readInt());
    member->setCurrentContribution(body->readInt());
    member->setTotalContribution(body->readInt());
    member->setLevel(body->readByte() + 1);
    member->setPost(body->readByte());
    // The post is kept on the hero as well as in the member entry, so both are set from the same
    // byte.
    hero()->setClanPost(member->getPost());
    for (int i = 0; i < kSciencePairs; ++i) {
        const int id = body->readByte();
        const int level = body->readByte();
        // An id of 0 marks an unused pair. Both bytes are read before the test, so skipping a pair
        // does not shift the ones behind it.
        if (id != 0) clan->AddSkill(id, level);
    }
    clan->setJuanXianMask(body->readByte());
    member->setMask(body->readByte());
    clan->addMember(member);
    notify("GUILD_SC_UPDATEHEROINFO");
}

void GuildCommand::_onQuitGuild(ByteArray* body) {
    ClanPart* clan = clanPart();
    if (!clan || !whole(body, kMemberLeftBytes, kMemberLeft)) return;
    const std::string name = readText(body, 32, true);
    body->readInt();
    const int exp = body->readInt();
    // The leaver is recognised by name. If it is the hero, the clan part is cleared together with
    // the clan name and post on the hero, and the experience in the message is not stored.
    if (name == heroName()) {
        clan->clear();
        hero()->setClanName(std::string());
        hero()->setClanPost(0);
        notify("GUILD_SC_QUITGUILD");
        return;
    }
    // The guild's experience is updated even when the leaver is not in the member list; the member
    // notification goes out only after a removal.
    clan->setExp(exp);
    GuildMember* member = clan->getMemeberByName(name);
    if (!member) return;
    clan->deleteMemeberByActorID(member->getActorID());
    notify("GUILD_SC_UPDATEMEMBERS");
}

void GuildCommand::_onUpdateApplyList(ByteArray* body) {
    GuildProxy* guild = proxy();
    if (!guild || !whole(body, 4, kApplications)) return;
    const int count = bounded(body->readInt(), body, kApplicationRecordBytes, kApplications);
    // Each accepted application is stored, but only the last is announced: if 3 out of 5 are new,
    // one notification goes out, carrying the third of them.
    NoticeBoxVO* lastAdded = nullptr;
    for (int i = 0; i < count; ++i) {
        const std::string name = readText(body, 32, false);
        NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, name);
        notice->setText(stringResText(kTextApplication));
        notice->setLevel(body->readByte());
        notice->setVip(body->readByte());
        notice->setActorID(body->readInt());
        notice->setParam(eng::String::create(name));
        if (guild->addApplyForGuild(notice)) lastAdded = notice;
    }
    if (lastAdded) notify("ADD_NOTICE_MESSAGE", lastAdded);
}

std::string GuildCommand::_getLogByType(int kind, int value, const std::string& name) {
    switch (kind) {
        case 0:
            return stringResText(30347);
        case 1:
            return stringResText(30500);
        case 2:
            return stringResText(value == 0 ? 30501 : 30502);
        case 3: {
            std::string text = stringResText(30503);
            // The value takes the place of "%1" in the text, so the string resource must contain
            // that mark for the number to show.
            replaceAll(text, "%1", std::to_string(value));
            return text;
        }
        case 4:
            return stringResText(30353);
        case 5:
            // The values 1 to 3 select texts 30504 to 30506. The range test keeps 0 from reaching
            // 30503, which belongs to kind 3, and other values give an empty text.
            if (value >= 1 && value <= 3) return stringResText(30503 + value);
            return std::string();
        case 6: {
            // The science's name and level go in as text; the entry is never a format.
            std::string text = kScienceRaised;
            const std::size_t at = text.find("%s");
            if (at != std::string::npos) text.replace(at, 2, name);
            // The search for "%d" starts behind the inserted name, so a name that itself contains
            // "%d" stays as it is and the level lands in its proper place.
            const std::size_t level = text.find("%d", at == std::string::npos ? 0 : at + name.size());
            if (level != std::string::npos) text.replace(level, 2, std::to_string(value));
            return text;
        }
        default:
            return std::string();
    }
}

void GuildCommand::_onUpdateLog(ByteArray* body) {
    ClanPart* clan = clanPart();
    if (!clan || !whole(body, 4, kLog)) return;
    const int count = bounded(body->readInt(), body, kLogRecordBytes, kLog);
    for (int i = 0; i < count; ++i) {
        const int kind = body->readByte();
        // The fields are read into locals in wire order first, because the entry is filled in
        // another order and its text needs both the name and the value.
        const std::string name = readText(body, 32, false);
        const int value = body->readInt();
        const long time = static_cast<long>(body->readUnsignedInt());
        GuildLogVO* log = GuildLogVO::create();
        log->setNameOfMember(eng::String::create(name));
        log->setTime(time);
        log->setLog(eng::String::create(_getLogByType(kind, value, name)));
        clan->addLog(log);
    }
}

void GuildCommand::onActivityScore(ByteArray* body) {
    ClanPart* clan = clanPart();
    if (!clan || !whole(body, 4, kActivityScore)) return;
    // A message with the score alone; it takes the same path as the score in the guild info.
    onUpdateActivityScore(clan, body->readInt());
}
