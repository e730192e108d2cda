/*
 * Supplies the default user and friend lists as fresh empty arrays, so callers can loop over them
 * without a null check.
 */
#include "Game/View/Rooms/HRoomWndDelegate.h"

#include "engine/base/Array.h"

eng::Array* HRoomWndDelegate::getUserList() {
    return eng::Array::create();
}
eng::Array* HRoomWndDelegate::getonLineFriendList(bool refresh) {
    (void)refresh;
    return eng::Array::create();
}
