/*
 * Indexes the live things twice: all by UID, and actors also by database id. Adding and removing
 * keep both dictionaries in step, and refileActor must follow a change of an actor's database id.
 * Bulk removal first copies what it will destroy, because destroy() and removal may alter the
 * dictionaries being walked.
 */
#include "Game/Model/Objects/ThingTable.h"

#include <memory>
#include <vector>

#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"

ThingTable* ThingTable::getInstance() {
    static std::unique_ptr<ThingTable> instance(new ThingTable());
    return instance.get();
}

ThingTable::ThingTable() {
    m_pThings = eng::Dictionary::create();
    // The dictionary comes autoreleased from create(); this reference keeps it until the
    // destructor.
    m_pThings->retain();
    m_pActors = eng::Dictionary::create();
    m_pActors->retain();
}

ThingTable::~ThingTable() {
    eng::safeRelease(m_pThings);
    eng::safeRelease(m_pActors);
}

void ThingTable::addThing(IThing* thing) {
    if (!thing) return;
    m_pThings->setObject(thing, static_cast<intptr_t>(thing->getUID()));
    if (thing->getThingClass() == THING_CLASS_ACTOR) {
        if (Actor* actor = dynamic_cast<Actor*>(thing))
            m_pActors->setObject(actor, static_cast<intptr_t>(actor->getActorDBID()));
    }
}

IThing* ThingTable::getThing(unsigned int uid) const {
    return static_cast<IThing*>(m_pThings->objectForKey(static_cast<intptr_t>(uid)));
}

void ThingTable::removeThing(unsigned int uid) {
    IThing* thing = getThing(uid);
    if (!thing) return;
    // Done while the UID entry still stands, before the table gives up that hold on the actor.
    if (Actor* actor = dynamic_cast<Actor*>(thing)) dropActorEntries(actor);
    m_pThings->removeObjectForKey(static_cast<intptr_t>(uid));
}

// Matches by pointer, not by id, since the id may have changed after filing. Keys are gathered
// first because removing during the walk would disturb the iteration.
void ThingTable::dropActorEntries(const Actor* actor) {
    std::vector<intptr_t> keys;
    for (const eng::Dictionary::Element& element : *m_pActors) {
        if (element.object == actor) keys.push_back(element.intKey);
    }
    for (intptr_t key : keys)
        m_pActors->removeObjectForKey(key);
}

void ThingTable::refileActor(IThing* thing) {
    // Only the very object filed under its UID is refiled; a stray actor with the same UID is not
    // let in.
    if (!thing || thing->getThingClass() != THING_CLASS_ACTOR || getThing(thing->getUID()) != thing) return;
    Actor* actor = dynamic_cast<Actor*>(thing);
    if (!actor) return;
    // Keeps the actor alive while its old entries are dropped and the new one is made.
    eng::ScopedRetain hold(actor);
    dropActorEntries(actor);
    m_pActors->setObject(actor, static_cast<intptr_t>(actor->getActorDBID()));
}

Actor* ThingTable::getUserByActorID(int actorId) const {
    // An entry whose actor's id changed by a path that did not refile it does not answer; the actor
    // is then found under its own id.
    auto* actor = static_cast<Actor*>(m_pActors->objectForKey(static_cast<intptr_t>(actorId)));
    // If an actor filed under 5 now has id 9, looking up 5 rejects that entry, and looking up 9
    // finds the actor in the scan below.
    if (actor && actor->getActorDBID() == actorId) return actor;
    for (const eng::Dictionary::Element& element : *m_pActors) {
        auto* other = static_cast<Actor*>(element.object);
        if (other->getActorDBID() == actorId) return other;
    }
    return nullptr;
}

Actor* ThingTable::getActorByName(const std::string& name) const {
    for (const eng::Dictionary::Element& element : *m_pActors) {
        Actor* actor = static_cast<Actor*>(element.object);
        if (actor->getName() && actor->getName()->str() == name) return actor;
    }
    return nullptr;
}

// Destroys actors and monsters but spares the hero and the other thing classes. Without a hero the
// comparison value is 0xFFFFFFFF.
void ThingTable::destoryAllActorMonsters() {
    const unsigned int heroUid = Hero::hasInstance() ? Hero::getInstance()->getUID() : 0xFFFFFFFFu;
    std::vector<intptr_t> doomed;
    for (const eng::Dictionary::Element& element : *m_pThings) {
        IThing* thing = static_cast<IThing*>(element.object);
        const unsigned int thingClass = thing->getThingClass();
        if ((thingClass == THING_CLASS_ACTOR || thingClass == THING_CLASS_MONSTER) && thing->getUID() != heroUid)
            doomed.push_back(element.intKey);
    }
    for (intptr_t key : doomed) {
        IThing* thing = getThing(static_cast<unsigned int>(key));
        // Destroying an earlier thing may already have removed this one.
        if (!thing) continue;
        // Holds the thing through its own removal, so it is released only after destroy() and
        // removeThing() are done with it.
        thing->retain();
        thing->destroy();
        removeThing(static_cast<unsigned int>(key));
        thing->release();
    }
}

// Empties the table before destroying, so destroy() finds no other thing through it unless one is
// added meanwhile. The list's own references keep the things alive until then. keep is spared only
// destroy(): it leaves the table too and must be added again to be found.
void ThingTable::destroyAllExcept(IThing* keep) {
    if (keep) keep->retain();
    std::vector<IThing*> doomed;
    for (const eng::Dictionary::Element& element : *m_pThings) {
        IThing* thing = static_cast<IThing*>(element.object);
        thing->retain();
        doomed.push_back(thing);
    }
    clear();
    for (IThing* thing : doomed) {
        if (thing != keep) thing->destroy();
        thing->release();
    }
    if (keep) keep->release();
}

// Drops the entries without calling destroy() on the things.
void ThingTable::clear() {
    m_pThings->removeAllObjects();
    m_pActors->removeAllObjects();
}
