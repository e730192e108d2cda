#pragma once

#include <string>

namespace eng {

class Ref;
class Dictionary;

// XML property lists. dict -> Dictionary (text keys), array -> Array,
// string -> String, integer -> Integer, real -> Double, true/false -> Bool,
// date and data -> String of their text.
class Plist {
public:
    // Autoreleased root object, or null with one log line naming sourceName
    // when the text is empty, cut off, not XML or not a property list.
    static Ref* parse(const std::string& xmlText, const std::string& sourceName);
    // Like parse, but always returns an autoreleased Dictionary: empty when
    // parsing fails or the root is not a dict (one log line in both cases).
    static Dictionary* parseDictionary(const std::string& xmlText, const std::string& sourceName);
    // Standard XML property list text. Int-keyed dictionaries write their keys
    // as decimal text; Float becomes real. Null, or an object of another
    // kind anywhere in the tree, gives an empty string and one log line.
    static std::string serialize(const Ref* root);
};

}  // namespace eng
