#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Social/HMailCommand.h"
#include "game/Command/Social/SocialFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"

class HMailProxy;

namespace mailtest {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using socialtest::Lines;

// The hero who logs in: actor database id 7, named "Kai".
constexpr int kHeroId = 7;
extern const char* const kHeroName;

// The static texts: "t<id>".
std::string resText(int id);

// One mail as the server sends it in a page.
struct Record {
    uint32_t id;
    std::string sender;
    std::string title;
    int32_t flags = 0;
    std::string content = {};
    int32_t itemId = 0;
    int32_t currency = 0;
    int32_t read = 0;
};
MessageBuilder& operator<<(MessageBuilder& message, const Record& record);

// Replies (5, 13), the operation first.
inline MessageBuilder reply(int32_t operation) {
    return MessageBuilder::message(5, 13).i32(operation);
}
MessageBuilder page(int32_t total, int32_t number, const std::vector<Record>& mails);
// Requests as the client builds them.
inline std::string request(int32_t operation, int32_t value) {
    return MessageBuilder::message(5, 13).i32(operation).i32(value).bytes();
}
inline std::string pageRequest(int32_t number) {
    return request(0, number);
}

// A log-in at a loopback fixture server with the mail command bound as at start-up, the mail proxy, and
// a record of what the mail messages tell the screens and the hall, one line each: "page" for
// "MAIL_SC_RESPONSE_PAGE_MSG", "deleted:<id>", "taken:<id>", "sign:<count>".
class MailFixture : public socialtest::SocialFixture {
protected:
    void SetUp() override;

    // Plays the log-in and the hero's arrival, then `script`.
    void logIn(const std::function<void(FixtureGameServer&)>& script = nullptr);

    void send(const std::string& name, eng::Ref* body = nullptr);
    HMailProxy* mails() const;
    // The ids of the mails held, in order: "3 1 2".
    std::string held() const;

    virtual void registerMore() {}

    HMailCommand mailCommand_;
    class Recorder;
};

}  // namespace mailtest
