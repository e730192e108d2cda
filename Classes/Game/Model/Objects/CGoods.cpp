/*
 * Holds the factories of two goods types, which run init on each new object.
 */
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/CWarrant.h"

CMedicament* CMedicament::create() {
    return eng::initAndAutorelease(new CMedicament(), &CMedicament::init);
}

CWarrant* CWarrant::create() {
    return eng::initAndAutorelease(new CWarrant(), &CWarrant::init);
}
