#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "engine/ui/EditBox.h"

namespace eng {
class LabelTTF;
class Menu;
class Ref;
}  // namespace eng

class HLoginLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onLogin() {}
};

// The login screen: background, the game's own name and password boxes with a log-in button (unless the
// site service disables custom log-in) and the server list on top (child tag 210). Full-screen window.
class HLoginLayer : public HBaseLayer, public eng::EditBoxDelegate {
public:
    static constexpr int kLoginButtonTag = 1;
    static constexpr int kServerSelectTag = 101;
    static constexpr int kServerListTag = 210;
    static constexpr int kServerListZOrder = 5;
    static constexpr int kLoginViewTag = 10000;
    static constexpr int kLoginViewZOrder = 6;
    static constexpr int kStoryZOrder = 6;
    static constexpr int kNameLength = 8;
    // As long as the register form lets a password be.
    static constexpr int kPasswordLength = 16;

    static HLoginLayer* create();
    bool init() override;

    void showUI() override;
    void removeUI() override;

    void onLoginMenu(eng::Ref* sender);
    void onServerListMenu(eng::Ref* sender);
    void onShowLoginOP();

    std::string getUserName() const;
    std::string getPassword() const;
    void setUserName(const std::string& name);
    void setPassword(const std::string& password);

    HLoginLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HLoginLayerDelegate* delegate) { delegate_ = delegate; }

    eng::EditBox* getNameBox() const { return nameBox_; }
    eng::EditBox* getPasswordBox() const { return passwordBox_; }
    eng::Menu* getLoginMenu() const { return loginMenu_; }

    // The login screen of the registered login mediator; null when there is none.
    static HLoginLayer* current();
    // A 300 x 45 box at (x, y) with the return key of the Done kind; password boxes hide their text and
    // take one line. Null picture: no box picture.
    static eng::EditBox* makeBox(float x, float y, int maxLength, bool password, eng::EditBoxDelegate* delegate,
                                 const char* picture = nullptr);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;

private:
    void addServerList();

    HLoginLayerDelegate* delegate_ = nullptr;
    eng::EditBox* nameBox_ = nullptr;
    eng::EditBox* passwordBox_ = nullptr;
    eng::Menu* loginMenu_ = nullptr;
};

// The platform log-in view the site service puts on the login screen once a server is chosen: the
// publisher's log-in (tag 101) and the social log-in (tag 100).
class HLoginView : public HBaseLayer {
public:
    static constexpr int kPublisherTag = 101;
    static constexpr int kSocialTag = 100;

    static HLoginView* create();
    void showUI() override;
    void removeUI() override;
    void onBtEvent(eng::Ref* sender);

    // Puts a new view on the login screen (z-order 6, tag 10000), replacing one already there. Logs and
    // does nothing without a login screen.
    static void placeOnLoginScreen();
};

enum REGISTER_TYPE {
    REGISTER_TYPE_BIND = 0,
    REGISTER_TYPE_REGISTER = 1,
};

// The bind and register form of the account interface, on the root node at z-order 2.
class HRegisterView : public HBaseLayer {
public:
    static constexpr int kTitleTag = 21;
    static constexpr int kBoxLength = 16;
    static constexpr int kMinLength = 6;

    static HRegisterView* create();
    void showUI() override;
    void showUI(REGISTER_TYPE mode);
    void removeUI() override;

    // True when the form is valid; else a toast names the first fault.
    bool _check();
    void _onHandle(eng::Ref* sender);
    void _onExitMenu(eng::Ref* sender);

    // The checks on their own: the localized key of the first fault, or null.
    static const char* firstFault(const std::string& name, const std::string& password,
                                  const std::string& confirmation);

    REGISTER_TYPE getMode() const { return mode_; }
    eng::EditBox* getNameBox() const { return nameBox_; }
    eng::EditBox* getPasswordBox() const { return passwordBox_; }
    eng::EditBox* getConfirmBox() const { return confirmBox_; }

    // Opens a form in bind mode on the root node.
    static void openBindForm();

private:
    void onAnswer(int code, const std::string& name, const std::string& password);

    REGISTER_TYPE mode_ = REGISTER_TYPE_BIND;
    eng::EditBox* nameBox_ = nullptr;
    eng::EditBox* passwordBox_ = nullptr;
    eng::EditBox* confirmBox_ = nullptr;
};

// The opening story: six texts over five pictures, a page every 4.5 s, held while the root node has a
// child with tag 100.
class HLoginOPLayer : public HBaseLayer {
public:
    static constexpr int kPictureTag = 10;
    static constexpr int kBackdropTag = 11;
    static constexpr int kLastPage = 5;
    static constexpr float kPageSeconds = 4.5f;

    static HLoginOPLayer* create();
    void showUI() override;
    void removeUI() override;

    int getPage() const { return page_; }
    eng::LabelTTF* getLabel() const { return label_; }
    const std::string& getText() const { return text_; }

    void onPageTimer(float dt);
    void onSkip(eng::Ref* sender);

private:
    void endPage();
    void scrollFirstPicture();
    void fadePage();
    void afterScroll();
    void afterFade();
    void showText();

    int page_ = 0;
    eng::LabelTTF* label_ = nullptr;
    std::string text_;
    size_t shown_ = 0;
};
