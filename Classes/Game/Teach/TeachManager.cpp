/*
 * Owns the single tutorial manager and its two lists. The instance is made on demand, clear
 * empties both lists before announcing it, so receivers find them empty, and destroyInstance gives
 * up the manager's own reference.
 */
#include "Game/Teach/TeachManager.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

namespace {

TeachManager* g_teachManager = nullptr;

}  // namespace

TeachManager* TeachManager::getInstance() {
    if (!g_teachManager) g_teachManager = new TeachManager();
    return g_teachManager;
}

void TeachManager::destroyInstance() {
    TeachManager* manager = g_teachManager;
    // Cleared before the release, so getInstance cannot return an object that is being destroyed.
    g_teachManager = nullptr;
    if (manager) manager->release();
}

TeachManager::TeachManager() : allTeaches_(eng::Array::create()), activeTeaches_(eng::Array::create()) {
    // The arrays come autoreleased from create and need a reference held here.
    allTeaches_->retain();
    activeTeaches_->retain();
}

TeachManager::~TeachManager() {
    eng::safeRelease(allTeaches_);
    eng::safeRelease(activeTeaches_);
}

void TeachManager::initTeach() {
    eng::log("TeachManager::initTeach: no guided tutorials are built yet, nothing to do");
}

void TeachManager::clear() {
    activeTeaches_->removeAllObjects();
    allTeaches_->removeAllObjects();
    mvc::Facade::getInstance()->sendNotification("RemoveHTeach_E");
}
