/*
 * Builds the world a hall test runs in: flat grey pictures of set sizes, a text list, a freshly
 * reset hero and cleared feature settings. SetUp lets the card fixture do its part first, then
 * writes files into the pictures() folder, and only after that drops the cached file entries and
 * texts so that lookups meet the new files. The hero, the settings, the file cache and the text
 * getter are all process-wide, so whatever one test leaves in them would reach the next. TearDown
 * therefore clears the settings and the hero before it hands over to the card fixture.
 */
#include "game/View/Hall/HallFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HHallParts.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/HeroReset.h"
#include "support/TextList.h"

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
    unsigned char grey;
};

// Each row becomes one picture file of exactly this width and height, filled from a single grey
// value. A picture added here needs no other change, because SetUp walks the whole table.
const Picture kPictures[] = {
    {"GameHall_Bg.jpg", 960, 640, 60},
    {"task_btn_close_n.png", 60, 60, 230},
    {"GameHall_RuWuZhuangTai_S.png", 300, 110, 120},
    {"GameHall_RuWuZhuangTai.png", 320, 120, 120},
    {"GameHall_zjmmohudi.jpg", 310, 120, 40},
    {"GameHall_jinglidi_2.png", 160, 22, 80},
    {"GameHall_jinglidi_1.png", 156, 18, 250},
    {"GameHall_jingyan.png", 156, 10, 210},
    {"GameHall_jingnian.png", 156, 10, 210},
    {"GameHall_Warrior.png", 40, 40, 180},
    {"GameHall_Ranger.png", 40, 40, 180},
    {"GameHall_Mage.png", 40, 40, 180},
    {"GameHall_Priest.png", 40, 40, 180},
    {"GameHall_zjmtishi.png", 40, 30, 40},
    {"GameHall_caidandi.png", 800, 420, 90},
    {"GameHall_zjmzhandoudi.png", 960, 440, 70},
    {"GameHall_new.png", 50, 30, 255},
    {"GameHall_zhandousuo.png", 80, 90, 30},
    {"GameHall_ajpaihangbang.png", 120, 60, 200},
    {"GameHallUI_cbajjiantou.png", 24, 18, 250},
    {"GameHallUI_Banner.png", 415, 89, 150},
    {"GameHall_zjmTIP.png", 240, 60, 70},
    {"GameHall_Tip_BG.png", 200, 56, 70},
    {"MenuIcon_fanyedian_2.png", 12, 12, 255},
    {"pvp_1v1_bg.png", 560, 360, 110},
    {"PVP_ppz2V2di.png", 320, 60, 160},
    {"SectionMap_Read_Btn_CardChange.png", 110, 44, 200},
    {"pvp_ajjieshou.png", 140, 54, 210},
    {"pvp_ajjujue.png", 140, 54, 170},
    {"pvp_xzjjpddi.png", 620, 360, 110},
    {"pvp_aj1V1ppz.png", 180, 200, 200},
    {"pvp_aj2V2kspp.png", 180, 200, 190},
    {"pvp_aj2V2yqds.png", 180, 200, 180},
};

// These share one size, 90 by 90, so names are enough here.
const char* const kShortcutsAndEntries[] = {
    "GameHall_caidanchongzhi.png", "GameHall_caidangonggao.png",  "GameHall_caidanliaotian.png",
    "GameHall_caidanshangcheng.png", "GameHall_caidanyoujian.png", "GameHall_caidanjingji.png",
    "GameHall_caidanshejiao.png",  "GameHall_caidangonghui.png",  "GameHall_caidanshengwang.png",
    "GameHall_caidantujian.png",   "GameHall_caidanshezhi.png",   "GameHall_caidanbangzhu.png"};

const char* const kBattlePictures[] = {"GameHall_zhandoufuben.png", "GameHall_zhandouditu.png",
                                       "GameHall_zhandouditu_2.png", "GameHall_zhandoujingjichang.png",
                                       "GameHall_zhandoujingjisai.png"};

// Keys whose text needs no special form. Texts with placeholders or exact wording are added one by
// one in SetUp instead.
const char* const kKeys[] = {"EctypeHall", "EctypeHallDesc", "OldWorld", "OldWorldDesc", "NewWorld", "NewWorldDesc",
                             "Contest", "ContestDesc", "AthleticsContest", "AthleticsContestDesc", "EnBuild",
                             "IdleTask3", "IdleTask4", "IdleTask5", "shuishouGet", "ronlianRefresh"};

}  // namespace

void HallFixture::SetUp() {
    cardtest::CardFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the pictures would be written on top of a half-built fixture.
    if (HasFatalFailure()) return;
    for (const Picture& p : kPictures) writePicture(pictures() + "/" + p.name, p.width, p.height, p.grey);
    for (const char* name : kShortcutsAndEntries) writePicture(pictures() + "/" + name, 90, 90, 190);
    for (const char* name : kBattlePictures) writePicture(pictures() + "/" + name, 300, 340, 150);
    std::string body;
    // The key "Contest" gives the text "#Contest", which lets a test see which key a label used.
    // Keys go into the markup unescaped, so they must not contain characters such as < or &.
    for (const char* key : kKeys) body += std::string("<key>") + key + "</key><string>#" + key + "</string>\n";
    body += "<key>AlchemyOpen</key><string> open</string>\n";
    // The %s marks are written as they are; whoever shows the text has to fill them in.
    body += "<key>InviteFriendFrom</key><string>From %s</string>\n";
    body += "<key>InviteFuben</key><string>%s: %s</string>\n";
    body += "<key>FriendRequestTitle</key><string>Friend request</string>\n";
    body += "<key>FriendRequestYourFriend</key><string> wants to be your friend.</string>\n";
    // On failure this leaves SetUp at once, so the hero and the settings below stay untouched.
    ASSERT_TRUE(testsupport::writeTextList(pictures() + "/LocalizedString.plist", body));
    // Must come after the files are written: entries cached earlier could still describe the
    // folder as it was before.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    HLocalizedStringGetter::reset();
    testsupport::resetHero();
    Hero::getInstance()->setName("Kai");
    clearFeatureSettings();
}

void HallFixture::TearDown() {
    clearFeatureSettings();
    testsupport::resetHero();
    cardtest::CardFixture::TearDown();
}

// For a shown level of 5 the stored value is 4.
void HallFixture::setLevel(int shownLevel) { Hero::getInstance()->setPropNum(33, shownLevel - 1); }

void HallFixture::setProps(std::initializer_list<std::pair<int, int>> props) {
    for (const auto& prop : props) Hero::getInstance()->setPropNum(prop.first, prop.second);
}

void HallFixture::clearFeatureSettings() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The settings are set to false rather than removed, so a later read finds a stored false. A
    // feature word missing from this list would keep its value from one test to the next.
    for (const char* word : {"FusionRoom", "SmithStore", "Port", "PVP", "PVE", "Tower"})
        settings->setBoolForKey(hallparts::featureKey(word).c_str(), false);
    settings->flush();
}
