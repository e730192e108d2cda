#pragma once

#include "facade/Proxy.h"

class Battle;
class Creature;

// The battle proxy. Its data object is the current battle (retained), null
// while no battle runs.
class HBattleProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HBattleProxy();
    ~HBattleProxy() override;

    Battle* getBattle() const;
    void setBattle(Battle* battle);

    // The creature of the battle whose visual stands on cell (x, line); null
    // without a battle or when the cell is empty.
    Creature* findCreatureByLocationX(int x, int line) const;
};
