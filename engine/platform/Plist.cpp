/*
 * Turns XML property list text into a tree of engine objects and such a tree back into text.
 * Reading goes through parseRoot, which checks the document and lets Reader descend recursively;
 * the public parse methods log a failure and hand the result to the autorelease pool. Writing has
 * Writer walk the tree and append to one string, which serialize frames with the header and
 * closing tag. Both directions keep only the first error, return no partial result and share one
 * depth limit.
 */
#include "engine/platform/Plist.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/XmlText.h"

namespace eng {

namespace {

// Deeper trees are refused (the XML reader stops at 500 levels); this also
// stops a container that holds itself.
constexpr int kMaxDepth = 400;

const char* textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

std::string trimmed(const char* text) {
    const char* begin = text;
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r'))
        --end;
    return std::string(begin, end);
}

// Builds objects recursively, one read() call per value element. A failure passes up as null
// without a new message, so error() still names the spot where it began. error_ is not cleared, so
// one Reader serves one document.
class Reader {
public:
    // Null with error() set on failure. The result holds one reference the
    // caller owns.
    Ref* read(const tinyxml2::XMLElement* element, int depth) {
        // The top value has depth 0, so 401 levels pass and the next is refused.
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth));
        const char* name = element->Name();
        if (std::strcmp(name, "dict") == 0) return readDict(element, depth);
        if (std::strcmp(name, "array") == 0) return readArray(element, depth);
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0) {
            // date and data keep their text undecoded. The result is a plain String, so serialize
            // writes them back as string elements.
            return owned(String::create(textOf(element)));
        }
        if (std::strcmp(name, "integer") == 0) return readInteger(element);
        if (std::strcmp(name, "real") == 0) return readReal(element);
        if (std::strcmp(name, "true") == 0) return owned(Bool::create(true));
        if (std::strcmp(name, "false") == 0) return owned(Bool::create(false));
        return fail(std::string("unknown element <") + name + "> on line " +
                    std::to_string(element->GetLineNum()));
    }

    const std::string& error() const { return error_; }

private:
    Ref* fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return nullptr;
    }

    // create() hands out objects that belong to the autorelease pool. The extra retain gives the
    // caller a reference of its own, which the container readers release after insertion and the
    // public parse methods pass to autorelease().
    static Ref* owned(Ref* autoreleased) {
        autoreleased->retain();
        return autoreleased;
    }

    // Takes the children in pairs, a key and the element after it; moving child onto the value
    // makes the loop step land on the next key. Two keys in a row fail, because read() knows no
    // value element named key.
    Ref* readDict(const tinyxml2::XMLElement* element, int depth) {
        Dictionary* dictionary = Dictionary::create();
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (std::strcmp(child->Name(), "key") != 0) {
                return fail(std::string("expected <key> in <dict>, found <") + child->Name() + "> on line " +
                            std::to_string(child->GetLineNum()));
            }
            const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
            if (!valueElement) {
                return fail(std::string("key \"") + textOf(child) + "\" has no value on line " +
                            std::to_string(child->GetLineNum()));
            }
            Ref* value = read(valueElement, depth + 1);
            // No release is needed here: the half-filled dictionary belongs to the autorelease
            // pool.
            if (!value) return nullptr;
            dictionary->setObject(value, std::string(textOf(child)));
            // Gives up the reference read() returned; the dictionary holds the value from here on.
            value->release();
            child = valueElement;
        }
        return owned(dictionary);
    }

    Ref* readArray(const tinyxml2::XMLElement* element, int depth) {
        Array* array = Array::create();
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            Ref* value = read(child, depth + 1);
            if (!value) return nullptr;
            array->addObject(value);
            value->release();
        }
        return owned(array);
    }

    // Numbers outside the int range are clamped and logged instead of failing the document:
    // 3000000000 becomes 2147483647. Past the long long range strtoll returns its own limit, whose
    // sign still picks the right bound.
    Ref* readInteger(const tinyxml2::XMLElement* element) {
        // strtoll skips leading blanks but not trailing ones, so without the trim "42 " would fail
        // the check of *stop.
        std::string text = trimmed(textOf(element));
        char* stop = nullptr;
        // strtoll leaves errno alone on success, so an old ERANGE would otherwise look like an
        // overflow here.
        errno = 0;
        long long value = std::strtoll(text.c_str(), &stop, 10);
        // Empty text needs its own test, because strtoll then stops on the terminating NUL just as
        // after a complete number. "12px" stops at the p and is refused.
        if (text.empty() || *stop != '\0') {
            return fail("bad integer \"" + text + "\" on line " + std::to_string(element->GetLineNum()));
        }
        if (errno == ERANGE || value > INT_MAX || value < INT_MIN) {
            int clamped = value > 0 ? INT_MAX : INT_MIN;
            log("Plist: integer %s on line %d clamped to %d", text.c_str(), element->GetLineNum(), clamped);
            return owned(Integer::create(clamped));
        }
        return owned(Integer::create(static_cast<int>(value)));
    }

    // strtod also takes exponents and the words nan and infinity, so the texts formatReal writes
    // for special values read back.
    Ref* readReal(const tinyxml2::XMLElement* element) {
        std::string text = trimmed(textOf(element));
        char* stop = nullptr;
        double value = std::strtod(text.c_str(), &stop);
        if (text.empty() || *stop != '\0') {
            return fail("bad real \"" + text + "\" on line " + std::to_string(element->GetLineNum()));
        }
        return owned(Double::create(value));
    }

    std::string error_;
};

// Checks run from the outside in: blank text, well-formed XML, a plist root, exactly one value
// element. Returns a reference the caller owns, or null with error set.
Ref* parseRoot(const std::string& xmlText, std::string& error) {
    if (trimmed(xmlText.c_str()).empty()) {
        error = "empty text";
        return nullptr;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) {
        const char* detail = document.ErrorStr();
        error = std::string("not well-formed XML (") + (detail ? detail : "unknown error") + ")";
        return nullptr;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0) {
        error = std::string("not a property list (root <") + (root ? root->Name() : "") + ">)";
        return nullptr;
    }
    const tinyxml2::XMLElement* top = root->FirstChildElement();
    if (!top) {
        error = "property list holds no value";
        return nullptr;
    }
    if (top->NextSiblingElement()) {
        error = "property list holds more than one value";
        return nullptr;
    }
    Reader reader;
    Ref* value = reader.read(top, 0);
    if (!value) error = reader.error();
    return value;
}

bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

void appendEscaped(std::string& out, const std::string& text) {
    // The XML reader drops text made only of white space, so such text is
    // written as character references.
    bool allSpace = true;
    for (char ch : text)
        allSpace = allSpace && isSpace(ch);
    // Empty text also counts as allSpace: nothing is appended, and textOf() reads the element back
    // as an empty string.
    if (allSpace) {
        for (char ch : text)
            out += "&#" + std::to_string(static_cast<int>(ch)) + ";";
        return;
    }
    appendXmlEscaped(out, text);
}

// Takes the lowest of three precisions that reads back as the same double. 0.1 passes with 15
// digits and stays "0.1", one third needs 16, and 17 are enough for every finite double.
std::string formatReal(double value) {
    // nan is unequal to itself and would never pass the comparison below.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "+infinity" : "-infinity";
    char buffer[40];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

// Appends one object per write() call, indented by one tab per depth. After a failure out_ still
// holds the part written so far, so it is usable only when write() has returned true.
class Writer {
public:
    bool write(const Ref* object, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth));
        // A null object fails every dynamic_cast and ends in the last branch, together with
        // objects of other kinds.
        if (const String* string = dynamic_cast<const String*>(object)) {
            indent(depth);
            out_ += "<string>";
            appendEscaped(out_, string->str());
            out_ += "</string>\n";
        } else if (const Integer* integer = dynamic_cast<const Integer*>(object)) {
            line(depth, "<integer>" + std::to_string(integer->getValue()) + "</integer>");
        } else if (const Double* number = dynamic_cast<const Double*>(object)) {
            line(depth, "<real>" + formatReal(number->getValue()) + "</real>");
        } else if (const Float* single = dynamic_cast<const Float*>(object)) {
            // The float is widened to double before formatting, so 0.1f is written as
            // 0.10000000149011612.
            line(depth, "<real>" + formatReal(single->getValue()) + "</real>");
        } else if (const Bool* flag = dynamic_cast<const Bool*>(object)) {
            line(depth, flag->getValue() ? "<true/>" : "<false/>");
        } else if (const Array* array = dynamic_cast<const Array*>(object)) {
            if (array->count() == 0) {
                line(depth, "<array/>");
                return true;
            }
            line(depth, "<array>");
            for (std::size_t i = 0; i < array->count(); ++i) {
                if (!write(array->objectAtIndex(i), depth + 1)) return false;
            }
            line(depth, "</array>");
        } else if (const Dictionary* dictionary = dynamic_cast<const Dictionary*>(object)) {
            if (dictionary->count() == 0) {
                line(depth, "<dict/>");
                return true;
            }
            line(depth, "<dict>");
            for (const Dictionary::Element& element : *dictionary) {
                indent(depth + 1);
                out_ += "<key>";
                // The reader makes text keys only, so an int key 7 comes back as "7".
                if (dictionary->keyKind() == Dictionary::KeyKind::Int) {
                    out_ += std::to_string(element.intKey);
                } else {
                    appendEscaped(out_, element.textKey);
                }
                out_ += "</key>\n";
                if (!write(element.object, depth + 1)) return false;
            }
            line(depth, "</dict>");
        } else {
            return fail(object ? "object of a kind property lists cannot hold" : "null object");
        }
        return true;
    }

    std::string& text() { return out_; }
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }
    void indent(int depth) { out_.append(static_cast<std::size_t>(depth), '\t'); }
    void line(int depth, const std::string& text) {
        indent(depth);
        out_ += text;
        out_ += '\n';
    }

    std::string out_;
    std::string error_;
};

}  // namespace

Ref* Plist::parse(const std::string& xmlText, const std::string& sourceName) {
    std::string error;
    Ref* value = parseRoot(xmlText, error);
    if (!value) {
        log("Plist: %s: %s", sourceName.c_str(), error.c_str());
        return nullptr;
    }
    value->autorelease();
    return value;
}

Dictionary* Plist::parseDictionary(const std::string& xmlText, const std::string& sourceName) {
    std::string error;
    Ref* value = parseRoot(xmlText, error);
    if (!value) {
        log("Plist: %s: %s", sourceName.c_str(), error.c_str());
        return Dictionary::create();
    }
    // Done before the cast, so that a root of another kind is left to the pool as well.
    value->autorelease();
    if (Dictionary* dictionary = dynamic_cast<Dictionary*>(value)) return dictionary;
    log("Plist: %s: root is not a dict", sourceName.c_str());
    return Dictionary::create();
}

std::string Plist::serialize(const Ref* root) {
    Writer writer;
    writer.text() =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    if (!root) {
        log("Plist::serialize: null root");
        return std::string();
    }
    if (!writer.write(root, 0)) {
        log("Plist::serialize: %s", writer.error().c_str());
        return std::string();
    }
    writer.text() += "</plist>\n";
    // text() returns a reference to a member, so without the move the whole string would be
    // copied.
    return std::move(writer.text());
}

}  // namespace eng
