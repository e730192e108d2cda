#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"
#include "engine/base/String.h"

namespace eng {
class Array;
}

// A record-base object that is also an engine string, carrying the list splitters that record readers
// apply to cell texts. The splitters read nothing but the text, so each also comes as a static operation
// on a plain text.
//
// Both bases are engine objects; the object's life is counted by its engine string alone (retain, release
// and autorelease below), so hand it to containers as an eng::String*.
class HString : public QivBaseInfo, public eng::String {
public:
    // Autoreleased.
    static HString* create(const std::string& text);

    // Splits the text at `separator`, dropping `skip` characters (0 or 1) at each end; returns an
    // autoreleased array of strings, never null.
    //   {1,2,3} with "," and 1 gives 1, 2, 3; ((10,1),(50,2)) with ")," and 1 gives (10,1), (50,2);
    //   1,2,3 with "," and 0 gives 1, "2,", 3 (inner pieces keep their trailing separator);
    //   a=b with "=" and 0 gives a, b.
    // The first `separator`-length bytes after each cut are never taken as a match.
    eng::Array* componentsSeparatedByRangeStr(const char* separator, int skip) const;
    static eng::Array* componentsSeparatedByRangeStr(const std::string& text, const std::string& separator,
                                                     int skip);

    // Splits {a,b,{c,d},{e,f}} (plain elements, then brace groups) into a, b, {c,d}, {e,f}; returns an
    // autoreleased array of strings, never null.
    eng::Array* QivComplexComponentsSeparated() const;
    static eng::Array* QivComplexComponentsSeparated(const std::string& text);

    void retain() { eng::String::retain(); }
    void release() { eng::String::release(); }
    HString* autorelease() {
        eng::String::autorelease();
        return this;
    }
    unsigned int retainCount() const { return eng::String::retainCount(); }

protected:
    explicit HString(const std::string& text) : eng::String(text) {}
};
