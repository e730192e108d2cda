#pragma once

#include <string>

#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Model/Character/ITaskTarget.h"
#include "engine/base/Ref.h"

namespace eng {
class String;
}

// Base of the goals of a task. The task-target factory of the data centre makes one per goal row of a
// template and fills the fields its kind names; the description is the row's goal text.
//
// Every jump first closes the task screen and shows the hall ("RemoveHTaskLayer_E", then
// "ShowHGameHallLayer_E"), then sends its own notification. A jump copies what it needs before that,
// since closing the screen releases the lines.
class AbstractTaskTarget : public eng::Ref, public ITaskTarget {
public:
    ~AbstractTaskTarget() override;

    // A plain line of the description.
    eng::Node* createCom(IGroupDataProxy* group) override;
    int GetMapTriggers(eng::Dictionary* triggers) override;
    // The stage the goal names; -1 for none.
    virtual int getTriggerID() { return -1; }

    // The goal text; retains the new string and releases the old one.
    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    // Whether the hero's level lets the task be worked on: always without a stage; otherwise the
    // stage's scene must exist and admit the shown level (hero property 33 + 1).
    bool isTaskCanDo();

    static void heroReturnToZhuCheng();
    static void toWoldMap();
    static void toTriggerID(int triggerID);
    static void toScene(int sceneID);
    // Hero property 59 + 1 reaches the trigger id.
    static bool heroCanToTriggerID(int triggerID);

protected:
    AbstractTaskTarget() = default;

    // The description, "" when none.
    std::string desText() const;
    // "<text>  (<done>/<need>)".
    static std::string withProgress(const std::string& text, int done, int need);
    CCLinkLabel* linkLine(const std::string& text, void (AbstractTaskTarget::*handler)(void*), void* data = nullptr);
    // A link whose jump is one notification (no body, type "") after the hall shows.
    CCLinkLabel* jumpLine(const std::string& text, const char* notification);
    void onJump(void* notification);

private:
    eng::String* m_pDes = nullptr;
};
