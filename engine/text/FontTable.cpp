/*
 * Turns font names into paths of face files through a singleton made on first use. A query first
 * makes sure a table has been read, then picks an entry and resolves it at that moment, so the
 * members hold file names as the property list spells them, not full paths. Loading starts from
 * the built-in state and overwrites it entry by entry, which leaves a usable default face on each
 * early return.
 */
#include "engine/text/FontTable.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"
#include "engine/base/String.h"

namespace eng {

const char* const FontTable::kTableFile = "fonts.plist";
const char* const FontTable::kBuiltInFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

FontTable*& instanceSlot() {
    static FontTable* instance = nullptr;
    return instance;
}

const char* const kDefaultKey = "default";
const char* const kFallbackKey = "fallback";

}  // namespace

FontTable* FontTable::getInstance() {
    FontTable*& slot = instanceSlot();
    if (!slot) {
        slot = new FontTable();
        // The table and the open faces go when the director ends.
        if (Director* director = Director::peekInstance()) {
            // The hook is keyed by the instance pointer. If no director exists at this point none
            // is registered, and the table stays until destroyInstance is called.
            director->addEndHook(slot, [] {
                FontTable::destroyInstance();
                Font::purge();
            });
        }
    }
    return slot;
}

void FontTable::destroyInstance() {
    FontTable*& slot = instanceSlot();
    if (!slot) return;
    if (Director* director = Director::peekInstance()) director->removeHooks(slot);
    delete slot;
    slot = nullptr;
}

std::string FontTable::resolve(const std::string& file) {
    // An absent fallback entry thus comes out of fallbackFile as "" without a file lookup.
    if (file.empty()) return "";
    if (FileUtils::isAbsolutePath(file)) return file;
    return FileUtils::getInstance()->fullPathForFilename(file);
}

void FontTable::useBuiltIn() {
    files_.clear();
    defaultFile_ = kBuiltInFont;
    fallbackFile_.clear();
}

bool FontTable::load(const std::string& plistName) {
    // Set before anything can fail, so a missing or malformed table is tried once and not again on
    // each query.
    loaded_ = true;
    reportedUnknown_.clear();
    useBuiltIn();
    FileUtils* fileUtils = FileUtils::getInstance();
    std::string path = fileUtils->fullPathForFilename(plistName);
    if (path.empty() || !fileUtils->isFileExist(path)) {
        log("FontTable: font table %s not found, using %s", plistName.c_str(), kBuiltInFont);
        return false;
    }
    // Plist::parse logs text that is not a property list.
    Ref* root = Plist::parse(fileUtils->getStringFromFile(path), path);
    if (!root) return false;
    Dictionary* table = dynamic_cast<Dictionary*>(root);
    if (!table || table->count() == 0) {
        log("FontTable: font table %s holds no fonts, using %s", path.c_str(), kBuiltInFont);
        return false;
    }
    for (const std::string& key : table->allKeys()) {
        String* value = dynamic_cast<String*>(table->objectForKey(key));
        if (!value || value->length() == 0) {
            log("FontTable: entry %s of %s is not a file name", key.c_str(), path.c_str());
            continue;
        }
        // The two special keys stay out of files_, so hasFont("default") is false and a font asked
        // for by that name goes through the unknown-name path.
        if (key == kDefaultKey)
            defaultFile_ = value->str();
        else if (key == kFallbackKey)
            fallbackFile_ = value->str();
        else
            files_[key] = value->str();
    }
    return true;
}

void FontTable::ensureLoaded() {
    if (!loaded_) load(kTableFile);
}

std::string FontTable::fileForFont(const std::string& fontName) {
    ensureLoaded();
    auto it = files_.find(fontName);
    if (it != files_.end()) return resolve(it->second);
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // name until the next load clears it.
    if (reportedUnknown_.insert(fontName).second)
        log("FontTable: unknown font \"%s\", using the default face", fontName.c_str());
    return resolve(defaultFile_);
}

std::string FontTable::fallbackFile() {
    ensureLoaded();
    return resolve(fallbackFile_);
}

bool FontTable::hasFont(const std::string& fontName) {
    ensureLoaded();
    return files_.count(fontName) != 0;
}

}  // namespace eng
