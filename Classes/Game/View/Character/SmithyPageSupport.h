#pragma once

#include <initializer_list>
#include <string>

class HSocketProxy;
class HViewBoxContainerBoxLayer;
class IContainerGoods;
class IThing;
struct ContainerGoodsMsg;

// What the smithy pages share.
namespace smithy {

// The text of a static text id, empty when there is none.
std::string text(int id);
// Whether the goods' record is of the kind and sub-class.
bool isKind(IContainerGoods* goods, int kind, int subClass);
// A "CONTAINERGOODS" change handed to the list by its type ("TYPE_ADD", "TYPE_REMOVE", anything else a
// change); removals are matched by goods uid in the list. Nothing without a list.
void applyChange(HViewBoxContainerBoxLayer* list, const std::string& type, ContainerGoodsMsg* msg, bool marked);
// Whether a "THING_PROP_CHANGE" body is the hero's change of one of the properties.
bool isHeroProp(void* body, std::initializer_list<int> props);
HSocketProxy* socketProxy();
// The live object of the uid in the thing table.
IThing* liveThing(unsigned int uid);

}  // namespace smithy
