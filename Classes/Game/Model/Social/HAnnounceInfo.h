#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// A server announcement for the ticker. Its content is plain text unless it was built from one of the
// server's own templates (setMarkupFromTemplate): only then may it be laid out as font markup, and the
// player texts put into it are escaped, so a name or a custom text never becomes markup.
class HAnnounceInfo : public eng::Ref {
public:
    static HAnnounceInfo* create() { return eng::autoreleased(new HAnnounceInfo()); }
    ~HAnnounceInfo() override;

    // The announcement of one record of a channel-6 chat message, from its kind byte on, `length` bytes
    // of it being there. Each one built also posts its chat text as "ADD_CHAT_ANNOUNCE" (an eng::String).
    // Null, posting nothing, for a null record, an unknown kind, a record too short for its kind's fields
    // (with a log line) or an item or text missing from the static data.
    static HAnnounceInfo* createInfoFromStruct(const char* record, int length);
    // A speaker line for the ticker: "[channel]sender:text" cut to 256 bytes at a whole character, laid
    // out as a server text; id 0, shown once, no interval or wait.
    static HAnnounceInfo* createSpeakerInfo(const std::string& channelName, const std::string& sender,
                                            const std::string& text);
    // A server text cut from the front into pieces of at least 50 bytes, by whole UTF-8 characters,
    // while 50 or more bytes remain; the rest, if any, is the last piece.
    static std::vector<std::string> cutServerText(const std::string& text);
    static constexpr std::size_t kPieceBytes = 50;
    static constexpr std::size_t kSpeakerBytes = 256;

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    eng::String* getContent() const { return content_; }
    // Plain text: shown as written, markup or not.
    void setContent(eng::String* content);
    void setContent(const std::string& content);
    // The server's template with each "%s", in order, replaced by the escaped player text (missing texts
    // leave nothing); the result is markup.
    void setMarkupFromTemplate(const std::string& serverTemplate,
                               const std::vector<std::string>& playerTexts);
    // Markup built by ChatContentWrapper (whose player texts are escaped).
    void setMarkup(const std::string& markup);
    bool isMarkup() const { return markup_; }
    // Seconds between two passes.
    int getInterval() const { return interval_; }
    void setInterval(int seconds) { interval_ = seconds; }
    int getRepeatCount() const { return repeat_; }
    void setRepeatCount(int count) { repeat_ = count; }
    // Seconds until it may be shown.
    int getWaitTime() const { return wait_; }
    void setWaitTime(int seconds) { wait_ = seconds; }

    // Copies id, content (with its markup mark), interval, repeat count and wait time.
    void updateWithInfo(const HAnnounceInfo* other);

    // The text with '&', '<', '>', '"' and '\'' written as the markup's entities.
    static std::string escapeMarkup(const std::string& text);

private:
    HAnnounceInfo() = default;

    int id_ = 0;
    eng::String* content_ = nullptr;
    bool markup_ = false;
    int interval_ = 0;
    int repeat_ = 0;
    int wait_ = 0;
};
