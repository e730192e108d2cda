/*
 * Builds autoreleased prizes and manages the one counted reference each of them holds, the icon,
 * which the destructor gives back.
 */
#include "Game/Config/TimedActivity/ActivityKaibaoPrize.h"

#include "engine/base/String.h"

ActivityKaibaoPrize* ActivityKaibaoPrize::create() {
    ActivityKaibaoPrize* prize = new ActivityKaibaoPrize();
    prize->autorelease();
    return prize;
}

ActivityKaibaoPrize::~ActivityKaibaoPrize() {
    eng::safeRelease(m_pIcon);
}

void ActivityKaibaoPrize::setIcon(eng::String* icon) {
    eng::safeAssign(m_pIcon, icon);
}
