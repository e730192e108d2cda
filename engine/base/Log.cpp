/*
 * Formats log lines and hands them to every live LogCapture, or to stderr. Captures register
 * themselves on construction and leave on destruction, and one mutex guards both the list and the
 * lines each capture holds.
 */
#include "engine/base/Log.h"

#include "engine/base/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatted before the lock is taken, so the mutex is held only for delivery.
    std::string line = formatV(format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(logMutex());
    // With no capture the line goes to stderr; otherwise it does so only if at least one capture
    // asked for echo.
    bool echo = captures().empty();
    for (LogCapture* capture : captures()) {
        capture->append(line);
        echo = echo || capture->echo_;
    }
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Takes no lock because log() already holds the mutex, and locking it twice would deadlock.
void LogCapture::append(const std::string& line) {
    lines_.push_back(line);
}

// Returns a copy, so the caller can read it while other threads go on logging.
std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return lines_;
}

std::size_t LogCapture::count() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return lines_.size();
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    lines_.clear();
}

}  // namespace eng
