#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Platform/AccountRequest.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"
#include "support/FixtureHttpServer.h"

namespace {

using Outcome = AccountRequests::Outcome;

TEST(PlatformAccountAnswer, ACodeIsAnIntOrATextThatIsWhollyOne) {
    struct Case {
        std::string body;
        Outcome outcome;
        int code;
    };
    const std::vector<Case> cases = {
        {R"({"Code":1})", Outcome::Answered, 1},
        {R"({"Code":-2147483648})", Outcome::Answered, -2147483647 - 1},
        {R"({"Code":2147483647})", Outcome::Answered, 2147483647},
        {R"({"Code":"-5"})", Outcome::Answered, -5},
        {R"({"Code":"+3"})", Outcome::Answered, 3},
        {R"({"Code":4294967297})", Outcome::Malformed, 0},
        {R"({"Code":2147483648})", Outcome::Malformed, 0},
        {R"({"Code":-2147483649})", Outcome::Malformed, 0},
        {R"({"Code":18446744073709551615})", Outcome::Malformed, 0},
        {R"({"Code":"1\u0000 not a number"})", Outcome::Malformed, 0},
        {R"({"Code":"4294967297"})", Outcome::Malformed, 0},
        {R"({"Code":"99999999999999999999999"})", Outcome::Malformed, 0},
        {R"({"Code":" 1"})", Outcome::Malformed, 0},
        {R"({"Code":"1 "})", Outcome::Malformed, 0},
        {R"({"Code":"-"})", Outcome::Malformed, 0},
        {R"({"Code":""})", Outcome::Malformed, 0},
        {R"({"Code":1.0})", Outcome::Malformed, 0},
        {R"({"Code":true})", Outcome::Malformed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const AccountRequests::Result result = AccountRequests::parse(c.body);
        EXPECT_EQ(c.outcome, result.outcome);
        EXPECT_EQ(c.code, result.code);
    }
}

class PlatformAccountShutdown : public testsupport::EngineFixture {};

TEST_F(PlatformAccountShutdown, RequestsStillRunningWhenTheDirectorGoesAreAbandoned) {
    testsupport::FixtureHttpServer http;
    http.setBody("/slow", R"({"Code":1})", "application/json");
    http.setDelay("/slow", 5000);
    int calls = 0;
    {
        AccountRequests requests;
        requests.setTimeout(4000);
        requests.start(http.url("/slow"), "slow", [&calls](const AccountRequests::Result&) { ++calls; });
        requests.start(http.url("/slow"), "slow too", [&calls](const AccountRequests::Result&) { ++calls; });
        ASSERT_TRUE(http.waitForRequests(2));
        eng::LogCapture log;
        eng::Director::purge();
        EXPECT_EQ(0u, requests.running());
        EXPECT_TRUE(log.contains("account request slow: abandoned"));
        http.releaseDelays();
        // A new director: nothing of the old requests reaches it.
        for (int i = 0; i < 5; ++i) step();
    }
    EXPECT_EQ(0, calls);
}

TEST_F(PlatformAccountShutdown, TheDirectorsEndAbandonsAndTheOwnerCanStartAgain) {
    testsupport::FixtureHttpServer http;
    http.setBody("/a", R"({"Code":"7"})", "application/json");
    http.setDelay("/a", 5000);
    std::vector<int> codes;
    AccountRequests requests;
    requests.setTimeout(4000);
    requests.start(http.url("/a"), "a", [&codes](const AccountRequests::Result& r) { codes.push_back(r.code); });
    ASSERT_TRUE(http.waitForRequests(1));
    director()->end();
    EXPECT_EQ(0u, requests.running());
    http.releaseDelays();
    runScene();
    requests.start(http.url("/a"), "a", [&codes](const AccountRequests::Result& r) { codes.push_back(r.code); });
    for (int i = 0; i < 400 && codes.empty(); ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(std::vector<int>{7}, codes);
}

}  // namespace
