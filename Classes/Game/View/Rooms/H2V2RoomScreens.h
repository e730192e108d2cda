#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

class Actor;
namespace eng {
class LayerColor;
class MenuItemSprite;
class MenuItemToggle;
class Node;
}  // namespace eng

// What the three 2v2 screens share.
namespace twovtwo {

// Registers the team room, the friend-invite room and the quick match with the room-screen factory.
void registerScreens();

// The check before a 2v2 search starts: false (with the "BattleTip" toast) without energy, false
// silently without a default deck; a deck that breaks the rules opens the deck list with the
// "DefaultDeckError" toast and gives false unless it is the unsaved deck 0, which the server is asked
// to build (as an unsaved deck that is not full). True: the caller starts.
bool startCheck();

// A picture button at the scale whose pressed picture is tinted (129, 129, 129); null without the picture.
eng::MenuItemSprite* pictureButton(const char* picture, float scale, const eng::MenuItem::Callback& callback);
// The start toggle: index 0 start ("SectionMap_Read_Btn_Start.png" at 0.8), 1 cancel ("pvp_cancel_btn.png"
// at 0.6).
eng::MenuItemToggle* startToggle(const eng::MenuItem::Callback& callback);
// The window-size black layer, at opacity 0 fading to 120 in 1 s, added at z-order -1.
eng::LayerColor* addFadingBlack(eng::Node* parent);
// The figure of the actor from its four shown parts, sex and job, added to the node at the point.
void addFigure(eng::Node* node, Actor* actor, const eng::Point& at);

// A member of a 2v2 room: "name  Level: n" and "Guild: name" (noGuildKey without one), left-aligned
// at the given points of the node.
void addMemberInfo(eng::Node* node, Actor* actor, const char* noGuildKey, float nameX, float nameY,
                   float guildX, float guildY);

// The level as the "Level2" text shows it: the number in place of its "%d" when the text has one (the
// shipped "Lv.%d"), else the text, the separator and the number.
std::string levelText(int shownLevel, const char* separator);

// The hero property 88 text: "%d", capped at 200 with "+" above it.
const char* cappedCountText(int value, char* out, int size);

// Counts a 2v2 search: seconds plus dt, or 0 from 99 on (the float form); the integer form truncates
// and goes back to 0 above 98.
float nextMatchingSeconds(float seconds, float dt);
int nextWaitingSeconds(int seconds, float dt);

}  // namespace twovtwo
