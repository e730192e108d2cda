/*
 * Decodes the server's data-change messages into nested dictionaries and answers integer lookups
 * on them. onRecevie reads a header, then all descriptors, then the values in the same order, and
 * stores them under data type and actor id. The getters walk the same levels without creating any,
 * and return 0 for whatever is missing. Everything hangs off the single types_ dictionary, which
 * clear empties but keeps.
 */
#include "Game/Config/Core/CDataCenter.h"

#include <algorithm>
#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Net/ByteArray.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// One byte of kind, four of length and four of id, as onRecevie reads them.
constexpr int kDescriptorBytes = 9;

struct Descriptor {
    int kind;
    int length;
    int id;
};

// Also null when the key holds a number or a string, since the cast then fails.
eng::Dictionary* childDictionary(const eng::Dictionary* parent, int key) {
    return parent ? dynamic_cast<eng::Dictionary*>(parent->objectForKey(static_cast<intptr_t>(key))) : nullptr;
}

// The parent must not be null. An entry under the key that is not a dictionary is replaced by a
// new one.
eng::Dictionary* childOrNew(eng::Dictionary* parent, int key) {
    eng::Dictionary* child = childDictionary(parent, key);
    if (!child) {
        child = eng::Dictionary::create();
        parent->setObject(child, static_cast<intptr_t>(key));
    }
    return child;
}

int integerIn(const eng::Dictionary* values, int key) {
    if (!values) return 0;
    auto* number = dynamic_cast<eng::Integer*>(values->objectForKey(static_cast<intptr_t>(key)));
    return number ? number->getValue() : 0;
}

// One value as its descriptor gives it; false when the rest of the body
// cannot be read past it.
bool readValue(ByteArray* body, const Descriptor& descriptor, eng::Ref*& value) {
    // Stays null when a value is skipped, so the caller can read on without storing anything.
    value = nullptr;
    const int left = body->leftLength();
    // Checked before any read: a length of 10 with 6 bytes left, or a negative length, ends the
    // message.
    if (descriptor.length < 0 || descriptor.length > left) {
        eng::log("CDataCenter: value %d of length %d with %d bytes left refused", descriptor.id, descriptor.length,
                 left);
        return false;
    }
    if (descriptor.kind == 1) {
        std::string text;
        // A zero length reads nothing and still yields an empty string, which the caller stores.
        if (descriptor.length > 0) text = body->readMultiByte(descriptor.length, "utf-8", "euc-jp");
        value = eng::String::create(text);
        return true;
    }
    // Widths 1, 2 and 4 are read as numbers. A length of 3 yields no value but moves the position
    // by 3, so the next value still starts in the right place.
    switch (descriptor.length) {
        case 1:
            value = eng::Integer::create(body->readByte());
            return true;
        case 2:
            value = eng::Integer::create(body->readShort());
            return true;
        case 4:
            value = eng::Integer::create(body->readInt());
            return true;
        default:
            // Not a width a number has: skip exactly its bytes.
            body->setPosition(body->getPosition() + descriptor.length);
            return true;
    }
}

}  // namespace

CDataCenter* CDataCenter::GetInstance() {
    // Made on first use and never deleted, so the pointer stays valid until the process ends.
    static CDataCenter* instance = new CDataCenter();
    return instance;
}

CDataCenter::CDataCenter() {
    types_ = eng::Dictionary::create();
    types_->retain();
}

CDataCenter::~CDataCenter() { eng::safeRelease(types_); }

void CDataCenter::clear() { types_->removeAllObjects(); }

eng::Dictionary* CDataCenter::GetAndAllocate(int type, int actorId) {
    return childOrNew(childOrNew(types_, type), actorId);
}

eng::Dictionary* CDataCenter::GetActorDataDic(int type, int actorId) const {
    return childDictionary(childDictionary(types_, type), actorId);
}

int CDataCenter::GetFixeLengthData(int actorId, int type, int key) const {
    return integerIn(GetActorDataDic(type, actorId), key);
}

int CDataCenter::GetActorData(int type, int actorId, int keyColumn, int keyValue, int column) const {
    const eng::Dictionary* data = GetActorDataDic(type, actorId);
    if (!data) return 0;
    for (const eng::Dictionary::Element& element : *data) {
        // Fixed values share this dictionary with rows; the cast skips them.
        auto* row = dynamic_cast<eng::Dictionary*>(element.object);
        if (!row) continue;
        auto* key = dynamic_cast<eng::Integer*>(row->objectForKey(static_cast<intptr_t>(keyColumn)));
        if (key && key->getValue() == keyValue) return integerIn(row, column);
    }
    return 0;
}

int CDataCenter::GetHeroCreditInfo(int keyValue, int column) const {
    if (!Hero::hasInstance()) return 0;
    // Credit rows are data type 1 and are matched on column 0; GetAchieveInfo does the same with
    // type 2. Without a hero there is no actor id to look under, hence the earlier return.
    return GetActorData(1, Hero::getInstance()->getActorDBID(), 0, keyValue, column);
}

int CDataCenter::GetAchieveInfo(int keyValue, int column) const {
    if (!Hero::hasInstance()) return 0;
    return GetActorData(2, Hero::getInstance()->getActorDBID(), 0, keyValue, column);
}

void CDataCenter::onRecevie(ByteArray* body) {
    if (!body) return;
    const int type = body->readInt();
    const int actorId = body->readInt();
    const int mode = body->readByte();
    const int rowKey = body->readInt();
    const int declared = body->readByte();
    // Limits the count to the descriptors that can fit: 5 declared with 20 bytes left gives 20 / 9
    // = 2.
    const int count = std::min(declared, body->leftLength() / kDescriptorBytes);
    std::vector<Descriptor> descriptors;
    descriptors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Descriptor descriptor;
        descriptor.kind = body->readByte();
        descriptor.length = body->readInt();
        descriptor.id = body->readInt();
        descriptors.push_back(descriptor);
    }

    // Runs for every mode, so even a removal leaves an empty dictionary for an actor not seen
    // before.
    eng::Dictionary* data = GetAndAllocate(type, actorId);
    eng::Dictionary* target = nullptr;
    if (mode == 0) {
        target = data;
    } else if (mode == 1 && declared > 0) {
        // An existing row is updated in place, so columns the message does not name keep their
        // values. The test uses the declared count, not the limited one, so a message cut short is
        // not taken for a removal.
        target = childOrNew(data, rowKey);
    } else if (mode == 1) {
        // Mode 1 with no declared columns removes the row.
        data->removeObjectForKey(static_cast<intptr_t>(rowKey));
    }

    for (const Descriptor& descriptor : descriptors) {
        eng::Ref* value = nullptr;
        // Past an unreadable value the start of the next is unknown, so reading stops; values
        // stored before it remain.
        if (!readValue(body, descriptor, value)) break;
        // With no target, as in a mode other than 0 or 1, the values are still read but dropped.
        if (target && value) target->setObject(value, static_cast<intptr_t>(descriptor.id));
    }
}
