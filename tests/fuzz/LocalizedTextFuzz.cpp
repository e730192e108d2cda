// A replaced "LocalizedString.plist": every text is looked up and used as the format it is meant to be,
// with arguments it may not fit; the checked formatting must never read an argument that is not there.
#include <string>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

VULD_FUZZ_TARGET(LocalizedText) {
    eng::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    testsupport::TempDir package;
    package.write("LocalizedString.plist", text);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->setSearchPaths({package.path()});
    files->purgeCachedEntries();
    HLocalizedStringGetter::reset();

    std::vector<std::string> keys = {"", "missing"};
    if (eng::Dictionary* all = eng::Plist::parseDictionary(text, "fuzz.plist")) {
        for (const std::string& key : all->allKeys()) keys.push_back(key);
    }
    for (const std::string& key : keys) {
        const char* value = HLocalizedStringGetter::getStringByKey(key.c_str());
        VULD_FUZZ_CHECK(LocalizedText, value != nullptr);
        HLocalizedStringGetter::formatByKey(key.c_str());
        HLocalizedStringGetter::formatByKey(key.c_str(), 7);
        HLocalizedStringGetter::formatByKey(key.c_str(), "name", 3);
        HLocalizedStringGetter::formatByKey(key.c_str(), 3, "name");
        HLocalizedStringGetter::formatByKey(key.c_str(), 1, 2.5, "x", 4LL);
        HLocalizedStringGetter::formatChecked(value, "ss", "a", "b");
    }
    HLocalizedStringGetter::reset();
    files->setSearchPaths(savedPaths);
    files->purgeCachedEntries();
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
