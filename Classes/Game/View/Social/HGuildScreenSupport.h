#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class LabelTTF;
class MenuItemSprite;
class Node;
class Ref;
class String;
class Touch;
}  // namespace eng
class ClanPart;
class GuildProxy;
class HTableCell;
class HTableView;

// Small helpers shared by the guild screens.
namespace guildui {

// Root-node tags of the guild screens that live outside the hall window.
constexpr int kRootTagCreatePanel = 120;
constexpr int kRootTagNoticeList = 211;
constexpr int kCloseSound = 28;

// A static text by id; empty when the row is missing.
std::string resText(int id);
// A localized text by key; empty for none.
std::string localized(const char* key);
// "FLOAT_MESSAGE" with the text; the type carries the position when one is given.
void toast(const std::string& text, const char* type = "");
ClanPart* clanPart();
GuildProxy* guildProxy();
// An engine string's text, converted from EUC-JP when it is not UTF-8; empty for null.
std::string textOf(const eng::String* text);
// The member capacity of a guild level; 30 without a table row.
int capacityOfLevel(int level);
// "Arial" label centred on the point.
eng::LabelTTF* label(eng::Node* parent, int tag, const eng::Point& at, const std::string& text, float size,
                     const eng::Color3B& colour = eng::Color3B(255, 255, 255), int zOrder = 2);
// A picture button alone in a menu added to the parent; the button has the tag.
eng::MenuItemSprite* button(eng::Node* parent, const char* picture, eng::Ref* target,
                            void (eng::Ref::*callback)(eng::Ref*), const eng::Point& at, int tag,
                            int zOrder = 2);
// The top-right corner of a node of that size, a close button of the picture's size placed inside it.
eng::Point topRight(const eng::Size& area, const eng::Size& button);
// The table's shown row under the touch; the table's own pick otherwise.
HTableCell* rowUnderTouch(HTableView* table, HTableCell* picked, eng::Touch* touch);
// Sound effect 28, played when a window is closed with its close button.
void playClose();

}  // namespace guildui
