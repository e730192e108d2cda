#include "engine/platform/UserDefault.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    loaded_ = true;
    loadedPath_ = path;
    values_.clear();

    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("UserDefault: no settings file at %s; starting empty", path.c_str());
        return;
    }
    std::error_code sizeError;
    if (std::filesystem::file_size(path, sizeError) == 0 && !sizeError) {
        log("UserDefault: settings file %s is empty; starting empty", path.c_str());
        return;
    }
    std::string text = files->getStringFromFile(path);
    if (text.empty()) return;  // unreadable: logged by the read
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("UserDefault: settings file %s is broken (%s); starting empty", path.c_str(), doc.ErrorName());
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != kRootName) {
        log("UserDefault: %s holds no settings; starting empty", path.c_str());
        return;
    }
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(kEntryName); entry;
         entry = entry->NextSiblingElement(kEntryName)) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        if (key) values_[key] = value ? value : "";
    }
}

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
    if (found != values_.end() && found->second == text) return;
    values_[key] = text;
    flush();
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const std::string* text = find(key);
    if (!text) return defaultValue;
    return !(text->empty() || *text == "0" || *text == "false");
}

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

void UserDefault::setFloatForKey(const char* key, float value) {
    store(key, formatNumber("%.9g", value));
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    store(key, formatNumber("%.17g", value));
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    store(key, std::string(value.c_str()));
}

bool UserDefault::flush() {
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

    FileUtils* files = FileUtils::getInstance();
    if (!files->createDirectories(files->getWritablePath())) return false;  // logged
    return files->writeFileAtomically(loadedPath_, xml);                    // logs on failure
}

}  // namespace eng
