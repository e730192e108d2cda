#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class Dictionary;
class String;
}  // namespace eng

// One port island (table ChuZhengMaTou). An island spans several rows: its first row gives the fields,
// and every row adds one parameter or one luck event (addParamsOrLuckInfo).
class ChuZhengMaTouInfo : public QivBaseInfo {
public:
    // A new autoreleased island built from the fields of a row; its parameters and luck events start
    // empty.
    static ChuZhengMaTouInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // Adds the row's luck event (a ChuZhengMaTou_paramName exactly one character long) or its parameter.
    // A row missing a column either needs adds nothing.
    void addParamsOrLuckInfo(const SqlRow& row);

    virtual eng::String* getIslandName() const { return m_name; }
    virtual void setIslandName(eng::String* value);
    virtual eng::String* getIslandDesID() const { return m_desID; }
    virtual void setIslandDesID(eng::String* value);
    virtual eng::String* getIslandPic() const { return m_pic; }
    virtual void setIslandPic(eng::String* value);

    // IslandParamInfo values in row order; never null.
    eng::Array* getParams() const { return m_params; }
    // LuckInfo values keyed by luck id; never null.
    eng::Dictionary* getLucks() const { return m_lucks; }

    ~ChuZhengMaTouInfo() override;

    int m_islandID = 0;
    int m_type = 0;
    int m_needMatouLevel = 0;
    int m_maxHours = 0;
    int m_needVIPLevel = 0;
    int m_needLevel = 0;

protected:
    ChuZhengMaTouInfo();

private:
    eng::String* m_name = nullptr;
    eng::String* m_desID = nullptr;
    eng::String* m_pic = nullptr;
    eng::Array* m_params = nullptr;
    eng::Dictionary* m_lucks = nullptr;
};
