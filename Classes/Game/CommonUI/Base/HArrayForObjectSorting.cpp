/*
 * Keeps an array in id order by finding places with one binary search. Insertion, removal, id
 * changes and look-up all go through indexOfSortedObject, so an id changed directly on a stored
 * element breaks them. That search also returns a place when the id is absent, so callers that
 * need a match compare the ids afterwards.
 */
#include "Game/CommonUI/Base/HArrayForObjectSorting.h"

#include "engine/base/Log.h"

HSortedObject* HSortedObject::create(unsigned int objectId) {
    auto* obj = new HSortedObject();
    obj->objectId_ = objectId;
    return eng::autoreleased(obj);
}

HArrayForObjectSorting* HArrayForObjectSorting::create() {
    return eng::autoreleased(new HArrayForObjectSorting());
}

HSortableObject* HArrayForObjectSorting::sortableAt(std::size_t index) const {
    return dynamic_cast<HSortableObject*>(objectAtIndex(index));
}

std::size_t HArrayForObjectSorting::indexOfSortedObject(HSortableObject* obj) const {
    if (!obj) return kInvalidIndex;
    // The first element whose id is not below obj's: its match, or where it goes.
    const unsigned int id = obj->getObjectID();
    // With ids 2, 5, 9, a search for 6 tests 5 (low becomes 2), then 9 (high becomes 2) and
    // returns 2, the place before 9. An element that is not sortable counts as not below.
    std::size_t low = 0;
    std::size_t high = count();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        HSortableObject* element = sortableAt(mid);
        if (element && element->getObjectID() < id)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void HArrayForObjectSorting::insertSortedObject(HSortableObject* obj) {
    auto* ref = dynamic_cast<eng::Ref*>(obj);
    if (!ref) {
        eng::log("Invalid parameter.");
        return;
    }
    // An id already present is not refused; the new object goes in front of the old one.
    insertObject(ref, indexOfSortedObject(obj));
}

void HArrayForObjectSorting::removeSortedObject(HSortableObject* obj) {
    if (count() == 0 || !obj) return;
    const std::size_t index = indexOfSortedObject(obj);
    if (index >= count()) return;
    HSortableObject* found = sortableAt(index);
    // Matches by id, not by pointer, so another object with the same id can serve as the key.
    if (found && found->getObjectID() == obj->getObjectID()) removeObjectAtIndex(index);
}

void HArrayForObjectSorting::setObjectID_ofSortedObject(unsigned int objectId, HSortableObject* obj) {
    const std::size_t index = indexOfSortedObject(obj);
    // Also stops a null obj, whose index is kInvalidIndex, before it is dereferenced below.
    if (index >= count()) return;
    HSortableObject* found = sortableAt(index);
    if (!found || found->getObjectID() != obj->getObjectID()) return;
    eng::Ref* held = objectAtIndex(index);
    // Removal may drop the last reference, so the element is held until it is back in. It leaves
    // before its id changes, so the search runs over ordered ids: in 2, 5, 9, changing 5 to 12
    // searches 2, 9 and inserts at 2.
    held->retain();
    removeObjectAtIndex(index);
    found->setObjectID(objectId);
    insertSortedObject(found);
    held->release();
}

eng::Ref* HArrayForObjectSorting::objectWithObjectID(unsigned int objectId) const {
    if (count() == 0) return nullptr;
    // Lives on the stack and serves only as the search key; it is never stored.
    HSortedObject probe;
    probe.setObjectID(objectId);
    const std::size_t index = indexOfSortedObject(&probe);
    if (index >= count()) return nullptr;
    HSortableObject* found = sortableAt(index);
    if (!found || found->getObjectID() != objectId) return nullptr;
    return objectAtIndex(index);
}
