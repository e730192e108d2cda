#include "Game/Model/CMedicament.h"
#include "Game/Model/CWarrant.h"

CMedicament* CMedicament::create() {
    return eng::initAndAutorelease(new CMedicament(), &CMedicament::init);
}

CWarrant* CWarrant::create() {
    return eng::initAndAutorelease(new CWarrant(), &CWarrant::init);
}
