#pragma once

#include <ctime>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// Parses a local time "%04d-%02d-%02d %02d:%02d:%02d" (the time part, or any piece of it, may be missing
// and reads 0) into `out`: 0 on success, -1 (with a log line) when the text lacks its two dashes.
int API_StringToTimeEX(const char* text, std::time_t* out);

// An activity's status and time texts as the server last sent them. Text fields are null until set.
class TimedActivityVO : public eng::Ref {
public:
    static TimedActivityVO* create() { return eng::autoreleased(new TimedActivityVO()); }
    ~TimedActivityVO() override;

    // A new autoreleased record with the same status and texts.
    TimedActivityVO* copy() const;

    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }
    eng::String* getShowTime() const { return showTime_; }
    void setShowTime(eng::String* text);
    eng::String* getCloseTime() const { return closeTime_; }
    void setCloseTime(eng::String* text);
    eng::String* getStartTime() const { return startTime_; }
    void setStartTime(eng::String* text);
    eng::String* getEndTime() const { return endTime_; }
    void setEndTime(eng::String* text);
    eng::String* getTimeEx1() const { return timeEx1_; }
    void setTimeEx1(eng::String* text);
    eng::String* getTimeEx2() const { return timeEx2_; }
    void setTimeEx2(eng::String* text);

    // Days from now until the time text, fractions kept; -1.0 when the time is past or cannot be parsed.
    static float leftDays(const char* text);

private:
    TimedActivityVO() = default;

    int status_ = 0;
    eng::String* showTime_ = nullptr;
    eng::String* closeTime_ = nullptr;
    eng::String* startTime_ = nullptr;
    eng::String* endTime_ = nullptr;
    eng::String* timeEx1_ = nullptr;
    eng::String* timeEx2_ = nullptr;
};
