/*
 * Turns dash-separated time texts into time values and keeps an activity's texts as counted engine
 * strings. The record stores the texts unparsed; leftDays takes a text from its caller, parses it
 * through API_StringToTimeEX and compares the result with the engine clock.
 */
#include "Game/Model/Shop/TimedActivityVO.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

int API_StringToTimeEX(const char* text, std::time_t* out) {
    // Null is treated as an empty text, which has no dashes and so takes the error path below,
    // leaving `out` untouched.
    if (!text) text = "";
    const char* firstDash = std::strchr(text, '-');
    const char* secondDash = firstDash ? std::strchr(firstDash + 1, '-') : nullptr;
    if (!secondDash) {
        eng::log("strDateStr[%s] err \n", text);
        return -1;
    }
    std::tm parts{};
    // atoi stops at the first character that is no digit, so the pieces need no cutting:
    // "2024-03-05 08:30" gives year 124, month 2 (counted from 0), day 5, hour 8, minute 30 and
    // second 0.
    parts.tm_year = std::atoi(text) - 1900;
    parts.tm_mon = std::atoi(firstDash + 1) - 1;
    parts.tm_mday = std::atoi(secondDash + 1);
    if (const char* blank = std::strchr(secondDash + 1, ' ')) {
        parts.tm_hour = std::atoi(blank + 1);
        if (const char* colon = std::strchr(blank + 1, ':')) {
            parts.tm_min = std::atoi(colon + 1);
            if (const char* second = std::strchr(colon + 1, ':')) parts.tm_sec = std::atoi(second + 1);
        }
    }
    parts.tm_isdst = 0;
    const std::time_t time = eng::Clock::makeTime(parts);
    if (out) *out = time;
    return 0;
}

TimedActivityVO::~TimedActivityVO() {
    eng::safeRelease(showTime_);
    eng::safeRelease(closeTime_);
    eng::safeRelease(startTime_);
    eng::safeRelease(endTime_);
    eng::safeRelease(timeEx1_);
    eng::safeRelease(timeEx2_);
}

TimedActivityVO* TimedActivityVO::copy() const {
    // Filling the copy through the setters gives it its own hold on the texts, which its
    // destructor later releases.
    TimedActivityVO* record = create();
    record->setStatus(status_);
    record->setShowTime(showTime_);
    record->setCloseTime(closeTime_);
    record->setStartTime(startTime_);
    record->setEndTime(endTime_);
    record->setTimeEx1(timeEx1_);
    record->setTimeEx2(timeEx2_);
    return record;
}

void TimedActivityVO::setShowTime(eng::String* text) {
    eng::safeAssign(showTime_, text);
}
void TimedActivityVO::setCloseTime(eng::String* text) {
    eng::safeAssign(closeTime_, text);
}
void TimedActivityVO::setStartTime(eng::String* text) {
    eng::safeAssign(startTime_, text);
}
void TimedActivityVO::setEndTime(eng::String* text) {
    eng::safeAssign(endTime_, text);
}
void TimedActivityVO::setTimeEx1(eng::String* text) {
    eng::safeAssign(timeEx1_, text);
}
void TimedActivityVO::setTimeEx2(eng::String* text) {
    eng::safeAssign(timeEx2_, text);
}

float TimedActivityVO::leftDays(const char* text) {
    std::time_t when = 0;
    if (API_StringToTimeEX(text, &when) != 0) return -1.0f;
    const auto now = static_cast<std::time_t>(eng::Clock::microseconds() / 1000000);
    const double seconds = std::difftime(when, now);
    // A time equal to the current second still counts and gives 0; a time 36 hours ahead gives
    // 1.5.
    if (seconds < 0) return -1.0f;
    return static_cast<float>(seconds / 86400.0);
}
