/*
 * Checks the card album tree, in which a node's id alone fixes its place, together with its card
 * items and its award progress. kTree is loaded into a database through the DataCentre fixture,
 * and the tests then follow lookups from the center to nodes and items, and from there to children
 * and parents. Children and parents are fetched on request by the doGet calls, while the plain
 * getters return what has been stored so far. Range, parent and award rules are tested on objects
 * built straight from a SqlRow, which takes the table contents out of the result. The last test
 * swaps the static database handle for null and puts it back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Album/CardItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// Two roots; root 1000000 holds level-2 nodes 1010000 and 1020000, level-3 nodes 1010100 and 1010200, and
// leaves 1010101 and 1010102. Ids next to the ranges (1020000, 1010200, 2000000, 2010000) show that the
// ranges are exclusive and step-filtered.
const char* const kTree =
    "DELETE FROM Cardmanualindex; DELETE FROM CardManualItem;"
    "INSERT INTO Cardmanualindex VALUES ('0', 'none', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1000000', 'Root one', '7', '((10,1001),(50,1002))');"
    "INSERT INTO Cardmanualindex VALUES ('1010000', 'Part one', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010100', 'Page one', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010101', 'Leaf one', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010102', 'Leaf two', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010200', 'Page two', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1020000', 'Part two', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('2000000', 'Root two', '8', '');"
    "INSERT INTO Cardmanualindex VALUES ('2010000', 'Part of root two', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010100', 'Page one again', '0', '');"
    // Card index 999 sorts first by number, last as text.
    "INSERT INTO CardManualItem VALUES ('1010101', '3003', '1010103', '2');"
    "INSERT INTO CardManualItem VALUES ('1010101', '3001', '1010101', '0');"
    "INSERT INTO CardManualItem VALUES ('1010102', '3002', '1010201', '1');"
    "INSERT INTO CardManualItem VALUES ('1010101', '3009', '999', '3');"
    "INSERT INTO CardManualItem VALUES ('2010101', '4001', '2010101', '0');"
    "INSERT INTO CardManualItem VALUES ('0', '5000', '0', '0');";

// gtest builds a new fixture object for each test, so kTree is run again each time, and its DELETE
// statements clear the tables before the rows go in.
class GameConfigCardAlbumTest : public ::testing::Test {
protected:
    // Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. A
    // missing node is reported here but still returned as null, so callers check the result before
    // they use it.
    CardIndexInfo* node(int id) {
        CardIndexInfo* info = center_->getCardIndex(id);
        EXPECT_NE(info, nullptr) << id;
        return info;
    }

    gameconfig::DataCentre center_{kTree, false};
    // Must stay below center_: members are initialised in the order of declaration, and this
    // reference is taken from center_.
    testsupport::TestDatabase& db_ = center_.db();
};

// Keeps the array's order and its duplicates. Null gives an empty list, so a test that must tell
// null from an empty array checks the pointer itself. The cast is unchecked: the array has to hold
// CardIndexInfo objects.
std::vector<int> nodeIds(eng::Array* nodes) {
    std::vector<int> ids;
    if (!nodes) return ids;
    for (eng::Ref* object : *nodes)
        ids.push_back(static_cast<CardIndexInfo*>(object)->getIndex());
    return ids;
}

// The same for arrays of CardItemInfo. Passing a node's children here is right only when the node
// is a leaf, whose children are cards.
std::vector<int> cardIds(eng::Array* items) {
    std::vector<int> ids;
    if (!items) return ids;
    for (eng::Ref* object : *items)
        ids.push_back(static_cast<CardItemInfo*>(object)->getCardID());
    return ids;
}

TEST_F(GameConfigCardAlbumTest, ChildrenFollowTheNumbering) {
    ASSERT_TRUE(db_.ok());
    // One of the two lists is empty in each case, and the loop picks its branch by whether cards
    // is empty. Expected ids stand in row order, not sorted: leaf 1010101 gives 3003, 3001, 3009
    // just as they were inserted.
    struct Case {
        int id;
        std::vector<int> nodes;  // child node ids
        std::vector<int> cards;  // or card ids of a leaf
    };
    // Node 1010000 lists both rows of 1010100.
    const Case cases[] = {
        {1000000, {1010000, 1020000}, {}},
        {1010000, {1010100, 1010200, 1010100}, {}},
        {1010100, {1010101, 1010102}, {}},
        {1010101, {}, {3003, 3001, 3009}},
        {1010102, {}, {3002}},
        {2000000, {2010000}, {}},
    };
    for (const Case& c : cases) {
        CardIndexInfo* info = node(c.id);
        ASSERT_NE(info, nullptr);
        eng::Array* children = info->doGetChildren();
        ASSERT_NE(children, nullptr) << c.id;
        // Fetching also stores the array in the node, so the plain getter now returns the same
        // object.
        EXPECT_EQ(info->getChildren(), children);
        if (c.cards.empty()) {
            EXPECT_EQ(nodeIds(children), c.nodes) << c.id;
            // True means the children are nodes, false that they are cards. It is asked after the
            // fetch because it depends on the stored children.
            EXPECT_TRUE(info->isChildIndex()) << c.id;
        } else {
            EXPECT_EQ(cardIds(children), c.cards) << c.id;
            EXPECT_FALSE(info->isChildIndex()) << c.id;
        }
    }
}

TEST_F(GameConfigCardAlbumTest, ChildrenAreReadOnceButLastChildrenAgain) {
    ASSERT_TRUE(db_.ok());
    CardIndexInfo* leaf = node(1010101);
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->isChildIndex());  // not read yet
    eng::Array* first = leaf->doGetChildren();
    ASSERT_NE(first, nullptr);

    // Added after the first read, so a node that queried the table again would show four cards
    // instead of three.
    db_.exec("INSERT INTO CardManualItem VALUES ('1010101', '3010', '1010110', '4');");
    EXPECT_EQ(leaf->doGetChildren(), first);
    EXPECT_EQ(first->count(), 3u);

    // This call reads the items again whatever is stored, and the result replaces the node's
    // children. The new row 3010 comes last, in row order.
    eng::Array* fresh = leaf->doGetLastChildren();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(cardIds(fresh), (std::vector<int>{3003, 3001, 3009, 3010}));
    EXPECT_EQ(leaf->getChildren(), fresh);

    // A node without items keeps its children when the items are read.
    CardIndexInfo* page = node(1010100);
    ASSERT_NE(page, nullptr);
    eng::Array* pages = page->doGetChildren();
    // No item row names 1010100 as its leaf, so the read gives null. The node must not store that
    // null, or it would lose the child nodes it has already found.
    EXPECT_EQ(page->doGetLastChildren(), nullptr);
    EXPECT_EQ(page->getChildren(), pages);
}

TEST_F(GameConfigCardAlbumTest, ChildrenNotFoundAreAskedForAgain) {
    ASSERT_TRUE(db_.ok());
    CardIndexInfo* page = node(1010200);
    ASSERT_NE(page, nullptr);
    // No row lies between 1010200 and 1010300 yet. The null is not remembered as a final answer,
    // which is why the row inserted next is found by the same node object.
    EXPECT_EQ(page->doGetChildren(), nullptr);
    EXPECT_EQ(page->getChildren(), nullptr);
    EXPECT_FALSE(page->isChildIndex());

    db_.exec("INSERT INTO Cardmanualindex VALUES ('1010201', 'Late leaf', '0', '');");
    EXPECT_EQ(nodeIds(page->doGetChildren()), std::vector<int>{1010201});

    CardIndexInfo* leaf = node(1010201);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->doGetChildren(), nullptr);
    EXPECT_FALSE(leaf->isChildIndex());
    // An empty array is a different state from null: children are present, but there is no element
    // that could show whether they are nodes or cards.
    eng::Array* none = eng::Array::create();
    leaf->setChildren(none);
    EXPECT_FALSE(leaf->isChildIndex());  // read but empty
}

TEST_F(GameConfigCardAlbumTest, ParentsAndChildRanges) {
    // The lowest pair of digits that isn't zero sets the level. Clearing it gives the parent:
    // 1010100 becomes 1010000. Adding one unit of it gives the high bound, and a hundredth of that
    // unit is the step: for 1010000 the unit is 10000, so the range ends at 1020000 with step 100.
    struct Case {
        int id;
        int parent;
        bool hasRange;
        int low, high, step;
    };
    // For 2147000000 the unit is 1000000, so the plain high bound would be 2148000000, which is
    // above INT_MAX (2147483647). The expected bound is therefore INT_MAX itself.
    const Case cases[] = {
        {1010101, 1010100, false, 0, 0, 0},
        {1010100, 1010000, true, 1010100, 1010200, 1},
        {1010000, 1000000, true, 1010000, 1020000, 100},
        {1000000, 0, true, 1000000, 2000000, 10000},
        {101000000, 100000000, true, 101000000, 102000000, 10000},
        {100000000, 0, false, 0, 0, 0},
        {0, 0, false, 0, 0, 0},
        {-1010000, 0, false, 0, 0, 0},
        // The high bound stays an int near the top of the range.
        {2147000000, 2100000000, true, 2147000000, INT_MAX, 10000},
    };
    for (const Case& c : cases) {
        // The row carries the id and nothing else, so parent and range have to come from the
        // number, and the tree needs no such node.
        SqlRow row;
        row["Cardmanualindex_ID"].strValue = std::to_string(c.id);
        CardIndexInfo* info = CardIndexInfo::initWithDictionary(row);
        EXPECT_EQ(info->getParentIndex(), c.parent) << c.id;
        int low = 0, high = 0, step = 0;
        ASSERT_EQ(info->getChildIndexRange(&low, &high, &step), c.hasRange) << c.id;
        // The bounds are compared only when a range is reported; the zeros in the other cases are
        // fillers.
        if (c.hasRange) {
            EXPECT_EQ(low, c.low) << c.id;
            EXPECT_EQ(high, c.high) << c.id;
            EXPECT_EQ(step, c.step) << c.id;
        }
    }
}

TEST_F(GameConfigCardAlbumTest, ItemsFindTheirLeafOnce) {
    ASSERT_TRUE(db_.ok());
    // Row 3002 has leaf 1010102 but card index 1010201. The two lead to different parents, 1010100
    // and 1010200, so the check below shows which column is used.
    CardItemInfo* item = center_->getCardItemInfo(3002);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getIndex(), 1010102);
    EXPECT_EQ(item->getCardIndex(), 1010201);
    EXPECT_EQ(item->getLoc(), 1);
    // The parent comes from the card index, not from the leaf column.
    EXPECT_EQ(item->getParentIndex(), 1010200);
    // The first call looks the node up and stores it; the second call and the plain getter must
    // then give the same pointer.
    CardIndexInfo* parent = item->doGetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->getIndex(), 1010200);
    EXPECT_EQ(item->doGetParent(), parent);
    EXPECT_EQ(item->getParent(), parent);

    // Card index 2010101 gives parent id 2010100, for which the tree has no row. The id is still
    // computed, while the node lookup ends in null.
    CardItemInfo* orphan = center_->getCardItemInfo(4001);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getParentIndex(), 2010100);
    EXPECT_EQ(orphan->doGetParent(), nullptr);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(GameConfigCardAlbumTest, AwardsAndProgress) {
    ASSERT_TRUE(db_.ok());
    CardIndexInfo* root = node(1000000);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->getAwards(), nullptr);
    // The cell is flattened into one array: pair i has its threshold at 2i and its card id at 2i +
    // 1. Index 2 would need elements 4 and 5 of four, so it gives 0, as a negative index does.
    EXPECT_EQ(root->getAwards()->count(), 4u);
    EXPECT_EQ(root->getAwardPercent(0), 10);
    EXPECT_EQ(root->getAwardCardID(0), 1001);
    EXPECT_EQ(root->getAwardPercent(1), 50);
    EXPECT_EQ(root->getAwardCardID(1), 1002);
    EXPECT_EQ(root->getAwardPercent(2), 0);
    EXPECT_EQ(root->getAwardCardID(2), 0);
    EXPECT_EQ(root->getAwardPercent(-1), 0);

    // Each threshold is worth an equal share of the bar, here 50, and the count moves evenly
    // between thresholds. 30 is halfway from 10 to 50, giving 50 + 25 = 75. 49 gives 50 + 39 * 50
    // / 40 = 98.75, cut to 98. Counts past the last threshold stay at 100.
    const std::pair<int, int> progress[] = {{0, 0},   {5, 25},   {10, 50}, {30, 75},
                                            {49, 98}, {50, 100}, {80, 100}};
    for (const auto& p : progress)
        EXPECT_EQ(root->convertPercent(p.first), p.second) << p.first;
}

TEST_F(GameConfigCardAlbumTest, AwardCellsOfEveryShape) {
    struct Case {
        const char* cell;
        std::vector<int> awards;
        int percentAt10;  // convertPercent(10)
    };
    // Three pairs are worth a third each, so with two thresholds of 10 reached the result is 200 /
    // 3, cut to 66. With thresholds 0 and 20 a count of 10 has the first half and half of the
    // second: 75. Without a full pair there is nothing left to reach, hence 100.
    const Case cases[] = {
        {"((10,1001),(50,1002))", {10, 1001, 50, 1002}, 50},
        {"((20,1001))", {20, 1001}, 50},
        {"((10,1001),(50))", {10, 1001, 50}, 100},  // the odd element is no pair
        {"", {}, 100},
        {"()", {}, 100},
        // Two equal thresholds, and a first threshold of 0.
        {"((10,1),(10,2),(30,3))", {10, 1, 10, 2, 30, 3}, 66},
        {"((0,1),(20,2))", {0, 1, 20, 2}, 75},
    };
    for (const Case& c : cases) {
        SqlRow row;
        row["Cardmanualindex_prizes"].strValue = c.cell;
        CardIndexInfo* info = CardIndexInfo::initWithDictionary(row);
        std::vector<int> awards;
        // The array is dereferenced without a check, so an empty cell has to give an empty array
        // and not null.
        for (eng::Ref* value : *info->getAwards())
            awards.push_back(static_cast<eng::Integer*>(value)->getValue());
        EXPECT_EQ(awards, c.awards) << c.cell;
        EXPECT_EQ(info->convertPercent(10), c.percentAt10) << c.cell;
    }
}

TEST_F(GameConfigCardAlbumTest, ProgressNeverDividesByZeroNorLeavesTheBar) {
    SqlRow row;
    row["Cardmanualindex_prizes"].strValue = "((0,1),(20,2))";
    CardIndexInfo* info = CardIndexInfo::initWithDictionary(row);
    // A negative count below a first threshold of 0: no stretch to divide by.
    EXPECT_EQ(info->convertPercent(-5), 0);
    EXPECT_EQ(info->convertPercent(INT_MIN), 0);

    row["Cardmanualindex_prizes"].strValue = "((-10,1))";
    info = CardIndexInfo::initWithDictionary(row);
    // The count divided by the threshold is 100000000 here, as both are negative, so the expected
    // 100 is the upper limit of the bar.
    EXPECT_EQ(info->convertPercent(-1000000000), 100);
    EXPECT_EQ(info->convertPercent(-10), 100);

    // A null award list gives 0, unlike an empty one, which gives 100 in the test above.
    info->setAwards(nullptr);
    EXPECT_EQ(info->convertPercent(10), 0);
    EXPECT_EQ(info->getAwardPercent(0), 0);
}

TEST_F(GameConfigCardAlbumTest, NodeAndItemLookups) {
    ASSERT_TRUE(db_.ok());
    CardIndexInfo* root = center_->getCardIndex(1000000);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName()->str(), "Root one");
    EXPECT_EQ(root->getAwardID(), 7);
    // Looking a node up loads neither its parent nor its children; both stay null until a doGet
    // call.
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getChildren(), nullptr);

    // Two rows of one id: the first.
    ASSERT_NE(center_->getCardIndex(1010100), nullptr);
    EXPECT_EQ(center_->getCardIndex(1010100)->getName()->str(), "Page one");
    EXPECT_EQ(center_->getCardIndex(1234567), nullptr);

    ASSERT_NE(center_->getCardIndexByAwardID(8), nullptr);
    EXPECT_EQ(center_->getCardIndexByAwardID(8)->getIndex(), 2000000);
    EXPECT_EQ(center_->getCardIndexByAwardID(99), nullptr);

    // Roots are the multiples of 1000000. Node 0 is a multiple too but must be left out.
    EXPECT_EQ(nodeIds(center_->getRootIndexs()), (std::vector<int>{1000000, 2000000}));

    // The key is the card index, not the card id or the leaf: 1010103 belongs to card 3003.
    ASSERT_NE(center_->getCardItemByIndex(1010103), nullptr);
    EXPECT_EQ(center_->getCardItemByIndex(1010103)->getCardID(), 3003);
    EXPECT_EQ(center_->getCardItemByIndex(1), nullptr);
    EXPECT_EQ(center_->getCardItemInfo(9999), nullptr);

    // Every item placed on a node, in row order; the item on node 0 is left out.
    EXPECT_EQ(cardIds(center_->getAllCardItem()), (std::vector<int>{3003, 3001, 3002, 3009, 4001}));
}

TEST_F(GameConfigCardAlbumTest, ItemsOfARootOrderedByCardIndex) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        int version;
        std::vector<int> cards;
    };
    // Version 0 stands for root 1000000 and version 1 for root 2000000. Items are chosen by their
    // leaf column, since card 3009 with card index 999 is included, and then sorted by card index
    // as a number. The INT_MAX and INT_MIN cases must not wrap round into the id range of a real
    // root.
    const Case cases[] = {
        {0, {3009, 3001, 3003, 3002}}, {1, {4001}}, {2, {}}, {-1, {}}, {INT_MAX, {}}, {INT_MIN, {}},
    };
    for (const Case& c : cases) {
        eng::Array* items = center_->getCardItemVer(c.version);
        ASSERT_NE(items, nullptr) << c.version;  // empty, never null
        EXPECT_EQ(cardIds(items), c.cards) << c.version;
    }
}

TEST_F(GameConfigCardAlbumTest, FilterStatementsReadOnlyWhatTheySelect) {
    ASSERT_TRUE(db_.ok());
    // The statement names a single column, so the card id is filled in and the index fields of the
    // same objects stay 0.
    eng::Array* items = center_->getCardsForFilterRace(
        "select CardManualItem_iCardID from CardManualItem where CardManualItem_iIndex = '1010101'");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(cardIds(items), (std::vector<int>{3003, 3001, 3009}));
    auto* first = static_cast<CardItemInfo*>(items->objectAtIndex(0));
    EXPECT_EQ(first->getIndex(), 0);
    EXPECT_EQ(first->getCardIndex(), 0);

    EXPECT_EQ(center_->getCardsForFilterRace(nullptr), nullptr);
    // A statement that matches no row gives null, not an empty array, so callers can't tell it
    // from a failed statement such as the one below.
    EXPECT_EQ(
        center_->getCardsForFilterRace("select * from CardManualItem where CardManualItem_iCardID = 'x'"),
        nullptr);
    EXPECT_EQ(center_->getCardsForFilterRace("select nonsense"), nullptr);
}

TEST(GameConfigCardAlbumClosedTest, EveryLookupFindsNothingWithoutADatabase) {
    HSqlLite* previous = ConfigDataCenter::getSqlLite();
    // The handle is static and outlives this test, so the previous one is kept and set again at
    // the end for the tests that run later.
    ConfigDataCenter::setSqlLite(nullptr);
    ConfigDataCenter* center = new ConfigDataCenter();
    EXPECT_EQ(center->getCardIndex(1000000), nullptr);
    EXPECT_EQ(center->getRootIndexs(), nullptr);
    EXPECT_EQ(center->getAllCardItem(), nullptr);
    EXPECT_EQ(center->getCardsForFilterRace("select * from CardManualItem"), nullptr);
    ASSERT_NE(center->getCardItemVer(0), nullptr);
    EXPECT_EQ(center->getCardItemVer(0)->count(), 0u);
    // The center was made with new, so the test holds that reference and gives it up itself. The
    // pool is drained afterwards for autoreleased objects, as no fixture is used here.
    center->release();
    ConfigDataCenter::setSqlLite(previous);
    eng::AutoreleasePool::getInstance()->drain();
}

}  // namespace
