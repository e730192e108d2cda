#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Array;
class LayerColor;
class MenuItemSprite;
}  // namespace eng

class HChangeJobLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // Job index 0..3.
    virtual void OnChangeJobWithIndex(int index) { (void)index; }
    // Sex 1 male, 0 female; job 1..4.
    virtual void onCreateActor(const std::string& name, int sex, int job) {
        (void)name;
        (void)sex;
        (void)job;
    }
};

// The character creation and job change screen. Mode 0 creation, 1 change for gold, 2 change with an
// item, -1 first choice of a job.
class HChangeJobLayer : public HScreenLayer<HChangeJobLayerDelegate>,
                        public HDialogBoxDelegate,
                        public eng::EditBoxDelegate {
public:
    static constexpr int kJobViewTag = 100;
    static constexpr int kFigureTag = 200;
    static constexpr int kOkTag = 300;
    static constexpr int kCloseTag = 301;
    static constexpr int kCostTag = 302;
    static constexpr int kNameBoxTag = 303;
    static constexpr int kDialogTag = 304;
    static constexpr int kJobPrice = 88;
    // A name this many bytes long or longer is refused.
    static constexpr std::size_t kNameBytesLimit = 16;

    static HChangeJobLayer* create() {
        return eng::initAndAutorelease(new HChangeJobLayer(), &HChangeJobLayer::init);
    }
    ~HChangeJobLayer() override;
    bool init() override;

    void showUI() override;
    void removeUI() override;

    void okMenuItemCallback(HDialogBox* box) override;
    void cancelMenuItemCallback(HDialogBox* box) override;
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;
    virtual eng::Array* getTapMenuItemArray() const { return tabs_; }
    virtual void setTapMenuItemArray(eng::Array* tabs);

    int getMode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    int getSelectedIndex() const { return selected_; }
    bool isMale() const { return male_; }
    eng::MenuItemSprite* getOkButton() const { return ok_; }
    eng::EditBox* getNameBox() const { return nameBox_; }
    eng::Node* getBackdrop() const;

    // Shows the job of the tab index (0..3).
    void showJob(int index);
    // The creation request was answered: OK can be pressed again.
    void enableCreate();
    void OnChangeJob(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // True when the name holds a banned word or is too long, after the toast; the box is emptied.
    bool refuseName(eng::EditBox* box);

private:
    void onTab(eng::Ref* sender);
    void onClose(eng::Ref* sender);
    bool canEnableOK() const;
    void showFigure(bool male);

    int mode_ = -1;
    eng::LayerColor* backdrop_ = nullptr;
    eng::Array* tabs_ = nullptr;
    eng::MenuItemSprite* ok_ = nullptr;
    eng::EditBox* nameBox_ = nullptr;
    int selected_ = -1;
    eng::Rect leftArea_ = eng::Rect(519, 240, 220, 330);
    eng::Rect rightArea_ = eng::Rect(744, 240, 220, 330);
    bool male_ = true;
    bool creating_ = false;
};
