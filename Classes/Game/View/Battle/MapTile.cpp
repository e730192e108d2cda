/*
 * Ignores each command, answering 0, and reports every point as a miss.
 */
#include "Game/View/Battle/MapTile.h"

int StaticMapItem::onCommand(int command, int kind, void* data) {
    (void)command;
    (void)kind;
    (void)data;
    return 0;
}

bool StaticMapItem::hitTest(const eng::Point& point) const {
    (void)point;
    return false;
}
