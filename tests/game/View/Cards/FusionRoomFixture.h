#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Character/HWorkSkillCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "game/View/Cards/DeckScreenFixture.h"

class HFDeckView;
class HFusionRoomLayer;

namespace cardtest {

// Adds the keys and their texts to the folder's "LocalizedString.plist" and reloads the texts; false when
// the list cannot be read or written.
bool addLocalizedTexts(const std::string& folder, const char* const (*texts)[2], std::size_t count);
template <std::size_t N>
bool addLocalizedTexts(const std::string& folder, const char* const (&texts)[N][2]) {
    return addLocalizedTexts(folder, texts, N);
}

// The deck screen fixture with the fusion room added as start-up adds it, the work-skill and thing-action
// commands bound, fusion tables (7101 mixes into 7104 at 20 % a copy, 7108 into 7101; break-down rows of
// quality 2; transfiguration rows of qualities 0 and 2; recipes for 7101) and goods 5101 "Dust" (buy 7)
// and 5102 "Ore" (buy 11). The hero: alchemy room level 12, silver 5000, gold 100.
class FusionRoomFixture : public DeckScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void openRoom();
    // The one-time tips of the tabs taken away (they take the first touch).
    void dismissTips();
    HFusionRoomLayer* room() const { return room_; }
    HFDeckView* deckView() const;
    // A tap on the card list's cell of the card (the cell must be on the page shown).
    void tapCard(int cardId);
    void tapNode(eng::Node* node);
    void openTab(int tab);
    // A fresh scripted server takes the connection: it expects each request in turn, then sends the replies.
    // `act` makes the client send the requests; the server reads them only once `act` returned, so what
    // `act` sets by hand is in place before any reply. The client pumps until `done` holds. False when
    // the requests differ from those expected (byte for byte) or `done` never held.
    bool exchange(const std::vector<std::string>& requests, const std::vector<testsupport::MessageBuilder>& replies,
                  const std::function<void()>& act, const std::function<bool()>& done);
    // Success when nothing was sent to the server in use (the last exchange's, else the fixture's) since
    // the last look: a marker request sent now is the next frame it sees.
    ::testing::AssertionResult nothingSent();
    static testsupport::MessageBuilder workSkill(uint16_t operation);
    static std::string request(const testsupport::MessageBuilder& body) { return body.bytes(); }
    static void setProp(int id, int value);
    int ownedCount(int cardId) const;

    HFusionRoomLayer* room_ = nullptr;
    std::unique_ptr<testsupport::FixtureGameServer> scripted_;
    // Frames of the scripted server already looked at: its opening frame and the requests it expected.
    std::size_t scriptedSeen_ = 0;

private:
    HWorkSkillCommand workSkill_;
    HMainActionCommand action_;
};

}  // namespace cardtest
