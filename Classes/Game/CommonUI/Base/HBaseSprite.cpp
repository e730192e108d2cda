#include "Game/CommonUI/HBaseSprite.h"

HBaseSprite* HBaseSprite::create() {
    return eng::initAndAutorelease(new HBaseSprite(), &HBaseSprite::init);
}
