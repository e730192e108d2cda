#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/SAXParser.h"

namespace eng {
class Dictionary;
}

// Reads a flat XML document (a root element whose children hold text) into a dictionary of element name
// to text. The text chunks of one element are joined; whitespace-only text is ignored.
class HXmlParse : public eng::Ref, public eng::SAXDelegator {
public:
    // Null when the parser cannot be set up; a document that does not parse gives an empty dictionary.
    static HXmlParse* parserWithFile(const char* path);
    static HXmlParse* parserWithData(const char* text);
    static HXmlParse* parserWithData(const char* text, std::size_t length);
    ~HXmlParse() override;

    // Text keyed by element name (engine strings).
    eng::Dictionary* getDictionary() const { return dictionary_; }

    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

private:
    HXmlParse();
    static HXmlParse* run(const char* path, const char* text, std::size_t length);

    eng::Dictionary* dictionary_;
    std::string root_;
    bool inDocument_ = false;
    std::string current_;
    // The current element already has text: later chunks are appended.
    bool hasText_ = false;
};
