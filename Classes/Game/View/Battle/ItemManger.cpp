/*
 * Creates board visuals by type, holds them in one array and drives them from a scheduled tick.
 * Each tick raises the counter, updates the items and destroys those already dead, then drops
 * these from the array. create() must run before any tick arrives.
 */
#include "Game/View/Battle/ItemManger.h"

#include "Game/View/Battle/ActorItem.h"
#include "Game/View/Battle/MagicItem.h"
#include "Game/View/Battle/MonsterItem.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <vector>

namespace {

constexpr float kTickInterval = 1.0f / 60.0f;

}  // namespace

ItemManger::~ItemManger() {
    // The director may be gone already at process end.
    eng::Director* director = eng::Director::peekInstance();
    if (scheduled_ && director)
        director->getScheduler()->unscheduleSelector(schedule_selector(ItemManger::onTick), this);
    eng::safeRelease(items_);
}

bool ItemManger::create() {
    timeTick_ = 0;
    setItems(eng::Array::create());
    eng::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(ItemManger::onTick),
                                                                   this, kTickInterval, false);
    scheduled_ = true;
    return true;
}

void ItemManger::setItems(eng::Array* items) {
    eng::safeAssign(items_, items);
}

IMapItem* ItemManger::createItem(int type, int kind) {
    IMapItem* item = nullptr;
    switch (type) {
        case 1:
            item = MonsterItem::create();
            break;
        case 2:
            item = ActorItem::create();
            break;
        case 4:
            item = MagicItem::create(kind);
            break;
        default:
            return nullptr;
    }
    if (!item) return nullptr;
    // Items can be made before create() has run; the later create() then replaces this list with
    // an empty one.
    if (!items_) setItems(eng::Array::create());
    items_->addObject(item);
    return item;
}

void ItemManger::onTick(float dt) {
    (void)dt;
    ++timeTick_;
    if (!items_) return;
    // A snapshot: items made during the pass start next tick, and removals cannot skip any.
    // Taken from the member, so that a tick run from within a tick makes its own.
    std::vector<IMapItem*> snapshot;
    snapshot.swap(snapshot_);
    snapshot.clear();
    snapshot.reserve(items_->count());
    // By index: the array's iterator allocates.
    for (std::size_t i = 0; i < items_->count(); ++i) {
        eng::Ref* object = items_->objectAtIndex(i);
        // Each item is held for the whole pass, since one item's update may drop the last other
        // reference to another.
        object->retain();
        snapshot.push_back(static_cast<IMapItem*>(object));
    }
    std::vector<IMapItem*> dead;
    for (IMapItem* item : snapshot) {
        // An item that dies in its own update is still in the list afterwards and is destroyed on
        // the next tick.
        if (item->isDead()) {
            item->destroy();
            dead.push_back(item);
        } else {
            item->onUpdate(timeTick_);
        }
    }
    for (IMapItem* item : dead) items_->removeObject(item);
    for (IMapItem* item : snapshot) item->release();
    snapshot.clear();
    // The larger buffer is kept. After a nested tick the member may already hold one, and the
    // smaller is then freed.
    if (snapshot.capacity() > snapshot_.capacity()) snapshot.swap(snapshot_);
}
