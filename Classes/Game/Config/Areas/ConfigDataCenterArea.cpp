/*
 * Finds an Area row by id and builds the shape it describes: a single rectangle, a container of
 * rectangles or a list of points. The row's cell count, less the three leading columns, decides
 * how many parameters are used.
 */
#include <algorithm>

#include "Game/Config/Areas/AreaInfo.h"
#include "Game/Config/Areas/CContainerArea.h"
#include "Game/Config/Areas/CPointsArea.h"
#include "Game/Config/Areas/CRectArea.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/String.h"

namespace {

const char* const kAreaTable = "Area";
// The twelve parameters hold three rectangles or six points.
constexpr int kMaxRects = 3;
constexpr int kMaxPoints = 6;

}  // namespace

AreaInfo* ConfigDataCenter::getAreaInfoOfID(int id) {
    return selectRecord<AreaInfo>("select * from %s where Area_ID = '%d' ", kAreaTable, {id});
}

IArea* ConfigDataCenter::getAreaOfID(int id) {
    AreaInfo* info = getAreaInfoOfID(id);
    if (!info) return nullptr;
    // Wide arithmetic: a corrupt cell count at the bottom of the int range must not overflow.
    const long long filled = static_cast<long long>(info->m_iCellNum) - 3;
    if (info->m_iType == 0) {
        // Integer division drops an incomplete rectangle: a cell count of 13 leaves 10 parameters,
        // which make 2 rectangles.
        const long long rects = filled / 4;
        if (rects < 1) return nullptr;
        if (rects == 1) {
            return CRectArea::initWithRectArea(info->getParam(1), info->getParam(2), info->getParam(3),
                                               info->getParam(4));
        }
        CContainerArea* container = CContainerArea::create();
        // The cap keeps parameter numbers within 1 to 12; i = 2 reads 9 to 12.
        for (int i = 0; i < std::min<long long>(rects, kMaxRects); ++i) {
            container->AddArea(
                CRectArea::initWithRectArea(info->getParam(4 * i + 1), info->getParam(4 * i + 2),
                                            info->getParam(4 * i + 3), info->getParam(4 * i + 4)));
        }
        return container;
    }
    if (info->m_iType == 1) {
        // A count of 9 gives 3 points. Too small a count yields an empty area here, whereas the
        // rectangle branch returns null.
        const long long points = filled / 2;
        CPointsArea* area = CPointsArea::create();
        for (int j = 0; j < std::min<long long>(points, kMaxPoints); ++j) {
            area->AddPoint(eng::Point(static_cast<float>(info->getParam(2 * j + 1)),
                                      static_cast<float>(info->getParam(2 * j + 2))));
        }
        return area;
    }
    // Types other than 0 and 1 have no shape.
    return nullptr;
}
