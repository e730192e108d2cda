#include "Net/Exception.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Net/CInetAddress.h"

namespace {

constexpr std::size_t kReasonLimit = 2048;
constexpr std::size_t kSocketTextLimit = 256;

int vsmprintf(char* buffer, std::size_t size, const char* format, va_list args) {
    if (!buffer || size == 0) return -1;
    int result = std::vsnprintf(buffer, size, format, args);
    if (result < 0 || static_cast<std::size_t>(result) >= size) buffer[size - 1] = '\0';
    return result;
}

}  // namespace

int smprintf(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = vsmprintf(buffer, size, format, args);
    va_end(args);
    return result;
}

Exception::Exception() : reason_("Unknown Exception") {}

Exception::Exception(const char* format, ...) {
    char buffer[kReasonLimit];
    buffer[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        vsmprintf(buffer, sizeof buffer, format, args);
        va_end(args);
    }
    reason_ = buffer;
}

ESocket::ESocket(const char* text, bool withErrorNumber, const CInetAddress* address, int errorNumber)
    : errorNumber_(errorNumber) {
    std::string body = text ? text : "";
    if (address) {
        std::string::size_type place = body.find("%s");
        if (place != std::string::npos) body.replace(place, 2, address->asString());
    }
    if (body.size() > kSocketTextLimit - 1) body.resize(kSocketTextLimit - 1);
    reason_ = "Socket error: " + body;
    if (withErrorNumber) {
        reason_ += " (" + std::to_string(errorNumber);
        if (errorNumber != 0) {
            char description[256];
            reason_ += ": ";
            reason_ += strerror_r(errorNumber, description, sizeof description);
        }
        reason_ += ")";
    }
}
