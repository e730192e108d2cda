// Flat XML documents: every stored value is text with something other than whitespace in it.
#include <cstring>
#include <string>

#include "Game/CommonUI/Text/HXmlParse.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "fuzz/FuzzTarget.h"

VULD_FUZZ_TARGET(XmlParse) {
    eng::LogCapture quiet;
    // The length goes along because the input has no terminating zero.
    HXmlParse* reader = HXmlParse::parserWithData(reinterpret_cast<const char*>(data), size);
    VULD_FUZZ_CHECK(XmlParse, reader != nullptr);
    eng::Dictionary* dict = reader->getDictionary();
    for (const std::string& key : dict->allKeys()) {
        VULD_FUZZ_CHECK(XmlParse, !key.empty());
        // The cast gives null for a missing object as well as for one of another type, so one
        // check covers both.
        auto* value = dynamic_cast<eng::String*>(dict->objectForKey(key));
        VULD_FUZZ_CHECK(XmlParse, value != nullptr);
        const std::string text = value->getCString();
        // An empty text finds nothing either, so this refuses empty values along with blank ones.
        VULD_FUZZ_CHECK(XmlParse, text.find_first_not_of(" \t\r\n") != std::string::npos);
    }
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
