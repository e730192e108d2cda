#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Command/Objects/HDataCenterCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Net/HSocketProxy.h"
#include "facade/Mediator.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/EngineFixture.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"

namespace arrival {

using Lines = std::vector<std::string>;
using testsupport::MessageBuilder;

// Records notifications as "<name>|<type>" followed by what the body says
// (when a renderer for the name knows how to read it).
class BodyRecorder : public mvc::Mediator {
public:
    using Render = std::function<std::string(void* body, const std::string& type)>;
    BodyRecorder(Lines interests, std::map<std::string, Render> renderers);
    std::vector<std::string> listNotificationInterests() override { return interests_; }
    void handleNotification(mvc::Notification* note) override;
    Lines take();
    Lines lines;

private:
    Lines interests_;
    std::map<std::string, Render> renderers_;
};

// A facade with the socket proxy, the thing table proxy, the feature proxies
// the thing messages feed and the commands of thing contexts, thing actions,
// containers and data-centre values; a data centre over the shipped tables; a
// container manager; board visuals that record their commands.
class ArrivalTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hands a message (ids and body, no length prefix) to the socket proxy.
    void recv(const std::string& message);
    void recv(const MessageBuilder& message) { recv(message.bytes()); }
    Lines take() { return recorder_->take(); }
    // Every command the board visual of the thing got since the last call.
    Lines boardOf(unsigned int uid);

public:
    static MessageBuilder context(uint16_t sub, uint32_t uid, uint16_t thingClass);
    static MessageBuilder action(uint32_t uid, uint16_t code) { return MessageBuilder::message(5, 5).u32(uid).u16(code); }
    static std::string playerRecord(int actorId, const std::string& name, int x, int y);
    static std::string monsterRecord(int monsterId, int x, int y, int robotId = 0);
    static std::string terrainRecord(int terrainId, int x, int y);

protected:

    std::unique_ptr<testsupport::TestGameApp> app_;
    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<CContainerMgr> containers_;
    std::vector<thingtest::RecordingMapItem*> items_;
    std::map<unsigned int, std::size_t> seenCommands_;
    HSocketProxy* proxy_ = nullptr;
    BodyRecorder* recorder_ = nullptr;
    HMainContextCommand contextCommand_;
    HMainActionCommand actionCommand_;
    HDataCenterCommand dataCommand_;
    HContainerCommand containerCommand_;
};

// Every notification the thing messages send, with renderers for their bodies.
Lines thingNotificationNames();
std::map<std::string, BodyRecorder::Render> thingRenderers();

}  // namespace arrival
