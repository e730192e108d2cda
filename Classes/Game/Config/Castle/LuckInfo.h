/*
 * Holds the id and texts of a luck event as a reference-counted object.
 * ChuZhengMaTouInfo::addParamsOrLuckInfo creates it, fills it through the setters and files it
 * under its id.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One luck event of a port island.
class LuckInfo : public eng::Ref {
public:
    // Autoreleased.
    static LuckInfo* create() {
        LuckInfo* info = new LuckInfo();
        // The caller gets no reference of its own and must retain the object or put it in a
        // container to keep it.
        info->autorelease();
        return info;
    }

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value) { eng::safeAssign(m_name, value); }
    virtual eng::String* getDesID() const { return m_desID; }
    virtual void setDesID(eng::String* value) { eng::safeAssign(m_desID, value); }
    virtual eng::String* getPic() const { return m_pic; }
    virtual void setPic(eng::String* value) { eng::safeAssign(m_pic, value); }

    ~LuckInfo() override {
        eng::safeRelease(m_name);
        eng::safeRelease(m_desID);
        eng::safeRelease(m_pic);
    }

    // Set it before the event is filed; changing it later does not move the entry to another key.
    int m_ID = 0;

protected:
    LuckInfo() = default;

private:
    eng::String* m_name = nullptr;
    eng::String* m_desID = nullptr;
    eng::String* m_pic = nullptr;
};
