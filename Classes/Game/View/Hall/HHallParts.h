#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/MenuItem.h"

namespace eng {
class MenuItemSprite;
class Node;
}  // namespace eng

// Small pieces shared by the hall screen and its menus.
namespace hallparts {

constexpr int kBadgeTag = 310;

// "%d", or "99+" above 99.
std::string badgeText(int count);
// Removes the item's badge and, for a count of 1 or more, adds "GameHall_zjmtishi.png" with the count at
// (x, 0.7 of the item height).
void setBadge(eng::Node* item, int count, float x);
// A scaled picture button that runs the callback; null when the picture cannot be loaded.
eng::MenuItemSprite* button(const char* picture, const eng::MenuItem::Callback& callback);
// The button in a menu of its own tagged menuTag, added to the parent at the position.
eng::MenuItemSprite* addButton(eng::Node* parent, int zOrder, int menuTag, int itemTag, const eng::Point& at,
                               const char* picture, const eng::MenuItem::Callback& callback);
// The hero's level as shown: property 33 plus 1.
int heroLevel();
// Percent of experience towards the next level: 100 without a positive need; computed in 64 bits and
// clamped to 0..100. False without a level record.
bool experiencePercent(float& percent);
// The job badge picture for jobs 1 to 4, else null.
const char* jobBadge(int job);
// The portrait picture by job 1 to 4 and sex 0 or 1, else null.
const char* portrait(int job, int sex);
// The stored new-feature key "%d_%s" of the hero's actor database id and the word.
std::string featureKey(const char* word);
bool featureSeen(const char* word);
void setFeatureSeen(const char* word);

}  // namespace hallparts
