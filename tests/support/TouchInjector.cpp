/*
 * Turns test gestures into touch events on the director's dispatcher. Design points are converted
 * to pixels first and then take the same path as the pixel forms. Tap and drag are built from
 * begin, move and end, so they go through the conversion as well. The class keeps no state: the
 * caller must pair each begin with an end or cancel under the same id.
 */
#include "support/TouchInjector.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/TouchDispatcher.h"

namespace testsupport {

namespace {

// Fetched anew for each event, so no pointer is kept from one test to the next.
eng::TouchDispatcher* dispatcher() {
    return eng::Director::getInstance()->getTouchDispatcher();
}

std::vector<eng::TouchInput> one(int id, const eng::Point& pixel) {
    return {eng::TouchInput{id, pixel.x, pixel.y}};
}

// Keeps the order of the touches and puts them into one list, so the dispatcher gets them in a
// single call.
std::vector<eng::TouchInput> many(const std::vector<std::pair<int, eng::Point>>& touches) {
    std::vector<eng::TouchInput> out;
    for (const auto& t : touches) {
        eng::Point pixel = TouchInjector::designToPixel(t.second);
        out.push_back(eng::TouchInput{t.first, pixel.x, pixel.y});
    }
    return out;
}

}  // namespace

eng::Point TouchInjector::designToPixel(const eng::Point& design) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    // Without a view there is no scale to apply, and design points pass through unchanged.
    return view ? view->convertDesignToPixel(design) : design;
}

void TouchInjector::begin(int id, const eng::Point& design) {
    beginPixel(id, designToPixel(design));
}
void TouchInjector::move(int id, const eng::Point& design) {
    movePixel(id, designToPixel(design));
}
void TouchInjector::end(int id, const eng::Point& design) {
    endPixel(id, designToPixel(design));
}
void TouchInjector::cancel(int id, const eng::Point& design) {
    cancelPixel(id, designToPixel(design));
}

void TouchInjector::beginPixel(int id, const eng::Point& pixel) {
    dispatcher()->touchesBegan(one(id, pixel));
}
void TouchInjector::movePixel(int id, const eng::Point& pixel) {
    dispatcher()->touchesMoved(one(id, pixel));
}
void TouchInjector::endPixel(int id, const eng::Point& pixel) {
    dispatcher()->touchesEnded(one(id, pixel));
}
void TouchInjector::cancelPixel(int id, const eng::Point& pixel) {
    dispatcher()->touchesCancelled(one(id, pixel));
}

void TouchInjector::beginMany(const std::vector<std::pair<int, eng::Point>>& touches) {
    dispatcher()->touchesBegan(many(touches));
}
void TouchInjector::moveMany(const std::vector<std::pair<int, eng::Point>>& touches) {
    dispatcher()->touchesMoved(many(touches));
}
void TouchInjector::endMany(const std::vector<std::pair<int, eng::Point>>& touches) {
    dispatcher()->touchesEnded(many(touches));
}

void TouchInjector::tap(const eng::Point& design, int id) {
    begin(id, design);
    end(id, design);
}

// From (0,0) to (100,0) in 4 steps, the moves land on x = 25, 50, 75 and 100, and the end repeats
// 100. With steps at 0 the loop is skipped, so nothing is divided by zero and the touch just
// begins and ends.
void TouchInjector::drag(const eng::Point& from, const eng::Point& to, int steps, int id) {
    begin(id, from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(id, eng::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    end(id, to);
}

}  // namespace testsupport
