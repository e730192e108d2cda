#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FrameStepper.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

namespace testsupport {

// A registered socket proxy connected to a loopback fixture server that
// records every message the client sends. The opening (2, 5) of the handshake
// is taken off the record, so sent() starts with the test's own requests.
class ConnectedProxyFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        app_.reset(new TestGameApp());
        proxy_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(proxy_);
        server_.accept();
        script(server_);
        server_.start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        // The server never gives the log-in reply: its time-out must not end the connection mid-test.
        proxy_->setLoginTimeout(1.0e6f);
        proxy_->connect();
        ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                                 [this] { return server_.frameCount() >= 1; }))
            << "no connection";
        seen_ = 1;
    }
    void TearDown() override {
        mvc::Facade::destroyInstance();
        HConfig::destroyInstance();
        app_.reset();
        EngineFixture::TearDown();
    }

    // Steps the server plays once the client is connected.
    virtual void script(FixtureGameServer& server) { (void)server; }

    // The messages sent since the last call, waiting up to the fixture's
    // time-out for at least `count` of them.
    std::vector<std::string> sent(std::size_t count = 0) { return testsupport::sent::since(server_, seen_, count); }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(proxy_, server_, seen_);
    }

    std::unique_ptr<TestGameApp> app_;
    HSocketProxy* proxy_ = nullptr;
    FixtureGameServer server_;
    std::size_t seen_ = 0;
};

}  // namespace testsupport
