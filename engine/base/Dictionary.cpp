/*
 * Keeps the entries in a list, which gives the insertion order, and finds them through a hash
 * index of list iterators, one index per key kind. Each stored object holds one reference taken by
 * setObject() and given back on replacement, removal or destruction. Release comes last in each of
 * these, since it can destroy an object whose destructor calls back into the dictionary.
 */
#include "engine/base/Dictionary.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace eng {

namespace {

// Callers pass Int or Text; checkKind() returns before logging while the kind is still None.
const char* kindName(Dictionary::KeyKind kind) {
    return kind == Dictionary::KeyKind::Int ? "int" : "text";
}

// Shortest %g text that reads back as the same value of type T.
template <typename T>
std::string shortestText(T value, int precision) {
    char buffer[40];
    // Tries one more digit each time: 0.1f already reads back at 6 digits and gives "0.1". 17
    // digits are enough for any finite double, and a NaN, which equals nothing, simply runs to the
    // end of the loop.
    for (; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
    }
    return buffer;
}

using Entries = std::list<Dictionary::Element>;

// Puts a retained entry under key; a key already there keeps its place and
// releases its old object.
template <typename Key>
void storeEntry(Entries& entries, std::unordered_map<Key, Entries::iterator>& index, const Key& key,
                Dictionary::Element entry) {
    auto found = index.find(key);
    if (found != index.end()) {
        // The new object is in place before the old one is released, so a destructor that looks up
        // this key finds a valid entry. The key and list position stay as they were.
        Ref* old = found->second->object;
        found->second->object = entry.object;
        old->release();
        return;
    }
    entries.push_back(std::move(entry));
    // List iterators survive insertions and the removal of other entries, so the index can keep
    // them for as long as the entry exists.
    index.emplace(key, std::prev(entries.end()));
}

}  // namespace

Dictionary* Dictionary::create() {
    return autoreleased(new Dictionary());
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

bool Dictionary::acceptKind(KeyKind kind, bool setting) {
    // Only a store fixes the kind. Lookups and removals go through checkKind(), which leaves it
    // open, so asking an empty new dictionary for an int key does not stop it from taking text
    // keys later.
    if (kind_ == KeyKind::None && setting) kind_ = kind;
    return checkKind(kind);
}

bool Dictionary::checkKind(KeyKind kind) const {
    if (kind_ == KeyKind::None || kind_ == kind) return true;
    log("Dictionary: %s key refused by a dictionary with %s keys", kindName(kind), kindName(kind_));
    return false;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        log("Dictionary::setObject: null object for key \"%s\" refused", key.c_str());
        return;
    }
    if (!acceptKind(KeyKind::Text, true)) return;
    // Retained before the store, because storing the same object under its own key again releases
    // the old reference; without this order that could destroy it.
    object->retain();
    storeEntry(entries_, textIndex_, key, Element{key, 0, object});
}

void Dictionary::setObject(Ref* object, intptr_t key) {
    if (!object) {
        log("Dictionary::setObject: null object for key %ld refused", static_cast<long>(key));
        return;
    }
    if (!acceptKind(KeyKind::Int, true)) return;
    object->retain();
    storeEntry(entries_, intIndex_, key, Element{std::string(), key, object});
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    if (!checkKind(KeyKind::Text)) return nullptr;
    auto found = textIndex_.find(key);
    return found == textIndex_.end() ? nullptr : found->second->object;
}

Ref* Dictionary::objectForKey(intptr_t key) const {
    if (!checkKind(KeyKind::Int)) return nullptr;
    auto found = intIndex_.find(key);
    return found == intIndex_.end() ? nullptr : found->second->object;
}

// A stored String is returned itself, not as a copy, so changing it changes the entry. The other
// types get a new String on each call.
String* Dictionary::boxedText(Ref* object) {
    if (!object) return String::create("");
    if (String* string = dynamic_cast<String*>(object)) return string;
    if (Integer* integer = dynamic_cast<Integer*>(object))
        return String::createWithFormat("%d", integer->getValue());
    // Starts at 15 digits for a double and 6 for a float, which keeps short decimals short: 0.1
    // gives "0.1" rather than "0.10000000000000001".
    if (Double* number = dynamic_cast<Double*>(object))
        return String::create(shortestText(number->getValue(), 15));
    if (Float* number = dynamic_cast<Float*>(object))
        return String::create(shortestText(number->getValue(), 6));
    if (Bool* flag = dynamic_cast<Bool*>(object)) return String::create(flag->getValue() ? "true" : "false");
    return String::create("");
}

String* Dictionary::valueForKey(const std::string& key) const {
    return boxedText(objectForKey(key));
}

String* Dictionary::valueForKey(intptr_t key) const {
    return boxedText(objectForKey(key));
}

void Dictionary::removeObjectForKey(const std::string& key) {
    if (!checkKind(KeyKind::Text)) return;
    auto found = textIndex_.find(key);
    if (found == textIndex_.end()) return;
    Ref* object = found->second->object;
    // The list entry goes first because its iterator is read from the index entry erased next. The
    // object pointer was saved beforehand, as both erasures destroy their copies.
    entries_.erase(found->second);
    textIndex_.erase(found);
    object->release();
}

void Dictionary::removeObjectForKey(intptr_t key) {
    if (!checkKind(KeyKind::Int)) return;
    auto found = intIndex_.find(key);
    if (found == intIndex_.end()) return;
    Ref* object = found->second->object;
    entries_.erase(found->second);
    intIndex_.erase(found);
    object->release();
}

void Dictionary::removeAllObjects() {
    // Releasing may destroy objects whose destructors touch this dictionary.
    EntryList old;
    // The entries move to a local list and both indexes are emptied before the first release, so a
    // callback sees an empty dictionary and can even add entries. kind_ is kept, so an emptied
    // dictionary still refuses keys of the other kind.
    old.swap(entries_);
    textIndex_.clear();
    intIndex_.clear();
    for (Element& element : old)
        element.object->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    if (kind_ != KeyKind::Text) return keys;
    keys.reserve(entries_.size());
    for (const Element& element : entries_)
        keys.push_back(element.textKey);
    return keys;
}

std::vector<intptr_t> Dictionary::allIntKeys() const {
    std::vector<intptr_t> keys;
    if (kind_ != KeyKind::Int) return keys;
    keys.reserve(entries_.size());
    for (const Element& element : entries_)
        keys.push_back(element.intKey);
    return keys;
}

Dictionary::Iterator Dictionary::begin() const {
    std::vector<Element> snapshot(entries_.begin(), entries_.end());
    // One extra reference per object keeps it alive for the loop even if the body removes it from
    // the dictionary.
    for (Element& element : snapshot)
        element.object->retain();
    return Iterator(std::move(snapshot));
}

}  // namespace eng
