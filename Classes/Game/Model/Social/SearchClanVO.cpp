/*
 * Builds request objects for listing guilds by page, by name or by ranking type. The factories
 * chain, createVoForRankListWithType on createVoForSearchPage on create, so fields a factory
 * leaves alone keep their defaults. The filter strings are shared by reference count.
 */
#include "Game/Model/Social/SearchClanVO.h"

#include "engine/base/String.h"

SearchClanVO* SearchClanVO::create() {
    return eng::initAndAutorelease(new SearchClanVO(), &SearchClanVO::init);
}

SearchClanVO* SearchClanVO::createVoForSearchPage(int page) {
    SearchClanVO* vo = create();
    vo->setGuildName(eng::String::create(""));
    vo->setChairmanName(eng::String::create(""));
    vo->setPage(page);
    return vo;
}

SearchClanVO* SearchClanVO::createVoForSearchGuildName(eng::String* name, eng::String* chairman) {
    SearchClanVO* vo = create();
    vo->setGuildName(name);
    vo->setChairmanName(chairman);
    vo->setPage(1);
    return vo;
}

SearchClanVO* SearchClanVO::createVoForRankListWithType(int type, int page) {
    // Takes the page and the empty filters from the plain page search, so only the type is added
    // here.
    SearchClanVO* vo = createVoForSearchPage(page);
    vo->setType(type);
    return vo;
}

SearchClanVO::~SearchClanVO() {
    eng::safeRelease(m_pGuildName);
    eng::safeRelease(m_pChairmanName);
}

void SearchClanVO::setGuildName(eng::String* name) {
    eng::safeAssign(m_pGuildName, name);
}

void SearchClanVO::setChairmanName(eng::String* name) {
    eng::safeAssign(m_pChairmanName, name);
}
