#pragma once

#include <map>
#include <set>
#include <string>

namespace eng {

// Maps font names to font files. The table is the property list
// "fonts.plist" (found through FileUtils), a dictionary of name -> file, read
// on first use and dropped, with the open faces, when the director ends.
// Two entries are special: "default" serves every name the table does not
// list (one log line per such name), and "fallback" names the face used for
// texts with characters the named face lacks. Relative files are resolved
// through FileUtils. Without a readable table (one log line) every name maps
// to DejaVu Sans. Main thread only.
class FontTable {
public:
    static FontTable* getInstance();
    // Forgets the table; the next query reads it again (tests).
    static void destroyInstance();

    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;

    // Replaces the table with the named property list. False with one log
    // line when it cannot be read; the table is then the built-in one.
    bool load(const std::string& plistName);

    // Full path of the file for a font name; the default entry's file for a
    // name the table does not list. "" when that file cannot be resolved.
    std::string fileForFont(const std::string& fontName);
    // Full path of the fallback face, "" when there is none.
    std::string fallbackFile();
    // True when the table lists the name itself.
    bool hasFont(const std::string& fontName);

    static const char* const kTableFile;
    static const char* const kBuiltInFont;

private:
    FontTable() = default;
    void ensureLoaded();
    void useBuiltIn();
    static std::string resolve(const std::string& file);

    bool loaded_ = false;
    std::map<std::string, std::string> files_;
    std::string defaultFile_;
    std::string fallbackFile_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace eng
