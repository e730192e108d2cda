/*
 * Turns engine strings and arrays into standard strings, so tests can compare contents and see
 * null as a readable value.
 */
#include "game/Config/DataCentreFixture.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace gameconfig {

std::vector<std::string> texts(const eng::Array* array) {
    std::vector<std::string> out;
    // Null and empty arrays look alike in the result, so a test that cares must check the pointer
    // itself.
    if (!array) return out;
    for (std::size_t i = 0; i < array->count(); ++i) {
        eng::Ref* object = array->objectAtIndex(i);
        // A null element fails both casts and becomes "<?>".
        if (auto* text = dynamic_cast<eng::String*>(object)) {
            out.push_back(text->str());
        } else if (dynamic_cast<eng::Array*>(object)) {
            out.push_back("<array>");
        } else {
            out.push_back("<?>");
        }
    }
    return out;
}

std::string text(const eng::String* value) {
    return value ? value->str() : "<null>";
}

}  // namespace gameconfig
