/*
 * Tests the hero's guild part and, below it, goods-use handlers, item records and the mixed-value
 * list. The guild tests take the part from an arrived hero and check how members merge, how skill
 * levels resolve against the guild level, and what clear() leaves behind. The goods tests use no
 * hero of their own; they build entries directly, and the handler test reads its results from
 * recorded notifications.
 */
#include "Game/Model/Objects/CContainerGoods.h"
#include "Game/Model/Objects/CContainerGoodsItem.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/MedicineUser.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Notification.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using thingtest::ThingTest;

// Sets the id and name alone, so a test states the other fields it depends on.
GuildMember* member(int actorId, const char* name) {
    GuildMember* m = GuildMember::create();
    m->setActorID(actorId);
    m->setName(eng::String::create(name));
    return m;
}

// Guild skill 3 has levels 1..5 that need guild levels 2..6; skill 4 only level 1 (guild level 9).
class GameClanPartTest : public ThingTest {
protected:
    std::string extraSql() const override {
        return "INSERT INTO Guildskill (Guildskill_skillID, Guildskill_level, Guildskill_GuildLevel, Guildskill_param) "
               "VALUES ('3','1','2','10'), ('3','2','3','20'), ('3','3','4','30'), ('3','4','5','40'), "
               "('3','5','6','50'), ('4','1','9','70');";
    }
    void SetUp() override {
        ThingTest::SetUp();
        heroArrives(1, heroRecord({}));
        // The part belongs to the hero, so it is fetched after the hero has arrived.
        clan_ = static_cast<ClanPart*>(Hero::getInstance()->getPart(24));
    }
    ClanPart* clan_ = nullptr;
};

TEST_F(GameClanPartTest, MembersMergeByActorIdAndAreFoundByIdOrName) {
    ASSERT_NE(clan_, nullptr);
    GuildMember* first = member(10, "アキラ");
    first->setCurrentContribution(50);
    first->setLastLoginTime(1000);
    first->setTotalContribution(70);
    EXPECT_EQ(clan_->addMember(first), first);
    clan_->addMember(member(11, "Bo"));

    // Carries the same actor id as the first member. The zeros for current contribution and last
    // login are there to show that they do not overwrite known values.
    GuildMember* update = member(10, "ignored");
    update->setLevel(8);
    update->setPost(2);
    update->setWeekContribution(5);
    update->setMask(1);
    update->setCurrentContribution(0);
    update->setLastLoginTime(0);
    update->setTotalContribution(75);
    // The stored object is returned, not the argument, so pointers held to a member stay good
    // across updates.
    EXPECT_EQ(clan_->addMember(update), first);
    EXPECT_EQ(first->getLevel(), 8);
    EXPECT_EQ(first->getPost(), 2);
    EXPECT_EQ(first->getWeekContribution(), 5);
    EXPECT_EQ(first->getMask(), 1);
    EXPECT_EQ(first->getCurrentContribution(), 50);
    EXPECT_EQ(first->getLastLoginTime(), 1000);
    EXPECT_EQ(first->getTotalContribution(), 75);
    // Merging leaves the name as it was first stored.
    EXPECT_EQ(first->getName()->str(), "アキラ");
    // Non-zero values for the same two fields do overwrite, here 50 with 9 and 1000 with 2000.
    update->setCurrentContribution(9);
    update->setLastLoginTime(2000);
    clan_->addMember(update);
    EXPECT_EQ(first->getCurrentContribution(), 9);
    EXPECT_EQ(first->getLastLoginTime(), 2000);
    EXPECT_EQ(clan_->addMember(nullptr), nullptr);

    EXPECT_EQ(clan_->getMember()->count(), 2u);
    EXPECT_EQ(clan_->memberOfActorID(11)->getName()->str(), "Bo");
    EXPECT_EQ(clan_->getMemeberByName("アキラ"), first);
    // Names must match exactly; the trailing space is enough to miss.
    EXPECT_EQ(clan_->getMemeberByName("Bo "), nullptr);
    clan_->deleteMemeberByActorID(11);
    // Deleting an id that is not in the list changes nothing.
    clan_->deleteMemeberByActorID(99);
    EXPECT_EQ(clan_->memberOfActorID(11), nullptr);
    EXPECT_EQ(clan_->getMember()->count(), 1u);
}

TEST_F(GameClanPartTest, SkillParametersStepDownToALevelTheGuildReaches) {
    struct Case {
        int guildLevel;
        int skillLevel;
        int param;
    };
    // With guild level 3 and skill level 5 the search steps down past levels 5, 4 and 3, which
    // need 6, 5 and 4, and stops at level 2 with parameter 20. Guild level 1 reaches no level and
    // gives 0. Skill level 7 has no row and also gives 0, without stepping down to 5.
    const Case cases[] = {{3, 5, 20}, {6, 5, 50}, {1, 5, 0}, {9, 0, 0}, {9, 7, 0}, {4, 3, 30}};
    for (const Case& c : cases) {
        clan_->setLevel(c.guildLevel);
        clan_->AddSkill(3, c.skillLevel);
        EXPECT_EQ(clan_->getSkillParam(3), c.param) << c.guildLevel << "/" << c.skillLevel;
    }
    // Adding a known skill replaces its level, so the last case's 3 remains. The learned level is
    // reported, not the one the guild level allows.
    EXPECT_EQ(clan_->getSkillLevelBySkillID(3), 3);
    EXPECT_EQ(clan_->getSkillParam(4), 0);  // not learned
    clan_->AddSkill(4, 1);
    // Skill 4 is learned now, but its one level needs guild level 9 and the guild is still at 4.
    EXPECT_EQ(clan_->getSkillParam(4), 0);
    clan_->setLevel(9);
    EXPECT_EQ(clan_->getSkillParam(4), 70);
    EXPECT_EQ(clan_->getSkillLevelBySkillID(5), 0);
}

TEST_F(GameClanPartTest, MaskLogAndClear) {
    // Bits 0 and 31 are set. The argument counts from 1, so they answer to 1 and 32, while 0, 33
    // and -1 fall outside the mask and answer false.
    clan_->setJuanXianMask(0x80000001u);
    struct Case {
        int n;
        bool set;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{32, true}, Case{0, false}, Case{33, false}, Case{-1, false}})
        EXPECT_EQ(clan_->hasJuanXian(c.n), c.set) << c.n;

    clan_->addLog(GuildLogVO::create());
    // A null entry is skipped and does not take a place in the log.
    clan_->addLog(nullptr);
    clan_->addLog(GuildLogVO::create());
    EXPECT_EQ(clan_->getLog()->count(), 2u);

    clan_->setID(4);
    clan_->setName(eng::String::create("Guild"));
    clan_->setAnnounce(eng::String::create("Hello"));
    clan_->setIntroduce(eng::String::create("We"));
    clan_->setLevel(3);
    clan_->setWealth(100);
    clan_->setExp(10);
    clan_->setRank(2);
    clan_->setActivityScore(77);
    clan_->addMember(member(10, "A"));
    clan_->AddSkill(3, 2);
    clan_->clear();
    EXPECT_EQ(clan_->getID(), 0);
    EXPECT_EQ(clan_->getName(), nullptr);
    EXPECT_EQ(clan_->getAnnounce(), nullptr);
    EXPECT_EQ(clan_->getIntroduce(), nullptr);
    EXPECT_EQ(clan_->getLevel(), 0);
    EXPECT_EQ(clan_->getWealth(), 0);
    EXPECT_EQ(clan_->getExp(), 0);
    EXPECT_EQ(clan_->getRank(), 0);
    EXPECT_EQ(clan_->getJuanXian(), 0u);
    // The activity score is the one value set above that clear() keeps.
    EXPECT_EQ(clan_->getActivityScore(), 77);
    EXPECT_EQ(clan_->getMember()->count(), 0u);
    EXPECT_EQ(clan_->getLog()->count(), 0u);
    EXPECT_EQ(clan_->getSkillLevelBySkillID(3), 0);
    // The static create() makes the part; the member create() with two arguments then refuses null
    // input.
    EXPECT_FALSE(ClanPart::create()->create(nullptr, nullptr));
}

// Goods-use handlers, item records and the array value object ---------------------------------

using GameGoodsUseTest = ThingTest;

TEST_F(GameGoodsUseTest, HandlersOpenTheScreensOfTheirUseTypes) {
    std::vector<std::string> bodies;
    // The job change carries the uid as a string, the other two carry the goods entry itself. The
    // body is untyped, so the name has to decide the cast.
    record({"ShowHChangeJobLayer_E", "ChangeNameMessage", "ChangeSexMessage"}, [&](mvc::Notification* note) {
        if (note->getName() == "ShowHChangeJobLayer_E")
            bodies.push_back(static_cast<eng::String*>(note->getBody())->str());
        else
            bodies.push_back(std::to_string(static_cast<IContainerGoods*>(note->getBody())->GetUID()));
    });
    MedicineUser users;
    // The handlers are set up here, before the first lookup by use type.
    users.initalize();
    CContainerGoods* entry = CContainerGoods::create();
    // The uid is above the signed 32-bit range. Written as signed it would read -2147483643.
    entry->Create(0x80000005u, false, 0, 1);
    for (int useType : {1, 7, 8}) {
        IMedicineUser* user = users.getMedicineUser(useType);
        ASSERT_NE(user, nullptr) << useType;
        user->userGoods(entry);
    }
    EXPECT_EQ(users.getMedicineUser(3), nullptr);
    EXPECT_EQ(users.getMedicineUser(0), nullptr);
    // The uid is written unsigned, as the job change reads it.
    EXPECT_EQ(bodies, (std::vector<std::string>{"2147483653", "2147483653", "2147483653"}));
}

TEST_F(GameGoodsUseTest, ItemRecordsShowTheirEntrysNumber) {
    CContainerGoodsItem* item = CContainerGoodsItem::creat();
    // A record without an entry answers 0 and null, but its image list already exists.
    EXPECT_EQ(item->GetRightNumber(), 0);
    EXPECT_EQ(item->GetType(), 0);
    EXPECT_EQ(item->GetContext(), nullptr);
    ASSERT_NE(item->GetImgs(), nullptr);
    CContainerGoods* counted = CContainerGoods::create();
    counted->Create(7, false, 12, 2);
    item->SetContext(counted);
    EXPECT_EQ(item->GetContext(), counted);
    EXPECT_EQ(item->getGoods(), counted);
    EXPECT_EQ(item->GetRightNumber(), 12);
    // An object that is not a goods entry leaves the record with no context, and the earlier entry
    // is dropped.
    item->SetContext(eng::Integer::create(3));
    EXPECT_EQ(item->GetContext(), nullptr);
}

TEST_F(GameGoodsUseTest, ArrayValuesAnswerZeroOrNullOutsideTheListOrForAnotherKind) {
    ArrayVO* values = ArrayVO::create();
    values->Add(5);
    values->Add(eng::String::create("five"));
    values->Add(-7);
    EXPECT_EQ(values->count(), 3);
    struct Case {
        int index;
        int value;
        bool object;
    };
    // Index 1 holds a string: getInt() gives 0 while getObject() still returns it. A 0 alone thus
    // does not tell a missing value from another kind, and the object check does.
    for (const Case& c : {Case{0, 5, true}, Case{1, 0, true}, Case{2, -7, true}, Case{3, 0, false}, Case{-1, 0, false},
                          Case{1000, 0, false}}) {
        EXPECT_EQ(values->getInt(c.index), c.value) << c.index;
        EXPECT_EQ(values->getObject(c.index) != nullptr, c.object) << c.index;
    }
    // update() returns 1 when it replaced a value and may change its kind, here from string to
    // number. Index 3 is one past the end and gives 0; nothing is appended.
    EXPECT_EQ(values->update(1, 9), 1);
    EXPECT_EQ(values->getInt(1), 9);
    EXPECT_EQ(values->update(3, 9), 0);
    EXPECT_EQ(values->update(-1, 9), 0);
    EXPECT_EQ(values->count(), 3);
    EXPECT_EQ(values->getInt(2), -7);
}

}  // namespace
