/*
 * Keeps 21 engine strings in separately named members, with a virtual getter and setter for each,
 * instead of in an array. Callers obtain a record from the static reader, which takes one table
 * row. SetValueWithIndex is the hook that the base's fillFromRow calls once per column index, in
 * column order, so an index and its column name must stay matched. The members are raw pointers
 * that start null, so a getter can return null until its value has been set.
 */
#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the keywords table: up to 21 banned words.
class KeywordsInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static KeywordsInfo* initWithDictionary(const SqlRow& row);
    // The string members are raw pointers, so nothing releases them automatically: a reference
    // that a setter takes has to be given back here. The destructor overrides a virtual one, so
    // deleting the record through a base pointer still reaches it.
    ~KeywordsInfo() override;

    // Not virtual, because fillFromRow is a template and calls it on the concrete record type; it
    // must stay public for that call to compile. Indexes count from 0. When fillFromRow is the
    // caller, the cell is a local copy that dies after the call, so its address must not be kept.
    void SetValueWithIndex(int index, Result* cell);

    // Hands out the stored pointer without adding a reference, so a caller that needs the string
    // for longer than the record holds it must retain it. The other 20 getters work the same way.
    virtual eng::String* getKeywordParam1() const { return m_pKeywordParam1; }
    virtual void setKeywordParam1(eng::String* value);
    virtual eng::String* getKeywordParam2() const { return m_pKeywordParam2; }
    virtual void setKeywordParam2(eng::String* value);
    virtual eng::String* getKeywordParam3() const { return m_pKeywordParam3; }
    virtual void setKeywordParam3(eng::String* value);
    virtual eng::String* getKeywordParam4() const { return m_pKeywordParam4; }
    virtual void setKeywordParam4(eng::String* value);
    virtual eng::String* getKeywordParam5() const { return m_pKeywordParam5; }
    virtual void setKeywordParam5(eng::String* value);
    virtual eng::String* getKeywordParam6() const { return m_pKeywordParam6; }
    virtual void setKeywordParam6(eng::String* value);
    virtual eng::String* getKeywordParam7() const { return m_pKeywordParam7; }
    virtual void setKeywordParam7(eng::String* value);
    virtual eng::String* getKeywordParam8() const { return m_pKeywordParam8; }
    virtual void setKeywordParam8(eng::String* value);
    virtual eng::String* getKeywordParam9() const { return m_pKeywordParam9; }
    virtual void setKeywordParam9(eng::String* value);
    virtual eng::String* getKeywordParam10() const { return m_pKeywordParam10; }
    virtual void setKeywordParam10(eng::String* value);
    virtual eng::String* getKeywordParam11() const { return m_pKeywordParam11; }
    virtual void setKeywordParam11(eng::String* value);
    virtual eng::String* getKeywordParam12() const { return m_pKeywordParam12; }
    virtual void setKeywordParam12(eng::String* value);
    virtual eng::String* getKeywordParam13() const { return m_pKeywordParam13; }
    virtual void setKeywordParam13(eng::String* value);
    virtual eng::String* getKeywordParam14() const { return m_pKeywordParam14; }
    virtual void setKeywordParam14(eng::String* value);
    virtual eng::String* getKeywordParam15() const { return m_pKeywordParam15; }
    virtual void setKeywordParam15(eng::String* value);
    virtual eng::String* getKeywordParam16() const { return m_pKeywordParam16; }
    virtual void setKeywordParam16(eng::String* value);
    virtual eng::String* getKeywordParam17() const { return m_pKeywordParam17; }
    virtual void setKeywordParam17(eng::String* value);
    virtual eng::String* getKeywordParam18() const { return m_pKeywordParam18; }
    virtual void setKeywordParam18(eng::String* value);
    virtual eng::String* getKeywordParam19() const { return m_pKeywordParam19; }
    virtual void setKeywordParam19(eng::String* value);
    virtual eng::String* getKeywordParam20() const { return m_pKeywordParam20; }
    virtual void setKeywordParam20(eng::String* value);
    virtual eng::String* getKeywordParam21() const { return m_pKeywordParam21; }
    virtual void setKeywordParam21(eng::String* value);

protected:
    // Protected, so outside code cannot put a record on the stack or create one without going
    // through the static reader.
    KeywordsInfo() = default;

private:
    // The null initialisers matter: code that releases the old value before storing a new one
    // would otherwise start from an indeterminate pointer.
    eng::String* m_pKeywordParam1 = nullptr;
    eng::String* m_pKeywordParam2 = nullptr;
    eng::String* m_pKeywordParam3 = nullptr;
    eng::String* m_pKeywordParam4 = nullptr;
    eng::String* m_pKeywordParam5 = nullptr;
    eng::String* m_pKeywordParam6 = nullptr;
    eng::String* m_pKeywordParam7 = nullptr;
    eng::String* m_pKeywordParam8 = nullptr;
    eng::String* m_pKeywordParam9 = nullptr;
    eng::String* m_pKeywordParam10 = nullptr;
    eng::String* m_pKeywordParam11 = nullptr;
    eng::String* m_pKeywordParam12 = nullptr;
    eng::String* m_pKeywordParam13 = nullptr;
    eng::String* m_pKeywordParam14 = nullptr;
    eng::String* m_pKeywordParam15 = nullptr;
    eng::String* m_pKeywordParam16 = nullptr;
    eng::String* m_pKeywordParam17 = nullptr;
    eng::String* m_pKeywordParam18 = nullptr;
    eng::String* m_pKeywordParam19 = nullptr;
    eng::String* m_pKeywordParam20 = nullptr;
    eng::String* m_pKeywordParam21 = nullptr;
};
