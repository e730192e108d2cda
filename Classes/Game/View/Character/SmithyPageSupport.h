#pragma once

#include <initializer_list>
#include <string>

class HSocketProxy;
class HViewBoxContainerBoxLayer;
class IContainerGoods;
class IThing;
struct ContainerGoodsMsg;

namespace eng {
class Node;
}
class CItemViewBox;

// What the smithy pages share.
namespace smithy {

// The four rate terms of a base rate (base, smithy building, guild skill 3, the gold option at 30 %), each
// rounded to one decimal, and their total, rounded and at most 100.
float rateTerms(float base, bool goldOption, float terms[4]);
// The value printed with "%0.1f" and read back.
float oneDecimal(float value);
// A 76-point slot framed at opacity 220, its count hidden, added at z-order 11.
CItemViewBox* makeSlot(eng::Node* parent, float x, float y, int tag);
// Fades to opacity 10 in 0.1 s and back in 0.5 s.
void flash(eng::Node* node);
void toast(const std::string& message);
// The text of a localized key.
std::string key(const char* name);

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
