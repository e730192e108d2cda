#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Net/HSocketProxy.h"
#include "net/ConnectedProxy.h"
#include "support/MessageBuilder.h"
#include "support/SentRequests.h"

namespace {

using testsupport::MessageBuilder;

class NetSentRequests : public testsupport::ConnectedProxyFixture {};

TEST_F(NetSentRequests, ARequestStillOnItsWayIsSeenBeforeTheMarker) {
    // Sent just before the check: it has not reached the server yet, but it leaves before the marker.
    proxy_->sendBuyJingLi();
    const ::testing::AssertionResult result = nothingSent();
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("05 00 05 00 11 11"), std::string::npos) << result.message();
    // The marker was taken off the record with what came before it.
    EXPECT_TRUE(nothingSent());
    EXPECT_TRUE(sent().empty());
}

TEST_F(NetSentRequests, TheRequestsBeforeTheMarkerComeInOrderAndLaterOnesStay) {
    proxy_->sendBuyJingLi();
    proxy_->sendAutoDeck();
    EXPECT_EQ(testsupport::sent::beforeMarker(proxy_, server_, seen_),
              (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4369).bytes(),
                                        MessageBuilder::message(5, 5).u16(4364).bytes()}));
    proxy_->sendAutoDeck();
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4364).bytes()});
}

}  // namespace
