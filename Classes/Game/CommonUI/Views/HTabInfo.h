#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Sprite;
class String;
}  // namespace eng

// One tab of a tab bar: its tag and its pictures (each may be absent).
class HTabInfo : public eng::Ref {
public:
    static HTabInfo* create();
    // A null name leaves that picture unset.
    static HTabInfo* create(const char* normal, const char* selected, const char* disabled, int tag);
    ~HTabInfo() override;

    virtual bool init() { return true; }
    virtual eng::String* getSelectedPic() const { return selectedPic_; }
    virtual void setSelectedPic(eng::String* name) { eng::safeAssign(selectedPic_, name); }
    virtual eng::String* getNormalPic() const { return normalPic_; }
    virtual void setNormalPic(eng::String* name) { eng::safeAssign(normalPic_, name); }
    virtual eng::String* getDisablePic() const { return disablePic_; }
    virtual void setDisablePic(eng::String* name) { eng::safeAssign(disablePic_, name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The normal picture, darkened (100, 100, 100) when it is also the selected one; null without one.
    eng::Sprite* getNormalSprite() const;
    eng::Sprite* getSelectedSprite() const;
    eng::Sprite* getDisableSprite() const;

private:
    HTabInfo() = default;

    int tag_ = 0;
    eng::String* selectedPic_ = nullptr;
    eng::String* normalPic_ = nullptr;
    eng::String* disablePic_ = nullptr;
};
