/*
 * Drives the change-job screen with notifications, touches and name-box edits, then compares the
 * messages it sends byte for byte and reads toasts, labels and button states. The fixture writes
 * stand-alone pictures and text rows, adds the layer with its mediator, and the tests open it
 * through "CreateActor_E" or "ShowHChangeJobLayer_E". The opening decides the mode: 0 for
 * creation, 1 for a change paid in gold, 2 for a change by an item, -1 for a hero without a job.
 * Hero properties 34 (job) and 62 (gold) are set before the opening, because the screen is judged
 * by what it shows once open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Character/HChangeJobLayer.h"
#include "Game/View/Character/HChangeJobMediator.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

class GameChangeJob : public campaign::CampaignFixture {
protected:
    // The "keywords" row is 'badword' followed by 20 empty columns, so the insert carries 21
    // values. Text 30454 is stored as "NameTooLong", which is why the name test can compare that
    // toast with a plain literal.
    std::string sql() const override {
        std::string blanks;
        for (int i = 0; i < 20; ++i) blanks += ", ''";
        return "INSERT INTO keywords VALUES ('badword'" + blanks +
               ");"
               "INSERT INTO StringRes VALUES ('30454', 'NameTooLong', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30383', 'Cost', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30379', 'Soldiers fight in front.', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30380', 'Rangers shoot from afar.', '{0,0}');";
    }
    // The base fixture comes first, and the pictures are written before the layer is added so that
    // they exist whenever the screen loads them.
    void SetUp() override {
        CampaignFixture::SetUp();
        picture("ChangeJob_Bg.jpg", 960, 640, 0x202838);
        picture("ChangeJob_paidi.png", 440, 300, 0x403828);
        for (const char* name : {"zzzhanshi", "zzyouxia", "zzfashi", "zzmushi"}) {
            picture(std::string("ChangeJob_") + name + "_1.png", 110, 50, 0x506070);
            picture(std::string("ChangeJob_") + name + "_2.png", 110, 50, 0xa08030);
        }
        picture("ChangeJob_OK_btn.png", 160, 60, 0x30a040);
        picture("ChangeJob_NameInput.png", 285, 50, 0x101010);
        picture("ChangeJob_Name.png", 90, 40, 0x806040);
        picture("task_btn_close_n.png", 60, 60, 0xa03030);
        picture("ChangeJob_tuzhanshi_M.png", 200, 300, 0x3050a0);
        picture("ChangeJob_tuzhanshi_W.png", 200, 300, 0xa05070);
        picture("castle_icon_gold.png", 28, 28, 0xe0c040);
        picture("tower_alert_background.png", 460, 300, 0x2a2a3a);
        picture("deck_btn_sure.png", 120, 50, 0x30a040);
        picture("deck_btn_cancel.png", 120, 50, 0xa04030);
        layer_ = addScreenWithMediator<HChangeJobLayer, HChangeJobMediator>(0);
    }
    eng::MenuItem* ok() { return layer_->getOkButton(); }
    eng::MenuItem* tab(int index) {
        return dynamic_cast<eng::MenuItem*>(layer_->getTapMenuItemArray()->objectAtIndex(index));
    }
    eng::Node* closeButton() { return NodeQuery::findByTag(layer_, HChangeJobLayer::kCloseTag); }
    // Null both when no dialog is open and when the tagged child is of another type; the tests use
    // the null to see that a dialog has closed.
    HDialogBox* dialog() { return dynamic_cast<HDialogBox*>(layer_->getChildByTag(HChangeJobLayer::kDialogTag)); }
    // The dialog's OK (first) or Cancel (second) button, pressed through the touch dispatcher.
    void answer(bool ok) {
        // A fatal assertion leaves only this helper, not the calling test, so the calling test
        // still runs its own checks afterwards.
        ASSERT_NE(nullptr, dialog());
        auto items = NodeQuery::findAllOf<eng::MenuItemSprite>(dialog());
        ASSERT_EQ(items.size(), 2u);
        tapNode(items[ok ? 0 : 1]);
        run(0.1f);
    }
    // Calls the edit-ended callback by hand, which is what triggers the name check. A bare setText
    // skips that check, and the tests use the difference to reach the second check made by OK.
    void type(const std::string& name) {
        layer_->getNameBox()->setText(name);
        layer_->editBoxEditingDidEnd(layer_->getNameBox());
    }
    // Expected creation message: the name in a field of 32 bytes, one byte of sex (1 male, 0
    // female), a 32-bit zero and one byte of job. The job is the tab index plus one, so tab 1 with
    // the female figure gives create(name, 0, 2).
    static std::string create(const std::string& field32, int sex, int job) {
        return MessageBuilder::message(2, 3).text(field32, 32).u8(sex).i32(0).u8(job).bytes();
    }
    static std::string action(uint16_t id) { return MessageBuilder::message(5, 5).u16(id).bytes(); }

    HChangeJobLayer* layer_ = nullptr;
};

TEST_F(GameChangeJob, CreationSendsNameSexAndJobOnceUntilTheServerAnswers) {
    send("CreateActor_E");
    ASSERT_TRUE(layer_->isShowUI());
    EXPECT_EQ(layer_->getMode(), 0);
    EXPECT_EQ(layer_->getSelectedIndex(), 0);
    ASSERT_NE(nullptr, closeButton());
    EXPECT_FALSE(closeButton()->isVisible());
    // The selected tab is the disabled one, so enabled states also show which tab is chosen.
    EXPECT_FALSE(tab(0)->isEnabled());
    EXPECT_TRUE(tab(1)->isEnabled());
    // An empty name is refused.
    tapNode(ok());
    EXPECT_EQ(toasts(), Names{HLocalizedStringGetter::getStringByKey("InputName")});
    // Tab 1 (Ranger): its left figure is female; the right one male.
    tapNode(tab(1));
    EXPECT_EQ(layer_->getSelectedIndex(), 1);
    // The left figure stands around x 600 and the right one around x 850. Tapping left, right and
    // left again shows that the choice can be reversed and ends on female, the 0 expected in the
    // message below.
    touch.tap(eng::Point(600, 400));
    EXPECT_FALSE(layer_->isMale());
    touch.tap(eng::Point(850, 400));
    EXPECT_TRUE(layer_->isMale());
    touch.tap(eng::Point(600, 400));
    layer_->getNameBox()->setText("Aiko");
    run(0.5f);
    testsupport::ScreenPicture::save("change-job-create");
    tapNode(ok());
    // The second tap meets a button that the first one disabled, so just one message may go out.
    tapNode(ok());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(sent(1), Names{create("Aiko", 0, 2)});
    // The server answers with the screen again: OK works once more.
    send("CreateActor_E");
    EXPECT_TRUE(ok()->isEnabled());
    // The repeated opening must keep what the player entered. Name, figure and tab all survive, so
    // the next OK sends the same bytes as before.
    EXPECT_EQ(layer_->getNameBox()->getText(), "Aiko");
    tapNode(ok());
    EXPECT_EQ(sent(1), Names{create("Aiko", 0, 2)});
    send("RemoveHLoginLayer_E");
    EXPECT_FALSE(layer_->isShowUI());
}

// The limit is 15 bytes, not 15 characters: five kana of three bytes each make 15 and pass, six
// make 18 and are refused. A banned word is found anywhere inside the name.
TEST_F(GameChangeJob, NamesAreCheckedByBytesAndBannedWordsOnEditAndOnOk) {
    struct Case {
        const char* name;
        bool accepted;
        const char* toast;
    };
    // A null toast means that no message at all is expected, not that the message is ignored.
    const Case cases[] = {
        {"abcdefghijklmno", true, nullptr},                          // 15 bytes
        {"abcdefghijklmnop", false, "NameTooLong"},                  // 16 bytes
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a", true, nullptr},  // five kana
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b", false, "NameTooLong"},
        {"mybadword", false, HLocalizedStringGetter::getStringByKey("NameUnlawful")},
    };
    send("CreateActor_E");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remembers how much was recorded before this case, so that toasts of earlier cases are
        // not counted again.
        const std::size_t mark = heard().entries().size();
        type(c.name);
        // A refused name is wiped from the box, an accepted one stays as typed.
        EXPECT_EQ(layer_->getNameBox()->getText(), c.accepted ? c.name : "");
        std::vector<std::string> expected;
        if (c.toast) expected.push_back(c.toast);
        std::vector<std::string> got;
        const auto& entries = heard().entries();
        for (std::size_t i = mark; i < entries.size(); ++i)
            if (entries[i].name == "FLOAT_MESSAGE") got.push_back(entries[i].bodyText);
        EXPECT_EQ(got, expected);
    }
    // A text set without editing ending is checked again by OK: nothing is sent.
    layer_->getNameBox()->setText("abcdefghijklmnopq");
    // The 17 bytes are caught by OK itself, which clears the box; the button must stay usable so
    // that the player can try another name.
    tapNode(ok());
    EXPECT_EQ(layer_->getNameBox()->getText(), "");
    layer_->getNameBox()->setText("xbadwordx");
    tapNode(ok());
    EXPECT_TRUE(nothingSent());
    EXPECT_TRUE(ok()->isEnabled());
    // 15 bytes go out in the 32-byte field padded with zeros.
    layer_->getNameBox()->setText("abcdefghijklmno");
    tapNode(ok());
    // Nothing was tapped besides OK, so the defaults go out: male (1) and the first tab (job 1).
    EXPECT_EQ(sent(1), Names{create("abcdefghijklmno", 1, 1)});
    // A longer name from elsewhere keeps 31 bytes and the closing zero.
    auto* mediator = static_cast<HChangeJobMediator*>(mvc::Facade::getInstance()->retrieveMediator(HChangeJobMediator::NAME));
    // Goes past the name box and its limit, straight to the mediator. Of the 40 letters 31 fit,
    // since the last of the 32 bytes is kept for the zero.
    mediator->onCreateActor(std::string(40, 'z'), 0, 4);
    EXPECT_EQ(sent(1), Names{create(std::string(31, 'z'), 0, 4)});
}

// The price is 88. Gold of exactly 88 is enough and shows it in white; 87 turns it red and
// disables OK. The hero's own job can't be chosen in either case.
TEST_F(GameChangeJob, ChangeForGoldChecksGoldAndTheCurrentJob) {
    Hero* hero = Hero::getInstance();
    hero->setPropNum(34, 2);
    hero->setPropNum(62, 88);
    send("ShowHChangeJobLayer_E");
    ASSERT_TRUE(layer_->isShowUI());
    EXPECT_EQ(layer_->getMode(), 1);
    // Job 2 opens on tab 1, the reverse of the tab-plus-one rule used when sending.
    EXPECT_EQ(layer_->getSelectedIndex(), 1);
    EXPECT_TRUE(closeButton()->isVisible());
    EXPECT_FALSE(ok()->isEnabled());  // the hero's own job
    tapNode(tab(0));
    EXPECT_TRUE(ok()->isEnabled());
    eng::Node* cost = NodeQuery::findByTag(ok(), HChangeJobLayer::kCostTag);
    ASSERT_NE(nullptr, cost);
    auto* price = dynamic_cast<eng::LabelTTF*>(cost->getChildByTag(1));
    ASSERT_NE(nullptr, price);
    EXPECT_EQ(LabelQuery::textOf(price), "88");
    EXPECT_EQ(price->getColor(), eng::Color3B(255, 255, 255));
    run(0.5f);
    testsupport::ScreenPicture::save("change-job-gold");
    tapNode(ok());
    ASSERT_NE(nullptr, dialog());
    // Cancel must leave the screen open with nothing sent, so that the same OK can ask again
    // below.
    answer(false);
    EXPECT_EQ(nullptr, dialog());
    EXPECT_TRUE(nothingSent());
    EXPECT_TRUE(layer_->isShowUI());
    tapNode(ok());
    answer(true);
    // Tab 0 was chosen, so the job in the message is 1. It travels here as 32 bits, unlike the
    // single byte used at creation and in the change by item.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4337).i32(1).bytes()});
    EXPECT_FALSE(layer_->isShowUI());

    hero->setPropNum(62, 87);
    send("ShowHChangeJobLayer_E");
    tapNode(tab(0));
    EXPECT_FALSE(ok()->isEnabled());
    // Looked up again after the reopening, because the earlier pointer belongs to the previous
    // showing and may no longer be in the tree.
    cost = NodeQuery::findByTag(ok(), HChangeJobLayer::kCostTag);
    ASSERT_NE(nullptr, cost);
    EXPECT_EQ(dynamic_cast<eng::LabelTTF*>(cost->getChildByTag(1))->getColor(), eng::Color3B(255, 0, 0));
    tapNode(closeButton());
    EXPECT_FALSE(layer_->isShowUI());
}

// Gold is set to 0 to prove that neither the change by item nor the first choice depends on it: OK
// stays enabled and no cost is shown.
TEST_F(GameChangeJob, AnItemChangesTheJobByUseAndAFirstChoiceIsFree) {
    Hero* hero = Hero::getInstance();
    hero->setPropNum(34, 1);
    hero->setPropNum(62, 0);
    // Uids at and above 2^31 too, written unsigned or signed.
    struct Item {
        const char* body;
        uint32_t uid;
    };
    // The notification carries the uid as text. 2147483653 and -2147483643 are the same 32 bits,
    // 0x80000005, since they differ by 2^32, so both spellings must send the same uid.
    for (const Item& item : {Item{"70001", 70001u}, Item{"2147483653", 0x80000005u}, Item{"-2147483643", 0x80000005u},
                             Item{"4294967295", 0xFFFFFFFFu}}) {
        SCOPED_TRACE(item.body);
        send("ShowHChangeJobLayer_E", eng::String::create(item.body));
        EXPECT_EQ(layer_->getMode(), 2);
        tapNode(tab(3));
        EXPECT_TRUE(ok()->isEnabled());
        EXPECT_EQ(nullptr, NodeQuery::findByTag(ok(), HChangeJobLayer::kCostTag));
        tapNode(ok());
        answer(true);
        // Tab 3 gives job 4, sent as one byte after the item's uid and a 32-bit 1.
        EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4162).u32(item.uid).i32(1).u8(4).bytes()});
        EXPECT_FALSE(layer_->isShowUI());
    }
    // Without a job: mode -1, the first tab, every OK enabled.
    hero->setPropNum(34, 0);
    send("ShowHChangeJobLayer_E");
    EXPECT_EQ(layer_->getMode(), -1);
    EXPECT_EQ(layer_->getSelectedIndex(), 0);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(nullptr, NodeQuery::findByTag(ok(), HChangeJobLayer::kCostTag));
    // Figure touches do nothing outside creation.
    touch.tap(eng::Point(850, 400));
    EXPECT_TRUE(layer_->isMale());
}

}  // namespace
