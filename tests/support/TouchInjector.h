#pragma once

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace testsupport {

// Feeds touches to the director's touch dispatcher as the host would. The
// design-point forms convert through the director's view (pixels with y down).
class TouchInjector {
public:
    void begin(int id, const eng::Point& design);
    void move(int id, const eng::Point& design);
    void end(int id, const eng::Point& design);
    void cancel(int id, const eng::Point& design);

    void beginPixel(int id, const eng::Point& pixel);
    void movePixel(int id, const eng::Point& pixel);
    void endPixel(int id, const eng::Point& pixel);
    void cancelPixel(int id, const eng::Point& pixel);

    // Several touches in one event, design points.
    void beginMany(const std::vector<std::pair<int, eng::Point>>& touches);
    void moveMany(const std::vector<std::pair<int, eng::Point>>& touches);
    void endMany(const std::vector<std::pair<int, eng::Point>>& touches);

    // Begin and end at the same point.
    void tap(const eng::Point& design, int id = 0);
    // Begin at from, `steps` moves evenly to `to`, end at `to`.
    void drag(const eng::Point& from, const eng::Point& to, int steps = 4, int id = 0);

    static eng::Point designToPixel(const eng::Point& design);
};

}  // namespace testsupport
