#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SnapshotIterator.h"

namespace eng {

class String;

// Retained objects keyed either by int or by text. The first setObject fixes
// the kind for the life of the dictionary; keys of the other kind are refused
// with a log line. Entries keep insertion order; replacing a value keeps its
// place. Lookups are O(1) on average.
//
// Range-for yields `const Dictionary::Element&` from a snapshot taken when the
// loop starts (objects are retained until the loop ends), so the body may
// change the dictionary.
class Dictionary : public Ref {
public:
    enum class KeyKind { None, Int, Text };

    struct Element {
        std::string textKey;    // text-keyed dictionaries
        intptr_t intKey = 0;    // int-keyed dictionaries
        Ref* object = nullptr;  // never null
    };

    static Dictionary* create();
    ~Dictionary() override;

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, intptr_t key);
    // Null when absent.
    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(intptr_t key) const;
    // The String stored under key; boxed Integer/Float/Double/Bool values come
    // back as their text ("true"/"false" for Bool). Anything else, or no entry,
    // gives an empty String. The result is never null.
    String* valueForKey(const std::string& key) const;
    String* valueForKey(intptr_t key) const;
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();

    // Keys in insertion order: allKeys() for text keys, allIntKeys() for int
    // keys (the other one is empty).
    std::vector<std::string> allKeys() const;
    std::vector<intptr_t> allIntKeys() const;
    std::size_t count() const { return entries_.size(); }
    KeyKind keyKind() const { return kind_; }

    using Iterator = SnapshotIterator<Element>;
    using End = Iterator::End;
    Iterator begin() const;
    End end() const { return End{}; }

protected:
    Dictionary() = default;

private:
    using EntryList = std::list<Element>;
    bool acceptKind(KeyKind kind, bool setting);
    bool checkKind(KeyKind kind) const;
    static String* boxedText(Ref* object);

    KeyKind kind_ = KeyKind::None;
    EntryList entries_;
    std::unordered_map<std::string, EntryList::iterator> textIndex_;
    std::unordered_map<intptr_t, EntryList::iterator> intIndex_;
};

inline Ref* snapshotObject(const Dictionary::Element& element) {
    return element.object;
}

}  // namespace eng
