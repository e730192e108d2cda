#pragma once

#include <memory>
#include <initializer_list>
#include <string>

#include "game/View/Cards/CardFixture.h"
#include "support/TestGameApp.h"

class CardManualPart;
class CardPart;
class IThingPart;

namespace cardtest {

// The card fixture with an application object that hands out its data centre, an album of two versions
// and the hero's album and card parts (put back as they were afterwards):
//   1000000 "Classic": group 1010000 "Heroes" with node 1010100 "Knights" (award 3, tiers 25/50/75/100 %
//   paying 7101, 7102, 7104, 7108; leaves 1010101 "Page A" of 8 slots and 1010102 "Page B" of 5) and
//   node 1010200 "Mages" (no leaves, one slot of its own: 7103); group 1020000 "Empty" with no node.
//   2000000 "Second": group 2010000 "Nothing" with no node, one slot 2000001 of card 7103.
//   3000000 "Third": group 3010000 "Twins" with nodes 3010100 "Twin A" and 3010200 "Twin B", both award 5.
// Card indexes count from 1 across the slots; owned() sets the album bits of the card indexes given.
class AlbumFixture : public CardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The album bits: exactly these card indexes.
    void owned(std::initializer_list<int> cardIndexes);
    // The award bits of the album (award id 3): exactly these tiers taken.
    void taken(std::initializer_list<int> tiers);

    std::unique_ptr<testsupport::TestGameApp> app_;
    CardManualPart* album_ = nullptr;
    CardPart* cards_ = nullptr;

private:
    IThingPart* oldAlbum_ = nullptr;
    IThingPart* oldCards_ = nullptr;
};

}  // namespace cardtest
