#pragma once

#include <functional>
#include <string>

class IMapItem;

// How things reach their board visuals: the item factory of the battle's item
// manager, and the typed forms of the board commands they send.
namespace MapItemLink {

// Makes a board visual of type (1 monster, 2 actor, 4 magic item of the kind)
// through the application's item manager (or the factory when one is set);
// null, with a log line, when there is neither.
IMapItem* createItem(int type, int kind);

// Replaces the item manager for createItem (tests); an empty function restores it.
using Factory = std::function<IMapItem*(int type, int kind)>;
void setFactory(Factory factory);

// Commands with an int, a text or nothing as data; all do nothing for a null item.
int sendInt(IMapItem* item, int command, int kind, int value);
int sendText(IMapItem* item, int command, int kind, const std::string& text);
int sendData(IMapItem* item, int command, int kind, void* data);

}  // namespace MapItemLink
