/*
 * Collects the text of XML elements into a dictionary through SAX callbacks. run makes the reader
 * the parser's delegator and parses at once, so the dictionary is filled before the caller
 * receives the reader. startElement sets the key, textHandler stores under it and endElement
 * clears it, so text after a closing tag is ignored until the next element opens.
 */
#include "Game/CommonUI/Text/HXmlParse.h"

#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

bool isBlank(const char* s, int len) {
    for (int i = 0; i < len; ++i)
        if (!std::strchr(" \t\r\n", s[i])) return false;
    return true;
}

}  // namespace

HXmlParse::HXmlParse() : dictionary_(eng::Dictionary::create()) {
    dictionary_->retain();
}

HXmlParse::~HXmlParse() {
    dictionary_->release();
}

HXmlParse* HXmlParse::parserWithFile(const char* path) {
    return run(path ? path : "", nullptr, 0);
}

HXmlParse* HXmlParse::parserWithData(const char* text) {
    return parserWithData(text, text ? std::strlen(text) : 0);
}

HXmlParse* HXmlParse::parserWithData(const char* text, std::size_t length) {
    return run(nullptr, text ? text : "", text ? length : 0);
}

HXmlParse* HXmlParse::run(const char* path, const char* text, std::size_t length) {
    eng::SAXParser parser;
    if (!parser.init("UTF-8")) {
        eng::log("HXmlParse: the XML reader only reads UTF-8");
        return nullptr;
    }
    auto* reader = new HXmlParse();
    parser.setDelegator(reader);
    // A non-null path selects the file, which is why parserWithFile replaces a null path by an
    // empty one.
    if (path)
        parser.parse(std::string(path));
    else
        parser.parse(text, length);
    return eng::autoreleased(reader);
}

void HXmlParse::startElement(void* ctx, const char* name, const char** atts) {
    (void)ctx;
    (void)atts;
    current_ = name ? name : "";
    // Each element starts afresh, so when a name occurs twice the later text replaces the earlier
    // one.
    hasText_ = false;
    if (!inDocument_) {
        root_ = current_;
        inDocument_ = true;
    }
}

void HXmlParse::endElement(void* ctx, const char* name) {
    (void)ctx;
    current_.clear();
    hasText_ = false;
    if (inDocument_ && name && root_ == name) inDocument_ = false;
}

void HXmlParse::textHandler(void* ctx, const char* s, int len) {
    (void)ctx;
    if (!inDocument_ || current_.empty() || !s || len <= 0 || isBlank(s, len)) return;
    std::string text(s, static_cast<std::size_t>(len));
    // A SAX parser may deliver one text in several calls; "Tom " and then "Ann" end up stored as
    // "Tom Ann".
    if (hasText_) {
        if (auto* earlier = dynamic_cast<eng::String*>(dictionary_->objectForKey(current_)))
            text = std::string(earlier->getCString()) + text;
    }
    hasText_ = true;
    dictionary_->setObject(eng::String::create(text), current_);
    eng::log("HXmlParse: %s = %s", current_.c_str(), text.c_str());
}
