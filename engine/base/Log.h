#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// Writes one line to standard error (a newline is added). Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test hook: while an instance is alive, every logged line is recorded in it.
// Lines are not written to standard error unless echo is set. Captures may
// nest; each live capture receives every line.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    std::size_t count() const;
    bool contains(const std::string& text) const;
    void clear();

private:
    friend void log(const char* format, ...);
    void append(const std::string& line);

    bool echo_;
    std::vector<std::string> lines_;
};

}  // namespace eng
