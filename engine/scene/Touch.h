#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// One finger. Locations in view are pixels (top-left origin, y down); the
// others are design points, converted through the director's view when the
// touch is updated (unchanged when there is no view).
class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previousLocation_; }
    Point getStartLocation() const { return startLocation_; }
    // getLocation() - getPreviousLocation().
    Point getDelta() const { return location_ - previousLocation_; }
    Point getLocationInView() const { return locationInView_; }
    Point getPreviousLocationInView() const { return previousLocationInView_; }
    Point getStartLocationInView() const { return startLocationInView_; }

    // The first call sets the start, current and previous locations; later
    // calls move the current location to the previous one.
    void setTouchInfo(int id, float pixelX, float pixelY);
    // As a new touch: the next setTouchInfo sets the start again.
    void restart() { started_ = false; }

private:
    int id_ = 0;
    bool started_ = false;
    Point location_;
    Point previousLocation_;
    Point startLocation_;
    Point locationInView_;
    Point previousLocationInView_;
    Point startLocationInView_;
};

// Passed along with touches; carries nothing.
class Event : public Ref {
public:
    Event() = default;
};

}  // namespace eng
