#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Color.h"
#include "engine/text/LabelTTF.h"

// A TTF label underlined in (43, 245, 245) from its bottom-left to its bottom-right corner.
class CCALabel : public eng::LabelTTF {
public:
    static CCALabel* create(const std::string& text, const std::string& fontName, float fontSize);
    void draw() override;

protected:
    CCALabel() = default;
};

// One touchable line of text in "Arial": plain and finished lines only show their text; link lines
// call their target's callback with the user data when a touch begins and ends on the text. The line
// takes its touches ahead of the screens (priority kScreenTouchPriority - 1).
class CCLinkLabel : public HBaseLayer {
public:
    using Handler = void (eng::Ref::*)(void*);
    static constexpr int kTouchPriority = kScreenTouchPriority - 1;

    // White text; never fires.
    static CCLinkLabel* createLabel(const std::string& text, int fontSize = 20);
    // White text and the yellow "(Finish)" mark ("Arial" 24) 5 points right of it; never fires.
    static CCLinkLabel* createFinishLabel(const std::string& text, int fontSize = 20);
    // Cyan underlined text; fires.
    static CCLinkLabel* createLinkLabel(const std::string& text, int fontSize = 20);
    // Cyan text without the line; fires while the line has a parent.
    static CCLinkLabel* CreateLinkLabelWithNoLine(const std::string& text, int fontSize = 20);
    ~CCLinkLabel() override;

    virtual eng::Ref* getTarget() const { return target_; }
    virtual void setTarget(eng::Ref* target);
    // The click receiver (retained), its member callback and the pointer handed back.
    void setBlock(eng::Ref* target, Handler callback, void* userData);
    void setTextColor(const eng::Color3B& color);
    // Replaces the text and resizes the node to it.
    void setLinkString(const std::string& text);

    eng::LabelTTF* getLabel() const { return label_; }
    bool isFinished() const { return finished_; }
    bool isPressed() const { return pressed_; }
    bool isUnderline() const { return underline_; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    CCLinkLabel() = default;
    static CCLinkLabel* make(eng::LabelTTF* label, const eng::Color3B& color, bool finished, bool underline);
    // The touch may reach the text: visible, and a line that can fire.
    bool canTouch() const;
    bool onText(eng::Touch* touch) const;
    void finishPress(bool fire);

    eng::LabelTTF* label_ = nullptr;
    eng::Ref* target_ = nullptr;
    Handler callback_ = nullptr;
    void* userData_ = nullptr;
    int fontSize_ = 20;
    eng::Color3B color_ = eng::Color3B(255, 255, 255);
    bool finished_ = false;
    bool pressed_ = false;
    bool underline_ = true;
};
