/*
 * Creates the science record and manages its four texts, which are replaced through
 * eng::safeAssign and released in the destructor; a further text member needs both.
 */
#include "Game/Model/Social/GuildScienceVO.h"

#include "engine/base/String.h"

GuildScienceVO* GuildScienceVO::create() {
    // Comes back autoreleased: code that keeps it needs its own reference.
    return eng::initAndAutorelease(new GuildScienceVO(), &GuildScienceVO::init);
}

GuildScienceVO::~GuildScienceVO() {
    eng::safeRelease(m_pPic);
    eng::safeRelease(m_pTitle);
    eng::safeRelease(m_pCurrentInfo);
    eng::safeRelease(m_pNextInfo);
}

void GuildScienceVO::setPic(eng::String* pic) {
    eng::safeAssign(m_pPic, pic);
}

void GuildScienceVO::setTitle(eng::String* title) {
    eng::safeAssign(m_pTitle, title);
}

void GuildScienceVO::setCurrentInfo(eng::String* text) {
    eng::safeAssign(m_pCurrentInfo, text);
}

void GuildScienceVO::setNextInfo(eng::String* text) {
    eng::safeAssign(m_pNextInfo, text);
}
