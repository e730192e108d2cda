#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Net/HISocketLink.h"
#include "engine/base/Ref.h"
#include "facade/Facade.h"
#include "facade/Proxy.h"

class ByteArray;
class IContainerGoods;
class HISocket;
class HMessageQueueProxy;
// A notification name this proxy sends, and its slot in the proxy's channel cache.
enum HSocketNote : unsigned char;

// The game's one connection to the game server and its only receiver of
// server messages: connects through the application's socket service, runs
// the log-in handshake, turns every incoming message into a notification
// whose body is a ByteArray over the message, hands battle and object
// messages to the battle message queue while a group is open, shows the
// server's system texts, reconnects once a second after a logged-in
// connection is lost, and tears everything down on log-out. Main thread only.
//
// Registered with the facade under NAME, which owns it.
class HSocketProxy : public eng::Ref, public HISocketLink, public mvc::Proxy {
public:
    static const char* const NAME;
    // Room for the names the proxy sends.
    static constexpr int kNoteSlots = 32;

    HSocketProxy();
    ~HSocketProxy() override;

    // Closes any socket held (silently), then asks the application's socket
    // service for a new asynchronous socket and connects it to the server of
    // the client settings, with this proxy as its link. The log-in reply
    // (character list, (2, 2), (2, 3) or a system text) is awaited for
    // getLoginTimeout() seconds. Before the first log-in, an attempt that
    // fails (refused, no reply in time) sends "CONNECT_FAILED" with the key of
    // its localized text as body; a connection that closes sends "CONNECT_CLOSED".
    // During a reconnection any failure starts the next cycle.
    void connect();
    // Closes the current socket silently (no close event follows) and forgets it.
    void doClosed();
    // One complete message (ids included, no length prefix) to the current
    // socket; nothing without a socket. False when nothing was handed to a
    // socket (no socket, or no bytes).
    bool SendData(const char* data, int length);
    // The request builders' send primitive: the first getPosition() bytes of
    // `message` go out as one message; nothing without a socket. False when
    // nothing went out.
    bool sendBuffer(const ByteArray& message);
    bool hasSocket() const { return socket_ != nullptr; }

    // Re-dispatches a message the battle queue held (buffer at the sub id).
    void handleMsg(int mainId, ByteArray* buffer);
    // The settings screen's log-out.
    void onLogOut();
    // Starts the reconnection cycle when logged in and not reconnecting.
    void requestReconnect();

    bool isReconnecting() const { return reconnecting_; }
    bool isLoggedIn() const { return loggedIn_; }
    // A connection attempt awaits its log-in reply (still so while "CONNECT_CLOSED" of
    // that connection is delivered).
    bool isLoggingIn() const { return awaitingReply_; }
    float getLoginTimeout() const { return loginTimeout_; }
    void setLoginTimeout(float seconds) { loginTimeout_ = seconds; }

    // Keys of the localized texts of the log-in failures ("CONNECT_FAILED" bodies).
    static const char* const kRefusedTextKey;
    static const char* const kNoReplyTextKey;

    // HISocketLink
    void onConnected() override;
    void onClosed() override;
    void onRecv(char* data, int length) override;
    void onConnectedError(const char* text) override;

    // ---- Request catalogue --------------------------------------------------
    // The request operations are declared in this block and built in
    // HSocketProxyRequests.cpp; each sends through sendBuffer.

    // Every request is built in a buffer of its own (256 bytes unless noted);
    // one that does not fit is not sent (log line). Texts go out as held
    // (UTF-8): a text field of n bytes takes at most n bytes of the text, a
    // padded field at most n - 1 bytes and a zero, both cut at a character
    // boundary and filled with zeros to n.

    // Log-in phase: (2, 5) opens the handshake, (2, 6) carries the device
    // block, (2, 9) the account name and password, (2, 1) picks a character.
    void sendLogin();
    void sendMac();
    void sendUserPass();
    void SendSelectActor(int actorId);

    // Character creation (main 2).
    void SendRequestRandomName(int kind);
    void SendCreateActorName(const std::string& name, int first, int second);

    // Thing actions (5, 5).
    void sendUserGoods(unsigned int goodsUid, int value);
    void sendUserGoodsWithNum(unsigned int goodsUid, int count);
    void SendChoiceOccupation(int job, unsigned int goodsUid);
    void requestUseChangeName(unsigned int goodsUid, const std::string& name);
    void requestUseChangeSex(unsigned int goodsUid, int sex);
    // The first getPosition() bytes of `block` follow the operation.
    void SendSmithyMsg(int operation, const ByteArray* block);
    void sendMixCard(int card, int first, int second);
    void sendBreakDown(int first, int second);
    void sendMeltingRequest(int value, const ByteArray* block);
    // Materials as {first, second} pairs, each written as two u16.
    void sendDianhuaCard(int card, const std::vector<std::pair<int, int>>& materials);
    void SendPlayCard(int card, int x, int y);
    // The three task requests name the task group (u16); an id outside 0..65535 is refused.
    void SendPrize(int groupId);
    void sendKaibaoRequest(int packId, int mode);
    void sendTeachFlag(int flag);
    void SendChoiceOccupation(int jobIndex);
    void sendOpenFreeBox(int box);
    void sendRequestRankingChart(int first, int second, int third);
    void SendCancelNew(int groupId);
    void requestMatouStart(int island, int second);
    void requestMatouEnd();
    void sendCreditLevelPrize(int first, int second);
    void sendPrestigeShopBuyCard(int first, int second, int third, int fourth);
    void sendIvaFriendPVP(int playerId);
    void sendAgreeInvitePVP(int first, int second, const std::string& inviterName);
    void sendBuyJingLi();
    // The arena season information (thing action 4531, operation 0).
    void sendRequestJingjisaiInfo();
    void sendGetGift(const std::string& code);
    void sendRoomStart(int value);
    void getTowerInfo();
    void refreshTowerInfo();
    void enterTower(int value);
    void sendRequestLastWeekChampion();
    void sendRequestActorActive();
    void sendRequestActorActiveTodayPrize(int index);
    void sendRequestActorActiveWeekPrize(int first, int second);
    void sendEquipXuFei(unsigned int goodsUid, int option);
    void sendTakeCardAward(int awardId);
    // Decks (thing actions): a new deck 4329 (padded 16-byte name), a card
    // seen 4358 (u16 card id), the default deck 4301 (byte deck id), a whole
    // deck 4299 (byte id, padded 16-byte name, byte entry count, then per
    // entry u16 card id and byte copies; 1024-byte buffer; more than 255
    // entries are not sent), the server's own deck 4364 (no fields).
    void sendNewDeck(const std::string& name);
    void sendCardSeen(int cardId);
    void sendDefaultDeck(int deckId);
    void sendSaveDeck(int deckId, const std::string& name, const std::vector<std::pair<int, int>>& entries);
    void sendAutoDeck();
    void resetTowerInfo();
    void SendGoldFinshTask(int groupId);
    void sendRequestSeasonActivityPrize(int prizeId);
    void requestMadeFuWen(int recipeId);
    void requestServerTimes();
    void ChangeFubenTime(int first, int second, int third);
    void sendDownloadResourceFinish();

    // Trade (5, 6).
    void SendTradeSaleMsgWithID(unsigned int goodsUid);
    void sendTradeBuyMsgWith(int id, int count);
    void SendTradeBuyMsgWithID(int sellId, int count);

    // Containers (5, 7). AddGoods goes out only for a count above 0 and an
    // entry that lies in a container, somewhere else than the target place;
    // DestroyGoods only for an entry in a container. OpenContainer and
    // CloseContainer act on a container the container manager holds (closing
    // only an open one) and mark it before they send.
    void AddGoods(unsigned int targetContainerId, IContainerGoods* goods, int targetLocation, int count);
    void DestroyGoods(IContainerGoods* goods);
    void OpenContainer(unsigned int containerId);
    void CloseContainer(unsigned int containerId);
    void sendOpenContainer(unsigned int containerId);
    void sendCloseContainer(unsigned int containerId);
    void UseGoods(int first, int second);
    void PackUp(unsigned int containerId);
    void SendunLockPackageSize();
    void SendContainerMsg(int operation, const ByteArray* block);

    // Mail (5, 13).
    void sendRequestMailPage(int page);
    void sendRequestDeletMail(int mailId);
    void sendRequestGetMailGoods(int mailId);
    void sendRequestReadMail(int mailId);
    void sendRequestSendMail(const std::string& recipient, const std::string& title, const std::string& content);

    // Castle (5, 15).
    // False when the request could not be sent (no socket): no answer will come.
    bool sendOpenCastle();
    void sendUpgradeOfType(int type);
    void sendImposeTax(bool flag);

    // Guild (5, 18).
    void sendCreateGuild(const std::string& name, const std::string& declaration);
    void sendGuildInvitedTo(const std::string& invitee, const std::string& inviterName, int inviterId,
                            const std::string& guildName);
    void sendJoinGuildRequest(const std::string& guildName, const std::string& applicantName, int applicantId);
    void sendGuildLevelRequest();
    void sendkickPlayerRequest(const std::string& memberName);
    void sendTransferPrisidentGuild(int memberId);
    void sendGuildContributedRequset(int kind, int first, int second);
    void sendUpgradeGuildScienceSkillReq(int skillId);
    void sendGuildUpgrade();
    void sendModifyGuildAnnounce(const std::string& announcement);
    void sendSearchGuildRequest(int page, const std::string& guildName, const std::string& chairmanName);
    // Null or empty: 32 zero bytes.
    void sendGetInvitiesListWith(const char* name);
    void sendGetGuildRankListRequest(const std::string& guildName, const std::string& chairmanName, int kind);
    void sendInviteClanAck(int guildId, const std::string& guildName, int accept);
    void sendHandleGuildApplyForJoined(const std::string& applicantName, const std::string& guildName, int accept);

    // Timed activities, lucky draw and purchases (5, 19), (5, 20), (5, 21).
    void sendTimedActivityMSG(int templetId, int activityId, int command, const ByteArray* block);
    void sendLuckyDrawRequest(int command, int value);
    void sendRequstChargeGoodsList();
    void sendRequestToken(int offer, int channel, const std::string& currency);
    void sendRequestVerify(int channel, const std::string& data, const std::string& signature);

    // Friends (8), zones and rooms (14), scenes (15), battle (16).
    void sendBindIvaFriend(int inviterId);
    void sendSelectAssit(int first, int second);
    void sendEnterZone(int zoneId);
    void sendLeaveZone();
    void sendCreatePVPRoom(const std::string& name, const std::string& password, int capacityFlag, int type,
                           int extraType);
    void sendCreatePVERoom(const std::string& name, const std::string& password, int capacityFlag, int dungeonId,
                           int difficulty, int extraType);
    void sendCreateWorldBossRoom(const std::string& name, const std::string& password, int capacityFlag);
    void sendJoinRoom(int roomId, const std::string& password);
    void sendLeaveRoom();
    void sendrefeushWorldBoss();
    void SendcreatEmploy(int index);
    void sendReqRoomList();
    void sendReqActorList();
    void RequestWorldBoss(int operation, int first, int second);
    // False when the request could not be sent (no socket): no answer will come.
    bool SendOpenScene(int sceneId);
    void sendLeaveScene();
    void SendTriggerClick(int triggerId);
    void sendGoldFinishTrigger(int first, int second);
    void SendTurnEnd();
    void sendBattleIndexEnd(int index);
    void SendCapitulate();
    void SendClearMonsterX(int x, int y);
    void SendTiaoGuo();
    void sendOpenBattlePrizeBox(int box);
    void sendShuffle(int flag);
    void sendBattleResouceLoaded();
    void SendExitPrizeLayer();

    // Send nothing.
    void sendTeachSubstepFlag(int substep);
    void SendPushDataToken(const std::string& token);

    // ---- End of the request catalogue ---------------------------------------

private:
    void onLoginMessage(int subId, const char* data, int length, ByteArray& body);
    void onCharacterList(ByteArray& body);
    void onSystemText(ByteArray& body);
    // Main 5 messages of the listed sub ids; `body` is after the sub id.
    void onThingMessage(int subId, ByteArray& body);
    // onRecv's messages that no route takes (log-in, system texts, unknown ids, an open battle group).
    void dispatch(char* data, int length);
    // True when the battle message queue keeps the message (buffer at the sub id).
    bool offerToQueue(int mainId, ByteArray& atSub);
    // The battle message queue, retrieved again only when the facade or its proxies changed.
    HMessageQueueProxy* queue(mvc::Facade* facade);
    bool groupOpen(mvc::Facade* facade);
    void onReconnect(float dt);
    void onLoginTimeout(float dt);
    void stopAwaitingReply();
    // An attempt that ended without a connection: the next reconnection cycle, or a
    // failed log-in reported with the text key.
    void attemptFailed(const char* textKey);
    // Sends through the facade's channel of the name, found once per facade and kept in its slot.
    void notify(HSocketNote note, void* body = nullptr);
    void send(mvc::Facade* facade, HSocketNote note, void* body);

    const mvc::Facade::Channel* channels_[kNoteSlots] = {};
    std::uint64_t channelsFacade_ = 0;
    // The battle message queue as last retrieved, valid while the facade and its proxies are unchanged.
    HMessageQueueProxy* queue_ = nullptr;
    std::uint64_t queueFacade_ = 0;
    std::uint64_t queueGeneration_ = 0;

    HISocket* socket_ = nullptr;
    bool reconnecting_ = false;
    // Wall-clock time (eng::Clock) before which the pending reconnection attempt does not start.
    double reconnectDue_ = 0.0;
    bool loggedIn_ = false;
    bool awaitingReply_ = false;
    float loginTimeout_ = 15.0f;
};
