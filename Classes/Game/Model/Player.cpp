/*
 * Makes autoreleased players and hands out their record buffer, sized on demand.
 */
#include "Game/Model/Player.h"

Player* Player::create() {
    return eng::initAndAutorelease(new Player(), &Player::init);
}

unsigned char* Player::getProperty() {
    m_record.ensureSize(kPlayerRecordSize);
    return m_record.data();
}
