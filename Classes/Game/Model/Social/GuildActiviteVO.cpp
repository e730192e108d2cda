/*
 * Creates guild activity records and manages the lifetime of their five texts. The setters store
 * through safeAssign and the destructor releases what is still held, so a new text field needs
 * both.
 */
#include "Game/Model/Social/GuildActiviteVO.h"

#include "engine/base/String.h"

GuildActiviteVO* GuildActiviteVO::create() {
    GuildActiviteVO* vo = new GuildActiviteVO();
    // The result of init is not checked, so an override that returns false still yields a record.
    vo->init();
    vo->autorelease();
    return vo;
}

bool GuildActiviteVO::init() {
    return true;
}

GuildActiviteVO::~GuildActiviteVO() {
    eng::safeRelease(m_title);
    eng::safeRelease(m_icon);
    eng::safeRelease(m_describe);
    eng::safeRelease(m_time);
    eng::safeRelease(m_detailDesc);
}

void GuildActiviteVO::setTitle(eng::String* value) {
    eng::safeAssign(m_title, value);
}

void GuildActiviteVO::setIcon(eng::String* value) {
    eng::safeAssign(m_icon, value);
}

void GuildActiviteVO::setDescribe(eng::String* value) {
    eng::safeAssign(m_describe, value);
}

void GuildActiviteVO::setTime(eng::String* value) {
    eng::safeAssign(m_time, value);
}

void GuildActiviteVO::setDetailDesc(eng::String* value) {
    eng::safeAssign(m_detailDesc, value);
}
