#pragma once

#include "facade/Proxy.h"

class ByteArray;
class IThing;

// Body of "ACTOR_NOSAVEDATA_CHANGE", valid while the notification is delivered.
struct NoSaveDataVO {
    IThing* thing;
    int key;
    int second;
    int value;
};

// Builds things from the server's context records, keeps them in the thing
// table (its data) and takes them out again. Registered under NAME for the
// whole process.
class ThingTableProxy : public mvc::Proxy {
public:
    static const char* const NAME;
    // The hero's UID before its first private record.
    static constexpr unsigned int kUnsetUID = 0xFFFFFFFFu;

    ThingTableProxy();

    IThing* getThing(unsigned int uid) const;
    // The table keys the thing by its own UID.
    void addThing(unsigned int uid, IThing* thing);

    // Private classes: 1 the hero, 3 goods; public: 1 player, 2 monster,
    // 3 goods, 4 terrain, 6 computer player. Others are ignored.
    void createPrivateThing(unsigned int uid, int thingClass, ByteArray* body);
    void createPublicThing(unsigned int uid, int thingClass, ByteArray* body);

    // Announces, takes off the board, destroys and drops the thing.
    void removeThing(unsigned int uid);
    // Destroys the thing and announces a monster's end once; a plain monster
    // (robot id 0) also leaves the table, robots and players stay registered.
    void die(unsigned int uid);
    void NoSaveDataUpdate(unsigned int uid, int key, int second, int value);
    void destroyAllBattleThings();

private:
    void createPrivateHero(unsigned int uid, ByteArray* body);
    void createPrivateGoods(unsigned int uid, ByteArray* body);
    void createPublicActor(unsigned int uid, ByteArray* body, bool virtualPlayer);
    void createPublicMonster(unsigned int uid, ByteArray* body);
    void createPublicTopography(unsigned int uid, ByteArray* body);
    // A thing under the UID of the given class, or null; one of another class
    // is destroyed and dropped first (its record layout differs).
    IThing* existingOfClass(unsigned int uid, unsigned int thingClass, bool virtualPlayer);
    // Another character of the account arrived: per-character state is reset.
    void switchCharacter();
};
