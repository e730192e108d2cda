#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/StartFlowFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TouchInjector.h"

namespace testsupport {

// The program started on the shipped package, logged in at the fixture game server as hero 0x80000010
// (actor 7, level value 1, default deck 1), then led into a battle the server scripts. The package's database gets the battle's rows
// (below) and the art the battle names, so that nothing is downloaded.
//
// Static data of the battle: map 1; card 1001 (summons monster 2001, "Sample monster"); monster 2003
// "Footman" (skill 3001 "sample_strike", a plain effect with "behit") and monster 2002 "Boss" (the
// stage's enemy), both of speed 240 with the figure "fighter" (stand, walk and an attack whose frame 3
// lands the hit); skill 3002 "bolt" flies (kind 1), skill 3003 "blast" hits an area (kind 2, no
// "explosion" effect), skill 3004 "heal" is a plain effect with "hold" and "behit"; status 2 shows
// the view "poison" (a status effect record); terrain 1 "sample_rock".
class BattleReplayFixture : public StartFlowFixture {
public:
    static constexpr uint32_t kHero = 0x80000010u;
    static constexpr uint32_t kBoss = 0x40000001u;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The client's four frames of the log-in, then the lucky-draw state asked on entering the hall.
    static constexpr std::size_t kLogInFrames = 5;
    static std::string luckyDraw() { return MessageBuilder::message(5, 20).u8(0).bytes(); }
    // Script steps of the log-in: the handshake, the hero's arrival and the hall's first request.
    static void logInScript(FixtureGameServer& server);
protected:
    // Launch, the login screen, the server's choice, the publisher's log-in answer ("LOGIN_C", as the
    // site service sends it) and the hall. By touch, the package's server list names the fixture server,
    // the picture "login" is taken and the player touches its entry; else its address is set directly.
    void launchAndLogIn(FixtureGameServer& server, bool byTouch = false);

public:
    // Script steps of a battle's start: the resource block answered by (16, 32), the boss's record,
    // the join (the hero at side 0, the boss at side 1), a draw of card 1001 as card number 1.
    static void battleStartScript(FixtureGameServer& server, int drawNo = 1);
    // The hero's footman of footmanWinsScript.
    static constexpr uint32_t kFootman = 0x40000002u;
    // A battle's start, then turn 1: the hero's footman arrives; the boss's bolt hits it. Turn 2: the footman
    // walks up and strikes the boss down. Then the result and the prize.
    static void footmanWinsScript(FixtureGameServer& server);

    // Server messages.
    static MessageBuilder battle(uint16_t sub) { return MessageBuilder::message(16, sub); }
    static std::string groupBegin(int index) { return battle(12).i32(index).bytes(); }
    static std::string groupEnd() { return battle(13).bytes(); }
    // The client's answer to a group.
    static std::string groupAnswer(int index) { return battle(13).i32(index).bytes(); }
    static std::string resources();
    static std::string join(uint32_t side1 = kBoss);
    static std::string draw(int cardId, int cardNo) {
        return battle(2).u16(static_cast<uint16_t>(cardId)).u8(0).i16(static_cast<int16_t>(cardNo)).bytes();
    }
    // A monster's public record at the cell: the monster id, its HP and attack, its side, a fighter.
    static std::string monster(uint32_t uid, int monsterId, int x, int y, int side, int hp = 30, int attack = 5);
    static std::string terrain(uint32_t uid, int terrainId, int x, int y);
    static MessageBuilder action(uint32_t uid, uint16_t code) { return MessageBuilder::message(5, 5).u32(uid).u16(code); }
    static std::string move(uint32_t uid, int x, int y) { return action(uid, 4099).i32(x).i32(y).bytes(); }
    static std::string attack(uint32_t uid, int skillId, uint32_t target, int x, int y, int checkId) {
        return action(uid, 4110).u16(static_cast<uint16_t>(skillId)).u32(target).i16(static_cast<int16_t>(x))
            .i16(static_cast<int16_t>(y)).u32(0).i32(checkId).bytes();
    }
    static std::string damage(uint32_t uid, uint32_t source, int amount, int checkId, int type = 0) {
        return action(uid, 4114).u32(source).i32(0).u16(static_cast<uint16_t>(type)).i32(amount).i32(checkId).bytes();
    }
    static std::string cure(uint32_t uid, uint32_t source, int amount, int checkId) {
        return action(uid, 4116).u32(source).i32(0).i32(amount).i32(checkId).bytes();
    }
    static std::string hp(uint32_t uid, int value) { return action(uid, 4149).i32(1).i32(2).i32(value).bytes(); }
    static std::string status(uint32_t uid, int op, int statusId, uint32_t source, int index = 0) {
        return action(uid, 4157).i16(static_cast<int16_t>(op)).i32(statusId).u32(source).i32(1).i32(index).bytes();
    }
    static std::string die(uint32_t uid) { return action(uid, 4141).bytes(); }
    static std::string cardPlayed(int cardNo, int cardId, int x, int y) {
        return battle(7).u16(static_cast<uint16_t>(cardNo)).u16(static_cast<uint16_t>(cardId))
            .u8(static_cast<uint8_t>(x)).u8(static_cast<uint8_t>(y)).bytes();
    }
    // The client's requests.
    static std::string playCard(int cardNo, int x, int y) {
        return MessageBuilder::message(5, 5).u16(4296).u16(static_cast<uint16_t>(cardNo)).u8(static_cast<uint8_t>(x))
            .u8(static_cast<uint8_t>(y)).bytes();
    }

protected:
    // A picture of one colour in the package, for screens to draw and touches to hit.
    void art(const std::string& name, int width, int height, uint32_t rgb);
    // A tap at the node's world position, and a few frames.
    void tapNode(eng::Node* node);
    // The screen picture of the test's next step, its number first ("03-world-map"), so that a folder
    // listing shows the steps in order.
    void saveStep(const std::string& name);

    // Frames (with the sockets served) until the server holds `count` client frames, for at most
    // `seconds` of wall time; game time keeps behind the wall clock. True when they arrived.
    bool waitSent(FixtureGameServer& server, std::size_t count, double seconds = FrameStepper::kWaitSeconds);
    // A known request sent through the client's socket after everything a check looks at; once the server
    // holds it, every frame sent before it is in too. True when it arrived.
    static std::string marker() { return luckyDraw(); }
    bool sendMarker(FixtureGameServer& server);
    // The client frames from `from` on, as hex.
    static std::vector<std::string> hexFrames(const FixtureGameServer& server, std::size_t from);
    static std::vector<std::string> hexOf(const std::vector<std::string>& messages);

    TouchInjector touch_;
    int step_ = 0;
};

}  // namespace testsupport
