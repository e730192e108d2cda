/*
 * Delivers an XML document to a SAXDelegator as start, end and text calls in document order. Both
 * parse overloads end in parseText, which first builds the whole tree with tinyxml2 and then walks
 * it with EventVisitor, the adapter from tree nodes to delegator calls. The names, values and text
 * passed on point into that tree, so a delegator has to copy what it wants to keep after parse
 * returns.
 */
#include "engine/platform/SAXParser.h"

#include <strings.h>
#include <tinyxml2.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

class EventVisitor : public tinyxml2::XMLVisitor {
public:
    EventVisitor(SAXDelegator* delegator, void* ctx) : delegator_(delegator), ctx_(ctx) {}

    // atts_ is rebuilt for each element, so the array is valid only during startElement. An
    // element without attributes passes just the null terminator.
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
        atts_.clear();
        for (const tinyxml2::XMLAttribute* att = first; att; att = att->Next()) {
            atts_.push_back(att->Name());
            atts_.push_back(att->Value());
        }
        atts_.push_back(nullptr);
        delegator_->startElement(ctx_, element.Name(), atts_.data());
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        delegator_->endElement(ctx_, element.Name());
        return true;
    }

    // CDATA sections arrive here as well, since tinyxml2 stores them as text nodes.
    bool Visit(const tinyxml2::XMLText& text) override {
        const char* value = text.Value();
        delegator_->textHandler(ctx_, value, static_cast<int>(std::strlen(value)));
        return true;
    }

private:
    SAXDelegator* delegator_;
    void* ctx_;
    std::vector<const char*> atts_;
};

}  // namespace

bool SAXParser::init(const char* encoding) {
    return encoding && (strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0);
}

bool SAXParser::parse(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(filename);
    if (full.empty() || !files->isFileExist(full)) {
        log("SAXParser: file not found: \"%s\"", filename.c_str());
        return false;
    }
    std::string text = files->getStringFromFile(full);
    std::error_code error;
    // Empty text can mean a failed read or an empty file. Only a size of 0 goes on to parseText,
    // where it is refused and logged; a failing file_size returns the largest value and so counts
    // as a failed read.
    if (text.empty() && std::filesystem::file_size(full, error) != 0) return false;  // logged by the read
    return parseText(text.data(), text.size(), full);
}

bool SAXParser::parse(const char* xmlData, std::size_t length) {
    if (!xmlData) {
        log("SAXParser: no text to read");
        return false;
    }
    return parseText(xmlData, length, "text");
}

bool SAXParser::parseText(const char* xmlData, std::size_t length, const std::string& sourceName) {
    if (!delegator_) {
        log("SAXParser: no delegator set for %s", sourceName.c_str());
        return false;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlData, length) != tinyxml2::XML_SUCCESS) {
        log("SAXParser: %s is not well-formed XML: %s at line %d", sourceName.c_str(), doc.ErrorName(),
            doc.ErrorLineNum());
        return false;
    }
    if (!doc.RootElement()) {
        log("SAXParser: %s has no root element", sourceName.c_str());
        return false;
    }
    EventVisitor visitor(delegator_, this);
    doc.Accept(&visitor);
    return true;
}

}  // namespace eng
