#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Items/HGoodsEntryRef.h"

namespace eng {
class Array;
class Ref;
class Sprite;
}  // namespace eng
class HDialogBox;
class IContainerGoods;

// 0: the "deck_btn_sure.png" / "deck_btn_cancel.png" picture buttons; 1: red buttons with the "OK" and
// "Cancel" captions; any other value: no buttons.
enum DIALOG_MENU_TYPE : int {
    DIALOG_MENU_TYPE_PICTURE = 0,
    DIALOG_MENU_TYPE_CAPTION = 1,
};

// What a dialog box reports. Every operation does nothing by default.
class HDialogBoxDelegate {
public:
    virtual ~HDialogBoxDelegate() = default;
    virtual void okMenuItemCallback(HDialogBox* box) { (void)box; }
    virtual void cancelMenuItemCallback(HDialogBox* box) { (void)box; }
    // OK on a renewal box: the entry and the period index (0 for 7 days, 1 for 30, 2 for 90; -1 none).
    virtual void OnEquipExtend(IContainerGoods* equipment, int option) {
        (void)equipment;
        (void)option;
    }
};

// A modal confirmation box over the whole window: a dimmed backdrop, a panel with a title and a message,
// OK and an optional Cancel. The renewal variant lists the renewal periods of a timed piece of equipment
// with their prices. A box shows itself when created and leaves its parent after either button (it stays
// alive until the touch that pressed the button has been handled).
class HDialogBox : public HBaseLayer {
public:
    // Renewal periods in days, by period index.
    static constexpr int kRenewalDays[3] = {7, 30, 90};

    // The texts are copied. Autoreleased; null when the layer cannot be made.
    static HDialogBox* create(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                              DIALOG_MENU_TYPE menuType);
    // Message text 20019, title text 20020, menu type 1, OK and Cancel.
    static HDialogBox* createWithEquipExtend(HDialogBoxDelegate* delegate, IContainerGoods* equipment);
    ~HDialogBox() override;

    virtual HDialogBoxDelegate* getDialogBoxDelegate() const { return delegate_; }
    virtual void setDialogBoxDelegate(HDialogBoxDelegate* delegate) { delegate_ = delegate; }
    virtual eng::Array* getTapMenuItemArray() const { return optionItems_; }
    virtual void setTapMenuItemArray(eng::Array* items);

    void showUI() override;
    // Once: the base removeUI, then the box leaves its parent.
    void removeUI() override;

    void okMenuItemCallback(eng::Ref* sender);
    void cancelMenuItemCallback(eng::Ref* sender);
    void OnSelectItem(eng::Ref* sender);

    // The period index chosen on a renewal box; -1 when none.
    int getChosenOption() const { return chosen_; }
    bool isRenewal() const { return renewal_; }
    eng::Sprite* getPanel() const { return panel_; }

protected:
    HDialogBox() = default;
    // A new box of the class, initialised, autoreleased and shown; null when the layer cannot be made.
    template <typename Box>
    static Box* make(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                     DIALOG_MENU_TYPE menuType);
    bool initWith(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                  DIALOG_MENU_TYPE menuType);

    void AddContentForContentType();
    void AddOkAndCancelMenu();

private:
    void addRenewalOptions();

    HDialogBoxDelegate* delegate_ = nullptr;
    eng::Array* optionItems_ = nullptr;
    std::string message_;
    std::string title_;
    bool hasMessage_ = false;
    bool hasTitle_ = false;
    eng::Sprite* panel_ = nullptr;
    bool okOnly_ = false;
    bool renewal_ = false;
    DIALOG_MENU_TYPE menuType_ = DIALOG_MENU_TYPE_PICTURE;
    HGoodsEntryRef equipment_;
    int chosen_ = -1;
    bool detached_ = false;
};

// The quit question of the back key: a dialog box whose touch registration (priority -134, swallowing)
// puts it above every screen and box.
class HExitDialog : public HDialogBox {
public:
    static constexpr int kTouchPriority = -134;

    static HExitDialog* create(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                               DIALOG_MENU_TYPE menuType);
    void registerWithTouchDispatcher() override;

private:
    friend class HDialogBox;
    HExitDialog() = default;
};
