#pragma once

#include <string>

#include "Game/Config/Areas/IArea.h"

// A union of areas (up to three rectangles as the Area table stores them).
class CContainerArea : public IArea {
public:
    // Autoreleased and empty; null when init fails.
    static CContainerArea* create();
    ~CContainerArea() override;

    // Appends (retains) a member; null is ignored.
    void AddArea(IArea* area);
    // True when an element of the array is a string equal to the text; false for a null array.
    static bool IsExist(eng::Array* texts, const std::string& text);

    // Turns every member to the side, in order.
    void TrunToTeam(int side) override;
    // The members' cells in member order, each text once at its first position. A new autoreleased
    // array (empty without members).
    eng::Array* GetAllPoints(int side) override;

    virtual eng::Array* getAllArea() const { return m_pAllArea; }
    virtual void setAllArea(eng::Array* areas);

protected:
    CContainerArea();

private:
    eng::Array* m_pAllArea = nullptr;
};
