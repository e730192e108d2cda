/*
 * Gives the guild screens null-tolerant access to texts, hero data and the guild proxy, and builds
 * their labels and picture buttons. The functions keep no state of their own; they look up the
 * shared singletons on each call. A missing text or table row becomes an empty string or a
 * default, whereas missing objects come back as null, which callers must test.
 */
#include "Game/View/Social/HGuildScreenSupport.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Guild/GuildInfo.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace guildui {

// The config centre, the row and its text are tested in turn, so a gap at one of these steps
// yields an empty string.
std::string resText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}

// A std::string must not be built from a null pointer, so a null result is turned into an empty
// text here.
std::string localized(const char* key) {
    const char* text = HLocalizedStringGetter::getStringByKey(key);
    return text ? text : "";
}

void toast(const std::string& text, const char* type) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text), type);
}

// Null when there is no hero yet or when the part under that id is not a ClanPart.
ClanPart* clanPart() {
    Hero* hero = Hero::getInstance();
    return hero ? dynamic_cast<ClanPart*>(hero->getPart(PART_ID_CLAN)) : nullptr;
}

GuildProxy* guildProxy() {
    return dynamic_cast<GuildProxy*>(mvc::Facade::getInstance()->retrieveProxy(GuildProxy::NAME));
}

std::string textOf(const eng::String* text) {
    if (!text) return std::string();
    // The conversion works in place, so it is done on a copy and the engine string keeps its
    // original bytes.
    std::string value = text->str();
    TraslateToUTF8(value);
    return value;
}

int capacityOfLevel(int level) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    GuildInfo* row = data ? data->getGuildInfoByLevel(level) : nullptr;
    return row ? row->m_menbers : 30;
}

eng::LabelTTF* label(eng::Node* parent, int tag, const eng::Point& at, const std::string& text, float size,
                     const eng::Color3B& colour, int zOrder) {
    return HCommonFun::addLabelInNodeW(parent, zOrder, tag, at, text.c_str(), "Arial", size, 0.0f, colour);
}

eng::MenuItemSprite* button(eng::Node* parent, const char* picture, eng::Ref* target,
                            void (eng::Ref::*callback)(eng::Ref*), const eng::Point& at, int tag,
                            int zOrder) {
    eng::MenuItemSprite* item =
        HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, target, callback);
    // Null tells the caller that no button was made, and in that case no menu has been added to
    // the parent either.
    if (!item) return nullptr;
    item->setPosition(at);
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // With the menu at the parent's origin, the button's position can be read as a position in the
    // parent, which lets callers move the button later.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    parent->addChild(menu, zOrder);
    return item;
}

// The result is the button's centre: an area of 960 by 640 and a button of 60 by 60 give (930,
// 610), so the button's edges touch the area's edges.
eng::Point topRight(const eng::Size& area, const eng::Size& button) {
    return eng::Point(area.width - button.width / 2.0f, area.height - button.height / 2.0f);
}

// Tests the touch against the rows in the table's container and returns the first visible one that
// contains it. Without a table, touch or container the table's own pick is used.
HTableCell* rowUnderTouch(HTableView* table, HTableCell* picked, eng::Touch* touch) {
    if (!table || !touch || !table->getContainer()) return picked;
    const eng::Point at = touch->getLocation();
    for (eng::Ref* child : *table->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<HTableCell*>(child);
        if (!cell || !cell->isVisible()) continue;
        const eng::Point local = cell->convertToNodeSpace(at);
        const eng::Size size = cell->getContentSize();
        // The lower bounds are inclusive and the upper ones exclusive, so a touch on the edge
        // between two rows belongs to one of them. In a row 60 high, y = 0 hits and y = 60 does
        // not.
        if (local.x >= 0.0f && local.y >= 0.0f && local.x < size.width && local.y < size.height) return cell;
    }
    return picked;
}

void playClose() {
    HSoundHelper::playSoundEffect(kCloseSound);
}

}  // namespace guildui
