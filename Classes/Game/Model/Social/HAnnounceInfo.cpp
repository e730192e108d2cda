#include "Game/Model/Social/HAnnounceInfo.h"

#include "engine/base/String.h"

HAnnounceInfo::~HAnnounceInfo() { eng::safeRelease(content_); }

void HAnnounceInfo::setContent(eng::String* content) {
    eng::safeAssign(content_, content);
    markup_ = false;
}

void HAnnounceInfo::setContent(const std::string& content) { setContent(eng::String::create(content)); }

void HAnnounceInfo::setMarkupFromTemplate(const std::string& serverTemplate,
                                          const std::vector<std::string>& playerTexts) {
    std::string out;
    std::size_t next = 0;
    std::size_t from = 0;
    for (std::size_t at = serverTemplate.find("%s"); at != std::string::npos; at = serverTemplate.find("%s", from)) {
        out.append(serverTemplate, from, at - from);
        if (next < playerTexts.size()) out += escapeMarkup(playerTexts[next]);
        ++next;
        from = at + 2;
    }
    out.append(serverTemplate, from, std::string::npos);
    eng::safeAssign(content_, eng::String::create(out));
    markup_ = true;
}

void HAnnounceInfo::updateWithInfo(const HAnnounceInfo* other) {
    if (!other || other == this) return;
    id_ = other->id_;
    eng::safeAssign(content_, other->content_);
    markup_ = other->markup_;
    interval_ = other->interval_;
    repeat_ = other->repeat_;
    wait_ = other->wait_;
}

std::string HAnnounceInfo::escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}
