#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Command/Social/HChatCommand.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/ChatMessageVO.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "Game/Model/Social/HChatProxy.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Command/Social/SocialFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FrameStepper.h"
#include "support/MessageBuilder.h"
#include "support/SentRequests.h"

namespace chattest {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using socialtest::Lines;

constexpr int kHeroId = 7;
constexpr uint32_t kHeroUid = 0x80000020u;
constexpr int kProp53 = 0x1234;
constexpr int kProp54 = 0x0506;
inline const char* heroName() {
    return "Kai";
}

inline std::string str(const eng::String* text) {
    return text ? text->str() : "<null>";
}

// What the chat messages tell the screens, one line each:
//   "chat:<channel> <id> <name> <53>,<54> [><receiver>] [k<kind>] |<text>|" for "ADD_CHAT",
//   "toast:<text>", "honour", "announce:null" or "announce:<id> r<repeat> i<interval> w<wait> |<content>|",
//   "chatAnnounce:<text>".
class ChatRecorder : public socialtest::LineRecorder {
public:
    ChatRecorder() : socialtest::LineRecorder("ChatRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"ADD_CHAT", "FLOAT_MESSAGE", "Update_Honor_Count", "SHOW_ANNOUNCEMENT", "ADD_CHAT_ANNOUNCE"};
    }
    void handleNotification(mvc::Notification* note) override {
        const std::string& name = note->getName();
        void* body = note->getBody();
        if (name == "ADD_CHAT") {
            auto* vo = static_cast<ChatMessageVO*>(body);
            std::string line = "chat:" + std::to_string(vo->getChannel()) + " " +
                               std::to_string(vo->getSenderId()) + " " + vo->getSenderName() + " " +
                               std::to_string(vo->getProp53()) + "," + std::to_string(vo->getProp54());
            if (vo->getChannel() == 1) line += " >" + vo->getReceiverName();
            if (vo->getChannel() == 0) line += " k" + std::to_string(vo->getSystemKind());
            lines.push_back(line + " |" + vo->getText() + "|");
        } else if (name == "FLOAT_MESSAGE") {
            lines.push_back("toast:" + str(static_cast<eng::String*>(body)));
        } else if (name == "Update_Honor_Count") {
            lines.push_back("honour");
        } else if (name == "SHOW_ANNOUNCEMENT") {
            auto* info = static_cast<HAnnounceInfo*>(body);
            if (!info) {
                lines.push_back("announce:null");
            } else {
                lines.push_back("announce:" + std::to_string(info->getID()) + " r" +
                                std::to_string(info->getRepeatCount()) + " i" +
                                std::to_string(info->getInterval()) + " w" +
                                std::to_string(info->getWaitTime()) + " |" + str(info->getContent()) + "|");
                infos.push_back(info->getContent() ? info->getContent()->str() : "");
            }
        } else if (name == "ADD_CHAT_ANNOUNCE") {
            lines.push_back("chatAnnounce:" + str(static_cast<eng::String*>(body)));
        }
    }
    std::vector<std::string> infos;
};

// A chat line from the server: main id 3, then the record from its channel byte on.
inline MessageBuilder chatMessage() {
    return MessageBuilder().u16(3);
}

// The common record's head: channel, sender id, name[32], properties 53 and 54.
inline MessageBuilder& head(MessageBuilder& message, uint8_t channel, int32_t sender,
                            const std::string& name) {
    return message.u8(channel).i32(sender).eucText(name, 32).u16(kProp53).u16(kProp54);
}

// A line of a common channel as the server relays it.
inline MessageBuilder commonLine(uint8_t channel, int32_t sender, const std::string& name,
                                 const std::string& text) {
    MessageBuilder message = chatMessage();
    head(message, channel, sender, name).u16(static_cast<uint16_t>(text.size() + 1)).raw(text).u8(0);
    return message;
}

// A log-in at a loopback fixture server with the chat command bound as at start-up, the chat proxy and a
// recorder of what the chat tells the screens. The static data holds `extraSql` too.
class ChatFixture : public socialtest::SocialFixture {
protected:
    virtual std::string extraSql() const { return std::string(); }

    void SetUp() override {
        EngineFixture::SetUp();
        setUpWorld(extraSql(), new HChatProxy());
        mvc::Facade* facade = mvc::Facade::getInstance();
        facade->registerCommand("RECV_CHAT", &chatCommand_);
        facade->registerCommand("SEND_CHAT", &chatCommand_);
        recorder_ = new ChatRecorder();
        listen(recorder_);
    }

    static std::string heroRecord(int actorId, const std::string& name) {
        std::string record = socialtest::heroRecord(actorId, name);
        // Properties 53 and 54, the rest of the identity sent with every line.
        for (int i = 0; i < 4; ++i) {
            record[static_cast<std::size_t>(81 + i)] = static_cast<char>(kProp53 >> (8 * i));
            record[static_cast<std::size_t>(85 + i)] = static_cast<char>(kProp54 >> (8 * i));
        }
        return record;
    }

    // Logs in and lets the server send `frames` once the hero arrived and the client's marker came.
    void logIn(const std::vector<std::string>& frames = {}) {
        logInAs(heroName(), kHeroId, kHeroUid, heroRecord(kHeroId, heroName()), [&](FixtureGameServer& server) {
            if (!frames.empty()) server.expectFrame(testsupport::sent::marker()).sendFrames(frames);
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(kProp53, Hero::getInstance()->getPropNum(53));
        seen_ = server_->frameCount();
        take();
    }

    // Releases the frames the server holds back for the marker and returns the lines up to and with `last`.
    Lines release(const std::string& last) {
        testsupport::sent::sendMarker(proxy_);
        ++seen_;
        return until(last);
    }

    static void say(const SendChatVO& line) {
        SendChatVO copy = line;
        mvc::Facade::getInstance()->sendNotification("SEND_CHAT", &copy);
    }

    static HChatProxy* chat() { return HChatProxy::current(); }

    HChatCommand chatCommand_;
    ChatRecorder* recorder_ = nullptr;
};

}  // namespace chattest
