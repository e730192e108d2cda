/*
 * Gives task goals their default text line and the shared ways to leave the task screen. A
 * subclass builds its line with linkLine or jumpLine; a click runs the handler on the goal, which
 * calls one of the jump functions. Those talk to the rest of the game only through facade
 * notifications.
 */
#include "Game/Model/Character/AbstractTaskTarget.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "HIGameApp.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

constexpr int kLevelProperty = 33;
constexpr int kFurthestTriggerProperty = 59;

void send(const char* name, void* body = nullptr) {
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification(name, body, "");
}

}  // namespace

AbstractTaskTarget::~AbstractTaskTarget() {
    eng::safeRelease(m_pDes);
}

void AbstractTaskTarget::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}

eng::Node* AbstractTaskTarget::createCom(IGroupDataProxy* group) {
    (void)group;
    return CCLinkLabel::createLabel(desText());
}

int AbstractTaskTarget::GetMapTriggers(eng::Dictionary* triggers) {
    (void)triggers;
    return 0;
}

std::string AbstractTaskTarget::desText() const {
    // Goes through the virtual getter, so a goal that overrides it to return null yields an empty
    // text here.
    eng::String* des = getDes();
    return des ? des->str() : std::string();
}

std::string AbstractTaskTarget::withProgress(const std::string& text, int done, int need) {
    return eng::String::createWithFormat("%s  (%d/%d)", text.c_str(), done, need)->str();
}

CCLinkLabel* AbstractTaskTarget::linkLine(const std::string& text, void (AbstractTaskTarget::*handler)(void*),
                                          void* data) {
    CCLinkLabel* line = CCLinkLabel::createLinkLabel(text);
    // The label takes one general handler type, so the member pointer is cast to it; the handler
    // must belong to the object passed with it, here this goal.
    if (line) line->setBlock(this, static_cast<CCLinkLabel::Handler>(handler), data);
    return line;
}

CCLinkLabel* AbstractTaskTarget::jumpLine(const std::string& text, const char* notification) {
    // The const is dropped only to fit the void* parameter; onJump casts it back and just reads
    // the name. Pass a string literal or other static text.
    return linkLine(text, &AbstractTaskTarget::onJump, const_cast<char*>(notification));
}

void AbstractTaskTarget::onJump(void* notification) {
    // A name of static storage: still valid after the screen closed.
    const char* name = static_cast<const char*>(notification);
    heroReturnToZhuCheng();
    if (name) send(name);
}

bool AbstractTaskTarget::isTaskCanDo() {
    const int trigger = getTriggerID();
    if (trigger <= 0) return true;
    ConfigDataCenter* data = ConfigDataCenter::current();
    // The scene id is the trigger id without its last five digits: 1200345 / 100000 gives 12.
    ScenesInfo* scene = data ? data->getSceneInfo(trigger / 100000) : nullptr;
    if (!scene) return false;
    const int level = Hero::getInstance()->getPropNum(kLevelProperty) + 1;
    return scene->m_iEnterMinLevel <= level && level <= scene->m_iEnterMaxLevel;
}

void AbstractTaskTarget::heroReturnToZhuCheng() {
    send("RemoveHTaskLayer_E");
    send("ShowHGameHallLayer_E");
}

void AbstractTaskTarget::toWoldMap() {
    heroReturnToZhuCheng();
    send("ShowHWorldMapLayer_E");
}

void AbstractTaskTarget::toTriggerID(int triggerID) {
    heroReturnToZhuCheng();
    int trigger = triggerID;
    // The body is the address of a local, valid only until this function returns, so an observer
    // must copy the number while handling the notification.
    send("OpenSectionTrigger_E", &trigger);
}

void AbstractTaskTarget::toScene(int sceneID) {
    heroReturnToZhuCheng();
    // Here the body is an Integer object, unlike the plain int pointer that toTriggerID sends.
    send("REQ_OPEN_SCENE", eng::Integer::create(sceneID));
}

bool AbstractTaskTarget::heroCanToTriggerID(int triggerID) {
    // The stage right after the furthest one is allowed too: a property of 1200344 admits ids up
    // to 1200345.
    return Hero::getInstance()->getPropNum(kFurthestTriggerProperty) + 1 >= triggerID;
}
