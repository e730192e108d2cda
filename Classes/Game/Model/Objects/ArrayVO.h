#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// A short list of numbers or objects, the usual body of a notification.
class ArrayVO : public eng::Ref {
public:
    static ArrayVO* create();
    ArrayVO();

    void Add(int value);
    void Add(eng::Ref* object);
    // 0 for an index outside the list or an element that is not an integer.
    int getInt(int index) const;
    // Null for an index outside the list.
    eng::Ref* getObject(int index) const;
    // Replaces an existing element with an integer of the value; 0, changing nothing, for an index outside the list.
    int update(int index, int value);
    int count() const;
    eng::Array* getArray() const { return m_pArray; }

    ~ArrayVO() override;

private:
    eng::Array* m_pArray = nullptr;
};
