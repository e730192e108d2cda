#include "Game/View/Battle/HGameMapLayer.h"

#include "HIGameApp.h"

HGameMapLayer::~HGameMapLayer() {
    if (g_pGameApp && g_pGameApp->getMapLayer() == this) g_pGameApp->setMapLayer(nullptr);
}

bool HGameMapLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    if (g_pGameApp) g_pGameApp->setMapLayer(this);
    return true;
}
