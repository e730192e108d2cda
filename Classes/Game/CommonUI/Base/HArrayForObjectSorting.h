#pragma once

#include <cstddef>

#include "engine/base/Array.h"

// An object that carries an id for HArrayForObjectSorting.
class HSortableObject {
public:
    virtual ~HSortableObject() = default;
    virtual void setObjectID(unsigned int objectId) = 0;
    virtual unsigned int getObjectID() = 0;
};

// A plain object with an id; used as a search probe.
class HSortedObject : public eng::Ref, public HSortableObject {
public:
    static HSortedObject* create(unsigned int objectId = 0);
    void setObjectID(unsigned int objectId) override { objectId_ = objectId; }
    unsigned int getObjectID() override { return objectId_; }

private:
    unsigned int objectId_ = 0;
};

// An engine array kept in ascending id order of its HSortableObject elements (ids unique).
class HArrayForObjectSorting : public eng::Array {
public:
    static constexpr std::size_t kInvalidIndex = eng::Array::npos;

    static HArrayForObjectSorting* create();

    // The place of the element with obj's id, else the place where obj would go (count() when it goes
    // last). kInvalidIndex for null.
    std::size_t indexOfSortedObject(HSortableObject* obj) const;
    // Null is refused with a log line.
    void insertSortedObject(HSortableObject* obj);
    void removeSortedObject(HSortableObject* obj);
    // Gives obj's element the new id and moves it to its new place.
    void setObjectID_ofSortedObject(unsigned int objectId, HSortableObject* obj);
    // Null when no element has the id.
    eng::Ref* objectWithObjectID(unsigned int objectId) const;

    // The element at index as a sortable object; null out of range.
    HSortableObject* sortableAt(std::size_t index) const;

protected:
    HArrayForObjectSorting() = default;
};
