#pragma once

#include <map>
#include <string>

#include "Game/Model/Objects/IThing.h"
#include "Game/Model/Objects/IThingPart.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class IMapItem;

// A battle-board cell: x column, y row (x in the low 16 bits).
struct sPoints {
    unsigned short x = 0;
    unsigned short y = 0;
};

// Status list indexes inside the status array.
enum { STATUS_LIST_GOOD = 0, STATUS_LIST_HARM = 1 };

// Any thing that can stand on the battle board.
class Creature : public IThing {
public:
    static constexpr int kMaxStatusPerList = 6;

    unsigned int getUID() const override { return m_uUID; }
    void setUID(unsigned int uid) override { m_uUID = uid; }
    void setPrivateContext(ByteArray* context) override { (void)context; }
    void setPublicContext(ByteArray* context) override { (void)context; }
    unsigned int getThingClass() const override { return m_uThingClass; }
    void destroy() override {}

    // The part in slot id (0..27); null for an empty slot or another id.
    virtual IThingPart* getPart(int id);
    // op 0 add, 1 remove, 2 update; index is the entry's position in its list.
    virtual void updateStatusMsg(int op, int statusId, int value, unsigned int sourceUid, int index);
    virtual void setThingClass(unsigned int thingClass) { m_uThingClass = thingClass; }
    // Stops every status effect and empties the status lists.
    virtual void die();
    virtual void removeFromMap() {}
    // The map item's cell when there is one (stored), else the stored location.
    virtual sPoints getLoc();
    virtual void setLoc(sPoints loc) { m_loc = loc; }
    virtual eng::Array* getStatus() { return m_pStatusArray; }
    // Stores the part in the slot of its own id (retained; the old one released).
    virtual void addPart(IThingPart* part);
    // The value under the key; a key not seen before is stored as 0.
    virtual int getNoSaveData(int key);
    virtual void setNoSaveData(int key, int value) { m_noSaveData[key] = value; }
    virtual eng::String* getName() const { return nullptr; }
    virtual void CreateToMap(sPoints loc) { (void)loc; }
    virtual IMapItem* getMapItem() const { return m_pMapItem; }
    virtual void setMapItem(IMapItem* item);
    virtual eng::Array* getStatusArray() const { return m_pStatusArray; }
    // Null is replaced by two empty lists, so status messages stay safe.
    virtual void setStatusArray(eng::Array* statusArray);

    ~Creature() override;

protected:
    Creature();
    // Sends (10, 0, null) and drops the map item.
    void removeMapItem();

private:
    eng::Array* statusList(int list) const;

    unsigned int m_uUID = 0xFFFFFFFFu;
    unsigned int m_uThingClass = 0;
    IMapItem* m_pMapItem = nullptr;
    eng::Array* m_pStatusArray = nullptr;
    IThingPart* m_pParts[PART_ID_COUNT] = {};
    std::map<int, int> m_noSaveData;
    sPoints m_loc;
};
