#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// Builds the font markup of announcements and ticker lines piece by piece. Every text handed to it as
// text (addTxt and the helpers built on it) is escaped, so a player's name or typed text stays text;
// only addhtmlTxt takes markup, and only the server's own templates belong there.
class ChatContentWrapper : public eng::Ref {
public:
    static ChatContentWrapper* create();
    ~ChatContentWrapper() override;

    virtual bool init();
    // The markup so far; never null after init.
    virtual eng::String* getString() const { return string_; }
    virtual void setString(eng::String* string);
    const std::string& str() const;

    // <font color="colour" face="Heiti SC" size="size">text</font>, the text escaped.
    static eng::String* CreateHtmlString(const std::string& text, const std::string& colour, int size);
    // The colour of a card or goods quality; qualities outside 0..5 take the nearest end.
    static const char* qualityColour(int quality);

    ChatContentWrapper* addTxt(const std::string& text, const std::string& colour, int size);
    // Markup as it stands (server templates only).
    ChatContentWrapper* addhtmlTxt(const std::string& markup);
    // The card's or goods' name in its quality colour, size 22; nothing when the record is missing.
    // False when the record is missing.
    bool addCard(int cardId);
    bool addEquipment(int goodsId);
    // "Player" in white, then the name in green.
    ChatContentWrapper* addPlayer(const std::string& name);
    // "[<n><Gold>]" in white.
    ChatContentWrapper* addGold(int amount);
    ChatContentWrapper* addVIP(int level);
    // "<InFuben><dungeon name>" in white; false (nothing added) when the dungeon is missing.
    bool addFuben(int dungeonId, int unused = 0);

    static constexpr int kSize = 22;
    static constexpr const char* kWhite = "#ffffff";
    static constexpr const char* kGreen = "#aaffaa";

private:
    ChatContentWrapper() = default;
    eng::String* string_ = nullptr;
};
