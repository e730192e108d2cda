/*
 * Builds the client's requests and hands each finished one to the proxy's sendBuffer. Request
 * writes the main and sub id first, then the fields in call order, and remembers if one did not
 * fit; Action adds the action code that follows the ids (5, 5). Most methods build a temporary,
 * chain its fields and send it in one statement, while those that loop or branch over fields keep
 * a named request until the end. The order of the chained calls is the byte layout of the message,
 * so swapping two calls changes what goes over the wire. Apart from the container open flags, no
 * game state is changed here, and a dropped request leaves at most a log line.
 */
#include <string>
#include <utility>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"

namespace {

// Thing actions go out as (5, 5) with the action code first.
constexpr unsigned short kThing = 5;
constexpr unsigned short kThingAction = 5;

// The longest prefix of `text` of at most `limit` bytes that ends on a whole
// UTF-8 character (a stray byte counts as one).
std::size_t utf8Prefix(const std::string& text, std::size_t limit) {
    return HCommonFun::utf8Fit(text.data(), text.size(), limit);
}

// A task group id travels as u16; one outside it would name another group.
bool taskGroupFits(const char* request, int groupId) {
    // The later cast to 16 bits would keep just the low half: 65541 would go out as 5 and -1 as
    // 65535, both naming some other group. The limits 0 and 65535 themselves pass.
    if (groupId >= 0 && groupId <= 0xFFFF) return true;
    eng::log("%s: task group id %d does not fit 16 bits; not sent", request, groupId);
    return false;
}

// One request being built. A field that does not fit marks the request
// broken, and a broken request is never sent.
class Request {
public:
    // The buffer has a fixed size and does not grow. The two ids take the first 4 bytes, which
    // leaves 252 of the default 256 for fields. The ids go through the same check as the fields,
    // so a size too small for them gives a broken request from the start.
    Request(const char* name, unsigned short mainId, unsigned short subId, int size = 256)
        : name_(name), storage_(static_cast<std::size_t>(size), '\0'), buffer_(storage_.data(), size, false) {
        u16(mainId).u16(subId);
    }
    // buffer_ is built on the address of this object's storage_, so a member-wise copy could end
    // up tied to the storage of the object it was copied from.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Keeps the low 8 bits without marking the request broken: 300 goes out as 44. The check
    // covers room in the buffer, not the range of the value, so the caller has to keep values in
    // range.
    Request& byte(int value) { return check(buffer_.writeByte(static_cast<unsigned char>(value))); }
    // Same rule with 16 bits: 65535 becomes -1 as a short but has the same two bytes on the wire,
    // while 65536 becomes 0.
    Request& u16(int value) { return check(buffer_.writeShort(static_cast<short>(value))); }
    Request& i32(int value) { return check(buffer_.writeInt(value)); }
    // The cast keeps the four bytes as they are, so ids of 0x80000000 and above travel unchanged
    // although the write takes a signed int.
    Request& u32(unsigned int value) { return i32(static_cast<int>(value)); }
    // A text field of n bytes: at most n bytes of the text, then zeros.
    Request& text(const std::string& value, int n) { return field(value, n, n); }
    // A padded field of n bytes: at most n - 1 bytes of the text, then zeros.
    Request& padded(const std::string& value, int n) { return field(value, n, n - 1); }
    // The first getPosition() bytes of a block the caller filled.
    Request& bytes(const ByteArray* block) {
        // The position counts as the block's length, so a caller must leave it just behind the
        // last byte written. A null or empty block adds nothing and does not break the request,
        // which then goes out with its other fields alone.
        if (!block || block->getPosition() <= 0) return *this;
        return check(buffer_.writeBuffer(block->getBuffer(), block->getPosition()));
    }
    Request& zeros(int n) { return field(std::string(), n, 0); }

    // False when nothing went out: the request is broken or there is no socket.
    bool send(HSocketProxy* proxy) const {
        // This is the one place where a failed write takes effect; the chain before it runs to its
        // end regardless. The name passed to the constructor serves this log line and is not part
        // of the message.
        if (broken_) {
            eng::log("%s: the request does not fit its %zu-byte buffer; not sent", name_, storage_.size());
            return false;
        }
        // The position after the last write is the message length, so unused room at the end of
        // the buffer is not sent.
        return proxy->sendBuffer(buffer_);
    }

private:
    // The flag is never cleared: a small field that still fits after a failed one cannot make the
    // request sendable again, which would shift the fields behind the gap.
    Request& check(bool written) {
        if (!written) broken_ = true;
        return *this;
    }
    // Writes exactly n bytes whatever the length of the text, so the fields behind it keep their
    // offsets. With n = 32 and a long text of three-byte characters, a padded field has limit 31,
    // keeps 10 characters (30 bytes) and adds 2 zeros. Text that is too long is cut and does not
    // break the request.
    Request& field(const std::string& value, int n, int limit) {
        // Room for the whole field is checked before anything is written, which is why the results
        // of the two writes below need no check of their own.
        if (n <= 0 || buffer_.leftLength() < n) return check(false);
        const std::size_t length = utf8Prefix(value, static_cast<std::size_t>(limit < 0 ? 0 : limit));
        if (length > 0) buffer_.writeBuffer(value.data(), static_cast<int>(length));
        // The prefix is at most n bytes long, so the subtraction cannot wrap below zero. An ASCII
        // text of 32 bytes or more in a text field of 32 leaves no fill, so such a field may carry
        // no closing zero.
        const std::string fill(static_cast<std::size_t>(n) - length, '\0');
        if (!fill.empty()) buffer_.writeBuffer(fill.data(), static_cast<int>(fill.size()));
        return *this;
    }

    const char* name_;
    // Must stay declared before buffer_: members are initialized in declaration order, and buffer_
    // takes its data pointer.
    std::vector<char> storage_;
    ByteArray buffer_;
    bool broken_ = false;
};

// A thing action: (5, 5), then the action code.
struct Action : Request {
    // The base constructor has written the ids by the time the code is added, so the code sits at
    // bytes 4 and 5 and the fields start at byte 6. A default-sized action has 250 bytes left for
    // them.
    Action(const char* name, int code, int size = 256) : Request(name, kThing, kThingAction, size) {
        u16(code);
    }
};

}  // namespace

// ---- Character creation (main 2) ---------------------------------------------

void HSocketProxy::SendRequestRandomName(int kind) {
    eng::log("requst random name");
    Request("SendRequestRandomName", 2, 10).byte(kind).send(this);
}

// The message has 42 bytes: 4 of ids, 32 of name, then `first`, a fixed zero of 4 bytes and
// `second`. The zero holds the place between the two bytes and cannot be dropped without moving
// `second`.
void HSocketProxy::SendCreateActorName(const std::string& name, int first, int second) {
    Request("SendCreateActorName", 2, 3).padded(name, 32).byte(first).i32(0).byte(second).send(this);
}

// ---- Thing actions (5, 5) ---------------------------------------------------

void HSocketProxy::sendUserGoods(unsigned int goodsUid, int value) {
    Action("sendUserGoods", 4162).u32(goodsUid).i32(4).i32(value).send(this);
}

// Writes 0 where sendUserGoods writes 4; the two messages are otherwise laid out alike, so that
// number alone tells them apart.
void HSocketProxy::sendUserGoodsWithNum(unsigned int goodsUid, int count) {
    Action("sendUserGoodsWithNum", 4162).u32(goodsUid).i32(0).i32(count).send(this);
}

// This overload goes with a thing and uses action 4162; the one that takes just a job index uses
// 4337. Both log under the same name if they do not fit.
void HSocketProxy::SendChoiceOccupation(int job, unsigned int goodsUid) {
    Action("SendChoiceOccupation", 4162).u32(goodsUid).i32(1).byte(job).send(this);
}

// The number 17 is also the width of the name field and has to change together with it. Up to 17
// bytes of the name are kept, so a name of that length has no zero behind it.
void HSocketProxy::requestUseChangeName(unsigned int goodsUid, const std::string& name) {
    Action("requestUseChangeName", 4162).u32(goodsUid).i32(17).text(name, 17).send(this);
}

void HSocketProxy::requestUseChangeSex(unsigned int goodsUid, int sex) {
    Action("requestUseChangeSex", 4162).u32(goodsUid).i32(1).byte(sex).send(this);
}

// The general form of action 4163: the caller chooses the operation and fills the block, which may
// take up to 248 bytes. The next four methods use the same action with the fixed operations 2, 4,
// 5 and 6.
void HSocketProxy::SendSmithyMsg(int operation, const ByteArray* block) {
    Action("SendSmithyMsg", 4163).u16(operation).bytes(block).send(this);
}

void HSocketProxy::sendMixCard(int card, int first, int second) {
    Action("sendMixCard", 4163).u16(2).u16(card).byte(first).byte(second).send(this);
}

void HSocketProxy::sendBreakDown(int first, int second) {
    eng::log("break down %d,%d", first, second);
    Action("sendBreakDown", 4163).u16(4).u16(first).u16(second).send(this);
}

void HSocketProxy::sendMeltingRequest(int value, const ByteArray* block) {
    Action("sendMeltingRequest", 4163).u16(5).byte(value).bytes(block).send(this);
}

// The pair count goes before the pairs. The fields ahead of them take 12 bytes and each pair takes
// 4, so 61 pairs fill the 256-byte buffer exactly; with 62 the request breaks and nothing is sent.
void HSocketProxy::sendDianhuaCard(int card, const std::vector<std::pair<int, int>>& materials) {
    Action request("sendDianhuaCard", 4163);
    request.u16(6).u16(card).u16(static_cast<int>(materials.size()));
    for (const auto& material : materials)
        request.u16(material.first).u16(material.second);
    request.send(this);
}

void HSocketProxy::SendPlayCard(int card, int x, int y) {
    Action("SendPlayCard", 4296).u16(card).byte(x).byte(y).send(this);
}

// The caller learns nothing of a refused id, since the method returns no result; the log line
// names the request. SendCancelNew and SendGoldFinshTask do the same.
void HSocketProxy::SendPrize(int groupId) {
    if (!taskGroupFits("SendPrize", groupId)) return;
    Action("SendPrize", 4327).u16(groupId).send(this);
}

void HSocketProxy::sendKaibaoRequest(int packId, int mode) {
    eng::log("test kaibao:%d,%d", packId, mode);
    Action("sendKaibaoRequest", 4331).i32(packId).byte(mode).send(this);
}

void HSocketProxy::sendTeachFlag(int flag) {
    Action("sendTeachFlag", 4336).i32(flag).send(this);
}

void HSocketProxy::SendChoiceOccupation(int jobIndex) {
    Action("SendChoiceOccupation", 4337).i32(jobIndex).send(this);
}

void HSocketProxy::sendOpenFreeBox(int box) {
    Action("sendOpenFreeBox", 4344).i32(box).send(this);
}

// The wire order differs from the parameter order: `third` goes out first, then `first` and
// `second`.
void HSocketProxy::sendRequestRankingChart(int first, int second, int third) {
    Action("sendRequestRankingChart", 4347).i32(third).i32(first).i32(second).send(this);
}

void HSocketProxy::SendCancelNew(int groupId) {
    if (!taskGroupFits("SendCancelNew", groupId)) return;
    Action("SendCancelNew", 4352).u16(groupId).send(this);
}

// Starting and ending share action 4356, and the byte behind it tells them apart: 1 here with two
// numbers, 2 in requestMatouEnd with no further field.
void HSocketProxy::requestMatouStart(int island, int second) {
    Action("requestMatouStart", 4356).byte(1).i32(island).i32(second).send(this);
}

void HSocketProxy::requestMatouEnd() {
    Action("requestMatouEnd", 4356).byte(2).send(this);
}

void HSocketProxy::sendCreditLevelPrize(int first, int second) {
    Action("sendCreditLevelPrize", 4365).byte(first).byte(second).send(this);
}

// The fields go out as `third`, `fourth`, `first`, `second`, and `first` is the one written with
// 16 bits. A caller that passes them in wire order would send the wrong values without any error.
void HSocketProxy::sendPrestigeShopBuyCard(int first, int second, int third, int fourth) {
    Action("sendPrestigeShopBuyCard", 4366).byte(third).byte(fourth).u16(first).byte(second).send(this);
}

// The byte 1 marks the invitation; sendAgreeInvitePVP answers under the same action with 2 and a
// longer set of fields.
void HSocketProxy::sendIvaFriendPVP(int playerId) {
    Action("sendIvaFriendPVP", 4368).byte(1).i32(playerId).send(this);
}

void HSocketProxy::sendAgreeInvitePVP(int first, int second, const std::string& inviterName) {
    Action("sendAgreeInvitePVP", 4368).byte(2).i32(first).i32(second).text(inviterName, 32).send(this);
}

void HSocketProxy::sendRequestJingjisaiInfo() {
    Action("sendRequestJingjisaiInfo", 4531).byte(0).send(this);
}

void HSocketProxy::sendBuyJingLi() {
    Action("sendBuyJingLi", 4369).send(this);
}

void HSocketProxy::sendGetGift(const std::string& code) {
    Action("sendGetGift", 4377).text(code, 50).send(this);
}

void HSocketProxy::sendRoomStart(int value) {
    Action("sendRoomStart", 4380).byte(value).send(this);
}

void HSocketProxy::getTowerInfo() {
    Action("getTowerInfo", 4385).send(this);
}

void HSocketProxy::refreshTowerInfo() {
    Action("refreshTowerInfo", 4386).send(this);
}

void HSocketProxy::enterTower(int value) {
    Action("enterTower", 4387).byte(value).send(this);
}

void HSocketProxy::sendRequestLastWeekChampion() {
    Action("sendRequestLastWeekChampion", 4389).send(this);
}

// Action 4393 serves three requests, told apart by its first byte: 1 here with nothing behind it,
// 2 for the today prize with one more byte, 3 for the week prize with two more.
void HSocketProxy::sendRequestActorActive() {
    Action("sendRequestActorActive", 4393).byte(1).send(this);
}

void HSocketProxy::sendRequestActorActiveTodayPrize(int index) {
    Action("sendRequestActorActiveTodayPrize", 4393).byte(2).byte(index).send(this);
}

void HSocketProxy::sendRequestActorActiveWeekPrize(int first, int second) {
    Action("sendRequestActorActiveWeekPrize", 4393).byte(3).byte(first).byte(second).send(this);
}

void HSocketProxy::sendEquipXuFei(unsigned int goodsUid, int option) {
    Action("sendEquipXuFei", 4396).u32(goodsUid).byte(option).send(this);
}

void HSocketProxy::sendTakeCardAward(int awardId) {
    Action("sendTakeCardAward", 4399).i32(awardId).send(this);
}

void HSocketProxy::sendNewDeck(const std::string& name) {
    Action("sendNewDeck", 4329).text(name, 16).send(this);
}

void HSocketProxy::sendCardSeen(int cardId) {
    Action("sendCardSeen", 4358).u16(cardId).send(this);
}

void HSocketProxy::sendDefaultDeck(int deckId) {
    Action("sendDefaultDeck", 4301).byte(deckId).send(this);
}

void HSocketProxy::sendSaveDeck(int deckId, const std::string& name, const std::vector<std::pair<int, int>>& entries) {
    // The count travels in one byte, so 256 entries would be announced as 0 with 768 bytes of
    // entries behind it. The check comes before anything is built.
    if (entries.size() > 255) {
        eng::log("sendSaveDeck: %zu entries do not fit the entry count byte; not sent", entries.size());
        return;
    }
    // The default buffer would be too small for a large deck: 24 bytes precede the entries and
    // each takes 3, so 255 entries need 789 bytes. In 256 bytes there would be room for 77.
    Action request("sendSaveDeck", 4299, 1024);
    request.byte(deckId).text(name, 16).byte(static_cast<int>(entries.size()));
    for (const auto& entry : entries)
        request.u16(entry.first).byte(entry.second);
    request.send(this);
}

void HSocketProxy::sendAutoDeck() {
    Action("sendAutoDeck", 4364).send(this);
}

void HSocketProxy::resetTowerInfo() {
    Action("resetTowerInfo", 4403).send(this);
}

void HSocketProxy::SendGoldFinshTask(int groupId) {
    if (!taskGroupFits("SendGoldFinshTask", groupId)) return;
    Action("SendGoldFinshTask", 4408).u16(groupId).send(this);
}

void HSocketProxy::sendRequestSeasonActivityPrize(int prizeId) {
    Action("sendRequestSeasonActivityPrize", 4437).u16(prizeId).send(this);
}

void HSocketProxy::requestMadeFuWen(int recipeId) {
    Action("requestMadeFuWen", 4497).i32(recipeId).send(this);
}

void HSocketProxy::requestServerTimes() {
    Action("requestServerTimes", 4500).send(this);
}

void HSocketProxy::ChangeFubenTime(int first, int second, int third) {
    Action("ChangeFubenTime", 4520).i32(first).byte(second).byte(third).send(this);
}

void HSocketProxy::sendDownloadResourceFinish() {
    Action("sendDownloadResourceFinish", 5096).send(this);
}

// ---- Trade (5, 6) -----------------------------------------------------------

void HSocketProxy::SendTradeSaleMsgWithID(unsigned int goodsUid) {
    Request("SendTradeSaleMsgWithID", 5, 6).u16(0).u32(goodsUid).send(this);
}

void HSocketProxy::sendTradeBuyMsgWith(int id, int count) {
    eng::log("test:%d,%d", id, count);
    Request("sendTradeBuyMsgWith", 5, 6).u16(1).i32(id).i32(count).send(this);
}

void HSocketProxy::SendTradeBuyMsgWithID(int sellId, int count) {
    Request("SendTradeBuyMsgWithID", 5, 6).u16(1).i32(sellId).i32(count).send(this);
}

// ---- Containers (5, 7) ------------------------------------------------------

void HSocketProxy::AddGoods(unsigned int targetContainerId, IContainerGoods* goods, int targetLocation,
                            int count) {
    // A null entry and an entry outside a container both end up as a null source, so the next
    // check covers the two cases.
    IContainer* source = goods ? goods->GetContainer() : nullptr;
    if (count <= 0 || !source) return;
    // Both parts must match for the move to be dropped: from container 3, place 5 to container 3,
    // place 6 still goes out. The entry itself is not moved here; its container and location are
    // only read.
    if (source->GetID() == targetContainerId && goods->GetLocation() == targetLocation) return;
    Request("AddGoods", 5, 7)
        .u16(0)
        .u32(targetContainerId)
        .i32(targetLocation)
        .u32(goods->GetUID())
        .i32(count)
        .u32(source->GetID())
        .i32(goods->GetLocation())
        .send(this);
}

// The location goes along with the uid and the container id, all read at the moment of the call.
// The entry stays in its container on this side.
void HSocketProxy::DestroyGoods(IContainerGoods* goods) {
    IContainer* container = goods ? goods->GetContainer() : nullptr;
    if (!container) return;
    Request("DestroyGoods", 5, 7)
        .u16(2)
        .u32(goods->GetUID())
        .u32(container->GetID())
        .i32(goods->GetLocation())
        .send(this);
}

void HSocketProxy::OpenContainer(unsigned int containerId) {
    CContainerMgr* manager = CContainerMgr::current();
    IContainer* container = manager ? manager->GetContainer(containerId) : nullptr;
    // Open only when the request goes out: without a connection the server never answers it.
    if (!container || !hasSocket()) return;
    // The flag is set before the message goes out. It is not tested first, so opening a container
    // that is already open sends the request again.
    container->SetOpen(true);
    sendOpenContainer(containerId);
}

void HSocketProxy::CloseContainer(unsigned int containerId) {
    CContainerMgr* manager = CContainerMgr::current();
    IContainer* container = manager ? manager->GetContainer(containerId) : nullptr;
    // The open flag makes a second close a no-op. Unlike OpenContainer, no socket is required:
    // without one the container is still marked closed and the message is dropped.
    if (!container || !container->GetOpen()) return;
    container->SetOpen(false);
    sendCloseContainer(containerId);
}

// Sends the message alone and leaves the open flag untouched; OpenContainer is the call that keeps
// both in step.
void HSocketProxy::sendOpenContainer(unsigned int containerId) {
    Request("sendOpenContainer", 5, 7).u16(5).u32(containerId).send(this);
}

void HSocketProxy::sendCloseContainer(unsigned int containerId) {
    Request("sendCloseContainer", 5, 7).u16(6).u32(containerId).send(this);
}

void HSocketProxy::UseGoods(int first, int second) {
    Request("UseGoods", 5, 7).u16(7).i32(first).i32(second).send(this);
}

void HSocketProxy::PackUp(unsigned int containerId) {
    Request("PackUp", 5, 7).u16(8).u32(containerId).send(this);
}

void HSocketProxy::SendunLockPackageSize() {
    Request("SendunLockPackageSize", 5, 7).u16(9).send(this);
}

void HSocketProxy::SendContainerMsg(int operation, const ByteArray* block) {
    Request("SendContainerMsg", 5, 7).u16(operation).bytes(block).send(this);
}

// ---- Mail (5, 13) -----------------------------------------------------------

void HSocketProxy::sendRequestMailPage(int page) {
    Request("sendRequestMailPage", 5, 13).i32(0).i32(page).send(this);
}

void HSocketProxy::sendRequestDeletMail(int mailId) {
    Request("sendRequestDeletMail", 5, 13).i32(1).i32(mailId).send(this);
}

void HSocketProxy::sendRequestGetMailGoods(int mailId) {
    Request("sendRequestGetMailGoods", 5, 13).i32(2).i32(mailId).send(this);
}

void HSocketProxy::sendRequestReadMail(int mailId) {
    Request("sendRequestReadMail", 5, 13).i32(4).i32(mailId).send(this);
}

// The three padded fields and the 8 bytes before them make 328 bytes, more than the default buffer
// holds, hence the larger size. The content keeps at most 255 bytes of text.
void HSocketProxy::sendRequestSendMail(const std::string& recipient, const std::string& title,
                                       const std::string& content) {
    Request("sendRequestSendMail", 5, 13, 1024)
        .i32(6)
        .padded(recipient, 32)
        .padded(title, 32)
        .padded(content, 256)
        .send(this);
}

// ---- Castle (5, 15) ---------------------------------------------------------

bool HSocketProxy::sendOpenCastle() {
    return Request("sendOpenCastle", 5, 15).i32(0).send(this);
}

void HSocketProxy::sendUpgradeOfType(int type) {
    eng::log("HSocketProxy::sendUpgradeOfType  type: %d", type);
    Request("sendUpgradeOfType", 5, 15).i32(1).i32(type).send(this);
}

// The flag selects the operation itself, 3 for true and 2 for false, and no further field follows.
void HSocketProxy::sendImposeTax(bool flag) {
    Request("sendImposeTax", 5, 15).i32(flag ? 3 : 2).send(this);
}

// ---- Guild (5, 18) ----------------------------------------------------------

void HSocketProxy::sendCreateGuild(const std::string& name, const std::string& declaration) {
    eng::log("HSocketProxy::sendCreateGuild  name:%s", name.c_str());
    Request("sendCreateGuild", 5, 18, 1024).byte(0).padded(name, 32).padded(declaration, 256).send(this);
}

// The inviter's name and id precede the invitee's name on the wire, while the parameters start
// with the invitee. All three names are strings, so a swap would compile unnoticed.
void HSocketProxy::sendGuildInvitedTo(const std::string& invitee, const std::string& inviterName,
                                      int inviterId, const std::string& guildName) {
    Request("sendGuildInvitedTo", 5, 18)
        .byte(1)
        .padded(inviterName, 32)
        .i32(inviterId)
        .padded(invitee, 32)
        .padded(guildName, 32)
        .send(this);
}

// Two zero bytes close the message behind the applicant's id; they are fixed and take no value
// from the caller.
void HSocketProxy::sendJoinGuildRequest(const std::string& guildName, const std::string& applicantName,
                                        int applicantId) {
    Request("sendJoinGuildRequest", 5, 18)
        .byte(2)
        .text(guildName, 32)
        .text(applicantName, 32)
        .i32(applicantId)
        .byte(0)
        .byte(0)
        .send(this);
}

void HSocketProxy::sendGuildLevelRequest() {
    Request("sendGuildLevelRequest", 5, 18).byte(3).send(this);
}

void HSocketProxy::sendkickPlayerRequest(const std::string& memberName) {
    Request("sendkickPlayerRequest", 5, 18).byte(5).text(memberName, 32).send(this);
}

void HSocketProxy::sendTransferPrisidentGuild(int memberId) {
    Request("sendTransferPrisidentGuild", 5, 18).byte(6).i32(memberId).send(this);
}

void HSocketProxy::sendGuildContributedRequset(int kind, int first, int second) {
    Request("sendGuildContributedRequset", 5, 18).byte(7).byte(kind).i32(first).i32(second).send(this);
}

void HSocketProxy::sendUpgradeGuildScienceSkillReq(int skillId) {
    Request("sendUpgradeGuildScienceSkillReq", 5, 18).byte(8).i32(skillId).send(this);
}

void HSocketProxy::sendGuildUpgrade() {
    Request("sendGuildUpgrade", 5, 18).byte(9).send(this);
}

// Needs the larger buffer by a narrow margin: ids, operation and the 256-byte text make 261 bytes.
void HSocketProxy::sendModifyGuildAnnounce(const std::string& announcement) {
    Request("sendModifyGuildAnnounce", 5, 18, 1024).byte(10).padded(announcement, 256).send(this);
}

void HSocketProxy::sendSearchGuildRequest(int page, const std::string& guildName,
                                          const std::string& chairmanName) {
    Request("sendSearchGuildRequest", 5, 18)
        .byte(11)
        .i32(page)
        .padded(guildName, 32)
        .padded(chairmanName, 32)
        .send(this);
}

// Null is replaced before the conversion because building a std::string from a null pointer is
// undefined.
void HSocketProxy::sendGetInvitiesListWith(const char* name) {
    Request("sendGetInvitiesListWith", 5, 18).byte(12).padded(name ? name : "", 32).send(this);
}

void HSocketProxy::sendGetGuildRankListRequest(const std::string& guildName, const std::string& chairmanName,
                                               int kind) {
    eng::log("sendGetGuildRankListRequest %s", guildName.c_str());
    eng::log("sendGetGuildRankListRequest %s", chairmanName.c_str());
    Request("sendGetGuildRankListRequest", 5, 18)
        .byte(13)
        .text(guildName, 32)
        .text(chairmanName, 32)
        .byte(kind)
        .i32(0)
        .send(this);
}

void HSocketProxy::sendInviteClanAck(int guildId, const std::string& guildName, int accept) {
    Request("sendInviteClanAck", 5, 18).byte(100).i32(guildId).padded(guildName, 32).i32(accept).send(this);
}

// The guild name is written ahead of the applicant's name, the reverse of the parameters, and a
// fixed 4-byte zero stands before the answer.
void HSocketProxy::sendHandleGuildApplyForJoined(const std::string& applicantName,
                                                 const std::string& guildName, int accept) {
    Request("sendHandleGuildApplyForJoined", 5, 18)
        .byte(101)
        .padded(guildName, 32)
        .padded(applicantName, 32)
        .i32(0)
        .i32(accept)
        .send(this);
}

// ---- Timed activities, lucky draw, purchases ---------------------------------

void HSocketProxy::sendTimedActivityMSG(int templetId, int activityId, int command, const ByteArray* block) {
    Request("sendTimedActivityMSG", 5, 19)
        .u16(templetId)
        .i32(activityId)
        .byte(command)
        .bytes(block)
        .send(this);
}

void HSocketProxy::sendLuckyDrawRequest(int command, int value) {
    eng::log("%d", value);
    Request request("sendLuckyDrawRequest", 5, 20);
    request.byte(command);
    // The value travels just with commands 1 and 4, giving a 6-byte message. With any other
    // command it is ignored and the message ends after 5 bytes.
    if (command == 1 || command == 4) request.byte(value);
    request.send(this);
}

// In the (5, 21) group the second number selects the request: 1 for the list, 0 for a token, 2 for
// a verification. The first is the channel in the other two and a fixed -1 here.
void HSocketProxy::sendRequstChargeGoodsList() {
    Request("sendRequstChargeGoodsList", 5, 21).i32(-1).i32(1).send(this);
}

void HSocketProxy::sendRequestToken(int offer, int channel, const std::string& currency) {
    Request("sendRequestToken", 5, 21).i32(channel).i32(0).i32(offer).text(currency, 8).send(this);
}

// The fields take 3676 bytes with the ids, so 4096 is enough at any text length. Both texts have
// fixed widths: data beyond 64 bytes and a signature beyond 3600 are cut, not refused.
void HSocketProxy::sendRequestVerify(int channel, const std::string& data, const std::string& signature) {
    Request("sendRequestVerify", 5, 21, 4096)
        .i32(channel)
        .i32(2)
        .text(data, 64)
        .text(signature, 3600)
        .send(this);
}

// ---- Friends, zones and rooms, scenes, battle --------------------------------

void HSocketProxy::sendBindIvaFriend(int inviterId) {
    Request("sendBindIvaFriend", 8, 45).u16(0).i32(0).i32(inviterId).send(this);
}

void HSocketProxy::sendSelectAssit(int first, int second) {
    Request("sendSelectAssit", 8, 49).u16(0).i32(0).i32(first).i32(second).send(this);
}

void HSocketProxy::sendEnterZone(int zoneId) {
    Request("sendEnterZone", 14, 1).u16(zoneId).send(this);
}

void HSocketProxy::sendLeaveZone() {
    Request("sendLeaveZone", 14, 2).send(this);
}

// The three room requests share the ids (14, 3) and the same first 69 bytes up to the capacity
// flag, then differ in their tail: 2 bytes here, 6 for a PVE room and none for a world boss room.
void HSocketProxy::sendCreatePVPRoom(const std::string& name, const std::string& password, int capacityFlag,
                                     int type, int extraType) {
    Request("sendCreatePVPRoom", 14, 3)
        .text(name, 32)
        .text(password, 32)
        .byte(capacityFlag)
        .byte(type)
        .byte(extraType)
        .send(this);
}

void HSocketProxy::sendCreatePVERoom(const std::string& name, const std::string& password, int capacityFlag,
                                     int dungeonId, int difficulty, int extraType) {
    Request("sendCreatePVERoom", 14, 3)
        .text(name, 32)
        .text(password, 32)
        .byte(capacityFlag)
        .i32(dungeonId)
        .byte(difficulty)
        .byte(extraType)
        .send(this);
}

void HSocketProxy::sendCreateWorldBossRoom(const std::string& name, const std::string& password,
                                           int capacityFlag) {
    Request("sendCreateWorldBossRoom", 14, 3).text(name, 32).text(password, 32).byte(capacityFlag).send(this);
}

void HSocketProxy::sendJoinRoom(int roomId, const std::string& password) {
    Request("sendJoinRoom", 14, 4).u16(roomId).text(password, 32).send(this);
}

void HSocketProxy::sendLeaveRoom() {
    Request("sendLeaveRoom", 14, 5).send(this);
}

// Shares (14, 12) and the number 14 with SendcreatEmploy; the byte behind it is 0 here and 1
// there, where an index follows.
void HSocketProxy::sendrefeushWorldBoss() {
    Request("sendrefeushWorldBoss", 14, 12).u16(14).byte(0).send(this);
}

void HSocketProxy::SendcreatEmploy(int index) {
    Request("SendcreatEmploy", 14, 12).u16(14).byte(1).byte(index).send(this);
}

void HSocketProxy::sendReqRoomList() {
    Request("sendReqRoomList", 14, 17).send(this);
}

void HSocketProxy::sendReqActorList() {
    Request("sendReqActorList", 14, 18).send(this);
}

void HSocketProxy::RequestWorldBoss(int operation, int first, int second) {
    Request request("RequestWorldBoss", 14, 19);
    request.u16(6).u16(operation);
    // Operation 1 alone carries the two numbers, for a 16-byte message; with another operation
    // they are ignored and 8 bytes go out.
    if (operation == 1) request.i32(first).i32(second);
    request.send(this);
}

// Passes on the result of the send so that a caller does not wait for an answer to a request that
// never left.
bool HSocketProxy::SendOpenScene(int sceneId) {
    return Request("SendOpenScene", 15, 1).i32(sceneId).send(this);
}

void HSocketProxy::sendLeaveScene() {
    Request("sendLeaveScene", 15, 2).send(this);
}

void HSocketProxy::SendTriggerClick(int triggerId) {
    Request("SendTriggerClick", 15, 3).i32(triggerId).send(this);
}

void HSocketProxy::sendGoldFinishTrigger(int first, int second) {
    Request("sendGoldFinishTrigger", 15, 10).i32(first).i32(second).send(this);
}

// A request without fields is just its two ids, 4 bytes in all, and so is a complete message.
void HSocketProxy::SendTurnEnd() {
    Request("SendTurnEnd", 16, 5).send(this);
}

void HSocketProxy::sendBattleIndexEnd(int index) {
    Request("sendBattleIndexEnd", 16, 13).i32(index).send(this);
}

void HSocketProxy::SendCapitulate() {
    Request("SendCapitulate", 16, 19).send(this);
}

void HSocketProxy::SendClearMonsterX(int x, int y) {
    Request("SendClearMonsterX", 16, 20).u16(x).u16(y).send(this);
}

void HSocketProxy::SendTiaoGuo() {
    Request("SendTiaoGuo", 16, 21).send(this);
}

void HSocketProxy::sendOpenBattlePrizeBox(int box) {
    Request("sendOpenBattlePrizeBox", 16, 22).i32(box).send(this);
}

void HSocketProxy::sendShuffle(int flag) {
    Request("sendShuffle", 16, 26).byte(flag).send(this);
}

void HSocketProxy::sendBattleResouceLoaded() {
    Request("sendBattleResouceLoaded", 16, 32).send(this);
}

void HSocketProxy::SendExitPrizeLayer() {
    Request("SendExitPrizeLayer", 16, 33).send(this);
}

void HSocketProxy::sendTeachSubstepFlag(int substep) {
    (void)substep;
}

void HSocketProxy::SendPushDataToken(const std::string& token) {
    (void)token;
}
