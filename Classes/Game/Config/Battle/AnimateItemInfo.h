#pragma once

#include "Game/Config/Battle/MapItemInfo.h"
#include "Update/Result.h"
#include "engine/base/Geometry.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

// How a creature or terrain item is drawn (table AnimateItemInfo): the item columns, the same on every
// row of an item, and one animation status per row.
class AnimateItemInfo : public MapItemInfo {
public:
    // Autoreleased, with an empty status dictionary.
    static AnimateItemInfo* create();
    ~AnimateItemInfo() override;

    // Fills the twelve item columns from a row.
    bool initWithDictionary(const SqlRow& row);
    // Adds the status of a row to the status dictionary under its name (replacing one of the same name)
    // and remembers the name as the current status name.
    void addAnimateStatus(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);
    // The status columns: index 0 is the status name.
    void SetStatusValueWithIndex(int index, Result* cell);

    virtual eng::String* getSwf() const { return m_pSwf; }
    virtual void setSwf(eng::String* swf);
    // Status name to AnimateStatusInfo.
    virtual eng::Dictionary* getStatusDict() const { return m_pStatusDict; }
    virtual void setStatusDict(eng::Dictionary* statuses);
    virtual eng::String* getTempStatusName() const { return m_pTempStatusName; }
    virtual void setTempStatusName(eng::String* name);

    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fSpeed = 0.0f;
    eng::Point m_attackOffset;
    eng::Point m_bloodOffset;
    eng::Point m_nameOffset;
    float m_fScale = 1.0f;
    eng::Point m_anchor;
    eng::Point m_mount;

protected:
    AnimateItemInfo();

private:
    eng::String* m_pSwf = nullptr;
    eng::Dictionary* m_pStatusDict = nullptr;
    eng::String* m_pTempStatusName = nullptr;
};
