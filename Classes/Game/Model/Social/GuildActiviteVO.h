/*
 * Holds the data of one guild activity as plain values and five counted texts. Whoever fills the
 * record sets the values one by one; the setters neither check them nor derive one from another.
 */
#pragma once

#include "engine/base/Ref.h"

namespace eng {
// A forward declaration is enough here because the header handles the strings only by pointer.
class String;
}

// One guild activity of a week, as the guild activity table lists it.
class GuildActiviteVO : public eng::Ref {
public:
    // Autoreleased; texts start null.
    static GuildActiviteVO* create();
    virtual bool init();

    // The text getters hand out the stored pointer without adding a reference, so a caller that
    // keeps it beyond the record's life must retain it. It is null until the setter has run.
    virtual eng::String* getTitle() const { return m_title; }
    virtual void setTitle(eng::String* value);
    virtual eng::String* getIcon() const { return m_icon; }
    virtual void setIcon(eng::String* value);
    virtual eng::String* getDescribe() const { return m_describe; }
    virtual void setDescribe(eng::String* value);
    virtual eng::String* getTime() const { return m_time; }
    virtual void setTime(eng::String* value);
    virtual eng::String* getDetailDesc() const { return m_detailDesc; }
    virtual void setDetailDesc(eng::String* value);
    virtual int getWeak() const { return m_weak; }
    virtual void setWeak(int value) { m_weak = value; }
    virtual int getID() const { return m_ID; }
    virtual void setID(int value) { m_ID = value; }
    virtual int getType() const { return m_type; }
    virtual void setType(int value) { m_type = value; }
    virtual int getShowType() const { return m_showType; }
    virtual void setShowType(int value) { m_showType = value; }
    // Visibility, enabled state and highlight are independent flags; changing one leaves the
    // others as they are.
    virtual bool getEnterBtnVisible() const { return m_enterBtnVisible; }
    virtual void setEnterBtnVisible(bool value) { m_enterBtnVisible = value; }
    // An id, not a text: the reader has to resolve it to a string.
    virtual int getEnterBtnStringID() const { return m_enterBtnStringID; }
    virtual void setEnterBtnStringID(int value) { m_enterBtnStringID = value; }
    virtual bool getEnterBtnEnable() const { return m_enterBtnEnable; }
    virtual void setEnterBtnEnable(bool value) { m_enterBtnEnable = value; }
    virtual bool getBtnLight() const { return m_btnLight; }
    virtual void setBtnLight(bool value) { m_btnLight = value; }
    virtual int getOpenLV() const { return m_openLV; }
    virtual void setOpenLV(int value) { m_openLV = value; }
    // Stored as given and not computed from getOpenLV, so a change of the level leaves it as it
    // was.
    virtual bool getISOpen() const { return m_isOpen; }
    virtual void setISOpen(bool value) { m_isOpen = value; }

    ~GuildActiviteVO() override;

protected:
    // Not public, so that records come from create, already autoreleased, or from a subclass.
    GuildActiviteVO() = default;

private:
    // Owned references, released in the destructor; assign them only through the setters.
    eng::String* m_title = nullptr;
    eng::String* m_icon = nullptr;
    eng::String* m_describe = nullptr;
    eng::String* m_time = nullptr;
    eng::String* m_detailDesc = nullptr;
    int m_weak = 0;
    int m_ID = 0;
    int m_type = 0;
    int m_showType = 0;
    bool m_enterBtnVisible = false;
    int m_enterBtnStringID = 0;
    bool m_enterBtnEnable = false;
    bool m_btnLight = false;
    int m_openLV = 0;
    bool m_isOpen = false;
};
