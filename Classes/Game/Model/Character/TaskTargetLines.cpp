// The lines and jumps of the goal kinds.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Model/Character/AddFriendTarget.h"
#include "Game/Model/Character/BuyJingLiTarget.h"
#include "Game/Model/Character/CardHeChengNumTarget.h"
#include "Game/Model/Character/DelGoodsTarget.h"
#include "Game/Model/Character/EquipQiangHuaTarget.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Character/IGroupDataProxy.h"
#include "Game/Model/Character/JianZhuTarget.h"
#include "Game/Model/Character/JionClanTarget.h"
#include "Game/Model/Character/KaiBaoTarget.h"
#include "Game/Model/Character/LoadResTarget.h"
#include "Game/Model/Character/MatouTarget.h"
#include "Game/Model/Character/MaxNumTriggerTarget.h"
#include "Game/Model/Character/PerDayTarget.h"
#include "Game/Model/Character/PvPScoreTarget.h"
#include "Game/Model/Character/RandomTriggerTarget.h"
#include "Game/Model/Character/ShouShuiTarget.h"
#include "Game/Model/Character/SingleTriggerTarget.h"
#include "Game/Model/Objects/Hero.h"
#include "HIGameApp.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "facade/Facade.h"

namespace {

// The status at which the status-judged goals below show a finished line; goals with a target
// count compare that count instead.
constexpr int kFinished = 1;
// Property ids read through heroProperty; a value above 0 opens the matching jump below. They fall
// in the range JianZhuTarget::getJianZhuLevel reads, 92 + type, so 94, 95 and 97 are its types 2,
// 3 and 5.
constexpr int kSmithyProperty = 94;
constexpr int kFusionRoomProperty = 95;
constexpr int kPortProperty = 97;

// Without a group every key reads as 0, so a goal shows as not started rather than failing.
int valueOf(IGroupDataProxy* group, int key) { return group ? group->getValue(key) : 0; }
int statusOf(IGroupDataProxy* group) { return group ? group->GetStatus() : 0; }
int heroProperty(int id) { return Hero::getInstance()->getPropNum(id); }

ConfigDataCenter* dataCentre() { return ConfigDataCenter::current(); }

// A missing data centre, entry or text gives an empty string, so callers need no null check.
std::string stringRes(int id) {
    ConfigDataCenter* data = dataCentre();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    eng::String* text = info ? info->getContentDes() : nullptr;
    return text ? text->str() : std::string();
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again. The searched text must not be empty, because an empty one matches at
// every position and the loop would not end.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The notification's body is the address of a local, valid only until this function returns; a
// receiver that needs the zone kind later must copy it.
void enterZone(int zoneKind) {
    int kind = zoneKind;
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification("REQ_ENTER_ZONE", &kind, "");
}

}  // namespace

// Stages.

eng::Node* SingleTriggerTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    // The reach is tested when the line is built and remembered for onClick. A line that stays on
    // screen while the hero's reach changes keeps its old jump until createCom runs again.
    m_iJumpMode = heroCanToTriggerID(m_iTriggerID) ? 1 : 2;
    // The handler is cast to the base class's member pointer type that linkLine takes; this holds
    // because the object it is called on is a SingleTriggerTarget.
    return linkLine(desText(), static_cast<void (AbstractTaskTarget::*)(void*)>(&SingleTriggerTarget::onClick));
}

void SingleTriggerTarget::onClick(void* data) {
    (void)data;
    const int trigger = m_iTriggerID;
    // Mode 1 goes to the stage itself, the other mode only to its scene. The scene is the id
    // without its last five digits: 1203004 / 100000 = 12.
    if (m_iJumpMode == 1)
        toTriggerID(trigger);
    else
        toScene(trigger / 100000);
}

eng::Node* MaxNumTriggerTarget::createCom(IGroupDataProxy* group) {
    const int done = valueOf(group, 7);
    // Judged by the count under key 7, not by the group's status, so a target of 0 is finished at
    // once.
    if (done >= m_iNum) return CCLinkLabel::createFinishLabel(desText());
    m_iJumpMode = heroCanToTriggerID(m_iTriggerID) ? 1 : 2;
    return linkLine(withProgress(desText(), done, m_iNum),
                    static_cast<void (AbstractTaskTarget::*)(void*)>(&MaxNumTriggerTarget::onClick));
}

void MaxNumTriggerTarget::onClick(void* data) {
    (void)data;
    const int trigger = m_iTriggerID;
    // Unlike SingleTriggerTarget, a stage out of reach leads to the world map, not to the stage's
    // scene.
    if (m_iJumpMode == 1)
        toTriggerID(trigger);
    else
        toWoldMap();
}

eng::Node* RandomTriggerTarget::createCom(IGroupDataProxy* group) {
    ConfigDataCenter* data = dataCentre();
    std::vector<CCLinkLabel*> lines;
    // The group keeps up to four stages as pairs of keys: 8, 10, 12 and 14 hold the trigger id,
    // and the key after each holds its done mark.
    for (int key = 8; key <= 14; key += 2) {
        const int trigger = valueOf(group, key);
        if (trigger == 0 || !data) continue;
        // The id carries its own path: trigger 1203004 lies in scene 12 (/ 100000) and at path
        // point 1203 (/ 1000).
        ScenesInfo* scene = data->getSceneInfo(trigger / 100000);
        ScenesNodeInfo* node = scene ? scene->getScenesNodeInfo() : nullptr;
        PathPoint* point = scene ? scene->getPathPoint(trigger / 1000) : nullptr;
        ITrigger* stage = point ? point->getITriggerOf(trigger) : nullptr;
        // A stage the static data can't resolve gets no line; the others close up, since only
        // built lines are counted for the layout.
        if (!node || !stage) continue;
        std::string text = stringRes(30525);
        replaceAll(text, "%1", node->m_name + stage->getDes());
        CCLinkLabel* line = nullptr;
        if (valueOf(group, key + 1) > 0) {
            line = CCLinkLabel::createFinishLabel(text);
        } else {
            // The line's own jump: the stage, or the world map while it is out of reach.
            const intptr_t to = heroCanToTriggerID(trigger) ? trigger : 0;
            // The target travels as the line's own data pointer, since up to four lines share this
            // object and one jump field could not tell them apart. onClick turns the pointer back
            // into the number.
            line = linkLine(text, static_cast<void (AbstractTaskTarget::*)(void*)>(&RandomTriggerTarget::onClick),
                            reinterpret_cast<void*>(to));
        }
        if (line) lines.push_back(line);
    }
    // The lines are measured first and placed afterwards, because positions count up from the
    // bottom and the first line's place depends on the full height.
    eng::Node* box = eng::Node::create();
    float width = 0;
    float tallest = 0;
    for (CCLinkLabel* line : lines) {
        width = std::max(width, line->getContentSize().width);
        tallest = std::max(tallest, line->getContentSize().height);
    }
    // Three lines of height 20 give 3 * 20 + 5 * 2 = 70 and are placed at 50, 25 and 0, the first
    // on top. The max keeps the gap term at 0 when there are no lines, so the box is then 0 by 0.
    const int count = static_cast<int>(lines.size());
    // Tall enough for the 5-point gaps too, so the last line stays inside the box.
    const float height = count * tallest + 5.0f * std::max(0, count - 1);
    box->setContentSize(eng::Size(width, height));
    for (int k = 1; k <= count; ++k) {
        CCLinkLabel* line = lines[static_cast<std::size_t>(k - 1)];
        line->setPosition(0, height - k * line->getContentSize().height - 5.0f * (k - 1));
        box->addChild(line);
    }
    return box;
}

void RandomTriggerTarget::onClick(void* data) {
    // A value of 0 is the mark createCom sets for a stage out of reach, and leads to the world
    // map.
    const int trigger = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (trigger > 0)
        toTriggerID(trigger);
    else
        toWoldMap();
}

// Zones.

int HallBattleTarget::m_iEntryFuBenID = 0;
// Static, so all hall battle goals share one entry pair, and it outlives the goal that was
// clicked.
int HallBattleTarget::m_iEntryMode = 0;

eng::Node* HallBattleTarget::createCom(IGroupDataProxy* group) {
    const int done = valueOf(group, m_iKey);
    if (done >= m_iNum) return CCLinkLabel::createFinishLabel(desText());
    return linkLine(withProgress(desText(), done, m_iNum),
                    static_cast<void (AbstractTaskTarget::*)(void*)>(&HallBattleTarget::onClick));
}

void HallBattleTarget::onClick(void* data) {
    (void)data;
    // The members are copied before the hero is sent back and the zone is requested, so the steps
    // after those calls do not depend on this object's fields.
    const int zone = m_iZoneKind;
    const int dungeon = m_iFubenID;
    const int mode = m_iMode;
    heroReturnToZhuCheng();
    enterZone(zone);
    // Only zone 2 with a real dungeon id and mode 1, 2 or 4 records an entry; a click on another
    // goal leaves the pair as it was.
    if (zone == 2 && dungeon > 0 && (mode == 1 || mode == 2 || mode == 4)) {
        m_iEntryFuBenID = dungeon;
        m_iEntryMode = mode;
    }
}

int PvPScoreTarget::getScoreHeld() const {
    // The mode picks the hero property that holds the score: 47 for mode 2, 49 for modes 4 and 8,
    // and 46 for the rest.
    switch (m_iMode) {
        case 2: return heroProperty(47);
        case 4:
        case 8: return heroProperty(49);
        default: return heroProperty(46);
    }
}

eng::Node* PvPScoreTarget::createCom(IGroupDataProxy* group) {
    // The status decides whether the goal is finished; the score is only shown, so a line may read
    // 120/100 and still be a link.
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    return linkLine(withProgress(desText(), getScoreHeld(), m_iScore),
                    static_cast<void (AbstractTaskTarget::*)(void*)>(&PvPScoreTarget::onClick));
}

void PvPScoreTarget::onClick(void* data) {
    (void)data;
    heroReturnToZhuCheng();
    enterZone(1);
}

// Buildings and their screens.

eng::Node* EquipQiangHuaTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    // The jump exists only once property 94 is above 0; before that the same text appears as a
    // plain label that can't be clicked.
    if (heroProperty(kSmithyProperty) > 0) return jumpLine(desText(), "ShowHSmithStoreLayer_E");
    return CCLinkLabel::createLabel(desText());
}

eng::Node* CardHeChengNumTarget::createCom(IGroupDataProxy* group) {
    const int done = valueOf(group, getKey());
    if (done >= getNum()) return CCLinkLabel::createFinishLabel(desText());
    // The progress is added only to the clickable line; without the property the plain label shows
    // the bare text.
    if (heroProperty(kFusionRoomProperty) > 0)
        return jumpLine(withProgress(desText(), done, getNum()), "FUSIONROOM_CS_EVENT");
    return CCLinkLabel::createLabel(desText());
}

eng::Node* KaiBaoTarget::createCom(IGroupDataProxy* group) {
    // Finished once the count under key 19 reaches the target; the link carries no progress.
    if (valueOf(group, 19) >= m_iNum) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), "ShowHShopLayer_E");
}

eng::Node* ShouShuiTarget::createCom(IGroupDataProxy* group) {
    const int done = valueOf(group, getKey());
    if (done >= getNum()) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(withProgress(desText(), done, getNum()), "ShowHCastle_E");
}

int JianZhuTarget::getJianZhuLevel(int type) {
    // Types 1 to 5 map to properties 93 to 97, so type 2 reads 94. Another type counts as level 0.
    return type >= 1 && type <= 5 ? heroProperty(92 + type) : 0;
}

eng::Node* JianZhuTarget::createCom(IGroupDataProxy* group) {
    (void)group;
    // The hero's current building level decides, so this goal needs no group and works with a null
    // one.
    if (getJianZhuLevel(m_iType) >= m_iLevel) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), "ShowHCastle_E");
}

eng::Node* MatouTarget::createCom(IGroupDataProxy* group) {
    const int done = valueOf(group, 22);
    if (done >= m_iNum) return CCLinkLabel::createFinishLabel(desText());
    // Key 22 supplies the progress, while property 97 decides whether it comes with a jump or the
    // text stays a plain label.
    if (heroProperty(kPortProperty) > 0) return jumpLine(withProgress(desText(), done, m_iNum), "ShowHPortLayer_E");
    return CCLinkLabel::createLabel(desText());
}

// Goals judged by the group's status.

eng::Node* PerDayTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    // Both numbers come from the group, the count under key 23 and its target under key 24;
    // neither decides whether the goal is finished.
    return linkLine(withProgress(desText(), valueOf(group, 23), valueOf(group, 24)),
                    static_cast<void (AbstractTaskTarget::*)(void*)>(&PerDayTarget::onClick));
}

void PerDayTarget::onClick(void* data) {
    (void)data;
    eng::log("%s", desText().c_str());
}

eng::Node* AddFriendTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), "FRIEND_CS_EVENT");
}

eng::Node* JionClanTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), nullptr);
}

eng::Node* BuyJingLiTarget::createCom(IGroupDataProxy* group) {
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), "ShowHEnergyLayer_E");
}

eng::Node* LoadResTarget::createCom(IGroupDataProxy* group) {
    // Judged by the value under key 1000, not by the status as in the goals above.
    if (valueOf(group, 1000) > 0) return CCLinkLabel::createFinishLabel(desText());
    return jumpLine(desText(), "HGameHallLoadResource");
}

// Goods to hand in.

eng::Node* DelGoodsTarget::createCom(IGroupDataProxy* group) {
    // The group keys of the held counts, one per pair in pair order: pair 1 reads key 35, pair 3
    // reads key 80. A change of kPairs needs this table changed with it.
    static const int kHeld[kPairs] = {35, 36, 80, 81};
    ConfigDataCenter* data = dataCentre();
    // The fallback text when no pair is set. Pair 1 replaces it and later pairs are appended: 3 of
    // 5 Ore and 0 of 2 Wood give "Ore:(3/5)  Wood:(0/2)".
    std::string list = stringRes(30524);
    for (int k = 1; k <= kPairs; ++k) {
        const int id = getGoodsID(k);
        // An id of 0 marks an unused pair.
        if (id == 0) continue;
        GoodsInfo* goods = data ? data->GetGoodsInfoByID(id) : nullptr;
        eng::String* name = goods ? goods->getName() : nullptr;
        // Goods the static data lacks show their id.
        const std::string shown = name ? name->str() : std::to_string(id);
        const int held = valueOf(group, kHeld[k - 1]);
        if (k == 1)
            list = eng::String::createWithFormat("%s:(%d/%d)", shown.c_str(), held, getGoodsNum(k))->str();
        else
            list = eng::String::createWithFormat("%s  %s:(%d/%d)", list.c_str(), shown.c_str(), held, getGoodsNum(k))
                       ->str();
    }
    const std::string text = desText() + list;
    // Checked only after the list is built, because the finished line shows the goods and counts
    // too.
    if (statusOf(group) == kFinished) return CCLinkLabel::createFinishLabel(text, 16);
    return CCLinkLabel::createLabel(text, 20);
}
