#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the Effect table.
class EffectInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static EffectInfo* initWithDictionary(const SqlRow& row);
    ~EffectInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getTypeDes() const { return m_pTypeDes; }
    virtual void setTypeDes(eng::String* value);
    virtual eng::String* getEffectName() const { return m_pEffectName; }
    virtual void setEffectName(eng::String* value);
    virtual eng::String* getEffectDes() const { return m_pEffectDes; }
    virtual void setEffectDes(eng::String* value);
    // View at the source.
    virtual eng::String* getSourceView() const { return m_pSourceView; }
    virtual void setSourceView(eng::String* value);
    // View at the target.
    virtual eng::String* getDestView() const { return m_pDestView; }
    virtual void setDestView(eng::String* value);

    int m_iTypeID = 0;
    int m_iID = 0;

protected:
    EffectInfo() = default;

private:
    eng::String* m_pTypeDes = nullptr;
    eng::String* m_pEffectName = nullptr;
    eng::String* m_pEffectDes = nullptr;
    eng::String* m_pSourceView = nullptr;
    eng::String* m_pDestView = nullptr;
};
