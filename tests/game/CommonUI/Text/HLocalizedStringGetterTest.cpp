/*
 * Tests text lookup by key, the check of printf formats against their arguments, and formatting by
 * key. The shipped LocalizedString.plist is read through the engine's search paths, so a test
 * swaps the list by putting a temporary folder in front or by replacing the paths altogether. A
 * loaded list is kept until reset(), so whether a test has already looked something up decides if
 * it must reset after the swap. Log captures show which failures are reported and how often. The
 * last test runs over the shipped list itself and ties its formats to the arguments they take.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Only wraps the body in the property list envelope. Nothing is escaped, so the body has to be
// finished key and value elements.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
}

// The engine fixture drops loaded texts before and after each test.
class GameLocalizedTextTest : public testsupport::EngineFixture {
protected:
    // Puts a list of the given entries in front of the shipped one.
    void replaceList(const std::string& body) {
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on
        // with the list it had.
        ASSERT_TRUE(update_.write("LocalizedString.plist", plist(body)));
        // This does not reset the getter. A test that has already looked up a text keeps the old
        // list until it calls reset().
        eng::FileUtils::getInstance()->addSearchPath(update_.path(), true);
    }

    // A member and not a local of replaceList, because the list is read later, at the first
    // lookup, and the folder has to be there then.
    testsupport::TempDir update_;
};

TEST_F(GameLocalizedTextTest, ShippedListAnswersWholeCaseSensitiveKeys) {
    struct Case {
        const char* key;
        const char* text;
    };
    // "NO" is the start of the key "NOT" and "NOT " has a trailing space. Both must miss, which
    // shows that keys are neither matched by prefix nor trimmed.
    const Case cases[] = {
        {"OK", "OK"},           {"Cancel", "Cancel"}, {"NOT", "None"}, {"NOT2", "None yet"},
        {"ok", ""},             {"NO", ""},           {"NOT ", ""},    {"", ""},
        {"CheckVersion", "Checking for updates (%d)"},
    };
    // Started before the first lookup, so the zero count at the end covers the loading of the list
    // as well as the misses and the null key.
    eng::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const char* text = HLocalizedStringGetter::getStringByKey(c.key);
        // A miss gives an empty string and not null, so callers can use the result without a
        // check.
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.text);
    }
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey(nullptr), "");
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(GameLocalizedTextTest, ListIsReadOnceUntilReset) {
    // This lookup loads the shipped list before the swap. Without it the new list would be the
    // first one read and "Extra" would be found below.
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("OK"), "OK");
    replaceList("<key>OK</key><string>Fine</string>\n<key>Extra</key><string>New</string>\n");
    // A missing key does not read the file again.
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Extra"), "");
    // Still the shipped text, although the new list in front says "Fine".
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("OK"), "OK");

    HLocalizedStringGetter::reset();
    // The second call finds nothing loaded and must do no harm.
    HLocalizedStringGetter::reset();
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("OK"), "Fine");
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Extra"), "New");
    // The replaced list is the whole list: shipped keys it lacks are missing.
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Cancel"), "");
}

TEST_F(GameLocalizedTextTest, TextStaysReadableAcrossResetUntilTheFrameEnds) {
    const char* before = HLocalizedStringGetter::getStringByKey("Prompt");
    // Copied while the list is still loaded, so the pointer can be compared with it after the
    // reset.
    const std::string copy = before;
    replaceList("<key>Prompt</key><string>Changed</string>\n");
    HLocalizedStringGetter::reset();
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Prompt"), "Changed");
    // The old pointer has to hold its old text even though a new list has been loaded in the
    // meantime.
    EXPECT_EQ(std::string(before), copy);  // read under ASan: not freed yet
    // Stands for the end of the frame. From here on "before" may point to freed memory and must
    // not be read again.
    eng::AutoreleasePool::getInstance()->drain();
    // The new list has to survive the drain; only the dropped one may go with the pool.
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Prompt"), "Changed");
}

TEST_F(GameLocalizedTextTest, MissingOrBrokenListGivesEmptyTextsWithOneLogLine) {
    // Three ways to fail: no file at all, a file that cannot be parsed, and a well-formed list
    // whose root is an array where a dictionary is needed.
    const char* const bodies[] = {nullptr, "not a property list", "<plist><array/></plist>"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body ? body : "(no file)");
        testsupport::TempDir folder;
        if (body) {
            ASSERT_TRUE(folder.write("LocalizedString.plist", body));
        }
        // Replaces all search paths, unlike replaceList, which adds one. Otherwise the shipped
        // list would be found behind the folder and the case without a file would not fail.
        eng::FileUtils::getInstance()->setSearchPaths({folder.path()});
        HLocalizedStringGetter::reset();
        // Made anew for each case, so the count below belongs to this body alone.
        eng::LogCapture log;
        // Three lookups must leave one log line: a failed load is remembered like a good one and
        // is not tried or reported again until reset().
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("OK"), "");
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST_F(GameLocalizedTextTest, NonStringValuesAreEmpty) {
    // No reset is needed after this, as no text has been looked up yet in this test.
    replaceList("<key>Number</key><integer>5</integer>\n<key>List</key><array><string>a</string></array>\n");
    // The integer 5 is not turned into "5"; a value of another type reads like a missing key.
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("Number"), "");
    EXPECT_STREQ(HLocalizedStringGetter::getStringByKey("List"), "");
}

TEST_F(GameLocalizedTextTest, FormatsAreCheckedAgainstTheirArguments) {
    struct Case {
        const char* format;
        // One letter for each argument in order: i for int, l for long, L for long long, f for
        // double, s for a string. "%s:  %d%s" therefore needs "sis", and "%%" takes no letter.
        const char* kinds;
        bool fits;
    };
    // The match is exact both ways: "%d" without an argument fails, and so does "plain" with one
    // too many. "%lld" does not take an l even where long is equally wide. "%hd" and "%c" take an
    // i because short and char are promoted to int when passed on. "%n", "*", numbered arguments
    // and a lone "%" at the end are refused whatever the arguments are.
    const Case cases[] = {
        {"%d/%d", "ii", true},          {"Lv.%d", "i", true},         {"%s:  %d%s", "sis", true},
        {"100%% done", "", true},       {"%5.2f%%", "f", true},       {"%-3s|%03d", "si", true},
        {"%u %x %c", "iii", true},      {"%ld %lld", "lL", true},     {"%hd", "i", true},
        {"plain", "", true},            {"%d", "", false},            {"plain", "i", false},
        {"%s", "i", false},             {"%d", "s", false},           {"%d %d", "i", false},
        {"%d%n", "i", false},           {"%*d", "ii", false},         {"%1$d", "i", false},
        {"%.*f", "if", false},          {"50%", "", false},           {"%Lf", "f", false},
        {"%ls", "s", false},            {"%zu", "i", false},          {"%lld", "l", false},
        // Length modifiers: only those the C library knows; it takes "%hhhc" as no conversion at all.
        {"%hhd %hhu", "ii", true},      {"%lf", "f", true},           {"%hhhc%s", "is", false},
        {"%hhhd", "i", false},          {"%llld", "L", false},        {"%hld", "l", false},
        {"%lhd", "i", false},           {"%hc", "i", false},          {"%hhs", "s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.kinds);
        EXPECT_EQ(HLocalizedStringGetter::formatFits(c.format, c.kinds), c.fits);
    }
}

TEST_F(GameLocalizedTextTest, WidthAndPrecisionAreBoundedToThreeDigits) {
    struct Case {
        const char* format;
        const char* kinds;
        bool fits;
    };
    // Digits are counted, not the value. In "%0999d" the leading 0 is a flag, which leaves the
    // width 999. "%5.0001f" fails although its precision is only 1, since a precision has no flags
    // and four digits are too many. One bad field refuses the whole format, as the last case shows
    // with a good "%d" in front.
    const Case cases[] = {
        {"%999d", "i", true},        {"%0999d", "i", true},         {"%.999f", "f", true},
        {"%999.999s", "s", true},    {"%1000d", "i", false},        {"%0001d", "i", true},
        {"%.1000f", "f", false},     {"%5.0001f", "f", false},      {"%1000000000s", "s", false},
        {"%d %2147483648d", "ii", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.kinds);
        EXPECT_EQ(HLocalizedStringGetter::formatFits(c.format, c.kinds), c.fits);
    }

    // Through the lookup, with fields just past the bound: were they formatted, the result would be some
    // two thousand characters long, not gigabytes as with the widths above.
    replaceList("<key>ShowPage</key><string>%1000d/%.1000f</string>\n");
    HLocalizedStringGetter::reset();
    eng::LogCapture log;
    // The int and the double do match the conversions, so only the field sizes can cause the
    // refusal. The fallback is the raw text followed by each argument after a space.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("ShowPage", 2, 0.5), "%1000d/%.1000f 2 0.5");
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(GameLocalizedTextTest, ReplacedTextThatDoesNotFitFallsBackToTheSafeForm) {
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("ShowPage", 2, 5), "2/5");
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("CheckVersion", 3), "Checking for updates (3)");

    // "%s" for an int and "%n" make ShowPage a misfit. CheckVersion still fits its single int, and
    // Greeting fits or not depending on the arguments passed.
    replaceList(
        "<key>ShowPage</key><string>Page %s of %n</string>\n"
        "<key>CheckVersion</key><string>%d%% checked</string>\n"
        "<key>Greeting</key><string>Hello %s, level %d</string>\n");
    HLocalizedStringGetter::reset();
    eng::LogCapture log;
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("ShowPage", 2, 5), "Page %s of %n 2 5");
    // Checked at this point because later calls in this test are misfits too and could add lines
    // of their own.
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("CheckVersion", 40), "40% checked");
    // 7L is a long and "%d" wants an int, so the string matches but the whole format is still
    // refused.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("Greeting", "Ann", 7L), "Hello %s, level %d Ann 7");
    // With an int the same format fits. The null string is printed as empty text, which leaves
    // "Hello " and ", level 7" side by side.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("Greeting", static_cast<const char*>(nullptr), 7),
              "Hello , level 7");
    // A missing key gives empty text, which has no place for the argument, so the fallback is
    // nothing, then a space and the number.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("Missing", 1.5), " 1.5");
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("Missing"), "");
}

// Every key the screens look up by name, and the argument kinds of those whose text is a format.
TEST_F(GameLocalizedTextTest, ShippedListHoldsEveryScreenKeyWithFittingFormats) {
    // clang-format off
    const char* const keys[] = {
        "Ability", "AccumulatedAdventureTime", "AccumulatedHangTime", "ActiveDegree", "ActiveGet",
        "ActorNameLenght", "AddCard", "AlchemyOpen", "AlchemyRoom", "All", "AllQuality", "AndTax", "AutoDeckTip", "BattleTip",
        "BoutNub", "BroadcastLabel", "Buy", "BuyMaterials", "BuyNum", "CanNotAdd", "CanNotBeVIP", "CanTax",
        "Cancel", "CardDeckRenew", "Chairman", "ChangeCardDeck", "CheckVersion", "ChengWei", "CollectInfo",
        "CombatEffectiveness", "CompoundPrompt", "Consume", "ContinuousLoadGet", "ContinuousSign", "Copy",
        "CreateActorTip1", "CreateActorTip2", "CreateTile", "Crystal", "CurrentBout", "CurrentDeck",
        "CurrentEnergy", "CurrentLabel", "CurrentLayer", "CurrentStrengthenLevel", "CurrentVIPLevel", "DayLabel",
        "DayLabel2", "DeckInfo", "DeckLess", "DeckManager", "DecomposeNum", "DecomposePreview", "DecomposeResult",
        "DefaultDeckError", "DeleteEmail", "DeleteFriend", "DoSurrender", "Ej", "EmailAddressee", "EmailTitle",
        "EmailTitle2", "EnBuild", "EndTime", "Epic", "Equipment", "ExitGame", "Experience", "FillMaterial",
        "Finish", "Finished", "ForceTaxNeed", "FreeShuffle", "FriendLevelPrize", "FriendLogonPrize",
        "FriendPrizeWithidAndSendFrize", "FriendRequestTitle", "FriendRequestYourFriend", "FusionFail", "Ge", "Get",
        "GetCard", "GiftPackagePromptTitle", "GiveUpContestTip", "Gnome", "Gold", "GoldShuffle", "Guards", "Guild",
        "GuildLabel", "HandCardNum", "HangUpAdventure", "HeroBash", "HeroBashDes", "HeroLevel", "HeroLife",
        "HeroLifeDes", "HeroName", "HookExpeditionReturned", "IKnow", "IdleTask3", "IdleTask4", "IdleTask5",
        "InFuBen2", "InFuBen3", "InFuben", "InLoading", "InReconnect", "InTowerGet", "InputName", "InputPlayerNick",
        "InputUnlawful", "InviteFriendFrom", "InviteFuben", "JP_LONGIN_TIP1", "JP_LONGIN_TIP2", "JP_OpenBao1",
        "JP_OpenBao2", "JP_WU", "Job", "JoinGuildLabel", "JoinGuildRequenset", "KickOutRoom", "LastLoad",
        "LastOnline", "LeftCardNum", "LeftEnergyPurchaseTimes", "LeftForceTaxTimes", "LeftTime", "Legend", "Level",
        "Level2", "Life", "LoadResourceDes", "LoadResourceFinish", "LoadResourceWifi", "LoadResourcepriez",
        "LoadServerfail", "LucklyPai", "MainCastle", "Mankind", "Master", "Matching", "MaxHangTime", "MinHangTime",
        "MinuteLabel", "MonthLabel", "MustRenew", "NOT", "NOT2", "NameUnlawful", "NeedHeroLevel", "NeedHeroLevelb",
        "NeedPay", "NeedPeopleVIP1", "NeedPeopleVIP2", "NeedXiaoHao", "Normal", "NotEnoughMoney", "NotEnoughSilver",
        "NumEnough", "OK", "Offline", "Orc", "OrrLess", "PVEMatch", "PackageUnLock", "PackageUnLockTip", "PassIsNo",
        "Pastor", "PeiFan", "PeiFangFilter", "Player", "Prestige", "PrestigeOccTitle", "PrestigePhyleTitle",
        "PrestigePrizeTitle", "PreventionDowngrade", "PrizeScore", "PrizeSendWithEmail", "Prompt",
        "PurchaseMoreEnergy", "PurchasedEnergy", "Ranger", "Rare", "ReceiveAttachments", "RechargePayType",
        "RechargeVIP", "RefreshRecipe", "Renewals", "ResetExplain", "ResetNeed", "ResgTip1", "ResgTip2", "ResgTip3",
        "RewardPreview", "Room", "SeasonActivityPrizeRange", "SeasonActivityPrizeTitle", "Sell", "SellContestTip",
        "SendEmail", "SendName", "ShowPage", "Silver", "Skill", "SmithLevelTip", "Soldier", "Soldier2",
        "SoldierBash", "SoldierBashDes", "SoldierWardOff", "SoldierWardOffDes", "Souls", "Speaker", "State",
        "StayTuned", "StrengthenLevel", "StrengthenLimit", "StrengthenPrompt", "StrengthenWarning", "SuccessRate",
        "SummonerName", "TPProficientOfCardInfo", "TaskAim", "TaskDes", "TaskPrize", "Tax", "TaxLevels", "Taxation",
        "TellLabel", "TouchedColse", "TowerChallengeDes", "TrimFinish", "Troll", "UnOpen", "Uninstall", "Untitled",
        "UpdateCastleDes", "UpdateNeed", "UpdateTip", "Use", "Usercount", "UsersNameIsNo", "VIPFunction",
        "VIPRights", "Wall", "Well", "Whisper", "WildBeast", "Wizard", "YouInviteID", "Yuan", "Zhang", "back",
        "battleAutoEndBout", "battleAutoEndBoutDesc", "battleAutoFight", "battleAutoFightDesc",
        "battleCurrentStatus", "battleManualEndBout", "battleManualEndBoutDesc", "battleManualFight",
        "battleManualFightDesc", "biaoqian", "blind", "buticket", "cailiao", "cailiaopaishu", "changdi",
        "chargeinfo", "confirmModify", "contributionTotal", "discount", "emo", "fileNumber", "fuwen", "guildGrade",
        "guildName", "guildNumberPeople", "guildRank", "inviteFriendWithID", "inviteIDisFalse", "inviteIDisTrue",
        "invitePrizeWithFriendLevel", "kapaishuliang", "lianShen", "lianjinfang", "lianjinfangdengji", "longzu",
        "materialEnough", "muteSound", "newUsersResg", "nextLevel", "obtainCard", "oldUsersbind", "op_str_0",
        "payReset", "proficient", "rongliang", "ronlianRefresh", "search", "selectChangeJob", "shareFriend",
        "shuishouGet", "soundVolume", "sureDisMissed", "sureTransfer", "sureshotooff", "tianshi", "tishixiaohao",
        "usefulLife", "xiaohaoyinbi",
    };
    // clang-format on
    struct Format {
        const char* key;
        const char* kinds;
    };
    // Keys whose text holds conversions. A key that is not listed here is checked against no
    // arguments, so a new format has to be added here or the loop below fails on it.
    const Format formats[] = {
        {"CheckVersion", "i"},
        {"ShowPage", "ii"},
        {"CollectInfo", "i"},
        {"FreeShuffle", "i"},
        {"GoldShuffle", "i"},
        {"InviteFriendFrom", "s"},
        {"InviteFuben", "ss"},
        {"RechargeVIP", "iii"},
        {"SeasonActivityPrizeRange", "ii"},
        {"SeasonActivityPrizeTitle", "ss"},
        {"TPProficientOfCardInfo", "i"},
        {"chargeinfo", "i"},
        {"lianjinfangdengji", "i"},
        {"obtainCard", "s"},
        {"selectChangeJob", "s"},
        {"Level2", "i"},
    };
    // Tied to the length of the list above: adding or removing a key means changing this number
    // too.
    EXPECT_EQ(sizeof(keys) / sizeof(keys[0]), 313u);
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const char* text = HLocalizedStringGetter::getStringByKey(key);
        // A missing key also reads as empty, so no shipped text that a screen uses may be empty.
        EXPECT_STRNE(text, "");
        const char* kinds = "";
        for (const Format& f : formats) {
            // Compares the characters, since equal literals in the two tables need not share an
            // address.
            if (std::strcmp(f.key, key) == 0) kinds = f.kinds;
        }
        // A plain text carries no conversion, so a caller that passes it as a format prints it as it stands.
        EXPECT_TRUE(HLocalizedStringGetter::formatFits(text, kinds)) << text;
    }
    // The kinds "iii" cannot tell one int from another. Only the finished sentence shows that 2,
    // 150 and 3 land in the right places.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("RechargeVIP", 2, 150, 3),
              "VIP 2: recharge 150 more gold to reach VIP 3.");
    // The same for two strings: swapped, the name and the dungeon would still pass the check of
    // kinds.
    EXPECT_EQ(HLocalizedStringGetter::formatByKey("InviteFuben", "Ann", "Old Mine"),
              "Ann invites you to the dungeon Old Mine.");
}

}  // namespace
