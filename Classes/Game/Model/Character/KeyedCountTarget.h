#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// A goal done a number of times, counted by the task group's value under the counter key. Target is the
// goal's own class.
template <class Target>
class KeyedCountTarget : public AbstractTaskTarget {
public:
    // Autoreleased, with the counter key.
    static Target* initWithKey(int key) {
        auto* target = new Target();
        target->m_iKey = key;
        return eng::autoreleased(target);
    }

    int getKey() const { return m_iKey; }
    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }

private:
    int m_iNum = 0;
    int m_iKey = 0;
};
