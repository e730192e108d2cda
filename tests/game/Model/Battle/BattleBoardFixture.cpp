/*
 * Gives battle tests a creature whose properties are plain stored numbers, a recorder of board
 * notifications, and a text form of the offered cells. A test builds creatures with make, lets the
 * code under test run, then compares the lines handed over by take and the text from offers with
 * expected strings. The recorder turns a body into text on arrival, so no pointer to a body is
 * kept. Runs of plain tiles are folded into one counted line.
 */
#include "game/Model/Battle/BattleBoardFixture.h"

#include <algorithm>

#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "engine/base/Array.h"
#include "facade/Notification.h"

namespace battletest {

BoardCreature* BoardCreature::make(unsigned uid, unsigned thingClass, int side, int x, int y, int card) {
    auto* creature = eng::autoreleased(new BoardCreature());
    creature->setUID(uid);
    creature->setThingClass(thingClass);
    creature->setPropNum(10, side);
    creature->setPropNum(217, card);
    // A negative x leaves the creature without a map item, so it exists but stands on no cell.
    if (x >= 0) creature->place(x, y);
    return creature;
}

BoardCreature::~BoardCreature() {
    eng::safeRelease(name_);
}

int BoardCreature::getPropNum(int id) {
    auto it = props_.find(id);
    return it == props_.end() ? 0 : it->second;
}

void BoardCreature::setName(const std::string& name) {
    eng::safeAssign(name_, eng::String::create(name));
}

void BoardCreature::place(int x, int y) {
    // The first placement makes the item and later ones move it. The cast below relies on the item
    // being a RecordingMapItem.
    if (!getMapItem()) setMapItem(thingtest::RecordingMapItem::create(1));
    static_cast<thingtest::RecordingMapItem*>(getMapItem())->tile_ =
        eng::Point(static_cast<float>(x), static_cast<float>(y));
}

BoardNotes::BoardNotes() : mvc::Mediator("BoardNotes") {}

std::vector<std::string> BoardNotes::listNotificationInterests() {
    return {"BATTLE_PLAY_CARD", "BATTLE_TURN_END", "HAND_CARD_CLICK_E", "BATTLE_SHOW_CREATURE_INFO_E",
            "GRID_CLEAR_E", "GRID_SET_E", "FLOAT_MESSAGE"};
}

void BoardNotes::handleNotification(mvc::Notification* note) {
    const std::string& name = note->getName();
    std::string line = name + "|" + note->getType();
    void* body = note->getBody();
    if (name == "BATTLE_PLAY_CARD" && body) {
        auto* play = static_cast<ArrayVO*>(body);
        line += ":" + std::to_string(play->getInt(0)) + "," + std::to_string(play->getInt(1)) + "," +
                std::to_string(play->getInt(2));
    } else if (name == "GRID_SET_E" && body) {
        auto* tile = static_cast<SelectTile*>(body);
        // The prefix is 20 characters long, so substr(20) is the count: after "GRID_SET_E|:plain x
        // 11" another plain tile gives 12. Any other line in between starts a new run at 1.
        if (tile->getType() == SelectTile::kPlain && !lines_.empty() && lines_.back().rfind("GRID_SET_E|:plain x ", 0) == 0) {
            const int count = std::stoi(lines_.back().substr(20));
            lines_.back() = "GRID_SET_E|:plain x " + std::to_string(count + 1);
            return;
        }
        if (tile->getType() == SelectTile::kPlain) {
            line += ":plain x 1";
        } else {
            line += ":" + std::to_string(tile->x()) + "," + std::to_string(tile->y()) + "," +
                    std::to_string(tile->getType());
        }
    } else if (name == "HAND_CARD_CLICK_E" && body) {
        line += ":" + std::to_string(*static_cast<int*>(body));
    } else if (name == "BATTLE_SHOW_CREATURE_INFO_E" && body) {
        line += ":" + std::to_string(static_cast<Creature*>(body)->getUID());
    } else if (name == "FLOAT_MESSAGE" && body) {
        line += ":" + static_cast<eng::String*>(body)->str();
    }
    lines_.push_back(line);
}

std::vector<std::string> BoardNotes::take() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
}

std::string offers(Battle* battle) {
    // A null list and an empty one give different texts, so a test can tell them apart.
    if (!battle->getSelectPoints()) return "<null>";
    std::vector<std::pair<int, int>> cells;
    for (eng::Ref* object : *battle->getSelectPoints()) {
        auto* tile = static_cast<SelectTile*>(object);
        // The row goes first in the pair, so cells sort row by row: 10,0 comes before 2,1.
        cells.emplace_back(tile->y(), tile->x());
    }
    std::sort(cells.begin(), cells.end());
    std::string text;
    for (const auto& [y, x] : cells) text += (text.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
    return text;
}

}  // namespace battletest
