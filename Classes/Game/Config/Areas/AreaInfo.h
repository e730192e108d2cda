#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the Area table: a shape type and up to twelve whole-number parameters (three rectangles of
// x1, x2, y1, y2, or six points of x, y).
class AreaInfo : public QivBaseInfo {
public:
    static constexpr int kParamCount = 12;

    // Autoreleased, built from one Area row.
    static AreaInfo* initWithDictionary(const SqlRow& row);
    ~AreaInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    // Parameter 1 to 12; 0 outside that range.
    int getParam(int number) const;

    int m_iID = 0;
    // 0 rectangles, 1 points.
    int m_iType = 0;
    int m_iParams[kParamCount] = {};
    // Filled cells of the row, counting id, type and description.
    int m_iCellNum = 0;

protected:
    AreaInfo() = default;

private:
    eng::String* m_pDes = nullptr;
};
