/*
 * Builds small interface pieces and answers questions about the hero for screens that draw the
 * hall. The drawing helpers make picture buttons and put count badges on them, while the others
 * turn hero properties into a shown level, an experience percentage or a picture name. The feature
 * functions keep a per-hero flag in the user settings, all through the same key. Nothing here
 * holds state of its own: values are read from Hero, the config data and UserDefault at each call.
 */
#include "Game/View/Hall/HHallParts.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace hallparts {

// The exact count is kept through 99, so 99 gives "99" and 100 gives "99+".
std::string badgeText(int count) {
    if (count > 99) return "99+";
    return std::to_string(count);
}

void setBadge(eng::Node* item, int count, float x) {
    if (!item) return;
    // The old badge goes first, so repeated calls never stack badges and a count below 1 simply
    // clears the item.
    if (item->getChildByTag(kBadgeTag)) item->removeChildByTag(kBadgeTag, true);
    if (count < 1) return;
    eng::Sprite* badge = eng::Sprite::create("GameHall_zjmtishi.png");
    if (!badge) return;
    badge->setPosition(eng::Point(x, item->getContentSize().height * 0.7f));
    item->addChild(badge, 5, kBadgeTag);
    const eng::Size size = badge->getContentSize();
    eng::LabelTTF* label = HCommonFun::addLabelInNodeW(badge, 1, 0, eng::Point(size.width / 2, size.height / 2),
                                                       badgeText(count).c_str(), "Arial", 22, 0,
                                                       eng::Color3B(255, 255, 255));
    // Kept inside the window when the item sits at its edge.
    const float half = std::max(size.width, label ? label->getContentSize().width : 0.0f) / 2;
    const float right = item->convertToWorldSpace(eng::Point(x + half, 0)).x;
    const float width = eng::Director::getInstance()->getWinSize().width;
    // The overhang is measured in window points but the badge moves in the item's own points,
    // hence the division by scale. An overhang of 10 on an item scaled to 0.5 moves the badge 20
    // to the left. The floor of 0.01 prevents a division by zero.
    if (right > width) badge->setPositionX(x - (right - width) / std::max(item->getScaleX(), 0.01f));
}

eng::MenuItemSprite* button(const char* picture, const eng::MenuItem::Callback& callback) {
    eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, nullptr, nullptr);
    if (item) item->setCallback(callback);
    return item;
}

eng::MenuItemSprite* addButton(eng::Node* parent, int zOrder, int menuTag, int itemTag, const eng::Point& at,
                               const char* picture, const eng::MenuItem::Callback& callback) {
    eng::MenuItemSprite* item = button(picture, callback);
    // Without a parent the item comes back untagged and in no menu.
    if (!item || !parent) return item;
    item->setTag(itemTag);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(at);
    // The item sits at the menu's origin, so the menu's position alone places the button.
    item->setPosition(eng::Point(0, 0));
    parent->addChild(menu, zOrder, menuTag);
    return item;
}

int heroLevel() {
    const int level = Hero::getInstance()->getPropNum(33);
    // Held at the top of the range rather than wrapping.
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

// On false, percent is left untouched, so the caller must test the result first. With 50 points
// and a need of 200 it gives 25; fractions are cut off by the integer division.
bool experiencePercent(float& percent) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    ActorLevelInfo* info = data ? data->getActorLevelInfo(Hero::getInstance()->getPropNum(33)) : nullptr;
    if (!info) return false;
    const long long need = info->m_iNextLevelExp;
    if (need <= 0) {
        percent = 100.0f;
        return true;
    }
    long long value = static_cast<long long>(Hero::getInstance()->getPropNum(83)) * 100 / need;
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    percent = static_cast<float>(value);
    return true;
}

const char* jobBadge(int job) {
    static const char* const kBadges[] = {"GameHall_Warrior.png", "GameHall_Ranger.png", "GameHall_Mage.png",
                                          "GameHall_Priest.png"};
    return job >= 1 && job <= 4 ? kBadges[job - 1] : nullptr;
}

const char* portrait(int job, int sex) {
    static const char* const kPortraits[] = {
        "GameHall_WarriorTou_1.png", "GameHall_WarriorTou_0.png", "GameHall_RangerTou_1.png",
        "GameHall_RangerTou_0.png",  "GameHall_MageTou_1.png",    "GameHall_MageTou_0.png",
        "GameHall_PriestTou_1.png",  "GameHall_PriestTou_0.png"};
    if (job < 1 || job > 4 || (sex != 0 && sex != 1)) return nullptr;
    // Two pictures per job, sex 0 first: job 2 with sex 1 gives index 3,
    // "GameHall_RangerTou_0.png". The digit in the name is therefore the reverse of sex.
    return kPortraits[(job - 1) * 2 + sex];
}

// The id in the key keeps heroes on one device apart. The result is cut at 95 characters, equally
// for reading and writing.
std::string featureKey(const char* word) {
    char key[96];
    std::snprintf(key, sizeof key, "%d_%s", Hero::getInstance()->getActorDBID(), word ? word : "");
    return key;
}

bool featureSeen(const char* word) { return eng::UserDefault::getInstance()->getBoolForKey(featureKey(word).c_str()); }

void setFeatureSeen(const char* word) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(featureKey(word).c_str(), true);
    // Written out at once, so the mark does not depend on a later save.
    settings->flush();
}

}  // namespace hallparts
