#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Receives the events of SAXParser. ctx is the parser. atts is never null: a
// null-terminated array of name, value pairs. Text is entity-decoded and not
// NUL-terminated at len; whitespace-only text between elements is not
// reported.
class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

// Event-style reader of an XML document. The whole document is checked
// before the first event, so a broken document delivers no events at all.
class SAXParser {
public:
    SAXParser() = default;

    // Only UTF-8 is read: false for any other encoding (no log line; the
    // caller reports it).
    bool init(const char* encoding);
    void setDelegator(SAXDelegator* delegator) { delegator_ = delegator; }

    // Reads the file (found through FileUtils). False with one log line when
    // it cannot be read, is not well-formed XML or no delegator is set.
    bool parse(const std::string& filename);
    // Same for a text in memory.
    bool parse(const char* xmlData, std::size_t length);

private:
    bool parseText(const char* xmlData, std::size_t length, const std::string& sourceName);

    SAXDelegator* delegator_ = nullptr;
};

}  // namespace eng
