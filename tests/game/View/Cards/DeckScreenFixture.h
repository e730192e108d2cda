#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/View/Cards/CardFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"

class CContainerMgr;
class Deck;
class HCardPartProxy;
class HSocketProxy;

namespace cardtest {

// The card fixture plus a socket proxy connected to the fixture game server, a hero at level row 4 (deck
// capacity 8, half 4) of job 2 with default deck 5, the deck proxy with owned cards (7101 x3, 7102 x2,
// 7104 x1, 7108 x2, 7107 x1, 7109 x1, 7103 x1), the tutorial
// done (property 86 at 10) and texts 30105, 30385, 30403, 30404, 30467, 30468, 30473. Toasts are kept in toasts().
class DeckScreenFixture : public CardFixture {
protected:
    DeckScreenFixture();
    ~DeckScreenFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A deck from the server's list (the proxy's UpdateDeckID).
    void deck(int id, const std::string& name, const std::vector<std::pair<int, int>>& entries);
    // The messages the client sent since the last call, waiting for at least `count`.
    std::vector<std::string> sent(std::size_t count = 0);
    // What the client sent before a marker request (an album award request) that this sends.
    std::vector<std::string> sentUpToMarker();
    // Success when nothing was sent since the last call: the marker request is the next frame.
    ::testing::AssertionResult nothingSent();
    // The deck-save request the client sends for a deck.
    static std::string saveRequest(int deck, const std::string& name, const std::vector<std::pair<int, int>>& entries);
    static testsupport::MessageBuilder action(uint16_t code);
    // Presses what is on screen at the node's centre.
    void tapOn(const eng::Node* node);
    std::vector<std::string>& toasts();

    HCardPartProxy* cards_ = nullptr;
    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* proxy_ = nullptr;
    testsupport::FixtureGameServer server_;
    std::size_t seen_ = 0;

private:
    std::unique_ptr<CContainerMgr> containers_;
};

}  // namespace cardtest
