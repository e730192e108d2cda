/*
 * Turns a skill's area into the cells to mark around a target. A Count call reads the area and
 * stores it as a rectangle (offset and size) or as five offsets, and makes the preview active.
 * UpdateX then combines that shape with each target cell and rewrites the area points, which
 * getAreaPoints hands out. The last target is remembered so that an unchanged one costs nothing,
 * and Close ends the preview until the next Count call.
 */
#include "Game/Model/Battle/SkillViewProxy.h"

#include <algorithm>

#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

const char* const SkillViewProxy::NAME = "SkillViewProxy";

namespace {

// Stands for "no target yet" in last_. Column -40 is never on the board, so a target on a board
// column cannot equal it.
const eng::Point kNoCell(-40.0f, -40.0f);

Battle* currentBattle() {
    auto* proxy = static_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
    return proxy ? proxy->getBattle() : nullptr;
}

// Without a battle no row counts as in use, so UpdateX empties the points instead of filling them.
bool rowInUse(Battle* battle, int y) {
    return battle && y >= battle->gettopY() && y <= battle->getBottomY();
}

}  // namespace

SkillViewProxy::SkillViewProxy() : mvc::Proxy(NAME), last_(kNoCell) {
    setArrayPoints(eng::Array::create());
}

SkillViewProxy::~SkillViewProxy() {
    eng::safeRelease(arrayPoints_);
    eng::safeRelease(latticePoints_);
}

void SkillViewProxy::setArrayPoints(eng::Array* points) {
    eng::safeAssign(arrayPoints_, points);
}

void SkillViewProxy::setLatticePoints(eng::Array* points) {
    eng::safeAssign(latticePoints_, points);
}

void SkillViewProxy::CountSkillPoints(int skillId, int side) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    SkillInfo* skill = data ? data->getSkillInfoOf(skillId) : nullptr;
    eng::Array* area = skill ? skill->getArea(side) : nullptr;
    // An unknown skill or an empty area returns before any state changes, so an earlier shape
    // stays as it was.
    if (!area || area->count() == 0) return;
    last_ = kNoCell;
    if (area->count() == 5) {
        CountLatticeSkillPoints(area);
    } else {
        CountRectSkillPoints(area);
    }
}

void SkillViewProxy::CountRectSkillPoints(eng::Array* area) {
    // The corners start inverted so that the first parsed cell replaces both; this relies on
    // coordinates lying between -40 and 40.
    eng::Point low(40.0f, 40.0f);
    eng::Point high(-40.0f, -40.0f);
    for (eng::Ref* object : *area) {
        auto* text = dynamic_cast<eng::String*>(object);
        if (!text) continue;
        const eng::Point cell = eng::PointFromString(text->str());
        low.x = std::min(low.x, cell.x);
        low.y = std::min(low.y, cell.y);
        high.x = std::max(high.x, cell.x);
        high.y = std::max(high.y, cell.y);
    }
    rect_ = true;
    // Both end cells count, hence +1, and the extra 0.5 makes the cast round to nearest: columns
    // -1 to 1 give 2 + 1.5 = 3.5, so width 3.
    width_ = static_cast<int>(high.x - low.x + 1.5f);
    height_ = static_cast<int>(high.y - low.y + 1.5f);
    if (width_ > 11) {
        fullWidth_ = true;
        width_ = Battle::kColumns;
        offset_ = eng::Point(0.0f, 0.0f);
    } else {
        fullWidth_ = false;
        // A single cell always sits on the target, whatever its text says. Otherwise the offset is
        // the lowest corner relative to the target.
        offset_ = area->count() == 1 ? eng::Point(0.0f, 0.0f) : low;
    }
    // The offset is already set, so a taller area loses its rows of highest y: rows -2 to 2 become
    // -2 to 0.
    height_ = std::min(height_, 3);
    active_ = true;
}

void SkillViewProxy::CountLatticeSkillPoints(eng::Array* area) {
    rect_ = false;
    // A copy: the area rewrites its own texts when turned to the other side.
    eng::Array* copy = eng::Array::create();
    for (eng::Ref* object : *area) {
        if (auto* text = dynamic_cast<eng::String*>(object)) copy->addObject(eng::String::create(text->str()));
    }
    setLatticePoints(copy);
    active_ = true;
}

void SkillViewProxy::emptyPoints() {
    if (arrayPoints_) {
        // The array is cleared in place, so a pointer taken earlier from getAreaPoints sees the
        // change.
        arrayPoints_->removeAllObjects();
    } else {
        setArrayPoints(eng::Array::create());
    }
}

void SkillViewProxy::addPoint(float x, float y) {
    arrayPoints_->addObject(eng::String::createWithFormat("{%f,%f}", x, y));
}

void SkillViewProxy::UpdateX(int x, int y) {
    if (!active_) return;
    Battle* battle = currentBattle();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const bool columnOnBoard = x >= 0 && x < Battle::kColumns;
    if (rect_) {
        const bool outside = !rowInUse(battle, y) || (!fullWidth_ && !columnOnBoard);
        if (outside) {
            emptyPoints();
            last_ = kNoCell;
            return;
        }
        if (fullWidth_ ? last_.y == fy : (last_.x == fx && last_.y == fy)) return;
        last_ = eng::Point(fx, fy);
        emptyPoints();
        const float cornerX = fx + offset_.x;
        const float cornerY = fy + offset_.y;
        addPoint(cornerX, cornerY);
        // The rectangle is passed as two inclusive corners, not as a list of cells, hence the -1.
        // With target column 5, offset -1 and width 3, the corners are at columns 4 and 6.
        addPoint(cornerX + static_cast<float>(width_ - 1), cornerY + static_cast<float>(height_ - 1));
        return;
    }
    if (!rowInUse(battle, y) || !columnOnBoard) {
        emptyPoints();
        return;
    }
    if (last_.x == fx && last_.y == fy) return;
    last_ = eng::Point(fx, fy);
    emptyPoints();
    if (!latticePoints_) return;
    for (eng::Ref* object : *latticePoints_) {
        auto* text = dynamic_cast<eng::String*>(object);
        if (!text) continue;
        const eng::Point offset = eng::PointFromString(text->str());
        // Only the target is checked against the board, so near an edge these points can lie
        // outside it.
        addPoint(fx + offset.x, fy + offset.y);
    }
}

eng::Array* SkillViewProxy::getAreaPoints() const {
    return active_ ? arrayPoints_ : nullptr;
}

void SkillViewProxy::Close() {
    active_ = false;
    emptyPoints();
    setLatticePoints(nullptr);
    last_ = kNoCell;
}
