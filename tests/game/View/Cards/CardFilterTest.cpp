/*
 * Checks card filtering from the data side up to the screen. HCardFilter turns a quality and race
 * choice into a filter type and a select text, which is run against the fixture's data centre, and
 * HCardSort orders the cards of an array. The bar tests write the pictures, open a picker on the
 * root, move it by touches or direct offsets and step time with run(). What the picker tells its
 * delegate ends up in Reports, which the tests then compare with the expected rows and values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/View/Cards/HCardFilter.h"
#include "Game/View/Cards/HCardFilterBarView.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "Game/View/Cards/HCardFilterBarViewNew.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "game/View/Cards/CardFixture.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

using GameCardFilter = CardFixture;

template <typename T>
int onRoot(eng::Node* root) {
    int count = 0;
    eng::Array* children = root->getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (dynamic_cast<T*>(children->objectAtIndex(i))) ++count;
    return count;
}

// Takes both lists the tests meet: texts from a database query and Card objects from a sort.
// Entries of another type are skipped, and a null list gives no ids.
std::vector<int> idsOf(eng::Array* list) {
    std::vector<int> ids;
    if (!list) return ids;
    for (std::size_t i = 0; i < list->count(); ++i) {
        if (auto* text = dynamic_cast<eng::String*>(list->objectAtIndex(i))) ids.push_back(text->intValue());
        if (auto* card = dynamic_cast<Card*>(list->objectAtIndex(i))) ids.push_back(card->getID());
    }
    return ids;
}

TEST_F(GameCardFilter, ChoicesGiveTheirFilterTypeAndRows) {
    struct Case {
        int quality, race;
        bool album;
        int type;  // 0: no filter
        // Where no race restricts the filter, 12 is stored as the race: {4, 21} keeps quality 4
        // with race 12. Choices 13 and 14 name jobs and give job 2 and 3. An every-quality choice
        // keeps its spelling, 7 or -1, while an album filter stores 0.
        int storedQuality, storedRace, job;
        std::vector<int> rows;  // the cards the select text finds
    };
    const Case cases[] = {
        // Every quality with every race, in any spelling, filters nothing.
        {7, 21, false, 0, 0, 0, 0, {}},
        {-1, -1, false, 0, 0, 0, 0, {}},
        {7, -1, false, 0, 0, 0, 0, {}},
        {-1, 21, false, 0, 0, 0, 0, {}},
        {7, 21, true, 0, 0, 0, 0, {}},
        // Every race: the quality alone.
        {4, 21, false, kFilterQuality, 4, 12, 0, {}},
        {2, -1, false, kFilterQuality, 2, 12, 0, {1002, 7101}},
        // Every quality: the race or the job alone (job 2 also takes its job-bound creatures, race 101).
        {7, 1, false, kFilterRace, 7, 1, 0, {1001, 1002, 7101, 7107, 7108}},
        {-1, 13, false, kFilterJob, -1, 12, 2, {7102, 7104}},
        // Both.
        {0, 1, false, kFilterRaceAndQuality, 0, 1, 0, {7108}},
        {3, 13, false, kFilterJobAndQuality, 3, 12, 2, {7104}},
        {6, 13, false, kFilterJobAndQuality, 6, 12, 2, {7102}},
        // Album: race or job, no quality.
        {3, 6, true, kFilterAlbumRace, 0, 6, 0, {}},
        {3, 14, true, kFilterAlbumJob, 0, 12, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << "/" << c.race << "/" << c.album);
        HCardFilter* filter = HCardFilter::createFilterWithQuality(c.quality, c.race, c.album);
        if (c.type == 0) {
            EXPECT_EQ(filter, nullptr);
            continue;
        }
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->getType(), c.type);
        EXPECT_EQ(filter->getQuality(), c.storedQuality);
        EXPECT_EQ(filter->getRace(), c.storedRace);
        EXPECT_EQ(filter->getprofession(), c.job);
        if (c.album) continue;
        std::vector<int> found = idsOf(centre_->GetfilterCardsofQuanlityAndRace(filter->sqlByFilter().c_str()));
        // These select texts have no order by clause, so the ids are sorted before the comparison
        // with the ascending rows.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.rows);
    }
}

// Compares the texts character by character, so the double space after where and the trailing
// space count. A job choice looks in two places, skills of job 2 and creatures of race 101; an
// album text leaves the quality out and sorts by card index.
TEST_F(GameCardFilter, SelectTextsStandAsTheServerDataExpects) {
    HCardFilter* both = HCardFilter::createFilterWithQuality(3, 13, false);
    EXPECT_EQ(both->sqlByFilter(),
              "select card_ID from Card where (card_skillID in (select skill_ID from Skill where skill_jobID = '2') "
              "or card_monsterID in (select monster_ID from monster where monster_phyle = '101')) and card_quality "
              "= '3' ");
    EXPECT_EQ(HCardFilter::createFilterWithQuality(4, 21, false)->sqlByFilter(),
              "select card_ID from Card where  card_quality = '4'");
    EXPECT_EQ(HCardFilter::createFilterWithQuality(0, 9, true)->sqlByFilter(),
              "select CardManualItem_iCardID from CardManualItem where  CardManualItem_iCardID in (select "
              "monster_ID from monster where monster_phyle = '9') order by CardManualItem_iCardIndex");
    EXPECT_EQ(HCardFilter::create(9)->sqlByFilter(), "");
}

// The array is sorted in place. By the rows of the filter test, 7102, 7104, 7101 and 7108 have
// qualities 6, 3, 2 and 0, so higher quality comes first; 99999 has no row and is taken out.
TEST_F(GameCardFilter, SortByQualityThenCooldownThenIdDropsCardsWithoutARow) {
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    };
    const Case cases[] = {
        {{7108, 7102, 7101, 99999, 7104}, {7102, 7104, 7101, 7108}},
        // Quality 1: cooldown 1 first, then cooldown 2 by id.
        {{7107, 7103, 7109}, {7109, 7103, 7107}},
        {{99999, 88888}, {}},
        {{7101}, {7101}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        eng::Array* cards = eng::Array::create();
        for (int id : c.in) cards->addObject(Card::create(id, 1));
        HCardSort::createSortWithCardInfo(cards);
        EXPECT_EQ(idsOf(cards), c.out);
    }
    HCardSort::createSortWithCardInfo(nullptr);
}

struct Reports : HCardFilterBarViewDelegate {
    void CardFilterForQuality(int row, eng::Node* node) override {
        quality.push_back(row);
        nodes.push_back(node);
        // The text is copied during the report because the node may be gone afterwards; a node
        // that is no label gives "-".
        auto* label = dynamic_cast<eng::LabelTTF*>(node);
        texts.push_back(label ? label->getString() : "-");
    }
    void CardfilterForRace(int value, eng::Node* node) override {
        race.push_back(value);
        nodes.push_back(node);
    }
    void CardFiltrerQualityAndRace(int q, int r) override { both.push_back({q, r}); }
    std::vector<int> quality, race;
    std::vector<eng::Node*> nodes;  // valid only in the frame of the report
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> both;
};

class GameCardFilterBar : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        for (const char* name : {"Deck_Filter_table_backgroud.jpg"}) writePicture(pictures() + "/" + name, 310, 540, 60);
        writePicture(pictures() + "/Deck_Filter_quality.png", 200, 40, 140);
        writePicture(pictures() + "/Deck_Filter_RaceAndP.png", 200, 40, 140);
        writePicture(pictures() + "/Deck_btn_queding.png", 120, 50, 230);
        writePicture(pictures() + "/task_btn_close_n.png", 60, 60, 230);
        writePicture(pictures() + "/deck_filter_header.jpg", 960, 60, 120);
        writePicture(pictures() + "/deck_filter_btn.png", 140, 50, 230);
        writePicture(pictures() + "/deck_filter_cell_s.jpg", 960, 60, 90);
        writePicture(pictures() + "/luckyDraw_icon_selected.png", 30, 30, 250);
        testsupport::ScreenPicture::begin();
    }

    HCardFilterBarViewNew* openNew(int quality, int race, E_CardFilterType kind = kCardFilterBoth) {
        HCardFilterBarViewNew* bar = HCardFilterBarViewNew::create();
        bar->setFilerDelegate(&reports);
        bar->setQualityIndex(quality);
        bar->setRaceIndex(race);
        bar->SetFilterType(kind);
        root()->addChild(bar, 210);
        bar->showUI();
        run(0.05f);
        return bar;
    }
    // Measures how far the content has moved from its lowest offset. Rows are 66 points high, so
    // row n rests at n * 66: row 4 at 264.
    static float distance(HTableView* table) {
        return table->getContentOffset().y - table->minContainerOffset().y;
    }
    // Moves the content and then calls the scroll-stopped callback itself, as no finger is
    // involved. The 0.4 s leave time for the snap to finish.
    void stopAt(HCardFilterBarViewNew* bar, HTableView* table, float d) {
        table->setContentOffset(eng::Point(0.0f, table->minContainerOffset().y + d), false);
        bar->ScorllViewDidScrollStoped(table);
        run(0.4f);
    }

    Reports reports;
};

// Quality q sits in row q + 1, below the row for every quality, so 3 opens at row 4. The confirm
// tap reports that row, 4, but for the race its value, 13, and takes the bar off the root.
TEST_F(GameCardFilterBar, RowsStartAtTheStoredChoiceAndConfirmReportsIt) {
    HCardFilterBarViewNew* bar = openNew(3, 13);
    EXPECT_EQ(bar->getQualityRow(), 4);
    EXPECT_EQ(bar->getRaceRow(), 13);
    EXPECT_FLOAT_EQ(distance(bar->qualityTable()), 4 * 66.0f);
    EXPECT_FLOAT_EQ(distance(bar->raceTable()), 13 * 66.0f);
    run(0.1f);
    testsupport::ScreenPicture::save("two-columns");
    touch.tap(eng::Point(864.0f, 44.0f));
    run(0.05f);
    ASSERT_EQ(reports.both.size(), 1u);
    EXPECT_EQ(reports.both[0], std::make_pair(4, 13));
    EXPECT_EQ(onRoot<HCardFilterBarViewNew>(root()), 0);
}

// Qualities 0 to 6 go to rows 1 to 7. Races follow the order of their list instead of their
// number, so 6 is in row 2. Values not in a list, such as 9 or 99, fall back to row 0.
TEST_F(GameCardFilterBar, StoredChoicesMapToRows) {
    HCardFilterBarViewNew* bar = HCardFilterBarViewNew::create();
    const std::pair<int, int> qualities[] = {{7, 0}, {-1, 0}, {0, 1}, {6, 7}, {9, 0}};
    for (auto [q, row] : qualities) {
        bar->setQualityIndex(q);
        EXPECT_EQ(bar->getQualityRow(), row) << q;
    }
    const std::pair<int, int> races[] = {{21, 0}, {1, 1}, {6, 2}, {15, 15}, {99, 0}, {-1, 0}};
    for (auto [r, row] : races) {
        bar->setRaceIndex(r);
        EXPECT_EQ(bar->getRaceRow(), row) << r;
    }
}

TEST_F(GameCardFilterBar, ScrollsSnapToRowsAndStayInsideTheLists) {
    HCardFilterBarViewNew* bar = openNew(7, 21);
    HTableView* left = bar->qualityTable();
    HTableView* right = bar->raceTable();
    struct Case {
        bool rightTable;
        // Both numbers are distances as distance() gives them. A stop at 172 is row 2 with 40 left
        // over, above 32, so it settles at 198.
        float stop;
        float settled;
    };
    const Case cases[] = {
        {false, 2 * 66 + 40, 3 * 66},  // past the half of a row: the next row
        {false, 2 * 66 + 20, 2 * 66},  // before it: back
        {false, 1 * 66 + 33, 2 * 66},  // a remainder of 33 is above 32: the next row
        {false, 1 * 66 + 32, 1 * 66},  // 32: back
        {true, 3 * 66 + 33, 4 * 66},
        {false, 66 * 5, 66 * 5},       // on a row: stays
        {false, -30, 0},               // bounced above the first row
        {false, 66 * 9 + 10, 66 * 7},  // past the last quality row
        {true, 8 * 66 + 40, 9 * 66},
        {true, 12 * 66 + 40, 12 * 66},  // the right table snaps forward only up to 791
        {true, -50, 0},
    };
    // The bar is shared by all cases, which works because each stop sets the offset outright. For
    // the right table 12 * 66 + 40 = 832 is above 791, so it drops back to 792, row 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rightTable << " " << c.stop);
        HTableView* table = c.rightTable ? right : left;
        stopAt(bar, table, c.stop);
        EXPECT_FLOAT_EQ(distance(table), c.settled);
    }
}

// No scroll-stopped call follows these moves, so nothing has snapped when the rows are read. The
// left list is at -40 and counts as row 0; the right one at 1142 would be row 17 and is cut to 15,
// its last.
TEST_F(GameCardFilterBar, ConfirmClampsRowsBouncedPastEitherEnd) {
    HCardFilterBarViewNew* bar = openNew(0, 1);
    bar->qualityTable()->setContentOffset(
        eng::Point(0.0f, bar->qualityTable()->minContainerOffset().y - 40.0f), false);
    bar->raceTable()->setContentOffset(eng::Point(0.0f, bar->raceTable()->minContainerOffset().y + 17 * 66 + 20), false);
    EXPECT_EQ(bar->rowOfTable(bar->qualityTable()), 0);
    EXPECT_EQ(bar->rowOfTable(bar->raceTable()), 15);
    bar->onConfirm(nullptr);
    ASSERT_EQ(reports.both.size(), 1u);
    EXPECT_EQ(reports.both[0], std::make_pair(0, 15));
}

TEST_F(GameCardFilterBar, TouchingARowBringsItToTheMiddleAndADragSettlesOnARow) {
    HCardFilterBarViewNew* bar = openNew(7, 21);
    HTableView* right = bar->raceTable();
    const eng::Point rightOrigin = right->convertToWorldSpace(eng::Point(0.0f, 0.0f));
    // Row 4 of the view from the top (content row 0 in the middle); the row below it is content row 1.
    const eng::Point below = rightOrigin + eng::Point(145.0f, 66.0f * 2.5f);
    touch.tap(below);
    run(0.5f);
    EXPECT_FLOAT_EQ(distance(right), 66.0f);
    // Drag up by about three rows and let go.
    touch.drag(rightOrigin + eng::Point(145.0f, 100.0f), rightOrigin + eng::Point(145.0f, 100.0f + 3 * 66 + 10), 6);
    run(2.0f);
    // The drag covers 208 points, a little over 3 rows, and the list may glide on, so the exact
    // row is not fixed. The checks ask for a place past row 1 that is a whole multiple of 66.
    const float d = distance(right);
    EXPECT_GT(d, 66.0f);
    EXPECT_FLOAT_EQ(d / 66.0f, static_cast<float>(static_cast<int>(d / 66.0f + 0.5f)));
    bar->onConfirm(nullptr);
    ASSERT_EQ(reports.both.size(), 1u);
    EXPECT_EQ(reports.both[0].first, 0);
    EXPECT_EQ(reports.both[0].second, HCardFilterBarViewNew::kRaceValues[static_cast<int>(d / 66.0f + 0.5f)]);
}

// The close tap lands 30 points in from the top right corner, at (930, 610). With one column the
// other panel is hidden and the remaining one moves to x 480, the middle of the 960 wide screen.
TEST_F(GameCardFilterBar, CloseReportsNothingAndOneColumnKindsHideThePanel) {
    HCardFilterBarViewNew* bar = openNew(2, 6, kCardFilterQualityOnly);
    EXPECT_FALSE(bar->getChildByTag(HCardFilterBarViewNew::kTagRacePanel)->isVisible());
    EXPECT_FLOAT_EQ(bar->getChildByTag(HCardFilterBarViewNew::kTagQualityPanel)->getPositionX(), 480.0f);
    testsupport::ScreenPicture::save("quality-only");
    const eng::Size win(960.0f, 640.0f);
    touch.tap(eng::Point(win.width - 30.0f, win.height - 30.0f));
    run(0.05f);
    EXPECT_TRUE(reports.both.empty());
    EXPECT_EQ(onRoot<HCardFilterBarViewNew>(root()), 0);

    HCardFilterBarViewNew* raceOnly = openNew(2, 6, kCardFilterRaceOnly);
    EXPECT_FALSE(raceOnly->getChildByTag(HCardFilterBarViewNew::kTagQualityPanel)->isVisible());
    EXPECT_FLOAT_EQ(raceOnly->getChildByTag(HCardFilterBarViewNew::kTagRacePanel)->getPositionX(), 480.0f);
}

// Quality rows are reported as they are, race rows as the value they stand for: row 2 gives 6 and
// row 4 gives 2. The race cases use their text only to name the case, as CardfilterForRace records
// none.
TEST_F(GameCardFilterBar, SingleColumnPickerReportsTheTouchedRow) {
    struct Case {
        int style;
        int tappedRow;
        int reported;
        const char* text;
    };
    const Case cases[] = {
        {HCardFilterBarView::kStyleQuality, 3, 3, "#Rare"},
        {HCardFilterBarView::kStyleQuality, 0, 0, "#AllQuality"},
        {1, 2, 6, "#Wizard"},
        {1, 4, 2, "#Souls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        reports = Reports();
        HCardFilterBarView* bar = HCardFilterBarView::create();
        bar->resetStyleTo(c.style);
        bar->setFilerDelegate(&reports);
        root()->addChild(bar, 210);
        bar->showUI();
        run(0.3f);
        // The table's top row sits just below the band's top 60 points.
        const eng::Point rowAt(300.0f, 300.0f - 60.0f * (static_cast<float>(c.tappedRow) + 0.5f));
        // Row 3 is touched at y 300 - 60 * 3.5 = 90, the middle of its 60 points.
        touch.tap(rowAt);
        run(0.05f);
        EXPECT_EQ(bar->getSelectedRow(), c.tappedRow);
        if (c.tappedRow == 4) testsupport::ScreenPicture::save("single-column-race");
        if (c.tappedRow == 3) testsupport::ScreenPicture::save("single-column-quality");
        // The first tap marks the row; this one confirms, and one report in all is expected.
        touch.tap(eng::Point(880.0f, 338.0f));
        run(0.05f);
        ASSERT_EQ(reports.nodes.size(), 1u);
        if (c.style == HCardFilterBarView::kStyleQuality) {
            ASSERT_EQ(reports.quality.size(), 1u);
            EXPECT_EQ(reports.quality[0], c.reported);
            EXPECT_EQ(reports.texts[0], c.text);
        } else {
            ASSERT_EQ(reports.race.size(), 1u);
            EXPECT_EQ(reports.race[0], c.reported);
        }
        // Unlike HCardFilterBarViewNew, this bar is still on the root just after its report and
        // leaves within the next 0.4 s.
        EXPECT_EQ(onRoot<HCardFilterBarView>(root()), 1);
        run(0.4f);
        EXPECT_EQ(onRoot<HCardFilterBarView>(root()), 0);
    }
}

}  // namespace
}  // namespace cardtest
