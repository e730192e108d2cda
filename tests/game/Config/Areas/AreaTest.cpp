/*
 * Checks how rows of the Area table become rectangles, point lists or containers of rectangles,
 * and which cells these give for each of the two sides. The DataCentre fixture loads kAreas, the
 * center builds an area by id, and GetAllPoints(side) lists its cells, which the tests compare as
 * text. Side 1 is the mirror image of side 0, with x negated and y kept. The area keeps its side
 * as state, so several tests ask for the sides in turn to show that turning back restores the
 * cells. Skills reach the same areas through their area id, both as cell lists and as a bounding
 * rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Areas/AreaInfo.h"
#include "Game/Config/Areas/CContainerArea.h"
#include "Game/Config/Areas/CPointsArea.h"
#include "Game/Config/Areas/CRectArea.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

using gameconfig::texts;
using Cells = std::vector<std::string>;

// Area rows: id, type, description, twelve parameters, cell count.
const char* const kAreas =
    "DELETE FROM Area;"
    "INSERT INTO Area VALUES ('1', '0', 'one rect', '1', '2', '0', '1', '', '', '', '', '', '', '', '', '7');"
    "INSERT INTO Area VALUES ('2', '0', 'three rects', '0', '0', '0', '0', '1', '1', '1', '1', '2', '2', "
    "'2', '2',"
    " '15');"
    "INSERT INTO Area VALUES ('3', '0', 'too many cells', '0', '0', '0', '0', '1', '1', '1', '1', '2', '2', "
    "'2',"
    " '2', '19');"
    "INSERT INTO Area VALUES ('4', '0', 'too few cells', '1', '2', '0', '1', '', '', '', '', '', '', '', '', "
    "'6');"
    "INSERT INTO Area VALUES ('5', '1', 'three points', '1', '0', '2', '1', '-1', '3', '', '', '', '', '', "
    "'',"
    " '9');"
    "INSERT INTO Area VALUES ('6', '1', 'no points', '1', '0', '', '', '', '', '', '', '', '', '', '', '3');"
    "INSERT INTO Area VALUES ('7', '2', 'unknown type', '1', '2', '0', '1', '', '', '', '', '', '', '', '', "
    "'7');"
    "INSERT INTO Area VALUES ('8', '1', 'six points at most', '1', '1', '2', '2', '3', '3', '4', '4', '5', "
    "'5',"
    " '6', '6', '17');"
    "INSERT INTO Area VALUES ('9', '0', 'reversed bounds', '3', '1', '0', '0', '', '', '', '', '', '', '', "
    "'',"
    " '7');"
    "INSERT INTO Area VALUES ('10', '0', 'overlap', '0', '1', '0', '0', '1', '2', '0', '0', '', '', '', '', "
    "'11');"
    "INSERT INTO Area VALUES ('11', '0', 'far cells', '50', '60', '0', '2', '', '', '', '', '', '', '', '', "
    "'7');"
    "INSERT INTO Area VALUES ('12', '0', 'int max', '2147483647', '2147483647', '2147483647', '2147483647', "
    "'', '', '', '', '', '', '', '', '7');"
    "INSERT INTO Area VALUES ('13', '0', 'int min', '-2147483648', '-2147483648', '0', '0', '', '', '', '', "
    "'', '', '', '', '7');"
    "INSERT INTO Area VALUES ('14', '0', 'cell count at int min', '1', '2', '0', '1', '', '', '', '', "
    "'', '', '', '', '-2147483648');"
    "INSERT INTO Area VALUES ('15', '1', 'cell count at int min', '1', '2', '', '', '', '', '', '', '', '', "
    "'', '', '-2147483648');"
    "INSERT INTO Area VALUES ('1', '1', 'second row of id 1', '', '', '', '', '', '', '', '', '', '', '', '',"
    " '3');"
    "DELETE FROM Skill;"
    "INSERT INTO Skill (skill_ID, skill_areaID) VALUES ('1', '1');"
    "INSERT INTO Skill (skill_ID, skill_areaID) VALUES ('2', '99');"
    "INSERT INTO Skill (skill_ID, skill_areaID) VALUES ('3', '6');"
    "INSERT INTO Skill (skill_ID, skill_areaID) VALUES ('4', '11');";

// None covers a null area as well as an object of a class not listed here, so a case that expects
// None skips its cell checks only when the pointer is null.
enum class Shape { None, Rect, Points, Container };

Shape shapeOf(IArea* area) {
    if (!area) return Shape::None;
    if (dynamic_cast<CRectArea*>(area)) return Shape::Rect;
    if (dynamic_cast<CPointsArea*>(area)) return Shape::Points;
    if (dynamic_cast<CContainerArea*>(area)) return Shape::Container;
    return Shape::None;
}

class GameConfigAreaTest : public ::testing::Test {
protected:
    // Created anew with each test's fixture object, so an area turned to side 1 in one test starts
    // from the rows again in the next.
    gameconfig::DataCentre centre_{kAreas};
};

TEST_F(GameConfigAreaTest, AreaRowIsReadColumnByColumnFromTheFirstRow) {
    EXPECT_EQ(centre_->getAreaInfoOfID(42), nullptr);
    // Id 1 has two rows. Type 0 and the text "one rect" belong to the first; the second row has
    // type 1 and empty parameters.
    AreaInfo* info = centre_->getAreaInfoOfID(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_iID, 1);
    EXPECT_EQ(info->m_iType, 0);
    ASSERT_NE(info->getDes(), nullptr);
    EXPECT_EQ(info->getDes()->str(), "one rect");
    // Parameters are numbered from 1 to 12. Number 13 lies past the last one and gives 0, the same
    // as an empty cell.
    EXPECT_EQ(info->getParam(1), 1);
    EXPECT_EQ(info->getParam(2), 2);
    EXPECT_EQ(info->getParam(4), 1);
    EXPECT_EQ(info->getParam(5), 0);  // empty cell
    EXPECT_EQ(info->getParam(13), 0);
    EXPECT_EQ(info->m_iCellNum, 7);
}

TEST_F(GameConfigAreaTest, AreaShapeFollowsTypeAndCellCount) {
    // The cell count includes three leading columns. A rectangle takes four cells after them and a
    // point takes two: 7 gives one rectangle, 15 gives three, and 9 gives three points.
    struct Case {
        int id;
        Shape shape;
        std::size_t members;  // rectangles of a container, cells of a points area
        Cells side0;
    };
    // Counts above the twelve parameters are capped: 19 would mean four rectangles but gives
    // three, and 17 would mean seven points but gives six. A count of 6 leaves too few cells for a
    // rectangle, so there is no area at all, whereas a points row without points still gives an
    // empty area.
    const Case cases[] = {
        {1, Shape::Rect, 0, {"{1,0}", "{1,1}", "{2,0}", "{2,1}"}},
        {2, Shape::Container, 3, {"{0,0}", "{1,1}", "{2,2}"}},
        {3, Shape::Container, 3, {"{0,0}", "{1,1}", "{2,2}"}},
        {4, Shape::None, 0, {}},
        {5, Shape::Points, 3, {"{1.000000,0.000000}", "{2.000000,1.000000}", "{-1.000000,3.000000}"}},
        {6, Shape::Points, 0, {}},
        {7, Shape::None, 0, {}},
        {8,
         Shape::Points,
         6,
         {"{1.000000,1.000000}", "{2.000000,2.000000}", "{3.000000,3.000000}", "{4.000000,4.000000}",
          "{5.000000,5.000000}", "{6.000000,6.000000}"}},
        {42, Shape::None, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.id));
        IArea* area = centre_->getAreaOfID(c.id);
        ASSERT_EQ(shapeOf(area), c.shape);
        if (!area) continue;
        // Member counts are compared for containers and point areas only; the 0 in the case of the
        // single rectangle is not used.
        if (auto* container = dynamic_cast<CContainerArea*>(area)) {
            EXPECT_EQ(container->getAllArea()->count(), c.members);
        }
        if (auto* points = dynamic_cast<CPointsArea*>(area)) {
            EXPECT_EQ(points->getPoints()->count(), c.members);
        }
        // Rectangles write their cells as integers and point areas with six decimals, so the two
        // kinds never share a text for the same cell.
        EXPECT_EQ(texts(area->GetAllPoints(0)), c.side0);
    }
}

TEST_F(GameConfigAreaTest, RectangleIsMirroredForTheOtherSide) {
    IArea* area = centre_->getAreaOfID(1);
    ASSERT_NE(area, nullptr);
    // The parameters are two x bounds, then two y bounds. Mirroring keeps the walking order as
    // seen from the side: x still starts next to the centre, at -1, and moves outwards to -2.
    EXPECT_EQ(texts(area->GetAllPoints(1)), (Cells{"{-1,0}", "{-1,1}", "{-2,0}", "{-2,1}"}));
    // Asked for again after side 1, to show that the mirrored bounds are turned back and not
    // mirrored from the wrong state.
    EXPECT_EQ(texts(area->GetAllPoints(0)), (Cells{"{1,0}", "{1,1}", "{2,0}", "{2,1}"}));

    // Bounds in either order: x 1 to 3 for side 0, -3 to -1 for side 1.
    IArea* reversed = centre_->getAreaOfID(9);
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(texts(reversed->GetAllPoints(0)), (Cells{"{1,0}", "{2,0}", "{3,0}"}));
    EXPECT_EQ(texts(reversed->GetAllPoints(1)), (Cells{"{-1,0}", "{-2,0}", "{-3,0}"}));

    // The arguments are both x bounds and then both y bounds, each pair given here with the larger
    // value first. The getters must return them sorted.
    CRectArea* direct = CRectArea::initWithRectArea(2, -1, 5, 4);
    EXPECT_EQ(direct->getXMin(), -1);
    EXPECT_EQ(direct->getXMax(), 2);
    EXPECT_EQ(direct->getYMin(), 4);
    EXPECT_EQ(direct->getYMax(), 5);
    // Side 1 walks x down from the mirrored range's end.
    EXPECT_EQ(texts(direct->GetAllPoints(1)),
              (Cells{"{1,4}", "{1,5}", "{0,4}", "{0,5}", "{-1,4}", "{-1,5}", "{-2,4}", "{-2,5}"}));
}

TEST_F(GameConfigAreaTest, BoundsAtTheEndsOfTheIntRangeNeitherOverflowNorHang) {
    struct Case {
        int id;
        Shape shape;
        Cells side0;
        Cells side1;
    };
    // Area 12 has INT_MAX as its last x and y, where a loop that counts up until it passes the
    // bound would never end. Areas 14 and 15 have the lowest int as cell count, from which the
    // three leading columns can't be subtracted without overflow; they must act like rows with no
    // parameters.
    const Case cases[] = {
        {12, Shape::Rect, {"{2147483647,2147483647}"}, {"{-2147483647,2147483647}"}},
        // The lowest int has no negation: its mirror stays at the far end of the range.
        {13, Shape::Rect, {"{-2147483648,0}"}, {"{2147483647,0}"}},
        {14, Shape::None, {}, {}},
        {15, Shape::Points, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.id));
        IArea* area = centre_->getAreaOfID(c.id);
        ASSERT_EQ(shapeOf(area), c.shape);
        if (!area) continue;
        EXPECT_EQ(texts(area->GetAllPoints(0)), c.side0);
        EXPECT_EQ(texts(area->GetAllPoints(1)), c.side1);
        // The way back is the hard part for area 13: -2147483648 turns into 2147483647, whose
        // plain negation is -2147483647, one off from the bound it started with.
        EXPECT_EQ(texts(area->GetAllPoints(0)), c.side0);
    }
}

TEST_F(GameConfigAreaTest, PointsAreaMirrorsInPlaceAndTogglesBack) {
    IArea* area = centre_->getAreaOfID(5);
    ASSERT_NE(area, nullptr);
    eng::Array* cells = area->GetAllPoints(0);
    // The texts are copied before the area is turned, because the array itself changes with the
    // next call.
    const Cells side0 = texts(cells);
    const Cells side1 = {"{-1.000000,0.000000}", "{-2.000000,1.000000}", "{1.000000,3.000000}"};

    // The area hands out its own array: a caller holding it sees the turn.
    EXPECT_EQ(area->GetAllPoints(1), cells);
    EXPECT_EQ(texts(cells), side1);
    // Turning to the same side again changes nothing.
    area->TrunToTeam(1);
    EXPECT_EQ(texts(cells), side1);
    area->TrunToTeam(0);
    EXPECT_EQ(texts(cells), side0);
}

TEST_F(GameConfigAreaTest, ContainerListsSharedCellsOnceAtTheirFirstPosition) {
    // The two rectangles cover x 0 to 1 and x 1 to 2 on row 0, so both contain {1,0}. It is listed
    // once, where the first rectangle put it.
    IArea* area = centre_->getAreaOfID(10);
    ASSERT_EQ(shapeOf(area), Shape::Container);
    EXPECT_EQ(texts(area->GetAllPoints(0)), (Cells{"{0,0}", "{1,0}", "{2,0}"}));
    EXPECT_EQ(texts(area->GetAllPoints(1)), (Cells{"{0,0}", "{-1,0}", "{-2,0}"}));

    // A container without rectangles gives an empty array, so its result can be walked without a
    // null check.
    CContainerArea* empty = CContainerArea::create();
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->GetAllPoints(0), nullptr);
    EXPECT_EQ(empty->GetAllPoints(0)->count(), 0u);

    EXPECT_FALSE(CContainerArea::IsExist(nullptr, "{0,0}"));
    eng::Array* list = eng::Array::create();
    list->addObject(eng::String::create("{0,0}"));
    EXPECT_TRUE(CContainerArea::IsExist(list, "{0,0}"));
    // Cells are compared as text: {0,0.0} names the same place as {0,0} but counts as a different
    // cell.
    EXPECT_FALSE(CContainerArea::IsExist(list, "{0,0.0}"));
}

TEST_F(GameConfigAreaTest, SkillAreaIsSeenFromTheSide) {
    SkillInfo* skill = centre_->getSkillInfoOf(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(texts(skill->getArea(0)), (Cells{"{1,0}", "{1,1}", "{2,0}", "{2,1}"}));
    EXPECT_EQ(texts(skill->getArea(1)), (Cells{"{-1,0}", "{-1,1}", "{-2,0}", "{-2,1}"}));

    // Skill 2 names area 99, which has no row, so its cell list is null and not empty.
    SkillInfo* noArea = centre_->getSkillInfoOf(2);
    ASSERT_NE(noArea, nullptr);
    EXPECT_EQ(noArea->getArea(0), nullptr);
}

TEST_F(GameConfigAreaTest, SkillTargetRectBoundsTheAreaAtThePoint) {
    // The result's origin is the lowest cell plus the given point, and its size is the highest
    // cell minus the lowest. For skill 1 on side 1 the cells have x -2 to -1, so x is -2 + 3 = 1
    // and the width is 1.
    struct Case {
        int skill;
        int side;
        eng::Rect expected;
    };
    // The two coordinates differ, so a mix-up of x and y would show in the origin.
    const eng::Point at(3.0f, 2.0f);
    const Case cases[] = {
        // Cells x 1..2, y 0..1: the extremes start at 40 and -40, so the minimum drops to the cells.
        {1, 0, eng::Rect(1.0f + 3.0f, 0.0f + 2.0f, 1.0f, 1.0f)},
        {1, 1, eng::Rect(-2.0f + 3.0f, 0.0f + 2.0f, 1.0f, 1.0f)},
        // No area: the point with size 0.
        {2, 0, eng::Rect(3.0f, 2.0f, 0.0f, 0.0f)},
        // An area without cells: minimum (40, 40), maximum (-40, -40).
        {3, 0, eng::Rect(43.0f, 42.0f, -80.0f, -80.0f)},
        // Cells at x 50..60 never lower the minimum x below its start of 40.
        {4, 0, eng::Rect(43.0f, 2.0f, 20.0f, 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill) + " side " + std::to_string(c.side));
        SkillInfo* skill = centre_->getSkillInfoOf(c.skill);
        ASSERT_NE(skill, nullptr);
        eng::Rect rect = skill->getTargetRect(at, c.side);
        // Fields are compared one by one with gtest's float tolerance, and a failure then names
        // the field that differs.
        EXPECT_FLOAT_EQ(rect.origin.x, c.expected.origin.x);
        EXPECT_FLOAT_EQ(rect.origin.y, c.expected.origin.y);
        EXPECT_FLOAT_EQ(rect.size.width, c.expected.size.width);
        EXPECT_FLOAT_EQ(rect.size.height, c.expected.size.height);
    }
}

// Builds the area by hand instead of from a row, which allows a fraction such as 1.5 that shows
// the decimals are really written.
TEST(GameConfigAreaShapesTest, PointsAreaWritesSixDecimals) {
    CPointsArea* area = CPointsArea::create();
    ASSERT_NE(area, nullptr);
    area->AddPoint(eng::Point(1.5f, -2.0f));
    EXPECT_EQ(texts(area->GetAllPoints(0)), (Cells{"{1.500000,-2.000000}"}));
    // Only x changes its sign; the y of -2 is already negative and stays as it is.
    EXPECT_EQ(texts(area->GetAllPoints(1)), (Cells{"{-1.500000,-2.000000}"}));
    // There is no fixture in this test, so it drains the pool itself. The area must not be used
    // after this point.
    eng::AutoreleasePool::getInstance()->drain();
}

}  // namespace
