#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// What a VIP level unlocks, as its dialog shows it (table vipdialog).
class VipdialogInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the vipdialog table.
    static VipdialogInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getUnlockFunctionDes() const { return m_unlockFunctionDes; }
    virtual void setUnlockFunctionDes(eng::String* value);
    virtual eng::String* getCardPackagePic() const { return m_cardPackagePic; }
    virtual void setCardPackagePic(eng::String* value);
    // The card ids as the cell holds them.
    virtual eng::String* getCardIDs() const { return m_cardIDs; }
    virtual void setCardIDs(eng::String* value);
    virtual eng::String* getCardPackageContent() const { return m_cardPackageContent; }
    virtual void setCardPackageContent(eng::String* value);
    virtual eng::String* getPresentDes() const { return m_presentDes; }
    virtual void setPresentDes(eng::String* value);

    // The presents (VipdialogPresent) in cell order; never null.
    eng::Array* getPresentList() const { return m_presentList; }

    ~VipdialogInfo() override;

    int m_vipLevel = 0;
    int m_dialogType = 0;
    int m_cardPackageID = 0;

protected:
    VipdialogInfo();

private:
    // Reads {(type,id,num),(type,id,num),...}; a group of fewer than three elements is skipped.
    void readPresentList(const std::string& text);

    eng::String* m_unlockFunctionDes = nullptr;
    eng::String* m_cardPackagePic = nullptr;
    eng::String* m_cardIDs = nullptr;
    eng::String* m_cardPackageContent = nullptr;
    eng::String* m_presentDes = nullptr;
    eng::Array* m_presentList = nullptr;
};
