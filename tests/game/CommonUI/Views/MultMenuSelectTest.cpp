#include <gtest/gtest.h>

#include <vector>

#include "Game/CommonUI/Views/HMultMenuSelect.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

struct Chooser : HMultMenuSelectDelegate {
    void SelectTouched(HMultMenuSelect*, int index) override { chosen.push_back(index); }
    std::vector<int> chosen;
};

// A chooser of four texts at (480, 500) over 64-point placeholder buttons, opening downwards.
class GameMultMenuSelectTest : public ScreenFixture {
protected:
    HMultMenuSelect* make(int texts) {
        eng::Array* list = eng::Array::create();
        for (int i = 0; i < texts; ++i) list->addObject(eng::String::createWithFormat("choice %d", i));
        HMultMenuSelect* select = HMultMenuSelect::createWithTarger(&chooser_, list);
        select->setPosition(eng::Point(480.0f, 500.0f));
        root()->addChild(select);
        select->showUI();
        return select;
    }
    static eng::Menu* choice(HMultMenuSelect* select, int i) {
        return dynamic_cast<eng::Menu*>(select->getChildByTag(HMultMenuSelect::kFirstChoiceTag + i));
    }
    static eng::MenuItemToggle* button(HMultMenuSelect* select) {
        return dynamic_cast<eng::MenuItemToggle*>(
            select->getChildByTag(HMultMenuSelect::kButtonTag)->getChildByTag(HMultMenuSelect::kButtonTag));
    }
    void tapButton() { touch.tap(eng::Point(480.0f, 500.0f)); }

    Chooser chooser_;
};

TEST_F(GameMultMenuSelectTest, OpeningSlidesTheChoicesOutAndAChoiceIsShownAndReported) {
    HMultMenuSelect* select = make(4);
    ASSERT_EQ(select->getContentSize(), eng::Size(64.0f, 64.0f));
    tapButton();
    EXPECT_TRUE(select->isOpen());
    EXPECT_TRUE(select->isModeDialog());
    EXPECT_EQ(button(select)->getSelectedIndex(), 0u);  // the tap does not change the shown choice
    run(0.3f);
    EXPECT_EQ(choice(select, 3)->getPosition(), eng::Point(0.0f, -4 * 64.0f));
    EXPECT_TRUE(choice(select, 3)->isEnabled());

    touch.tap(eng::Point(480.0f, 500.0f - 3 * 64.0f));  // choice 2
    EXPECT_EQ(chooser_.chosen, std::vector<int>({2}));
    EXPECT_FALSE(select->isOpen());
    EXPECT_FALSE(select->isModeDialog());
    EXPECT_EQ(button(select)->getSelectedIndex(), 2u);
    EXPECT_FALSE(choice(select, 2)->isVisible());
    run(0.3f);
    EXPECT_EQ(choice(select, 3)->getPosition(), eng::Point(0.0f, 0.0f));

    // The current text chosen again is still reported.
    tapButton();
    run(0.3f);
    touch.tap(eng::Point(480.0f, 500.0f - 3 * 64.0f));
    EXPECT_EQ(chooser_.chosen, std::vector<int>({2, 2}));
}

TEST_F(GameMultMenuSelectTest, AQuickSecondTapClosesForGoodAndATouchElsewhereClosesWithoutAChoice) {
    HMultMenuSelect* select = make(3);
    tapButton();
    run(0.05f);
    tapButton();
    EXPECT_FALSE(select->isOpen());
    run(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(choice(select, i)->isVisible()) << i;
        EXPECT_FALSE(choice(select, i)->isEnabled()) << i;
    }

    tapButton();
    run(0.3f);
    touch.tap(eng::Point(700.0f, 560.0f));  // inside the modal rect, on no menu
    EXPECT_FALSE(select->isOpen());
    EXPECT_FALSE(select->isModeDialog());
    EXPECT_TRUE(chooser_.chosen.empty());
}

TEST_F(GameMultMenuSelectTest, WithoutTextsNothingIsShownAndTapsDoNothing) {
    HMultMenuSelect* select = make(0);
    EXPECT_EQ(select->getChildrenCount(), 0u);
    tapButton();
    EXPECT_FALSE(select->isOpen());
    EXPECT_FALSE(select->isModeDialog());
}

}  // namespace
}  // namespace commonui
