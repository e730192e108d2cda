#include "engine/scene/Touch.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace eng {

namespace {

Point toDesign(const Point& pixel) {
    Director* director = Director::peekInstance();
    GLView* view = director ? director->getOpenGLView() : nullptr;
    return view ? view->convertPixelToDesign(pixel) : pixel;
}

}  // namespace

void Touch::setTouchInfo(int id, float pixelX, float pixelY) {
    id_ = id;
    Point inView(pixelX, pixelY);
    Point design = toDesign(inView);
    if (!started_) {
        started_ = true;
        startLocationInView_ = previousLocationInView_ = inView;
        startLocation_ = previousLocation_ = design;
    } else {
        previousLocationInView_ = locationInView_;
        previousLocation_ = location_;
    }
    locationInView_ = inView;
    location_ = design;
}

}  // namespace eng
