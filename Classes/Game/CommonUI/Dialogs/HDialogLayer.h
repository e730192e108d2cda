#pragma once

#include <vector>

#include "Game/CommonUI/Items/HGoodsEntryRef.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class Array;
class Event;
class MenuItemSprite;
class String;
class Touch;
}  // namespace eng
class IContainerGoods;

// The body of "ShowHDialog_E".
class DialogVO : public eng::Ref {
public:
    static DialogVO* create();
    ~DialogVO() override;

    virtual int getKind() const { return kind_; }
    virtual void setKind(int kind) { kind_ = kind; }
    virtual int getErrorCode() const { return errorCode_; }
    virtual void setErrorCode(int code) { errorCode_ = code; }
    virtual eng::String* getstrData() const { return text_; }
    virtual void setstrData(eng::String* text);
    eng::Point getPoint() const { return point_; }
    void setPoint(const eng::Point& point) { point_ = point; }

private:
    eng::Point point_ = eng::Point(4800.0f, 320.0f);
    int kind_ = 1;
    int errorCode_ = -1;
    eng::String* text_ = nullptr;
};

// What the dialog layer reports; every operation does nothing by default.
class HDialogLayerDelegate : public eng::Ref {
public:
    ~HDialogLayerDelegate() override = default;
    virtual void OnDialogOk() {}
    virtual void OnDialogClose() {}
    // OK on a renewal dialog: the entry (looked up again by UID) and the period index (-1 none).
    virtual void OnEquipExtend(IContainerGoods* equipment, int option) {
        (void)equipment;
        (void)option;
    }
    virtual void OnDialogReconnect() {}
    virtual void OnDialogExit() {}
};

// The system-wide layer on which small dialogs are built by kind: 0 equipment renewal, 1 prompt, 2 and 3 tip
// bubbles, 10 the price table, 101 connection lost; plus two fixed hall hints. While shown it takes every
// touch that begins on it (ahead of the screens), drives its own buttons, and lets touches through only
// inside its pass-through rectangles.
class HDialogLayer : public eng::Layer {
public:
    static constexpr int kContainerTag = 300;
    static constexpr int kShuishouTipTag = 301;
    static constexpr int kRonlianTipTag = 302;
    // Ahead of the screens (-129), so the screen under a dialog gets nothing.
    static constexpr int kTouchPriority = -130;

    enum Kind {
        kKindRenewal = 0,
        kKindPrompt = 1,
        kKindTip = 2,
        kKindTip2 = 3,
        kKindPriceTable = 10,
        kKindConnectionLost = 101,
    };

    static HDialogLayer* create();
    ~HDialogLayer() override;
    bool init() override;

    void showUI();
    void removeUI();
    bool isShowUI() const { return shown_; }

    // data: an IContainerGoods for kind 0, an engine string for kinds 1, 2, 3 and 101. The dialog answers to
    // the layer's delegate, also when it replaces one opened with a delegate of its own.
    void showDialogWithKind(int kind, eng::Ref* data, const eng::Point& point);
    // Only while no dialog is shown: the delegate answers this one dialog (the layer's own delegate comes
    // back when it closes).
    void showDialogWithDelegate(HDialogLayerDelegate* delegate, int kind, IContainerGoods* equipment);
    void showshuishouTip();
    void showronlianTip();

    void AddTouchArea(const eng::Rect& rect);
    void RemoveTouchArea() { passThrough_.clear(); }
    const std::vector<eng::Rect>& getTouchAreas() const { return passThrough_; }

    HDialogLayerDelegate* getDelegate() const { return dialogDelegate_ ? dialogDelegate_ : delegate_; }
    void setDelegate(HDialogLayerDelegate* delegate) { delegate_ = delegate; }
    bool isCloseOnTouch() const { return closeOnTouch_; }
    void setCloseOnTouch(bool close) { closeOnTouch_ = close; }
    eng::Array* getOptionItems() const { return optionItems_; }
    int getChosenOption() const { return chosen_; }
    int getKind() const { return kind_; }
    eng::Ref* getDialogData() const { return data_; }

    void OnOk(eng::Ref* sender);
    void OnClose(eng::Ref* sender);
    void OnDialogReconnect(eng::Ref* sender);
    void OnDialogExit(eng::Ref* sender);
    void OnSelectItem(eng::Ref* sender);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    HDialogLayer() = default;
    void setDialogData(eng::Ref* data);
    void buildRenewal(eng::Node* container);
    void buildPrompt(eng::Node* container, eng::String* text, bool connectionLost);
    void buildTip(eng::Node* container, eng::String* text);
    void buildPriceTable(eng::Node* container);
    void addHint(int tag, const eng::Point& at, const char* key);
    void releaseControl();

    bool closeOnTouch_ = false;
    std::vector<eng::Rect> passThrough_;
    eng::Array* optionItems_ = nullptr;
    int chosen_ = -1;
    int kind_ = -1;
    HDialogLayerDelegate* delegate_ = nullptr;
    HDialogLayerDelegate* dialogDelegate_ = nullptr;
    eng::Ref* data_ = nullptr;
    HGoodsEntryRef equipment_;
    bool shown_ = false;
    eng::Layer* control_ = nullptr;  // the menu that took the current touch (retained)
    int controlTouch_ = -1;
};
