#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/String.h"

namespace eng {
class Array;
}

// One run of a markup text: its content with the colour, size and face of its font tag.
class HStringInfo : public eng::Ref {
public:
    // Autoreleased; white, size 0, no face, no content.
    static HStringInfo* create();
    ~HStringInfo() override;

    virtual bool init() { return true; }
    virtual eng::String* getHFace() const { return face_; }
    virtual void setHFace(eng::String* face);
    virtual eng::String* getHContent() const { return content_; }
    virtual void setHContent(eng::String* content);

    eng::Color3B getColor() const { return color_; }
    void setColor(const eng::Color3B& color) { color_ = color; }
    int getSize() const { return size_; }
    void setSize(int size) { size_ = size; }

    // The content's characters ("" without content).
    const std::string& contentText() const;

protected:
    HStringInfo() = default;

private:
    eng::Color3B color_ = eng::Color3B(255, 255, 255);
    int size_ = 0;
    eng::String* face_ = nullptr;
    eng::String* content_ = nullptr;
};

// A markup text and the runs parsed from it.
//
// The language: "<font color=\"#rrggbb\" face=\"name\" size=\"n\">content</font>" runs (attributes in
// double quotes, in any order; missing ones keep white, size 0, no face), "<br>" line breaks and the
// entities &quot; &amp; &apos; &lt; &gt; &nbsp;. Tags are found in the text as written; entities are then
// decoded once, in content only, so an escaped "<" never becomes markup. Runs do not nest; a run without
// "</font>" takes the rest of the text. Between runs each "<br>" becomes a run of its own (content "<br>",
// "Arial", white, size 12) and other text that is not only blanks becomes a run of that default look;
// text before the first and after the last run becomes such a run only on request (keepOutside). A size
// given in a tag is clamped to kMinMarkupFontSize..kMaxMarkupFontSize as it is read (markup comes from the
// server), so no run asks for a font that overflows or a huge label.
class HStringEx : public eng::String {
public:
    static constexpr int kMinMarkupFontSize = 6;
    static constexpr int kMaxMarkupFontSize = 96;

    static HStringEx* create(const std::string& text);
    ~HStringEx() override;

    virtual eng::Array* getHParseDic() const { return runs_; }
    virtual void setHParseDic(eng::Array* runs);

    // The text with its entities decoded (characters of an autoreleased string).
    const char* getHtmlString() const;
    // The runs (also kept as the parse result); an empty array for an empty text. Never null.
    eng::Array* getHtmlStringDic(bool keepOutside);

    static eng::Array* getStringInfoDic(const char* text, bool keepOutside);
    // The text after the last "/" (the whole text without one); characters of an autoreleased string.
    static const char* getLastPathComponent(const char* path);
    // A tag's size text ("20", " -3", "99999999999", "x") as a size in the clamped range.
    static int markupFontSize(const std::string& value);
    // Decodes the six entities in one pass from the left.
    static std::string decodeEntities(const std::string& text);

protected:
    explicit HStringEx(const std::string& text) : eng::String(text) {}

private:
    eng::Array* runs_ = nullptr;
};

// "#ff8000", "0xff8000", "ff8000" -> (255, 128, 0); "#fff" -> (255, 255, 255); no hex digits -> black.
eng::Color3B convertHexStringToColor(const char* text);
