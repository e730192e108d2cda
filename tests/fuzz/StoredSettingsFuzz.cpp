// A stored settings file of any content: it is read without harm and a new value can still be kept.
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

VULD_FUZZ_TARGET(StoredSettings) {
    eng::LogCapture quiet;
    testsupport::ScopedWritableDir writable;
    const std::string path = eng::UserDefault::filePath();
    const std::string name = path.substr(path.rfind('/') + 1);
    if (!writable.dir().write(name, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->getBoolForKey("sound");
    settings->getIntegerForKey("ver");
    settings->getFloatForKey("volume");
    settings->getDoubleForKey("d");
    settings->getStringForKey("LOGINNAME");
    settings->setStringForKey("fuzz", "kept");
    settings->reload();
    VULD_FUZZ_CHECK(StoredSettings, settings->getStringForKey("fuzz") == "kept");
    return 0;
}
