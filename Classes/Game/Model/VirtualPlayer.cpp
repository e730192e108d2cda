/*
 * Hands out the player's record as raw bytes, calling ensureSize before each access.
 */
#include "Game/Model/VirtualPlayer.h"

VirtualPlayer* VirtualPlayer::create() {
    return eng::initAndAutorelease(new VirtualPlayer(), &VirtualPlayer::init);
}

unsigned char* VirtualPlayer::getProperty() {
    m_record.ensureSize(kPlayerRecordSize);
    return m_record.data();
}
