#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Keywords/KeywordsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

using gameconfig::texts;
using Texts = std::vector<std::string>;

// A keywords row with the given words in param1, param2, ...; the other cells are empty texts.
std::string row(const Texts& words) {
    std::string sql = "INSERT INTO keywords VALUES (";
    for (int i = 0; i < 21; ++i) {
        std::string word = i < static_cast<int>(words.size()) ? words[i] : "";
        std::string quoted;
        for (char c : word)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        sql += (i ? ", '" : "'") + quoted + "'";
    }
    return sql + ");";
}

// The same with NULL cells after the words.
std::string rowWithNulls(const Texts& words) {
    std::string sql = "INSERT INTO keywords (";
    for (std::size_t i = 0; i < words.size(); ++i)
        sql += (i ? ", keywords_param" : "keywords_param") + std::to_string(i + 1);
    sql += ") VALUES (";
    for (std::size_t i = 0; i < words.size(); ++i)
        sql += (i ? ", '" : "'") + words[i] + "'";
    return sql + ");";
}

class GameConfigKeywordSearchTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{"DELETE FROM keywords;" + row({"badword", "worse", "bad"}) +
                                   row({"abc", "xyz"}) + row({"o'clock"}) + row({"a_c"}) +
                                   rowWithNulls({"nullrow"})};
};

TEST_F(GameConfigKeywordSearchTest, RowsOfAWordBeginningWithTheTextGiveEveryWordHoldingIt) {
    struct Case {
        const char* text;
        bool null;
        Texts words;
    };
    const Case cases[] = {
        // "worse" begins with "wo"; "badword" holds it elsewhere. Words in column-name order.
        {"wo", false, {"badword", "worse"}},
        {"bad", false, {"badword", "bad"}},
        {"word", true, {}},  // no word begins with it: no row
        {"zzz", true, {}},
        // LIKE ignores ASCII case; the substring test does not.
        {"A", false, {}},
        {"ABC", false, {}},
        {"ab", false, {"abc"}},
        // A quote is an ordinary character.
        {"o'", false, {"o'clock"}},
        // LIKE wildcards keep their meaning: "a_" selects the "abc" and "a_c" rows, the substring test keeps
        // only the latter; "%c" selects every row with a "c" and no word holds "%c" itself.
        {"a_", false, {"a_c"}},
        {"%c", false, {}},
        // A hostile text neither matches nor changes the statement.
        {"' or '1'='1", true, {}},
        {"x'; DROP TABLE keywords; --", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Array* words = centre_->getKeywordsBeginWith(c.text);
        if (c.null) {
            EXPECT_EQ(words, nullptr);
            continue;
        }
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(texts(words), c.words);
    }
    // The table is whole.
    EXPECT_NE(centre_->getKeywordsBeginWith("bad"), nullptr);
    EXPECT_EQ(centre_->getKeywordsBeginWith(nullptr), nullptr);
}

TEST_F(GameConfigKeywordSearchTest, EmptyTextReturnsEveryCellOfEveryRowWithAWord) {
    eng::Array* words = centre_->getKeywordsBeginWith("");
    ASSERT_NE(words, nullptr);
    // Five rows of 21 cells: empty cells and NULL cells read as empty texts.
    EXPECT_EQ(words->count(), 5u * 21u);
    Texts all = texts(words);
    EXPECT_EQ(all[0], "badword");  // keywords_param1
    EXPECT_EQ(all[1], "");         // keywords_param10
    EXPECT_EQ(all[11], "worse");   // keywords_param2
    EXPECT_EQ(all[13], "");        // keywords_param21
    EXPECT_EQ(all[14], "bad");     // keywords_param3
}

TEST_F(GameConfigKeywordSearchTest, WordsComeInColumnNameOrder) {
    Texts words(21);
    for (int i = 0; i < 21; ++i)
        words[i] = "k" + std::to_string(i + 1);
    centre_.db().exec("DELETE FROM keywords;" + row(words));
    const Texts expected = {"k1", "k10", "k11", "k12", "k13", "k14", "k15", "k16", "k17", "k18", "k19",
                            "k2", "k20", "k21", "k3",  "k4",  "k5",  "k6",  "k7",  "k8",  "k9"};
    EXPECT_EQ(texts(centre_->getKeywordsBeginWith("k")), expected);
    // A match in the last column selects the row too.
    centre_.db().exec("DELETE FROM keywords;" + row(Texts(20, "")) +
                      "UPDATE keywords SET keywords_param21 = 'last';");
    EXPECT_EQ(texts(centre_->getKeywordsBeginWith("la")), (Texts{"last"}));
}

TEST(GameConfigKeywordsInfoTest, RecordHoldsTheTwentyOneWords) {
    SqlRow cells;
    for (int i = 1; i <= 21; ++i)
        cells["keywords_param" + std::to_string(i)].strValue = "w" + std::to_string(i);
    KeywordsInfo* info = KeywordsInfo::initWithDictionary(cells);
    ASSERT_NE(info->getKeywordParam1(), nullptr);
    EXPECT_EQ(info->getKeywordParam1()->str(), "w1");
    EXPECT_EQ(info->getKeywordParam11()->str(), "w11");
    EXPECT_EQ(info->getKeywordParam21()->str(), "w21");
    Result cell;
    cell.strValue = "changed";
    info->SetValueWithIndex(20, &cell);
    EXPECT_EQ(info->getKeywordParam21()->str(), "changed");
    info->SetValueWithIndex(21, &cell);  // outside the table: ignored
    eng::AutoreleasePool::getInstance()->drain();
}

}  // namespace
