/*
 * Makes a material in two steps, construction then init, and hands it out autoreleased.
 */
#include "Game/Config/Fusion/CardFenjieMaterial.h"

CardFenjieMaterial* CardFenjieMaterial::create() {
    CardFenjieMaterial* material = new CardFenjieMaterial();
    if (!material->init()) {
        // The object still holds its one reference from new, so this release frees it.
        material->release();
        return nullptr;
    }
    material->autorelease();
    return material;
}
