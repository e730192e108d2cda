#pragma once

#include "engine/base/Ref.h"

// The deck being edited on a contest screen (arena season, five-star contest).
// The editing rules come with the deck screens; here it is an empty holder.
class EditCardsHelper : public eng::Ref {
public:
    static EditCardsHelper* create() { return eng::autoreleased(new EditCardsHelper()); }

protected:
    EditCardsHelper() = default;
};
