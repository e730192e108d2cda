/*
 * These tests call the request methods of HSocketProxy over a connected socket and compare the raw
 * bytes that arrive at the other end with messages put together by hand. Most tests fill a table
 * of cases, each pairing a call with its expected bytes, and check() sends the whole table before
 * it compares the arrivals by position. Calls that must stay silent are mixed in with calls that
 * send, so an unwanted message shows up as a wrong or shifted entry. Further tests cover text cut
 * to its field, requests too large for their buffer, a proxy with no connection, and requests that
 * depend on the state of containers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "net/ConnectedProxy.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::hex;
using testsupport::MessageBuilder;

// Starts an expected message with its two ids, which take two bytes each. The fields are then
// chained on in wire order, so a request without parameters, such as msg(14, 2), is four bytes
// long.
MessageBuilder msg(uint16_t mainId, uint16_t subId) {
    return MessageBuilder::message(mainId, subId);
}
// A thing action (5, 5) with its code.
MessageBuilder action(uint16_t code) {
    // The code is a third two-byte number after the ids, so the parameters of an action begin at
    // offset 6. Code 4296 is 0x10C8 and travels low byte first, as C8 10.
    return msg(5, 5).u16(code);
}
// Spells out an empty text field byte by byte for raw(), so those expectations do not lean on the
// padding done by text(). The count constructor is needed because a string made from a literal of
// zeros would end at the first one.
std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}

// One row of a table: a call and the bytes it must produce. The expected bytes are built together
// with the table, before any request is sent.
struct Case {
    // Printed when the bytes differ, which is how a failing row is found in a long table.
    const char* name;
    // Must put exactly one message on the wire, since check() matches messages to rows by
    // position. Some of these lambdas capture locals of the test by reference, so they have to run
    // before that test returns.
    std::function<void(HSocketProxy*)> send;
    std::string expected;
};

// The proxy and the sent() helper, which hands back the messages that arrived, come from the base
// fixture. This class adds the table comparison.
class NetRequestCatalogue : public testsupport::ConnectedProxyFixture {
protected:
    // An ASSERT in here leaves check() but not the test that called it, so statements after the
    // call still run when the number of messages is wrong.
    void check(const std::vector<Case>& cases) {
        // All rows go out before anything is read. The connection keeps their order, so message i
        // belongs to row i; a row that sent nothing would make the later messages line up with the
        // wrong rows.
        for (const Case& c : cases)
            c.send(proxy_);
        // Asks for as many messages as there are rows. The size check that follows also guards the
        // indexing of got in the loop.
        std::vector<std::string> got = sent(cases.size());
        ASSERT_EQ(got.size(), cases.size());
        // Compares as hex because the messages hold zeros and other unprintable bytes. EXPECT lets
        // the loop go on, so one run reports all differing rows.
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(hex(got[i]), hex(cases[i].expected)) << cases[i].name;
    }
};

// Arguments within a call mostly differ from one another, so that swapped fields are noticed. The
// wire order is often not the argument order: sendRequestRankingChart(1, 2, 3) sends 3, 1, 2, and
// sendPrestigeShopBuyCard(500, 2, 3, 4) sends 3, 4, 500, 2.
TEST_F(NetRequestCatalogue, EveryFamilyWithItsExactBytes) {
    // One byte larger than what is written below, so a request that copied the whole buffer
    // instead of the written part would carry an extra zero and fail.
    char blockBytes[3] = {};
    ByteArray block(blockBytes, sizeof blockBytes, false);
    // Each write moves the position on by one. The requests that take a block append the bytes
    // before the position, here 9 and 8, and leave the position alone, which is why several rows
    // can share this block.
    block.writeByte(9);
    block.writeByte(8);  // two bytes written, the third is not sent

    // SendPlayCard is written as a literal to pin the byte order without the builder; its length
    // of 10 is given because the literal contains zeros. In the rows with code 4162 the i32 after
    // the first number is the size of what follows: 4 before an i32, 1 before a u8, 17 before a
    // 17-byte text. The exception is sendUserGoodsWithNum, which has 0 there and then its number.
    const std::vector<Case> cases = {
        {"SendRequestRandomName", [](HSocketProxy* p) { p->SendRequestRandomName(1); },
         msg(2, 10).u8(1).bytes()},
        {"SendCreateActorName", [](HSocketProxy* p) { p->SendCreateActorName("Kai", 2, 3); },
         msg(2, 3).text("Kai", 32).u8(2).i32(0).u8(3).bytes()},
        {"sendUserGoods", [](HSocketProxy* p) { p->sendUserGoods(0x01020304u, -5); },
         action(4162).u32(0x01020304u).i32(4).i32(-5).bytes()},
        {"sendUserGoodsWithNum", [](HSocketProxy* p) { p->sendUserGoodsWithNum(7, 3); },
         action(4162).u32(7).i32(0).i32(3).bytes()},
        {"SendChoiceOccupation(job, goods)", [](HSocketProxy* p) { p->SendChoiceOccupation(2, 9u); },
         action(4162).u32(9).i32(1).u8(2).bytes()},
        {"requestUseChangeName", [](HSocketProxy* p) { p->requestUseChangeName(9, "Ann"); },
         action(4162).u32(9).i32(17).text("Ann", 17).bytes()},
        {"requestUseChangeSex", [](HSocketProxy* p) { p->requestUseChangeSex(9, 1); },
         action(4162).u32(9).i32(1).u8(1).bytes()},
        {"SendSmithyMsg", [&](HSocketProxy* p) { p->SendSmithyMsg(3, &block); },
         action(4163).u16(3).u8(9).u8(8).bytes()},
        {"sendMixCard", [](HSocketProxy* p) { p->sendMixCard(300, 1, 2); },
         action(4163).u16(2).u16(300).u8(1).u8(2).bytes()},
        {"sendBreakDown", [](HSocketProxy* p) { p->sendBreakDown(5, 6); },
         action(4163).u16(4).u16(5).u16(6).bytes()},
        {"sendMeltingRequest", [&](HSocketProxy* p) { p->sendMeltingRequest(2, &block); },
         action(4163).u16(5).u8(2).u8(9).u8(8).bytes()},
        {"sendMeltingRequest without block", [](HSocketProxy* p) { p->sendMeltingRequest(1, nullptr); },
         action(4163).u16(5).u8(1).bytes()},
        {"sendDianhuaCard",
         [](HSocketProxy* p) {
             // The pairs are preceded by their count, and each half of a pair takes two bytes. Two
             // pairs therefore give 2, 1, 2, 3, 4 after the 40, and the whole message is 12 + 2 *
             // 4 = 20 bytes.
             p->sendDianhuaCard(40, {{1, 2}, {3, 4}});
         },
         action(4163).u16(6).u16(40).u16(2).u16(1).u16(2).u16(3).u16(4).bytes()},
        {"SendPlayCard", [](HSocketProxy* p) { p->SendPlayCard(7, 3, 4); },
         std::string("\x05\x00\x05\x00\xC8\x10\x07\x00\x03\x04", 10)},
        {"SendPrize", [](HSocketProxy* p) { p->SendPrize(12); }, action(4327).u16(12).bytes()},
        {"sendKaibaoRequest", [](HSocketProxy* p) { p->sendKaibaoRequest(8, 1); },
         action(4331).i32(8).u8(1).bytes()},
        {"sendTeachFlag", [](HSocketProxy* p) { p->sendTeachFlag(5); }, action(4336).i32(5).bytes()},
        {"SendChoiceOccupation(job)", [](HSocketProxy* p) { p->SendChoiceOccupation(3); },
         action(4337).i32(3).bytes()},
        {"sendOpenFreeBox", [](HSocketProxy* p) { p->sendOpenFreeBox(2); }, action(4344).i32(2).bytes()},
        {"sendRequestRankingChart", [](HSocketProxy* p) { p->sendRequestRankingChart(1, 2, 3); },
         action(4347).i32(3).i32(1).i32(2).bytes()},
        {"SendCancelNew", [](HSocketProxy* p) { p->SendCancelNew(4); }, action(4352).u16(4).bytes()},
        {"requestMatouStart", [](HSocketProxy* p) { p->requestMatouStart(6, 7); },
         action(4356).u8(1).i32(6).i32(7).bytes()},
        {"requestMatouEnd", [](HSocketProxy* p) { p->requestMatouEnd(); }, action(4356).u8(2).bytes()},
        {"sendCreditLevelPrize", [](HSocketProxy* p) { p->sendCreditLevelPrize(1, 2); },
         action(4365).u8(1).u8(2).bytes()},
        {"sendPrestigeShopBuyCard", [](HSocketProxy* p) { p->sendPrestigeShopBuyCard(500, 2, 3, 4); },
         action(4366).u8(3).u8(4).u16(500).u8(2).bytes()},
        {"sendIvaFriendPVP", [](HSocketProxy* p) { p->sendIvaFriendPVP(99); },
         action(4368).u8(1).i32(99).bytes()},
        {"sendAgreeInvitePVP", [](HSocketProxy* p) { p->sendAgreeInvitePVP(1, 2, "Bo"); },
         action(4368).u8(2).i32(1).i32(2).text("Bo", 32).bytes()},
        {"sendBuyJingLi", [](HSocketProxy* p) { p->sendBuyJingLi(); }, action(4369).bytes()},
        {"sendGetGift", [](HSocketProxy* p) { p->sendGetGift("CODE"); },
         action(4377).text("CODE", 50).bytes()},
        {"sendRoomStart", [](HSocketProxy* p) { p->sendRoomStart(1); }, action(4380).u8(1).bytes()},
        {"getTowerInfo", [](HSocketProxy* p) { p->getTowerInfo(); }, action(4385).bytes()},
        {"refreshTowerInfo", [](HSocketProxy* p) { p->refreshTowerInfo(); }, action(4386).bytes()},
        {"enterTower", [](HSocketProxy* p) { p->enterTower(2); }, action(4387).u8(2).bytes()},
        {"sendRequestLastWeekChampion", [](HSocketProxy* p) { p->sendRequestLastWeekChampion(); },
         action(4389).bytes()},
        {"sendRequestActorActive", [](HSocketProxy* p) { p->sendRequestActorActive(); },
         action(4393).u8(1).bytes()},
        {"sendRequestActorActiveTodayPrize", [](HSocketProxy* p) { p->sendRequestActorActiveTodayPrize(4); },
         action(4393).u8(2).u8(4).bytes()},
        {"sendRequestActorActiveWeekPrize", [](HSocketProxy* p) { p->sendRequestActorActiveWeekPrize(1, 2); },
         action(4393).u8(3).u8(1).u8(2).bytes()},
        {"sendEquipXuFei", [](HSocketProxy* p) { p->sendEquipXuFei(0xFFFFFFFEu, 1); },
         action(4396).u32(0xFFFFFFFEu).u8(1).bytes()},
        {"sendTakeCardAward", [](HSocketProxy* p) { p->sendTakeCardAward(3); }, action(4399).i32(3).bytes()},
        {"resetTowerInfo", [](HSocketProxy* p) { p->resetTowerInfo(); }, action(4403).bytes()},
        {"SendGoldFinshTask", [](HSocketProxy* p) { p->SendGoldFinshTask(70); },
         action(4408).u16(70).bytes()},
        {"sendRequestSeasonActivityPrize", [](HSocketProxy* p) { p->sendRequestSeasonActivityPrize(2); },
         action(4437).u16(2).bytes()},
        {"requestMadeFuWen", [](HSocketProxy* p) { p->requestMadeFuWen(11); }, action(4497).i32(11).bytes()},
        {"requestServerTimes", [](HSocketProxy* p) { p->requestServerTimes(); }, action(4500).bytes()},
        {"ChangeFubenTime", [](HSocketProxy* p) { p->ChangeFubenTime(1, 2, 3); },
         action(4520).i32(1).u8(2).u8(3).bytes()},
        {"sendDownloadResourceFinish", [](HSocketProxy* p) { p->sendDownloadResourceFinish(); },
         action(5096).bytes()},
        {"SendTradeSaleMsgWithID", [](HSocketProxy* p) { p->SendTradeSaleMsgWithID(5); },
         msg(5, 6).u16(0).u32(5).bytes()},
        {"sendTradeBuyMsgWith", [](HSocketProxy* p) { p->sendTradeBuyMsgWith(1, 2); },
         msg(5, 6).u16(1).i32(1).i32(2).bytes()},
        {"SendTradeBuyMsgWithID", [](HSocketProxy* p) { p->SendTradeBuyMsgWithID(3, 4); },
         msg(5, 6).u16(1).i32(3).i32(4).bytes()},
        {"sendOpenContainer", [](HSocketProxy* p) { p->sendOpenContainer(8); },
         msg(5, 7).u16(5).u32(8).bytes()},
        {"sendCloseContainer", [](HSocketProxy* p) { p->sendCloseContainer(8); },
         msg(5, 7).u16(6).u32(8).bytes()},
        {"UseGoods", [](HSocketProxy* p) { p->UseGoods(1, 2); }, msg(5, 7).u16(7).i32(1).i32(2).bytes()},
        {"PackUp", [](HSocketProxy* p) { p->PackUp(3); }, msg(5, 7).u16(8).u32(3).bytes()},
        {"SendunLockPackageSize", [](HSocketProxy* p) { p->SendunLockPackageSize(); },
         msg(5, 7).u16(9).bytes()},
        {"SendContainerMsg", [&](HSocketProxy* p) { p->SendContainerMsg(4, &block); },
         msg(5, 7).u16(4).u8(9).u8(8).bytes()},
        {"sendRequestMailPage", [](HSocketProxy* p) { p->sendRequestMailPage(2); },
         msg(5, 13).i32(0).i32(2).bytes()},
        {"sendRequestDeletMail", [](HSocketProxy* p) { p->sendRequestDeletMail(3); },
         msg(5, 13).i32(1).i32(3).bytes()},
        {"sendRequestGetMailGoods", [](HSocketProxy* p) { p->sendRequestGetMailGoods(3); },
         msg(5, 13).i32(2).i32(3).bytes()},
        {"sendRequestReadMail", [](HSocketProxy* p) { p->sendRequestReadMail(3); },
         msg(5, 13).i32(4).i32(3).bytes()},
        {"sendRequestSendMail", [](HSocketProxy* p) { p->sendRequestSendMail("Bo", "Hi", "Text"); },
         msg(5, 13).i32(6).text("Bo", 32).text("Hi", 32).text("Text", 256).bytes()},
        {"sendOpenCastle", [](HSocketProxy* p) { p->sendOpenCastle(); }, msg(5, 15).i32(0).bytes()},
        {"sendUpgradeOfType", [](HSocketProxy* p) { p->sendUpgradeOfType(4); },
         msg(5, 15).i32(1).i32(4).bytes()},
        {"sendImposeTax(true)", [](HSocketProxy* p) { p->sendImposeTax(true); }, msg(5, 15).i32(3).bytes()},
        {"sendImposeTax(false)", [](HSocketProxy* p) { p->sendImposeTax(false); }, msg(5, 15).i32(2).bytes()},
        {"sendCreateGuild", [](HSocketProxy* p) { p->sendCreateGuild("G", "We"); },
         msg(5, 18).u8(0).text("G", 32).text("We", 256).bytes()},
        {"sendGuildInvitedTo", [](HSocketProxy* p) { p->sendGuildInvitedTo("Inv", "Me", 7, "G"); },
         msg(5, 18).u8(1).text("Me", 32).i32(7).text("Inv", 32).text("G", 32).bytes()},
        {"sendJoinGuildRequest", [](HSocketProxy* p) { p->sendJoinGuildRequest("G", "Me", 7); },
         msg(5, 18).u8(2).text("G", 32).text("Me", 32).i32(7).u8(0).u8(0).bytes()},
        {"sendGuildLevelRequest", [](HSocketProxy* p) { p->sendGuildLevelRequest(); },
         msg(5, 18).u8(3).bytes()},
        {"sendkickPlayerRequest", [](HSocketProxy* p) { p->sendkickPlayerRequest("Bo"); },
         msg(5, 18).u8(5).text("Bo", 32).bytes()},
        {"sendTransferPrisidentGuild", [](HSocketProxy* p) { p->sendTransferPrisidentGuild(5); },
         msg(5, 18).u8(6).i32(5).bytes()},
        {"sendGuildContributedRequset", [](HSocketProxy* p) { p->sendGuildContributedRequset(1, 2, 3); },
         msg(5, 18).u8(7).u8(1).i32(2).i32(3).bytes()},
        {"sendUpgradeGuildScienceSkillReq", [](HSocketProxy* p) { p->sendUpgradeGuildScienceSkillReq(9); },
         msg(5, 18).u8(8).i32(9).bytes()},
        {"sendGuildUpgrade", [](HSocketProxy* p) { p->sendGuildUpgrade(); }, msg(5, 18).u8(9).bytes()},
        {"sendModifyGuildAnnounce", [](HSocketProxy* p) { p->sendModifyGuildAnnounce("News"); },
         msg(5, 18).u8(10).text("News", 256).bytes()},
        {"sendSearchGuildRequest", [](HSocketProxy* p) { p->sendSearchGuildRequest(2, "G", "Bo"); },
         msg(5, 18).u8(11).i32(2).text("G", 32).text("Bo", 32).bytes()},
        {"sendGetInvitiesListWith", [](HSocketProxy* p) { p->sendGetInvitiesListWith("Bo"); },
         msg(5, 18).u8(12).text("Bo", 32).bytes()},
        {"sendGetInvitiesListWith(empty)", [](HSocketProxy* p) { p->sendGetInvitiesListWith(""); },
         msg(5, 18).u8(12).raw(zeros(32)).bytes()},
        {"sendGetInvitiesListWith(null)", [](HSocketProxy* p) { p->sendGetInvitiesListWith(nullptr); },
         msg(5, 18).u8(12).raw(zeros(32)).bytes()},
        {"sendGetGuildRankListRequest", [](HSocketProxy* p) { p->sendGetGuildRankListRequest("G", "Bo", 2); },
         msg(5, 18).u8(13).text("G", 32).text("Bo", 32).u8(2).i32(0).bytes()},
        {"sendInviteClanAck", [](HSocketProxy* p) { p->sendInviteClanAck(4, "G", 1); },
         msg(5, 18).u8(100).i32(4).text("G", 32).i32(1).bytes()},
        {"sendHandleGuildApplyForJoined",
         [](HSocketProxy* p) { p->sendHandleGuildApplyForJoined("Bo", "G", 0); },
         msg(5, 18).u8(101).text("G", 32).text("Bo", 32).i32(0).i32(0).bytes()},
        {"sendTimedActivityMSG", [&](HSocketProxy* p) { p->sendTimedActivityMSG(3, 70, 7, &block); },
         msg(5, 19).u16(3).i32(70).u8(7).u8(9).u8(8).bytes()},
        {"sendTimedActivityMSG without block",
         [](HSocketProxy* p) { p->sendTimedActivityMSG(3, 70, 7, nullptr); },
         msg(5, 19).u16(3).i32(70).u8(7).bytes()},
        {"sendLuckyDrawRequest(2)", [](HSocketProxy* p) { p->sendLuckyDrawRequest(2, 9); },
         msg(5, 20).u8(2).bytes()},
        {"sendLuckyDrawRequest(4)", [](HSocketProxy* p) { p->sendLuckyDrawRequest(4, 9); },
         msg(5, 20).u8(4).u8(9).bytes()},
        {"sendLuckyDrawRequest(1)", [](HSocketProxy* p) { p->sendLuckyDrawRequest(1, 3); },
         msg(5, 20).u8(1).u8(3).bytes()},
        {"sendRequstChargeGoodsList", [](HSocketProxy* p) { p->sendRequstChargeGoodsList(); },
         msg(5, 21).i32(-1).i32(1).bytes()},
        {"sendRequestToken", [](HSocketProxy* p) { p->sendRequestToken(6, 2, "JPY"); },
         msg(5, 21).i32(2).i32(0).i32(6).text("JPY", 8).bytes()},
        {"sendRequestVerify", [](HSocketProxy* p) { p->sendRequestVerify(2, "data", "sig"); },
         msg(5, 21).i32(2).i32(2).text("data", 64).text("sig", 3600).bytes()},
        {"sendBindIvaFriend", [](HSocketProxy* p) { p->sendBindIvaFriend(5); },
         msg(8, 45).u16(0).i32(0).i32(5).bytes()},
        {"sendSelectAssit", [](HSocketProxy* p) { p->sendSelectAssit(1, 2); },
         msg(8, 49).u16(0).i32(0).i32(1).i32(2).bytes()},
        {"sendEnterZone", [](HSocketProxy* p) { p->sendEnterZone(3); }, msg(14, 1).u16(3).bytes()},
        {"sendLeaveZone", [](HSocketProxy* p) { p->sendLeaveZone(); }, msg(14, 2).bytes()},
        {"sendCreatePVPRoom", [](HSocketProxy* p) { p->sendCreatePVPRoom("R", "pw", 1, 2, 3); },
         msg(14, 3).text("R", 32).text("pw", 32).u8(1).u8(2).u8(3).bytes()},
        {"sendCreatePVERoom", [](HSocketProxy* p) { p->sendCreatePVERoom("R", "pw", 1, 900, 2, 3); },
         msg(14, 3).text("R", 32).text("pw", 32).u8(1).i32(900).u8(2).u8(3).bytes()},
        {"sendCreateWorldBossRoom", [](HSocketProxy* p) { p->sendCreateWorldBossRoom("R", "", 1); },
         msg(14, 3).text("R", 32).raw(zeros(32)).u8(1).bytes()},
        {"sendJoinRoom", [](HSocketProxy* p) { p->sendJoinRoom(12, "pw"); },
         msg(14, 4).u16(12).text("pw", 32).bytes()},
        {"sendLeaveRoom", [](HSocketProxy* p) { p->sendLeaveRoom(); }, msg(14, 5).bytes()},
        {"sendrefeushWorldBoss", [](HSocketProxy* p) { p->sendrefeushWorldBoss(); },
         msg(14, 12).u16(14).u8(0).bytes()},
        {"SendcreatEmploy", [](HSocketProxy* p) { p->SendcreatEmploy(2); },
         msg(14, 12).u16(14).u8(1).u8(2).bytes()},
        {"sendReqRoomList", [](HSocketProxy* p) { p->sendReqRoomList(); }, msg(14, 17).bytes()},
        {"sendReqActorList", [](HSocketProxy* p) { p->sendReqActorList(); }, msg(14, 18).bytes()},
        {"RequestWorldBoss(2)", [](HSocketProxy* p) { p->RequestWorldBoss(2, 5, 6); },
         msg(14, 19).u16(6).u16(2).bytes()},
        {"RequestWorldBoss(1)", [](HSocketProxy* p) { p->RequestWorldBoss(1, 5, 6); },
         msg(14, 19).u16(6).u16(1).i32(5).i32(6).bytes()},
        {"SendOpenScene", [](HSocketProxy* p) { p->SendOpenScene(100); }, msg(15, 1).i32(100).bytes()},
        {"sendLeaveScene", [](HSocketProxy* p) { p->sendLeaveScene(); }, msg(15, 2).bytes()},
        {"SendTriggerClick", [](HSocketProxy* p) { p->SendTriggerClick(4); }, msg(15, 3).i32(4).bytes()},
        {"sendGoldFinishTrigger", [](HSocketProxy* p) { p->sendGoldFinishTrigger(1, 2); },
         msg(15, 10).i32(1).i32(2).bytes()},
        {"SendTurnEnd", [](HSocketProxy* p) { p->SendTurnEnd(); }, msg(16, 5).bytes()},
        {"sendBattleIndexEnd", [](HSocketProxy* p) { p->sendBattleIndexEnd(7); }, msg(16, 13).i32(7).bytes()},
        {"SendCapitulate", [](HSocketProxy* p) { p->SendCapitulate(); }, msg(16, 19).bytes()},
        {"SendClearMonsterX", [](HSocketProxy* p) { p->SendClearMonsterX(3, 1); },
         msg(16, 20).u16(3).u16(1).bytes()},
        {"SendTiaoGuo", [](HSocketProxy* p) { p->SendTiaoGuo(); }, msg(16, 21).bytes()},
        {"sendOpenBattlePrizeBox", [](HSocketProxy* p) { p->sendOpenBattlePrizeBox(2); },
         msg(16, 22).i32(2).bytes()},
        {"sendShuffle", [](HSocketProxy* p) { p->sendShuffle(1); }, msg(16, 26).u8(1).bytes()},
        {"sendBattleResouceLoaded", [](HSocketProxy* p) { p->sendBattleResouceLoaded(); },
         msg(16, 32).bytes()},
        {"SendExitPrizeLayer", [](HSocketProxy* p) { p->SendExitPrizeLayer(); }, msg(16, 33).bytes()},
    };
    // Some rows pin a choice made from an argument. sendLuckyDrawRequest drops its second argument
    // for kind 2 but sends it for kinds 1 and 4, RequestWorldBoss adds two more numbers for kind 1
    // but not for kind 2, and sendImposeTax sends 3 for true and 2 for false. A null or empty name
    // still fills its 32 bytes with zeros, so the message keeps its length.
    check(cases);

    // These two send nothing; the next request is the first to arrive.
    proxy_->sendTeachSubstepFlag(3);
    // A silent call cannot be seen by waiting for nothing, so a request with known bytes follows
    // it. Had either of the two calls sent a message, that message would be the one sent(1)
    // returns.
    proxy_->SendPushDataToken("token");
    proxy_->SendTurnEnd();
    EXPECT_EQ(sent(1), std::vector<std::string>{msg(16, 5).bytes()});
}

// Two kinds of text field are covered. A padded field of 32 keeps its last byte for a zero and
// holds at most 31 bytes of text, while a plain text field may be filled to its last byte. In
// both, a character that would cross the limit is dropped whole and the rest of the field is
// zeros, so the next field keeps its offset.
TEST_F(NetRequestCatalogue, TextFieldsAreCutAtACharacterBoundary) {
    // Longer than either kind of 32-byte field: the padded one keeps 31 letters and the plain one
    // 32, which is what tells the two apart.
    const std::string ascii40(40, 'a');
    // "日本" is 3 bytes per character: 11 of them make 33 bytes.
    std::string japanese;
    // Ten characters take 30 bytes and the eleventh would end at byte 33. That is past both 31 and
    // 32, so the padded and the plain field both keep substr(0, 30).
    for (int i = 0; i < 11; ++i)
        japanese += "\xE6\x97\xA5";
    // The last character would take bytes 31 to 34. Byte 31 still has room, but a lone lead byte
    // is no character, so the 30 letters are all that remains.
    const std::string emoji = std::string(30, 'b') + "\xF0\x9F\x98\x80";  // 34 bytes, the last character 4

    // The smaller fields follow the same rule. In the 17-byte field a two-byte letter and 16
    // others make 18 bytes, so one letter goes. In the 8-byte field the limit falls inside the
    // last letter, so seven bytes and a zero remain. Bytes of 0x80 have no lead byte to fall back
    // to; each counts as one, and 32 of the 40 are kept.
    const std::vector<Case> cases = {
        // Padded 32: at most 31 bytes and a zero; the next field follows at its offset.
        {"padded, 40 ASCII bytes", [&](HSocketProxy* p) { p->sendRequestSendMail("Bo", ascii40, "c"); },
         msg(5, 13).i32(6).text("Bo", 32).text(std::string(31, 'a'), 32).text("c", 256).bytes()},
        {"padded, exactly 31 bytes",
         [&](HSocketProxy* p) { p->sendRequestSendMail(std::string(31, 'x'), "", ""); },
         msg(5, 13).i32(6).text(std::string(31, 'x'), 32).raw(zeros(32)).raw(zeros(256)).bytes()},
        {"padded, 32 bytes lose one",
         [&](HSocketProxy* p) { p->sendRequestSendMail(std::string(32, 'x'), "", ""); },
         msg(5, 13).i32(6).text(std::string(31, 'x'), 32).raw(zeros(32)).raw(zeros(256)).bytes()},
        {"padded, three-byte characters", [&](HSocketProxy* p) { p->sendCreateGuild(japanese, "d"); },
         msg(5, 18).u8(0).text(japanese.substr(0, 30), 32).text("d", 256).bytes()},
        {"padded, a four-byte character across the end",
         [&](HSocketProxy* p) { p->sendSearchGuildRequest(1, emoji, "z"); },
         msg(5, 18).u8(11).i32(1).text(std::string(30, 'b'), 32).text("z", 32).bytes()},
        // Text 32: at most 32 bytes, no zero needed.
        {"text, 40 ASCII bytes", [&](HSocketProxy* p) { p->sendJoinGuildRequest(ascii40, "Me", 1); },
         msg(5, 18).u8(2).raw(std::string(32, 'a')).text("Me", 32).i32(1).u8(0).u8(0).bytes()},
        {"text, three-byte characters", [&](HSocketProxy* p) { p->sendkickPlayerRequest(japanese); },
         msg(5, 18).u8(5).text(japanese.substr(0, 30), 32).bytes()},
        {"text 17", [&](HSocketProxy* p) { p->requestUseChangeName(1, "\xC3\xA9" + std::string(16, 'n')); },
         action(4162).u32(1).i32(17).text("\xC3\xA9" + std::string(15, 'n'), 17).bytes()},
        {"text, stray bytes count one each",
         [&](HSocketProxy* p) { p->sendkickPlayerRequest(std::string(40, '\x80')); },
         msg(5, 18).u8(5).raw(std::string(32, '\x80')).bytes()},
        {"text 8, cut inside a character",
         [&](HSocketProxy* p) { p->sendRequestToken(1, 2, "abcdefg\xC3\xA9"); },
         msg(5, 21).i32(2).i32(0).i32(1).text("abcdefg", 8).bytes()},
    };
    check(cases);
}

// The deck name is a plain text field of 16 bytes, with no zero when it is full. A saved deck
// follows it with a one-byte count and then three bytes for each entry: a two-byte number and a
// one-byte amount.
TEST_F(NetRequestCatalogue, DeckRequestsWithTheirExactBytes) {
    // Six katakana of three bytes each: only five whole ones fit in the 16 bytes.
    const std::string katakana = "\xE3\x83\x87\xE3\x83\x83\xE3\x82\xAD\xE3\x81\xAE\xE5\x90\x8D\xE5\x89\x8D";
    // Five characters of three bytes are 15 bytes, so the sixteenth byte of the field is a zero.
    const std::string fiveKatakana = katakana.substr(0, 15);
    // Fourteen letters, then a two-byte letter that takes bytes 15 and 16.
    const std::string latin = "Fourteen chars\xC3\xB8";
    // Fifteen letters, then a two-byte letter that would take bytes 16 and 17.
    const std::string latinOver = "Fifteen chars!!\xC3\xB8";
    // Given out of numeric order to show that entries leave in the order they were passed. 1001
    // and 300 are both above 255, so each needs the two-byte field.
    std::vector<std::pair<int, int>> entries = {{1001, 3}, {300, 1}};
    // One more than a byte can count. Cut to a byte, 256 becomes 0, which is the count that a
    // deletion sends, so such a list must be refused rather than shortened. It is sent before the
    // table, where a stray message would shift the rows.
    std::vector<std::pair<int, int>> many(256, {7, 1});
    std::vector<std::pair<int, int>> most(255, {7, 1});
    // With 255 entries the message has 24 bytes before the entries and 765 for them, 789 in all.
    // This request is therefore not bound by the 256 bytes that limit some of the others.
    MessageBuilder mostBytes = action(4299).u8(4).text("M", 16).u8(255);
    // The builder changes in place, so the fields added here stay in mostBytes although the result
    // of the chain is dropped.
    for (int i = 0; i < 255; ++i) mostBytes.u16(7).u8(1);

    const std::vector<Case> cases = {
        {"sendNewDeck", [](HSocketProxy* p) { p->sendNewDeck("Main"); }, action(4329).text("Main", 16).bytes()},
        {"sendNewDeck cut in a character", [&](HSocketProxy* p) { p->sendNewDeck(katakana); },
         action(4329).text(fiveKatakana, 16).bytes()},
        {"sendNewDeck of 16 bytes, no zero", [&](HSocketProxy* p) { p->sendNewDeck(latin); },
         action(4329).raw(latin).bytes()},
        {"sendNewDeck cut before a letter past 16 bytes", [&](HSocketProxy* p) { p->sendNewDeck(latinOver); },
         action(4329).text("Fifteen chars!!", 16).bytes()},
        {"sendCardSeen", [](HSocketProxy* p) { p->sendCardSeen(0x1234); }, action(4358).u16(0x1234).bytes()},
        {"sendDefaultDeck", [](HSocketProxy* p) { p->sendDefaultDeck(5); }, action(4301).u8(5).bytes()},
        {"sendSaveDeck", [&](HSocketProxy* p) { p->sendSaveDeck(5, "Main", entries); },
         action(4299).u8(5).text("Main", 16).u8(2).u16(1001).u8(3).u16(300).u8(1).bytes()},
        {"sendSaveDeck of no entries (a deletion)", [](HSocketProxy* p) { p->sendSaveDeck(6, "Old", {}); },
         action(4299).u8(6).text("Old", 16).u8(0).bytes()},
        {"sendSaveDeck with a name cut in a character", [&](HSocketProxy* p) { p->sendSaveDeck(1, katakana, {}); },
         action(4299).u8(1).text(fiveKatakana, 16).u8(0).bytes()},
        {"sendSaveDeck with a name of 16 bytes", [&](HSocketProxy* p) { p->sendSaveDeck(1, latin, {}); },
         action(4299).u8(1).raw(latin).u8(0).bytes()},
        {"sendSaveDeck of 255 entries", [&](HSocketProxy* p) { p->sendSaveDeck(4, "M", most); }, mostBytes.bytes()},
        {"sendAutoDeck", [](HSocketProxy* p) { p->sendAutoDeck(); }, action(4364).bytes()},
    };
    // 256 entries do not fit the count byte: nothing leaves.
    proxy_->sendSaveDeck(4, "M", many);
    check(cases);
}

// A request that outgrows its 256-byte buffer is logged and dropped; no shortened message goes
// out. The test tries sizes above the limit and then the exact limit.
TEST_F(NetRequestCatalogue, RequestsThatDoNotFitAreRefusedWhole) {
    // Has to exist before the first refused call, since the log is what tells that a request was
    // dropped.
    eng::LogCapture log;
    // The 12 bytes are the ids, the action code, a fixed number, the first argument and the count
    // of pairs. Each pair adds 4.
    std::vector<std::pair<int, int>> materials(70, {1, 1});  // 12 + 280 bytes > 256
    proxy_->sendDianhuaCard(1, materials);
    char big[300] = {};
    ByteArray block(big, sizeof big, false);
    // Stands for 260 written bytes without writing them; the zeros already in the array are the
    // content. It stays inside the 300 bytes of the block, so the limit being met is that of the
    // request.
    block.setPosition(260);
    proxy_->SendSmithyMsg(1, &block);
    // This request has 11 bytes before the block, so it would need 271.
    proxy_->sendTimedActivityMSG(1, 2, 7, &block);
    // One line for each of the three refusals so far. The refusal further down comes after this
    // count.
    EXPECT_EQ(log.count(), 3u);
    EXPECT_TRUE(log.contains("sendDianhuaCard: the request does not fit its 256-byte buffer; not sent"));

    // The largest that fit still go out whole.
    materials.resize(61);  // 12 + 244 bytes
    // 12 + 61 * 4 is exactly 256, so the limit itself is allowed. One more pair would make 260.
    proxy_->sendDianhuaCard(1, materials);
    block.setPosition(250);  // 8 + 250 > 256: refused
    proxy_->SendSmithyMsg(1, &block);
    // The request has 8 bytes before the block: ids, code and first argument. 8 + 248 fills the
    // buffer to its last byte.
    block.setPosition(248);
    proxy_->SendSmithyMsg(1, &block);
    // Four requests were refused and two accepted. A refused one that slipped out whole would
    // arrive among these two with a size other than 256.
    const std::vector<std::string> got = sent(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), 256u);
    EXPECT_EQ(got[1].size(), 256u);
}

// Uses no fixture, because the fixture would connect the proxy. Both calls must simply return.
TEST(NetRequestCatalogueOffline, WithoutAConnectionNothingIsSent) {
    HSocketProxy proxy;
    proxy.SendPlayCard(1, 2, 3);
    proxy.sendRequestVerify(1, "a", "b");
    // Sending must not open a connection by itself, so the proxy still has no socket afterwards.
    EXPECT_FALSE(proxy.hasSocket());
}

}  // namespace

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"

namespace {

// Twelve calls, of which five may send. The proxy is given container numbers and looks the
// containers up itself, so the manager must exist before the first call and stay until the last
// one.
TEST_F(NetRequestCatalogue, ContainerRequestsFollowTheContainers) {
    CContainerMgr* manager = new CContainerMgr();
    // The first argument is the number by which requests name this container; it appears as u32(3)
    // in the expected bytes.
    IContainer* bag = manager->CreateContainer(3, 10, true, true, 1);
    ASSERT_NE(bag, nullptr);
    IContainerGoods* sword = bag->CreateGoods(900, false, 1);
    // Place 4 is what the later requests report as the place the goods come from.
    bag->AddGoodsAt(4, sword);
    IContainerGoods* loose = bag->CreateGoods(901, false, 1);  // in no container

    // Asking for a move does not move the goods here. The next calls still find the sword in
    // container 3 at place 4, which is why the second request names the same source and the third
    // counts as already there.
    proxy_->AddGoods(8, sword, 2, 1);
    proxy_->AddGoods(3, sword, 5, 2);  // another place in the same container
    proxy_->AddGoods(3, sword, 4, 1);  // already there: nothing
    proxy_->AddGoods(8, sword, 2, 0);  // no count: nothing
    proxy_->AddGoods(8, loose, 2, 1);  // not in a container: nothing
    proxy_->AddGoods(8, nullptr, 2, 1);
    // Goods outside any container have no container number or place to send, so this call stays
    // silent while the one for the sword goes out.
    proxy_->DestroyGoods(loose);
    proxy_->DestroyGoods(sword);
    proxy_->CloseContainer(3);  // not open: nothing
    proxy_->OpenContainer(3);
    // The container counts as open as soon as the request is sent; nothing has been answered yet.
    // The close below relies on this state, as closing a container that is not open sends nothing.
    EXPECT_TRUE(bag->GetOpen());
    proxy_->OpenContainer(77);  // unknown: nothing
    proxy_->CloseContainer(3);
    EXPECT_FALSE(bag->GetOpen());

    // A move names the target first and the source last: target container, target place, goods,
    // count, source container, source place. The first line reads as 8, 2, 900, 1, 3, 4.
    // Destroying goods sends the goods and the source alone.
    const std::vector<std::string> expected = {
        msg(5, 7).u16(0).u32(8).i32(2).u32(900).i32(1).u32(3).i32(4).bytes(),
        msg(5, 7).u16(0).u32(3).i32(5).u32(900).i32(2).u32(3).i32(4).bytes(),
        msg(5, 7).u16(2).u32(900).u32(3).i32(4).bytes(),
        msg(5, 7).u16(5).u32(3).bytes(),
        msg(5, 7).u16(6).u32(3).bytes(),
    };
    // Had one of the silent calls sent something, it would sit between the expected messages and
    // shift the ones after it.
    const std::vector<std::string> got = sent(expected.size());
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(hex(got[i]), hex(expected[i])) << i;
    // Without a connection the request cannot go out, so the container does not count as open.
    proxy_->doClosed();
    // The container was closed above, so the flag is already false here and would turn true if the
    // call marked it open without sending.
    proxy_->OpenContainer(3);
    EXPECT_FALSE(bag->GetOpen());
    manager->release();
}

}  // namespace
