#pragma once

#include <initializer_list>
#include <string>

class HEquipInfoLayer;
class HEquipInfoLayerDelegate;
class HSocketProxy;
class HViewBoxContainerBoxLayer;
class HViewBoxContainerBoxLayerDelegate;
class IContainerGoods;
class IThing;
struct ContainerGoodsMsg;

namespace eng {
class Menu;
class Node;
class Ref;
struct Point;
using SEL_MenuHandler = void (Ref::*)(Ref*);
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
// Puts the list on the page at z-order 3 under the tag, answering to the delegate, and shows it; nothing
// without a list. Returns the list.
HViewBoxContainerBoxLayer* placeList(eng::Node* page, HViewBoxContainerBoxLayer* list,
                                     HViewBoxContainerBoxLayerDelegate* delegate, const eng::Point& position,
                                     int tag);
// The equipment detail popup, added to the page at the z-order under the tag; null when it cannot be made.
HEquipInfoLayer* addDetail(eng::Node* page, HEquipInfoLayerDelegate* delegate, int zOrder, int tag);
// The two paid-option rows of a page (y 215 and 177): a toggle in the menu calling the handler, the label,
// a gold icon and the cost label "0" under its tag.
void addOptionRows(eng::Node* page, eng::Menu* menu, eng::Ref* target, eng::SEL_MenuHandler toggled,
                   const std::string labels[2], const int toggleTags[2], const int costTags[2]);
// Opens the detail popup on the four rate terms (kind 3) with the sound when the point lies on the page's
// success label; nothing without a popup or label.
void showRateTermsAt(eng::Node* page, HEquipInfoLayer* detail, int labelTag, const eng::Point& point,
                     const float terms[4], int sound);
// Writes the hero's gold, silver and crystal into the page's labels tagged firstTag to firstTag + 2.
void showMoney(eng::Node* page, int firstTag);
// The live object of the uid in the thing table.
IThing* liveThing(unsigned int uid);

}  // namespace smithy
