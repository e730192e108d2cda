#pragma once

#include "Game/Config/Battle/MapItemInfo.h"
#include "Update/Result.h"

namespace eng {
class Dictionary;
}

// A battle effect made of named sub-effects (table MagicItemInfo, one sub-effect per row).
class MagicItemInfo : public MapItemInfo {
public:
    // Autoreleased and empty.
    static MagicItemInfo* create();
    ~MagicItemInfo() override;

    // Creates the effect dictionary and sets name and type from a row.
    bool initWithDictionary(const SqlRow& row);
    // Adds the sub-effect of a row under its effect name (replacing one of the same name).
    void addMagicItemEffect(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);

    // Effect name to MagicEffectInfo.
    virtual eng::Dictionary* getEffectDict() const { return m_pEffectDict; }
    virtual void setEffectDict(eng::Dictionary* effects);

protected:
    MagicItemInfo() = default;

private:
    eng::Dictionary* m_pEffectDict = nullptr;
};
