#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Color.h"

namespace eng {
class MenuItemSprite;
class Ref;
}  // namespace eng
class QivAlertView;

// 0: a close button; 1: a close button and a main button; 2: a main and a second button.
enum ALERTVIEW_TYPE : int {
    ALERTVIEW_TYPE_CLOSE = 0,
    ALERTVIEW_TYPE_CLOSE_AND_MAIN = 1,
    ALERTVIEW_TYPE_TWO_BUTTONS = 2,
};

// The owner of an alert view. Both operations do nothing by default.
class QivAlertViewDeletate {
public:
    virtual ~QivAlertViewDeletate() = default;
    // Just before the box is shown: the owner fills the background of this size.
    virtual void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) {
        (void)view;
        (void)size;
        (void)ownerTag;
    }
    // A button (its tag) or a touch outside the background (QivAlertView::kDismissTag) closed the box.
    virtual void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) {
        (void)view;
        (void)buttonTag;
        (void)ownerTag;
    }
};

// A window-sized modal box holding one background picture and the buttons of its style; whatever is added
// to the box lands on the background. The owner fills it in willShowQivAlertView and learns which button
// closed it in didClickQivAlertViewButton.
class QivAlertView : public HBaseLayer {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kRootZOrder = 921;
    // The child tag that createButton replaces when no tag is given.
    static constexpr int kButtonTag = 21;
    static constexpr int kCaptionTag = -21;
    // Reported for a touch outside the background: no button's tag, so a dismiss is not the second button.
    static constexpr int kDismissTag = -1;

    static QivAlertView* create();
    static QivAlertView* createAlertView(const char* background, QivAlertViewDeletate* delegate, int ownerTag,
                                         ALERTVIEW_TYPE style);
    ~QivAlertView() override;

    void initWithAlertView(const char* background, QivAlertViewDeletate* delegate, int ownerTag, ALERTVIEW_TYPE style);
    // Adds the box to the root node at z-order 921, then shows it.
    void showAlertView();
    // For a box its owner has added to a parent.
    void showView();

    void showUI() override;
    // Once: the base removeUI, modal off, and the box leaves its parent (alive until the end of the frame).
    void removeUI() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The background itself goes to the box; every other node goes to the background.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;

    virtual eng::Ref* getUserInfo() const { return userInfo_; }
    virtual void setUserInfo(eng::Ref* info);

    void onSure(eng::Ref* sender);
    void onExit(eng::Ref* sender);
    using HBaseLayer::onExit;

    eng::Node* getBackground() const { return background_; }
    ALERTVIEW_TYPE getStyle() const { return style_; }
    QivAlertViewDeletate* getDelegate() const { return delegate_; }
    int getOwnerTag() const { return ownerTag_; }

    // The point moved by the offset ((0, 0): half the size): 1 +y, 2 -y, 3 -x, 4 +x, 5 +both, 6 -both.
    static eng::Point offsetAt(const eng::Point& point, const eng::Size& size, int mode, const eng::Point& offset);
    // A scaled picture button alone in a menu, added to the parent at z-order 10 with the tag, replacing
    // the parent's child of that tag; with a caption, a stroked label on it. Null without parent or picture.
    static eng::MenuItemSprite* createButton(eng::Node* parent, const char* picture, const char* caption,
                                             eng::Ref* target, eng::SEL_MenuHandler callback,
                                             const eng::Point& position, int tag = kButtonTag, int mode = 0,
                                             int captionTag = kCaptionTag,
                                             const eng::Point& offset = eng::Point(0.0f, 0.0f), bool enabled = true,
                                             float fontSize = 24.0f,
                                             const eng::Color3B& captionColor = eng::Color3B(255, 255, 255));

    // Set by the owner between creation and showing.
    int m_closeTag = 0;
    int m_secondTag = 1;
    int m_mainTag = 2;
    std::string m_closePicture = "tower_button_close.png";
    std::string m_mainCaption;
    std::string m_mainPicture = "tower_button_red.png";
    float m_captionSize = 24.0f;
    eng::Color3B m_captionColor = eng::Color3B(255, 255, 255);
    std::string m_secondCaption;
    std::string m_secondPicture;
    bool m_mainEnabled = true;

protected:
    QivAlertView() = default;

private:
    void createStyleFromtype();
    void report(int buttonTag);

    eng::Node* background_ = nullptr;
    ALERTVIEW_TYPE style_ = ALERTVIEW_TYPE_CLOSE;
    QivAlertViewDeletate* delegate_ = nullptr;
    int ownerTag_ = 0;
    eng::Ref* userInfo_ = nullptr;
    bool addingBackground_ = false;
};
