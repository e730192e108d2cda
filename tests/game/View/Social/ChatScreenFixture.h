#pragma once

#include <string>
#include <vector>

#include "Game/View/Social/HChatLayer.h"
#include "game/View/Hall/HallFixture.h"

class HChatCommand;
class HChatProxy;
class HChatTableCell;

namespace chattest {

// What "SEND_CHAT" carried, copied while it was delivered.
struct SentLine {
    int channel;
    std::string text;
    std::string target;  // "(none)" for no target
};

// The hall fixture plus what the chat screen needs: channel names and warnings in the static texts
// ("Current", "Whisper ch", "Speaker ch", "Guild ch", "System"; warnings "W30426" .. "W30430"), texts
// for its keys ("TellLabel" and "Whisper" are "Tell", "CurrentLabel" "Near", "Speaker" "Loud", "Guild"
// "Guild", each other key its name with a leading '#'), the pictures of its background, channel buttons
// and alert (tabs, send, emoticons and close left to their labelled placeholders), the chat
// proxy, the chat command for "RECV_CHAT" and the chat screen with its mediator, shown as start-up
// shows it. Lines sent are recorded.
class ChatScreenFixture : public HallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A chat message as the server sends it, from the channel byte on, through "RECV_CHAT".
    static void receive(const std::string& record);
    static std::string common(int channel, const std::string& sender, const std::string& text);
    static std::string whisper(const std::string& sender, const std::string& receiver,
                               const std::string& text);
    static std::string system(const std::string& text, int kind = 1);
    // A channel-6 announcement of kind 10: the server's own text.
    static std::string customAnnouncement(const std::string& text);

    void open(void* body = nullptr, const char* type = "");
    // Taps the close button and waits for the window to slide out.
    void closeByButton();
    void tapTab(int tag);
    void tapSend();
    void tapChannelItem(int item);
    void tapFaceButton();
    // The nick alert that choosing the whisper opens: the name typed, then OK or cancel tapped.
    void answerNickAlert(const std::string& nick, bool ok);
    // The world centre of a node.
    static eng::Point centreOf(eng::Node* node);

    // The drawn cells of the table, top row first, each as all its texts joined.
    std::vector<std::string> shownLines() const;
    std::vector<HChatTableCell*> cells() const;
    // The content strings of the lines the open tab shows.
    std::vector<std::string> filtered() const;

    HChatLayer* chat_ = nullptr;
    HChatProxy* proxy_ = nullptr;
    std::vector<SentLine> sent_;

private:
    HChatCommand* command_ = nullptr;
};

}  // namespace chattest
