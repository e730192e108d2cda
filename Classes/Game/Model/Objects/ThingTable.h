#pragma once

#include <string>

class IThing;
class Actor;
namespace eng {
class Dictionary;
}

// Every live thing by UID, and the actors also by actor database id. One per
// process; the dictionaries retain what they hold.
class ThingTable {
public:
    static ThingTable* getInstance();
    virtual ~ThingTable();

    // Stores the thing under its own UID (and an actor under its actor database id).
    void addThing(IThing* thing);
    IThing* getThing(unsigned int uid) const;
    // Drops the thing from both indexes (every actor entry that holds it).
    void removeThing(unsigned int uid);
    // Files a kept actor under its current actor database id again, after a
    // record or property change; other things are left alone.
    void refileActor(IThing* thing);
    // The actor whose current actor database id this is, or null.
    Actor* getUserByActorID(int actorId) const;
    Actor* getActorByName(const std::string& name) const;
    // Destroys every actor and monster but the hero (their visuals go) and
    // drops them from both indexes.
    void destoryAllActorMonsters();
    // Destroys every thing but `keep` and drops it from both indexes; `keep`
    // leaves the indexes too, undestroyed (a character switch).
    void destroyAllExcept(IThing* keep);
    // Drops everything (tests and shutdown).
    void clear();

private:
    ThingTable();
    void dropActorEntries(const Actor* actor);

    eng::Dictionary* m_pThings = nullptr;
    eng::Dictionary* m_pActors = nullptr;
};
