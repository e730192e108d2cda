/*
 * Blanks the existing hero through its own setters, the last of which takes a record of
 * kPrivateRecordSize zero bytes that lives only until the function returns.
 */
#include "support/HeroReset.h"

#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Net/ByteArray.h"

namespace testsupport {

void resetHero() {
    if (!Hero::hasInstance()) return;
    Hero* hero = Hero::getInstance();
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    hero->setUID(0xFFFFFFFFu);
    hero->setJionBattleType(0);
    hero->setClanPost(0);
    std::vector<char> zeros(Hero::kPrivateRecordSize, '\0');
    ByteArray record(zeros.data(), static_cast<int>(zeros.size()), false);
    hero->setPrivateContext(&record);
}

}  // namespace testsupport
