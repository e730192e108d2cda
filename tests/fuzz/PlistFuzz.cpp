// Shipped and replaced property lists: what parses writes back to a text that parses to the same.
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"
#include "fuzz/FuzzTarget.h"

VULD_FUZZ_TARGET(Plist) {
    eng::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (eng::Ref* root = eng::Plist::parse(text, "fuzz.plist")) {
        const std::string once = eng::Plist::serialize(root);
        eng::Ref* again = eng::Plist::parse(once, "fuzz-again.plist");
        VULD_FUZZ_CHECK(Plist, again != nullptr);
        VULD_FUZZ_CHECK(Plist, eng::Plist::serialize(again) == once);
    }
    eng::Plist::parseDictionary(text, "fuzz.plist");
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
