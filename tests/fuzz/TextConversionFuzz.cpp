// The server's EUC-JP text and the client's UTF-8 text: tests and conversions on arbitrary bytes.
#include <string>

#include "Net/StrCode.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"

VULD_FUZZ_TARGET(TextConversion) {
    eng::LogCapture quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    isUTF8(input.data(), static_cast<int>(input.size()));

    std::string toUtf8 = input;
    StrCodeTraslate(toUtf8, "UTF-8", "EUC-JP");
    std::string toEuc = input;
    StrCodeTraslate(toEuc, "EUC-JP", "UTF-8");
    std::string guessed = input;
    TraslateToUTF8(guessed);
    TraslateToGBK(input);

    // The zero-terminated forms stop at the first zero byte.
    const std::string euc = TraslateUTF8_GBK(input.c_str());
    const std::string utf8 = TraslateGBK_UTF8(input.c_str());
    VULD_FUZZ_CHECK(TextConversion, euc.find('\0') == std::string::npos);
    VULD_FUZZ_CHECK(TextConversion, utf8.find('\0') == std::string::npos);
    return 0;
}
