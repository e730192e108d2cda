#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Array;
class MenuItem;
class MenuItemToggle;
class String;
}  // namespace eng

class HMultMenuSelect;

enum HScrollType {
    kHScrollTypeDown = 0,
    kHScrollTypeUp = 1,
    kHScrollTypeLeft = 2,
    kHScrollTypeRight = 3,
};

class HMultMenuSelectDelegate {
public:
    virtual ~HMultMenuSelectDelegate() = default;
    virtual void SelectTouched(HMultMenuSelect* select, int index) = 0;
};

// A drop-down chooser: a button showing the current text; tapping it slides the choices out along the
// open direction, tapping a choice selects it, shows it on the button and reports it. While the choices
// are out the layer is modal, and a touch ending on it closes them.
class HMultMenuSelect : public HBaseLayer {
public:
    static constexpr int kButtonTag = 10;
    static constexpr int kFirstChoiceTag = 11;

    // texts: an array of engine strings. Autoreleased.
    static HMultMenuSelect* createWithTarger(HMultMenuSelectDelegate* delegate, eng::Array* texts);
    ~HMultMenuSelect() override;

    void showUI() override;
    void removeUI() override;

    virtual HMultMenuSelectDelegate* getSelectDelegate() const { return delegate_; }
    virtual void setSelectDelegate(HMultMenuSelectDelegate* delegate) { delegate_ = delegate; }
    virtual eng::String* getBackPictureName() const { return pictureName_; }
    virtual void setBackPictureName(eng::String* name) { eng::safeAssign(pictureName_, name); }
    virtual eng::Array* getListDate() const { return texts_; }
    virtual void setListDate(eng::Array* texts) { eng::safeAssign(texts_, texts); }
    virtual HScrollType getSrollType() const { return direction_; }
    virtual void setSrollType(HScrollType direction) { direction_ = direction; }

    bool isOpen() const { return open_; }
    int getCurrent() const { return current_; }

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    HMultMenuSelect();
    bool initWithTarget(HMultMenuSelectDelegate* delegate, eng::Array* texts);
    int textCount() const;
    void createMenu();
    eng::MenuItem* makeItem(const char* text, eng::SEL_MenuHandler handler);
    eng::MenuItemToggle* button() const;
    void toggleTouched(eng::Ref* sender);
    void choiceTouched(eng::Ref* sender);
    // Closes; with a choice item, selects it first.
    void choose(eng::MenuItem* item);
    void slideBack();

    HMultMenuSelectDelegate* delegate_ = nullptr;
    eng::String* pictureName_ = nullptr;
    eng::Array* texts_ = nullptr;
    HScrollType direction_ = kHScrollTypeDown;
    bool open_ = false;
    int current_ = 0;
};
