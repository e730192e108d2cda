#pragma once

#include <cerrno>
#include <cstddef>
#include <exception>
#include <string>

class CInetAddress;

// vsnprintf into `buffer` that also leaves a terminated text when the output
// was cut. Returns what vsnprintf returns.
int smprintf(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Base of the socket layer's exceptions: one reason text.
class Exception : public std::exception {
public:
    // Reason "Unknown Exception".
    Exception();
    // Reason formatted printf-style, cut to 2047 characters.
    explicit Exception(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~Exception() override = default;

    const char* what() const noexcept override { return reason_.c_str(); }
    const std::string& reason() const { return reason_; }

protected:
    std::string reason_;
};

// Reason: "Socket error: " + text, then " (errno[: description])" when
// `withErrorNumber` is set. With an address, the text's "%s" is replaced by the
// address's asString(). The error number defaults to errno at the throw site.
class ESocket : public Exception {
public:
    explicit ESocket(const char* text, bool withErrorNumber = true, const CInetAddress* address = nullptr,
                     int errorNumber = errno);

    int errorNumber() const { return errorNumber_; }

private:
    int errorNumber_;
};

class ESocketConnectionFailed : public ESocket {
public:
    explicit ESocketConnectionFailed(const char* text, bool withErrorNumber = true,
                                     const CInetAddress* address = nullptr, int errorNumber = errno)
        : ESocket(text, withErrorNumber, address, errorNumber) {}
};

class ESocketConnectionClosed : public ESocket {
public:
    explicit ESocketConnectionClosed(const char* text, bool withErrorNumber = true,
                                     const CInetAddress* address = nullptr, int errorNumber = errno)
        : ESocket(text, withErrorNumber, address, errorNumber) {}
};
