/*
 * Wraps one retained engine array for the object's whole life. The array holds only objects, so
 * integers are boxed as eng::Integer when added and unboxed by getInt.
 */
#include "Game/Model/Objects/ArrayVO.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"

ArrayVO* ArrayVO::create() {
    return eng::autoreleased(new ArrayVO());
}

ArrayVO::ArrayVO() {
    m_pArray = eng::Array::create();
    m_pArray->retain();
}

ArrayVO::~ArrayVO() {
    eng::safeRelease(m_pArray);
}

void ArrayVO::Add(int value) {
    m_pArray->addObject(eng::Integer::create(value));
}

void ArrayVO::Add(eng::Ref* object) {
    if (object) m_pArray->addObject(object);
}

eng::Ref* ArrayVO::getObject(int index) const {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= m_pArray->count()) return nullptr;
    return m_pArray->objectAtIndex(static_cast<std::size_t>(index));
}

int ArrayVO::getInt(int index) const {
    eng::Integer* value = dynamic_cast<eng::Integer*>(getObject(index));
    return value ? value->getValue() : 0;
}

int ArrayVO::update(int index, int value) {
    if (!getObject(index)) return 0;
    const std::size_t position = static_cast<std::size_t>(index);
    m_pArray->removeObjectAtIndex(position);
    // Inserting at the position just freed keeps the order and the count.
    m_pArray->insertObject(eng::Integer::create(value), position);
    return 1;
}

int ArrayVO::count() const {
    return static_cast<int>(m_pArray->count());
}
