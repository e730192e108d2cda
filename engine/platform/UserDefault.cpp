/*
 * Keeps settings as a text map in memory with an XML file behind it. Getters go through find and
 * convert the text; setters convert to text and go through store, which calls flush. These three
 * call ensureLoaded before they touch the map, so values_, loadedPath_ and writeBlocked_ describe
 * the same file. load decides what becomes of a missing, unreadable or broken file, and
 * writeBlocked_ carries the refusal to overwrite from there to flush.
 */
#include "engine/platform/UserDefault.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/XmlText.h"

namespace eng {

namespace {

UserDefault* s_instance = nullptr;

const char kFileName[] = "UserDefault.xml";
const char kRootName[] = "userDefaultRoot";
const char kEntryName[] = "entry";

// Reads a regular file whole without logging; false with errno's value on failure.
bool readWhole(const std::string& path, std::string& text, int& error) {
    // Cleared so that a stream failure that sets no errno falls back to EACCES or EIO below
    // instead of reporting an old value.
    errno = 0;
    std::error_code typeError;
    if (!std::filesystem::is_regular_file(path, typeError)) {
        // A path that exists but is no regular file sets no typeError, so a code is chosen for the
        // log: EISDIR for a directory, EINVAL for a pipe or device.
        error = typeError ? typeError.value() : std::filesystem::is_directory(path, typeError) ? EISDIR : EINVAL;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errno ? errno : EACCES;
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) {
        error = errno ? errno : EIO;
        return false;
    }
    text = whole.str();
    return true;
}

// Renames a broken settings file to a free "<name>.broken[-N]" beside it; the
// new path, or "" (errno set) when it cannot be moved.
std::string moveAside(const std::string& path) {
    for (int n = 0; n < 1000; ++n) {
        std::string aside = path + ".broken";
        if (n > 0) aside += "-" + std::to_string(n);
        std::error_code existsError;
        // symlink_status does not follow links, so a dangling link also counts as taken and is not
        // replaced by the rename. The first free name wins: .broken, then .broken-1, up to
        // .broken-999.
        if (std::filesystem::symlink_status(aside, existsError).type() != std::filesystem::file_type::not_found)
            continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return std::string();
    }
    errno = EEXIST;
    return std::string();
}

std::string formatNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!s_instance) s_instance = new UserDefault();
    return s_instance;
}

void UserDefault::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string UserDefault::filePath() {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::ensureLoaded() {
    std::string path = filePath();
    if (!loaded_ || path != loadedPath_) load(path);
}

void UserDefault::reload() {
    load(filePath());
}

void UserDefault::load(const std::string& path) {
    // Set before the outcome is known, so a missing or broken file is not read and logged again at
    // each access.
    loaded_ = true;
    loadedPath_ = path;
    writeBlocked_ = false;
    values_.clear();

    std::error_code statusError;
    std::filesystem::file_status status = std::filesystem::symlink_status(path, statusError);
    // Tested before statusError, because a missing path may set that too; in the other order a
    // first run would end with writes blocked. A link whose target is missing does not count as
    // not_found here and fails in readWhole.
    if (status.type() == std::filesystem::file_type::not_found) {
        log("UserDefault: no settings file at %s; starting empty", path.c_str());
        return;
    }
    std::string text;
    int readError = 0;
    if (statusError || !readWhole(path, text, readError)) {
        // Whatever is there is kept: nothing is written over it this run.
        writeBlocked_ = true;
        log("UserDefault: cannot read settings file %s (%s); kept as it is, settings are not saved",
            path.c_str(), std::strerror(statusError ? statusError.value() : readError));
        return;
    }
    if (text.empty()) {
        log("UserDefault: settings file %s is empty; starting empty", path.c_str());
        return;
    }
    tinyxml2::XMLDocument doc;
    const char* problem = nullptr;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = doc.ErrorName();
    } else if (!doc.RootElement() || std::string(doc.RootElement()->Name()) != kRootName) {
        problem = "holds no settings";
    }
    if (problem) {
        std::string aside = moveAside(path);
        if (aside.empty()) {
            // The broken file is still at path, so a later flush would destroy it.
            writeBlocked_ = true;
            log("UserDefault: settings file %s is broken (%s) and cannot be moved aside (%s); kept as it is, "
                "settings are not saved",
                path.c_str(), problem, std::strerror(errno));
        } else {
            log("UserDefault: settings file %s is broken (%s); moved to %s, starting empty", path.c_str(), problem,
                aside.c_str());
        }
        return;
    }
    // Elements with other names and entries without a key are skipped, and the next successful
    // flush drops them from the file. For a repeated key the last entry wins.
    const tinyxml2::XMLElement* root = doc.RootElement();
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(kEntryName); entry;
         entry = entry->NextSiblingElement(kEntryName)) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        if (key) values_[key] = value ? value : "";
    }
}

// The pointer leads into values_ and holds only until the next load, so the getters convert or
// copy the text at once.
const std::string* UserDefault::find(const char* key) {
    if (!key) {
        log("UserDefault: null key");
        return nullptr;
    }
    ensureLoaded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void UserDefault::store(const char* key, const std::string& text) {
    if (!key) {
        log("UserDefault: null key");
        return;
    }
    ensureLoaded();
    auto found = values_.find(key);
    // Unchanged text costs no write. An absent key set to "" is still stored, since found is then
    // end().
    if (found != values_.end() && found->second == text) return;
    values_[key] = text;
    flush();
}

// Only these exact texts are false: "False" and "00" read as true.
bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const std::string* text = find(key);
    if (!text) return defaultValue;
    return !(text->empty() || *text == "0" || *text == "false");
}

// atoi reads as far as it can: "12px" gives 12, and "abc" gives 0, not the default.
int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const std::string* text = find(key);
    return text ? std::atoi(text->c_str()) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const std::string* text = find(key);
    return text ? std::strtof(text->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const std::string* text = find(key);
    return text ? std::strtod(text->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    store(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    store(key, std::to_string(value));
}

// Nine significant digits bring back the same float, as 17 do for a double.
void UserDefault::setFloatForKey(const char* key, float value) {
    store(key, formatNumber("%.9g", value));
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    store(key, formatNumber("%.17g", value));
}

// Going through c_str() cuts the value at its first NUL, so store compares and saves the same
// text.
void UserDefault::setStringForKey(const char* key, const std::string& value) {
    store(key, std::string(value.c_str()));
}

bool UserDefault::flush() {
    // Must come first: with nothing loaded yet, values_ would be empty and the write would erase
    // the stored settings.
    ensureLoaded();
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    xml += kRootName;
    xml += ">\n";
    for (const auto& entry : values_) {
        xml += "    <entry key=\"";
        appendXmlEscaped(xml, entry.first);
        xml += "\" value=\"";
        appendXmlEscaped(xml, entry.second);
        xml += "\"/>\n";
    }
    xml += "</";
    xml += kRootName;
    xml += ">\n";

    if (writeBlocked_) return false;  // an unreadable file stays as it was; said at the read
    FileUtils* files = FileUtils::getInstance();
    if (!files->createDirectories(files->getWritablePath())) return false;  // logged
    return files->writeFileAtomically(loadedPath_, xml);                    // logs on failure
}

}  // namespace eng
