/*
 * Holds the board's cells, converts between points and cells, and draws the grid. A cell carries a
 * type, a selected flag, a preview mark and cached guide lines; the setters change the first three
 * and draw reads them while the grid is shown. Selection and preview overlays appear on cells of
 * type 2 only. origin_ is the top-left corner of cell (0, 0), and rows count downwards while y
 * grows upwards. Between onEnter and onExit the layer registers as the current IBoardGrid, and a
 * child sprite blinks on the selected cell.
 */
#include "Game/View/Battle/HMapGridLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* const kMarkerPicture = "CollimateIcon.png";

// "{x,y}" (or "x,y") as a point; false when it holds no two numbers.
bool pointOf(eng::Ref* object, int& x, int& y) {
    auto* text = dynamic_cast<eng::String*>(object);
    if (!text) return false;
    const std::string& s = text->str();
    const std::size_t start = s.find_first_of("-0123456789");
    if (start == std::string::npos) return false;
    char* end = nullptr;
    // "{3,-1}" is read from the 3 on and gives x 3 and y -1; text with no comma, or no number
    // after it, is refused.
    const double first = std::strtod(s.c_str() + start, &end);
    const char* comma = std::strchr(end, ',');
    if (!comma) return false;
    char* after = nullptr;
    const double second = std::strtod(comma + 1, &after);
    if (after == comma + 1) return false;
    // Far outside the grid is as good as just outside it, and stays within an int.
    x = static_cast<int>(std::floor(std::clamp(first, -1000.0, 1000.0)));
    y = static_cast<int>(std::floor(std::clamp(second, -1000.0, 1000.0)));
    return first == first && second == second;
}

void outline(const eng::Point& topLeft, const eng::Color4B& colour) {
    eng::setDrawColor4B(colour.r, colour.g, colour.b, colour.a);
    eng::setLineWidth(1.0f);
    // The lower corner comes from subtracting the height: a top-left of (200, 500) covers (200,
    // 400) to (280, 500).
    eng::drawRect(eng::Point(topLeft.x, topLeft.y - 100.0f), eng::Point(topLeft.x + 80.0f, topLeft.y));
}

void fill(const eng::Point& topLeft, const eng::Color4F& colour) {
    eng::drawSolidRect(eng::Point(topLeft.x, topLeft.y - 100.0f), eng::Point(topLeft.x + 80.0f, topLeft.y), colour);
}

// A dashed line: segments of 4 points, every third drawn; their ends are appended.
void dashed(const eng::Point& from, const eng::Point& to, std::vector<eng::Point>& ends) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal ends would divide by zero below. A line shorter than 4 points adds nothing either, as
    // it has no whole segment.
    if (length <= 0.0f) return;
    const int segments = static_cast<int>(length / 4.0f);
    // A line of 40 points has 10 segments, of which 0, 3, 6 and 9 are drawn: 4 points of line,
    // then 8 of gap. Each dash appends two points, so several lines can share one vector of pairs.
    for (int i = 0; i < segments; i += 3) {
        const float a = 4.0f * i / length;
        // The cap keeps rounding from pushing the last dash past the end of the line.
        const float b = std::min(1.0f, 4.0f * (i + 1) / length);
        ends.emplace_back(from.x + dx * a, from.y + dy * a);
        ends.emplace_back(from.x + dx * b, from.y + dy * b);
    }
}

}  // namespace

HMapGridLayer* HMapGridLayer::create() {
    return eng::initAndAutorelease(new HMapGridLayer(), &HMapGridLayer::init);
}

HMapGridLayer::~HMapGridLayer() {
    // Another grid may have become current in the meantime and must not be unset.
    if (IBoardGrid::current() == this) IBoardGrid::setCurrent(nullptr);
}

void HMapGridLayer::onEnter() {
    HBaseLayer::onEnter();
    IBoardGrid::setCurrent(this);
}

void HMapGridLayer::onExit() {
    if (IBoardGrid::current() == this) IBoardGrid::setCurrent(nullptr);
    HBaseLayer::onExit();
}

// Gives (0, 0) for a cell off the board. The negated test also catches NaN, for which each
// comparison is false. Fractions are cut towards zero, so -0.5 counts as 0.
eng::Point HMapGridLayer::cellCentre(const eng::Point& cell) const {
    // Checked as floats: a cell from the server may hold any int, or more than an int holds.
    if (!(cell.x > -1.0f && cell.x < kColumns && cell.y > -1.0f && cell.y < kRows)) return eng::Point(0.0f, 0.0f);
    return getGridCellCenterPosByCell(_GridCellXY{static_cast<int>(cell.x), static_cast<int>(cell.y)});
}

// The reverse of cellCentre, except that a point off the board gives (-1, -1) and not (0, 0).
eng::Point HMapGridLayer::cellAt(const eng::Point& point) const {
    const _GridCellXY cell = getGridCellByPos(point);
    if (!isGridCellAvailability(cell)) return eng::Point(-1, -1);
    return eng::Point(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

// The setters and getters by cell go through this check, so a cell off the board is ignored when
// written and reads as type 0, unselected and unmarked.
HMapGridLayer::Cell* HMapGridLayer::at(const _GridCellXY& cell) {
    return isGridCellAvailability(cell) ? &cells_[cell.x][cell.y] : nullptr;
}

const HMapGridLayer::Cell* HMapGridLayer::at(const _GridCellXY& cell) const {
    return isGridCellAvailability(cell) ? &cells_[cell.x][cell.y] : nullptr;
}

bool HMapGridLayer::isGridCellAvailability(const _GridCellXY& cell) {
    return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows;
}

void HMapGridLayer::setGridCellType(const _GridCellXY& cell, int type) {
    if (Cell* c = at(cell)) c->type = type;
}

void HMapGridLayer::setGridCellSelected(const _GridCellXY& cell, bool selected) {
    // Selecting a cell doesn't unselect another, so moving the selection takes a call for the old
    // cell too. The marker is worked out again from all cells.
    if (Cell* c = at(cell)) c->selected = selected;
    updateMarker();
}

void HMapGridLayer::setEffectGridCellType(const _GridCellXY& cell, int mark) {
    if (Cell* c = at(cell)) c->mark = mark;
}

int HMapGridLayer::getGridCellType(const _GridCellXY& cell) const {
    const Cell* c = at(cell);
    return c ? c->type : 0;
}

bool HMapGridLayer::isGridCellSelected(const _GridCellXY& cell) const {
    const Cell* c = at(cell);
    return c && c->selected;
}

int HMapGridLayer::getEffectGridCellType(const _GridCellXY& cell) const {
    const Cell* c = at(cell);
    return c ? c->mark : 0;
}

// A cell off the board reads as type 0 and so isn't usable.
bool HMapGridLayer::isUsableGridCell(const _GridCellXY& cell) const { return getGridCellType(cell) == 2; }

_GridCellXY HMapGridLayer::getGridCellByPos(const eng::Point& point) const {
    const float column = (point.x - origin_.x) / kCellWidth;
    const float row = (origin_.y - point.y) / kCellHeight;
    // Tested before the casts, which would turn -0.5 into a valid column 0. A point 1.5 cell
    // widths right of the origin and half a cell height below it gives column 1, row 0.
    if (column < 0.0f || column >= kColumns || row < 0.0f || row >= kRows) return _GridCellXY();
    return _GridCellXY{static_cast<int>(column), static_cast<int>(row)};
}

eng::Point HMapGridLayer::getGridCellPosByCell(const _GridCellXY& cell) const {
    // (0, 0) can also be an ordinary position, so a caller that must tell the two apart has to
    // check availability first.
    if (!isGridCellAvailability(cell)) return eng::Point(0.0f, 0.0f);
    return eng::Point(origin_.x + kCellWidth * cell.x, origin_.y - kCellHeight * cell.y);
}

eng::Point HMapGridLayer::getGridCellPosByTouchPos(const eng::Point& point) const {
    return getGridCellPosByCell(getGridCellByPos(point));
}

eng::Point HMapGridLayer::getGridCellCenterPosByCell(const _GridCellXY& cell) const {
    // Without this check a cell off the board would give the bare centre offset instead of (0, 0).
    if (!isGridCellAvailability(cell)) return eng::Point(0.0f, 0.0f);
    return getGridCellPosByCell(cell) + getGridCellCenterOffsetPos();
}

void HMapGridLayer::setSkillArea(eng::Array* points) {
    if (!points) return;
    const std::size_t count = points->count();
    // Exactly five points are taken as separate cells, and unreadable ones are skipped. Any other
    // count from two up uses only the first two, as corners of a rectangle. New marks add to those
    // already set.
    if (count == 5) {
        for (eng::Ref* object : *points) {
            int x = 0;
            int y = 0;
            if (pointOf(object, x, y)) setEffectGridCellType(_GridCellXY{x, y}, kPreviewMark);
        }
        return;
    }
    if (count < 2) return;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!pointOf(points->objectAtIndex(0), x0, y0) || !pointOf(points->objectAtIndex(1), x1, y1)) return;
    // Both corners are included, and the first must hold the smaller values or nothing is marked.
    // {2,1} and {4,2} mark columns 2 to 4 in rows 1 and 2, clipped to the board.
    for (int x = std::max(0, x0); x <= std::min(kColumns - 1, x1); ++x)
        for (int y = std::max(0, y0); y <= std::min(kRows - 1, y1); ++y)
            setEffectGridCellType(_GridCellXY{x, y}, kPreviewMark);
}

void HMapGridLayer::clearAllSelectedGridCell() {
    for (auto& column : cells_)
        for (Cell& cell : column) {
            // Types stay, so the cells themselves are still drawn. The cached guides stay too, as
            // they depend only on the cell's corner.
            cell.selected = false;
            cell.mark = 0;
        }
    if (eng::Node* marker = getChildByTag(kMarkerTag)) marker->removeFromParentAndCleanup(true);
}

void HMapGridLayer::clearAllGridCell() {
    // Leaves shown_ alone, which is why the mediator also hides the grid on GRID_CLEAR_E.
    for (auto& column : cells_)
        for (Cell& cell : column) cell.type = 0;
    clearAllSelectedGridCell();
}

void HMapGridLayer::updateMarker() {
    // Relies on a default cell having a negative x. The first selected cell wins, by column and
    // then by row, and setting its x also ends the outer loop.
    _GridCellXY selected;
    for (int x = 0; x < kColumns && selected.x < 0; ++x)
        for (int y = 0; y < kRows; ++y)
            if (cells_[x][y].selected) {
                selected = _GridCellXY{x, y};
                break;
            }
    eng::Node* marker = getChildByTag(kMarkerTag);
    if (selected.x < 0) {
        if (marker) marker->removeFromParentAndCleanup(true);
        return;
    }
    // The sprite is made once and then only moved, so its blinking isn't restarted while a
    // selection remains.
    if (!marker) {
        marker = eng::Sprite::create(kMarkerPicture);
        if (!marker) return;
        // A missing marker's labelled stand-in covers the cell.
        const eng::Size size = marker->getContentSize();
        // The size test keeps the scales below from dividing by zero.
        if (!eng::FileUtils::getInstance()->isFileExist(kMarkerPicture) && size.width > 0 && size.height > 0) {
            marker->setScaleX(kCellWidth / size.width);
            marker->setScaleY(kCellHeight / size.height);
        }
        addChild(marker, 5, kMarkerTag);
        // Fades to opacity 100 in 0.4 seconds and back to 255 in 0.2, a blink of 0.6 seconds.
        marker->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.4f, 100), eng::FadeTo::create(0.2f, 255), nullptr)));
    }
    marker->setPosition(getGridCellCenterPosByCell(selected));
}

void HMapGridLayer::draw() {
    HBaseLayer::draw();
    if (!shown_) return;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const Cell& cell = cells_[x][y];
            if (cell.type <= 0) continue;
            const eng::Point corner = getGridCellPosByCell(_GridCellXY{x, y});
            outline(corner, eng::Color4B(205, 255, 0, 50));
            if (cell.type == 2) fill(corner, eng::Color4F(0.2f, 0.8f, 0.8f, 0.3f));
        }
    // Only column 0 is searched: if its first typed cell is in row 2, the overlays start at row 2;
    // if it has none, they start at row 0.
    int firstRow = -1;
    for (int y = 0; y < kRows && firstRow < 0; ++y)
        if (cells_[0][y].type > 0) firstRow = y;
    if (firstRow < 0) firstRow = 0;
    // A second pass, so that overlays and guide lines lie over the outlines and fills of
    // neighbouring cells.
    for (int y = firstRow; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            Cell& cell = cells_[x][y];
            if (cell.type != 2) continue;
            const eng::Point corner = getGridCellPosByCell(_GridCellXY{x, y});
            if (cell.selected) {
                outline(corner, eng::Color4B(145, 255, 255, 175));
                fill(corner, eng::Color4F(0.8f, 0.8f, 0.2f, 0.5f));
                // Guides are built on first use and again only when the corner has moved, as it
                // does with a new origin.
                if (cell.guides.empty() || cell.guidesCorner != corner) {
                    const float w = kCellWidth * 10.0f;
                    const float h = kCellHeight * 5.0f;
                    const eng::Point bottomRight(corner.x + kCellWidth, corner.y - kCellHeight);
                    cell.guides.clear();
                    cell.guidesCorner = corner;
                    // Two lines run left and up from the top-left corner, two right and down from
                    // the bottom-right one, each 10 cell widths or 5 cell heights long.
                    dashed(corner, eng::Point(corner.x - w, corner.y), cell.guides);
                    dashed(corner, eng::Point(corner.x, corner.y + h), cell.guides);
                    dashed(bottomRight, eng::Point(bottomRight.x + w, bottomRight.y), cell.guides);
                    dashed(bottomRight, eng::Point(bottomRight.x, bottomRight.y - h), cell.guides);
                }
                eng::drawSegments(cell.guides.data(), static_cast<unsigned int>(cell.guides.size()));
            }
            // Independent of the selection: a cell that is both selected and marked gets both
            // overlays, the preview on top.
            if (cell.mark == kPreviewMark) {
                outline(corner, eng::Color4B(205, 55, 155, 175));
                fill(corner, eng::Color4F(0.8f, 0.8f, 0.2f, 0.5f));
            }
        }
}
