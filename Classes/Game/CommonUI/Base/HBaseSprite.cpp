/*
 * Creates an autoreleased layer through its own init, with id 0.
 */
#include "Game/CommonUI/Base/HBaseSprite.h"

HBaseSprite* HBaseSprite::create() {
    return eng::initAndAutorelease(new HBaseSprite(), &HBaseSprite::init);
}
