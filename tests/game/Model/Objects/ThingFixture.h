#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/View/Battle/IMapItem.h"
#include "facade/Mediator.h"
#include "game/Config/DataCentreFixture.h"
#include "support/MessageBuilder.h"

class ByteArray;
class Hero;

namespace thingtest {

// A board visual that writes every command it gets as text:
// "0,1:{1,2,3,4,5,6}" (actor look), "0,1:name", "1,1:(x,y)", "1,6:30",
// "7,1:icon", "11,0:view" (answered with handles 1, 2, ...), "12,0:3", "10,0".
class RecordingMapItem : public IMapItem {
public:
    static RecordingMapItem* create(int type) { return eng::autoreleased(new RecordingMapItem(type)); }

    int getType() const override { return type_; }
    int onCommand(int command, int kind, void* data) override;
    void setData(IThing* thing) override { data_ = thing; }
    IThing* getData() const override { return data_; }
    void destroy() override { destroyed_ = true; }
    eng::Point getTilePos() const override { return tile_; }
    bool isDead() const override { return destroyed_; }

    std::vector<std::string> commands;
    std::vector<int> hits;  // HP of every hit or cure (command 6)
    eng::Point tile_;
    bool destroyed_ = false;

private:
    explicit RecordingMapItem(int type) : type_(type) {}
    int type_;
    IThing* data_ = nullptr;
    int nextHandle_ = 1;
};

// Records the named notifications as "<name>|<type>", running an optional
// probe while the body is still valid.
class NoteRecorder : public mvc::Mediator {
public:
    using Probe = std::function<void(mvc::Notification*)>;
    NoteRecorder(std::vector<std::string> interests, Probe probe = nullptr);

    std::vector<std::string> listNotificationInterests() override { return interests_; }
    void handleNotification(mvc::Notification* note) override;

    std::vector<std::string> notes;

private:
    std::vector<std::string> interests_;
    Probe probe_;
};

// Each test gets: a data centre over the shipped SQL plus extraSql(), an empty
// thing table, a container manager, board items from RecordingMapItem (kept in
// items()), and a hero reset to a zeroed
// record without board item or statuses. TearDown undoes all of it.
class ThingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual std::string extraSql() const { return std::string(); }

    ConfigDataCenter* centre() const { return centre_->centre(); }
    CContainerMgr* manager() const { return manager_.get(); }
    const std::vector<RecordingMapItem*>& items() const { return items_; }
    // Registers a recorder (owned by the facade).
    NoteRecorder* record(std::vector<std::string> interests, NoteRecorder::Probe probe = nullptr);

public:
    // A buffer over the body of a message built with the message builder.
    static std::unique_ptr<ByteArray> body(const testsupport::MessageBuilder& message);
    // A 273-byte hero record: zeros with the given 32-bit values at their offsets.
    static testsupport::MessageBuilder heroRecord(const std::vector<std::pair<int, int>>& values);
    // Reads a private hero record and attaches the five hero parts, as the hero's arrival does.
    static void heroArrives(unsigned int uid, const testsupport::MessageBuilder& record);

private:
    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<CContainerMgr> manager_;
    std::vector<RecordingMapItem*> items_;
};

}  // namespace thingtest
