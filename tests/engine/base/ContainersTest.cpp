/*
 * Checks the order, bounds and reference counting of the array, dictionary and set. An object from
 * Item's create leaves one reference with the autorelease pool, and containers add one for each
 * slot or key that holds it. The containers belong to the pool too, so draining it destroys them
 * and releases what they hold. The shared fixture drains after each test and expects no living
 * Item, so a leak fails even where a test reads no counts. Refused arguments must leave the
 * contents alone and log one line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"

namespace {

using eng::Array;
using eng::Dictionary;
using eng::Integer;
using eng::Ref;
using eng::Set;
using eng::String;

int gAlive = 0;

// The id tells objects apart and the key is what the sort test compares, so items with equal keys
// can still be distinguished.
class Item : public Ref {
public:
    explicit Item(int id = 0, int key = 0) : id_(id), key_(key) { ++gAlive; }
    ~Item() override { --gAlive; }
    // The result is borrowed: its one reference belongs to the pool, and the caller must not
    // release it. An Item made with plain new belongs to the caller, who must.
    static Item* create(int id = 0, int key = 0) { return eng::autoreleased(new Item(id, key)); }
    int id() const { return id_; }
    int key() const { return key_; }

private:
    int id_;
    int key_;
};

// The cast is unchecked, so it fits only non-null objects known to be Items.
int idOf(Ref* object) {
    return static_cast<Item*>(object)->id();
}

// Walks by index instead of range-for, so content checks do not depend on the iteration that other
// tests examine.
std::vector<int> idsOf(Array* array) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < array->count(); ++i)
        ids.push_back(idOf(array->objectAtIndex(i)));
    return ids;
}

class Containers : public ::testing::Test {
protected:
    // Starts from zero so that a leak in one test is not reported again by the next.
    void SetUp() override { gAlive = 0; }
    void TearDown() override {
        // Must come before the check, since objects still waiting in the pool would count as
        // alive.
        eng::AutoreleasePool::getInstance()->drain();
        EXPECT_EQ(gAlive, 0) << "container leaked or over-released an object";
    }
};

class EngineArray : public Containers {
protected:
    // Ids equal the starting indexes, which makes later orders easy to read. Each item has two
    // references, the pool's and the array's.
    Array* filled(int n) {
        Array* array = Array::create();
        for (int i = 0; i < n; ++i)
            array->addObject(Item::create(i));
        return array;
    }
};

TEST_F(EngineArray, HoldsOneReferencePerSlot) {
    // Made with new so that the test's own reference outlives the drain and the count can still be
    // read.
    Item* item = new Item(1);
    {
        Array* array = Array::create();
        array->addObject(item);
        array->insertObject(item, 0);
        // One reference is the test's and two are the array's, one for each slot holding the same
        // object.
        EXPECT_EQ(item->retainCount(), 3u);
        array->removeObject(item);
        EXPECT_EQ(item->retainCount(), 2u);
        EXPECT_EQ(array->count(), 1u);
        eng::AutoreleasePool::getInstance()->drain();  // destroys the array
    }
    EXPECT_EQ(item->retainCount(), 1u);
    item->release();
}

TEST_F(EngineArray, EditsKeepOrder) {
    Array* array = filled(3);  // 0 1 2
    array->insertObject(Item::create(9), 1);
    // An index equal to the count is a valid insert position and appends.
    array->insertObject(Item::create(8), array->count());
    EXPECT_EQ(idsOf(array), (std::vector<int>{0, 9, 1, 2, 8}));

    array->removeObjectAtIndex(0);
    array->removeLastObject();
    EXPECT_EQ(idsOf(array), (std::vector<int>{9, 1, 2}));

    array->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(idsOf(array), (std::vector<int>{2, 1, 9}));
    EXPECT_EQ(idOf(array->lastObject()), 9);

    // Usable after its removal below because the pool still holds a reference.
    Ref* middle = array->objectAtIndex(1);
    EXPECT_EQ(array->indexOfObject(middle), 1u);
    EXPECT_TRUE(array->containsObject(middle));
    array->removeObject(middle);
    EXPECT_EQ(array->indexOfObject(middle), Array::npos);
    EXPECT_EQ(idsOf(array), (std::vector<int>{2, 9}));

    array->removeAllObjects();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->lastObject(), nullptr);
}

// A move is a removal and an insert at the index of the array without the object, with its one reference.
TEST_F(EngineArray, MoveObjectIsARemovalAndAnInsert) {
    // Tries all 25 pairs, including moves to the same place. Moving 1 to 3 in 0 1 2 3 4 first
    // leaves 0 2 3 4, then gives 0 2 3 1 4.
    for (std::size_t from = 0; from < 5; ++from) {
        for (std::size_t to = 0; to < 5; ++to) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            Array* moved = filled(5);
            Array* plain = filled(5);
            Ref* object = moved->objectAtIndex(from);
            moved->moveObject(from, to);
            Ref* taken = plain->objectAtIndex(from);
            // Holds the object between removal and insert, when the array has no reference to it.
            taken->retain();
            plain->removeObjectAtIndex(from);
            plain->insertObject(taken, to);
            taken->release();
            EXPECT_EQ(idsOf(moved), idsOf(plain));
            EXPECT_EQ(object->retainCount(), 2u);  // the array's and the pool's
        }
    }
}

TEST_F(EngineArray, RemoveObjectTakesFirstOccurrenceOnly) {
    Item* a = Item::create(1);
    Item* b = Item::create(2);
    Array* array = Array::create();
    array->addObject(a);
    array->addObject(b);
    array->addObject(a);
    // From 1 2 1 the first slot goes, leaving 2 1; removing the last one would have left 1 2.
    array->removeObject(a);
    EXPECT_EQ(idsOf(array), (std::vector<int>{2, 1}));
    array->removeObject(Item::create(3));  // absent: nothing happens
    EXPECT_EQ(array->count(), 2u);
}

TEST_F(EngineArray, BadIndexesAndNullAreRefusedWithOneLogLine) {
    struct Case {
        const char* name;
        int size;
        std::function<void(Array*)> act;
    };
    // With three items, 3 is the first bad index for access, while an insert allows 3 and refuses
    // 4. A move to 3 is refused because only two items remain once the object is out, so 2 is the
    // last valid target. The cast of -1 gives the largest size_t, which must fail the same bounds
    // check.
    const Case cases[] = {
        {"objectAtIndex", 3, [](Array* a) { EXPECT_EQ(a->objectAtIndex(3), nullptr); }},
        {"objectAtIndex of -1", 3,
         [](Array* a) { EXPECT_EQ(a->objectAtIndex(static_cast<std::size_t>(-1)), nullptr); }},
        {"objectAtIndex on empty", 0, [](Array* a) { EXPECT_EQ(a->objectAtIndex(0), nullptr); }},
        {"removeObjectAtIndex", 3, [](Array* a) { a->removeObjectAtIndex(3); }},
        {"insertObject past end", 3, [](Array* a) { a->insertObject(Item::create(7), 4); }},
        {"exchange", 3, [](Array* a) { a->exchangeObjectAtIndex(0, 3); }},
        {"moveObject to the count", 3, [](Array* a) { a->moveObject(0, 3); }},
        {"moveObject from the count", 3, [](Array* a) { a->moveObject(3, 0); }},
        {"addObject null", 3, [](Array* a) { a->addObject(nullptr); }},
        {"insertObject null", 3, [](Array* a) { a->insertObject(nullptr, 0); }},
        {"removeLastObject on empty", 0, [](Array* a) { a->removeLastObject(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array* array = filled(c.size);
        std::vector<int> before = idsOf(array);
        // Starts after the array is filled and read, so only the action under test is counted.
        eng::LogCapture capture;
        c.act(array);
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(idsOf(array), before);
    }
}

TEST_F(EngineArray, RangeForSurvivesRemovalOfEverything) {
    // The array holds the only reference to each object.
    auto addOwned = [](Array* array, int id) {
        Item* item = new Item(id);
        array->addObject(item);
        // Gives up the creator's reference, leaving the array as sole owner; otherwise the removal
        // in the loop would destroy nothing.
        item->release();
    };
    Array* array = Array::create();
    for (int i = 0; i < 4; ++i)
        addOwned(array, i);

    std::vector<int> seen;
    // The loop must walk the four objects present at its start and keep them alive itself, since
    // the first pass already empties the array.
    for (Ref* object : *array) {
        seen.push_back(idOf(object));  // ASan flags this if the loop let go of removed objects
        array->removeAllObjects();
        // Each pass also removes the 99 added by the pass before, so just one is left at the end.
        addOwned(array, 99);  // added during the loop: not visited
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(idsOf(array), (std::vector<int>{99}));
    EXPECT_EQ(gAlive, 1);  // the loop's references went with it
}

TEST_F(EngineArray, CopyIsShallowAndIndependent) {
    Array* array = filled(3);
    // Not released here, yet the fixture expects nothing left alive, so the copy must belong to
    // the pool as well.
    Array* copy = array->copy();
    ASSERT_NE(copy, array);
    EXPECT_EQ(idsOf(copy), idsOf(array));
    EXPECT_EQ(copy->objectAtIndex(0), array->objectAtIndex(0));
    EXPECT_EQ(array->objectAtIndex(0)->retainCount(), 3u);  // pool, array, copy

    // Edits to the copy must not reach the original, though both share the same objects.
    copy->removeObjectAtIndex(0);
    copy->addObject(Item::create(5));
    EXPECT_EQ(idsOf(array), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(idsOf(copy), (std::vector<int>{1, 2, 5}));
}

TEST_F(EngineArray, SortIsStable) {
    // Enough items that an unstable sort would reorder equal keys.
    Array* array = Array::create();
    // 37 leaves 2 when divided by 5, so the keys run 0 2 4 1 3 over and over, forty items to a
    // key. Ids rise with insertion, so in a stable result they rise within each key.
    for (int i = 0; i < 200; ++i)
        array->addObject(Item::create(i, (i * 37) % 5));
    array->sort([](Ref* a, Ref* b) { return static_cast<Item*>(a)->key() < static_cast<Item*>(b)->key(); });
    ASSERT_EQ(array->count(), 200u);
    for (std::size_t i = 1; i < array->count(); ++i) {
        Item* before = static_cast<Item*>(array->objectAtIndex(i - 1));
        Item* after = static_cast<Item*>(array->objectAtIndex(i));
        ASSERT_TRUE(before->key() < after->key() ||
                    (before->key() == after->key() && before->id() < after->id()))
            << "at " << i;
    }

    std::vector<int> sorted = idsOf(array);
    eng::LogCapture capture;
    // A missing comparison is refused with a log line and the order stays as it was.
    array->sort(nullptr);
    EXPECT_EQ(capture.count(), 1u);
    EXPECT_EQ(idsOf(array), sorted);
}

class EngineDictionary : public Containers {};

TEST_F(EngineDictionary, IteratesInInsertionOrderAndReplacementKeepsPlace) {
    Dictionary* dictionary = Dictionary::create();
    std::vector<std::string> keys;
    // 7919 leaves 119 when divided by 200 and shares no factor with it, so the 200 keys are all
    // different: k0, k119, k38 and so on. A repeated key would replace an entry and break the
    // counts below.
    for (int i = 0; i < 200; ++i) {
        // Keys whose hash order differs from insertion order.
        std::string key = "k" + std::to_string((i * 7919) % 200);
        keys.push_back(key);
        dictionary->setObject(Item::create(i), key);
    }
    EXPECT_EQ(dictionary->allKeys(), keys);
    EXPECT_TRUE(dictionary->allIntKeys().empty());

    Item* replaced = static_cast<Item*>(dictionary->objectForKey(keys[5]));
    // An own reference keeps the old value's count readable whatever the dictionary does with it.
    replaced->retain();
    dictionary->setObject(Item::create(1000), keys[5]);
    EXPECT_EQ(replaced->retainCount(), 2u);  // pool and us: the dictionary let go
    replaced->release();

    EXPECT_EQ(dictionary->count(), 200u);
    EXPECT_EQ(dictionary->allKeys(), keys);
    std::size_t index = 0;
    for (const Dictionary::Element& element : *dictionary) {
        EXPECT_EQ(element.textKey, keys[index]);
        // Only the sixth place holds the new object; it did not move to the end.
        EXPECT_EQ(idOf(element.object), index == 5 ? 1000 : static_cast<int>(index));
        ++index;
    }
    EXPECT_EQ(index, 200u);
}

TEST_F(EngineDictionary, RemovalKeepsOrderOfTheRest) {
    Dictionary* dictionary = Dictionary::create();
    for (int key : {30, -4, 7, 1000000})
        dictionary->setObject(Item::create(key), key);
    // Taken from the middle, so the order of the remaining keys is really tested.
    dictionary->removeObjectForKey(-4);
    dictionary->removeObjectForKey(12345);  // absent
    EXPECT_EQ(dictionary->allIntKeys(), (std::vector<intptr_t>{30, 7, 1000000}));
    EXPECT_EQ(dictionary->objectForKey(-4), nullptr);

    dictionary->setObject(Item::create(-4), -4);  // back, at the end
    EXPECT_EQ(dictionary->allIntKeys(), (std::vector<intptr_t>{30, 7, 1000000, -4}));
    EXPECT_EQ(idOf(dictionary->objectForKey(1000000)), 1000000);

    // Removing during iteration is safe and does not disturb the walk.
    std::vector<intptr_t> seen;
    for (const Dictionary::Element& element : *dictionary) {
        seen.push_back(element.intKey);
        // The first pass empties the dictionary, yet the other three elements must still be
        // visited with their keys intact.
        dictionary->removeAllObjects();
    }
    EXPECT_EQ(seen, (std::vector<intptr_t>{30, 7, 1000000, -4}));
    EXPECT_EQ(dictionary->count(), 0u);
}

// The first key stored decides whether a dictionary takes text or integers; keys of the other kind
// are then refused for storing, lookup and removal.
TEST_F(EngineDictionary, KeyOfTheOtherKindIsRefused) {
    Dictionary* text = Dictionary::create();
    text->setObject(Item::create(1), "one");
    Dictionary* numbers = Dictionary::create();
    numbers->setObject(Item::create(1), 1);

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // Keys are not converted: the text "1" does not find the integer 1. The last case has the
    // right kind of key and fails for its null object alone.
    const Case cases[] = {
        {"set int on text", [&] { text->setObject(Item::create(2), 2); }},
        {"get int on text", [&] { EXPECT_EQ(text->objectForKey(0), nullptr); }},
        {"remove int on text", [&] { text->removeObjectForKey(1); }},
        {"set text on int", [&] { numbers->setObject(Item::create(2), "two"); }},
        {"get text on int", [&] { EXPECT_EQ(numbers->objectForKey("1"), nullptr); }},
        {"remove text on int", [&] { numbers->removeObjectForKey("1"); }},
        {"null object", [&] { text->setObject(nullptr, "none"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture capture;
        c.act();
        EXPECT_EQ(capture.count(), 1u);
        // Both dictionaries are checked after each case, as the cases share them and a change
        // would carry over to the next.
        EXPECT_EQ(text->count(), 1u);
        EXPECT_EQ(numbers->count(), 1u);
    }
    EXPECT_EQ(text->keyKind(), Dictionary::KeyKind::Text);
    EXPECT_EQ(numbers->keyKind(), Dictionary::KeyKind::Int);

    // An empty dictionary has no kind yet: lookups of either kind are quiet.
    eng::LogCapture capture;
    Dictionary* empty = Dictionary::create();
    EXPECT_EQ(empty->objectForKey("x"), nullptr);
    EXPECT_EQ(empty->objectForKey(3), nullptr);
    EXPECT_EQ(capture.count(), 0u);
}

TEST_F(EngineDictionary, ValueForKeyGivesTextOfBoxedValues) {
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("hello"), "string");
    dictionary->setObject(Integer::create(-12), "integer");
    dictionary->setObject(eng::Double::create(0.1), "real");
    // Widened to double, 0.3f is about 0.300000012, so its text must be made at float precision to
    // read 0.3.
    dictionary->setObject(eng::Float::create(0.3f), "float");
    dictionary->setObject(eng::Bool::create(false), "false");
    dictionary->setObject(eng::Bool::create(true), "true");
    dictionary->setObject(Array::create(), "array");

    struct Case {
        const char* key;
        const char* text;
    };
    // A value with no text form and a missing key both give an empty String rather than null, so
    // the result can be used without a check.
    const Case cases[] = {{"string", "hello"}, {"integer", "-12"}, {"false", "false"}, {"true", "true"},
                          {"real", "0.1"},     {"float", "0.3"},   {"array", ""},      {"missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        String* value = dictionary->valueForKey(c.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->str(), c.text);
    }
    // The text "false" must read as false although it is not empty.
    EXPECT_FALSE(dictionary->valueForKey("false")->boolValue());
    EXPECT_TRUE(dictionary->valueForKey("true")->boolValue());
    // A stored String comes back as the same object, not as a new one with equal text.
    EXPECT_EQ(dictionary->valueForKey("string"), dictionary->objectForKey("string"));
}

TEST_F(EngineDictionary, DestructionReleasesValues) {
    Item* item = new Item(1);
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(item, "a");
    dictionary->setObject(item, "b");
    // The test's own reference plus one for each of the two keys.
    EXPECT_EQ(item->retainCount(), 3u);
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(item->retainCount(), 1u);
    item->release();
}

class EngineSet : public Containers {};

TEST_F(EngineSet, HoldsDistinctObjects) {
    Set* set = Set::create();
    Item* a = Item::create(1);
    Item* b = Item::create(2);
    set->addObject(a);
    set->addObject(a);
    set->addObject(b);
    EXPECT_EQ(set->count(), 2u);
    // The pool's reference and a single one from the set: adding the same object again must not
    // retain it twice.
    EXPECT_EQ(a->retainCount(), 2u);
    EXPECT_TRUE(set->containsObject(a));

    set->removeObject(a);
    // A second removal must not release again, or it would take the pool's reference and destroy
    // the object early.
    set->removeObject(a);
    EXPECT_FALSE(set->containsObject(a));
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(set->count(), 1u);

    eng::LogCapture capture;
    set->addObject(nullptr);
    EXPECT_EQ(capture.count(), 1u);
    EXPECT_EQ(set->count(), 1u);
}

TEST_F(EngineSet, IterationFollowsInsertionAndSurvivesRemoval) {
    Set* set = Set::create();
    for (int i = 0; i < 5; ++i) {
        Item* item = new Item(i);
        set->addObject(item);
        // Leaves the set as the only owner, so the objects survive the loop below only if the loop
        // holds them.
        item->release();
    }
    std::vector<int> seen;
    for (Ref* object : *set) {
        seen.push_back(idOf(object));
        set->removeAllObjects();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    // Read before the pool is drained: the set was emptied on the first pass, and the loop's own
    // references must end with the loop.
    EXPECT_EQ(gAlive, 0);
}

}  // namespace
