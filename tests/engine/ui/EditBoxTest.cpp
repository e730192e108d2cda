/*
 * Checks text input in two layers: the dispatcher, which sends typed text to at most one attached
 * delegate, and the edit box, which attaches itself when tapped. The first tests use a recording
 * delegate to pin down who may attach, in what order the hooks run and how UTF-8 text is cut. The
 * edit box tests tap a box in a running scene, feed text through the dispatcher and compare the
 * list of delegate calls. The dispatcher is a shared instance, so a delegate left attached would
 * carry over into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/GLView.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"
#include "support/LabelQuery.h"
#include "support/TouchInjector.h"

namespace {

using eng::EditBox;
using eng::IMEDelegate;
using eng::IMEDispatcher;
using eng::Point;
using eng::Size;

IMEDispatcher* ime() {
    return IMEDispatcher::getInstance();
}

// A delegate that records its hooks and can refuse to attach or detach.
class RecordingDelegate : public IMEDelegate {
public:
    // The journal is borrowed and may be shared by several delegates, which is how a test sees the
    // order of hooks between them. It must outlive the delegate.
    RecordingDelegate(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    bool canAttachWithIME() override { return allowAttach; }
    bool canDetachWithIME() override { return allowDetach; }
    void didAttachWithIME() override { journal_->push_back(name_ + ".attach"); }
    void didDetachWithIME() override { journal_->push_back(name_ + ".detach"); }
    void insertText(const char* text, std::size_t len) override {
        // Takes exactly len bytes and does not look for an end mark.
        journal_->push_back(name_ + ".insert:" + std::string(text, len));
    }
    void deleteBackward() override { journal_->push_back(name_ + ".delete"); }
    std::string getContentText() override { return name_ + " text"; }

    bool allowAttach = true;
    bool allowDetach = true;

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

TEST(EngineIME, AttachDetachAndSwitchRules) {
    std::vector<std::string> journal;
    RecordingDelegate a(&journal, "a");
    RecordingDelegate b(&journal, "b");

    EXPECT_TRUE(a.attachWithIME());
    EXPECT_TRUE(a.isAttachedWithIME());
    EXPECT_TRUE(a.attachWithIME());  // again: nothing more happens
    // Switching: the old one lets go before the new one takes over.
    EXPECT_TRUE(b.attachWithIME());
    // The repeated attach left no entry, and the detach of the first comes before the attach of
    // the second.
    EXPECT_EQ((std::vector<std::string>{"a.attach", "a.detach", "b.attach"}), journal);
    EXPECT_FALSE(a.detachWithIME());  // not attached

    journal.clear();
    // A holder that refuses to let go blocks both a takeover and its own detach, and no hook runs.
    b.allowDetach = false;
    EXPECT_FALSE(a.attachWithIME());
    EXPECT_FALSE(b.detachWithIME());
    EXPECT_TRUE(b.isAttachedWithIME());
    b.allowDetach = true;
    // Here the holder would let go but the newcomer refuses. The holder must keep the input, so
    // the newcomer has to be asked before anything is detached.
    a.allowAttach = false;
    EXPECT_FALSE(a.attachWithIME());
    EXPECT_TRUE(b.isAttachedWithIME());
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(b.detachWithIME());
    EXPECT_FALSE(ime()->hasAttachedDelegate());
    EXPECT_EQ((std::vector<std::string>{"b.detach"}), journal);
}

TEST(EngineIME, InputGoesToTheAttachedDelegateOnly) {
    std::vector<std::string> journal;
    RecordingDelegate a(&journal, "a");
    // Nobody attached: input is dropped.
    ime()->dispatchInsertText("x");
    ime()->dispatchDeleteBackward();
    ime()->dispatchReturn();
    EXPECT_EQ("", ime()->getContentText());
    EXPECT_TRUE(journal.empty());

    ASSERT_TRUE(a.attachWithIME());
    journal.clear();
    ime()->dispatchInsertText("hi");
    // An insert of no bytes is dropped and leaves no entry in the journal.
    ime()->dispatchInsertText("", 0);
    ime()->dispatchDeleteBackward();
    // Return has no hook of its own: it reaches the delegate as an inserted line break.
    ime()->dispatchReturn();
    EXPECT_EQ("a text", ime()->getContentText());
    EXPECT_EQ((std::vector<std::string>{"a.insert:hi", "a.delete", "a.insert:\n"}), journal);
    // The delegate lives on this test's stack, so it lets go while it is still whole.
    a.detachWithIME();
}

TEST(EngineIME, DestroyedDelegateIsForgotten) {
    std::vector<std::string> journal;
    {
        // The inner block destroys the delegate while it is attached. The dispatcher must drop its
        // pointer then, or the insert below would reach a dead object. The journal shows no detach
        // entry for this path.
        RecordingDelegate a(&journal, "a");
        ASSERT_TRUE(a.attachWithIME());
    }
    EXPECT_FALSE(ime()->hasAttachedDelegate());
    ime()->dispatchInsertText("after");
    EXPECT_EQ((std::vector<std::string>{"a.attach"}), journal);
}

TEST(EngineIME, Utf8Helpers) {
    // Lengths count characters, not bytes, and removing the last one takes its lead byte along
    // with the continuation bytes: the three-byte case goes from six bytes to three. Text made of
    // nothing but continuation bytes counts as one character and is emptied in one go.
    struct Case {
        std::string text;
        std::size_t length;
        std::string withoutLast;
    } cases[] = {
        {"", 0, ""},
        {"ab", 2, "a"},
        {"a\xC3\xA9", 2, "a"},                            // two-byte character
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2, "\xE6\x97\xA5"},  // three-byte characters
        {"x\xF0\x9F\x98\x80", 2, "x"},                    // four-byte character
        {"\x80\x80", 1, ""},                              // only continuation bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.length, eng::utf8Length(c.text)) << c.text;
        std::string text = c.text;
        eng::utf8PopBack(text);
        EXPECT_EQ(c.withoutLast, text) << c.text;
    }
    // The limit is in characters, so 1 keeps three bytes here. A limit beyond the end keeps the
    // whole text.
    EXPECT_EQ("\xE6\x97\xA5", eng::utf8Prefix("\xE6\x97\xA5\xE6\x9C\xAC", 1));
    EXPECT_EQ("ab", eng::utf8Prefix("ab", 5));
    EXPECT_EQ("", eng::utf8Prefix("ab", 0));
}

// Records the edit box hooks in the order they arrive.
class BoxDelegate : public eng::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    // The text is read from the box when the call arrives, so the entry also shows that the box
    // was up to date by then.
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("end:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed:" + text);
    }
    void editBoxReturn(EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

class EngineEditBox : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        box_ = makeBox(Point(300, 200));
        // The box is given the address of a fixture member, which does not pass ownership.
        box_->setDelegate(&delegate_);
    }

    EditBox* makeBox(const Point& centre) {
        auto* background = eng::autoreleased(new eng::Scale9Sprite());
        EditBox* box = EditBox::create(Size(200, 40), background);
        box->setPosition(centre);
        // The scene keeps the box alive after this; the pointer returned is for use while the box
        // stays in the scene.
        scene_->addChild(box);
        return box;
    }

    // A tap through the touch entries, as a layer that forwards its touches.
    void tap(EditBox* box, const Point& at) {
        auto* touch = new eng::Touch();
        auto* event = new eng::Event();
        // Touches carry pixel positions, while the tests think in design coordinates, so the point
        // is converted first.
        Point pixel = testsupport::TouchInjector::designToPixel(at);
        touch->setTouchInfo(0, pixel.x, pixel.y);
        // The end is sent only if the box took the start, as a real touch would be. A tap outside
        // therefore ends here.
        if (box->ccTouchBegan(touch, event)) box->ccTouchEnded(touch, event);
        touch->release();
        event->release();
    }
    void tap(EditBox* box) { tap(box, box->getPosition()); }

    bool keyboardOpen() const { return view()->isIMEKeyboardOpen(); }

    eng::Scene* scene_ = nullptr;
    EditBox* box_ = nullptr;
    BoxDelegate delegate_;
};

TEST_F(EngineEditBox, TapStartsEditingAndTypedTextArrives) {
    EXPECT_EQ(Size(200, 40), box_->getContentSize());
    // The box is 200 by 40 around (300, 200), covering x 200 to 400 and y 180 to 220, so this
    // point is well off it.
    tap(box_, Point(500, 500));  // outside
    EXPECT_FALSE(box_->isEditing());

    tap(box_);
    EXPECT_TRUE(box_->isEditing());
    EXPECT_TRUE(keyboardOpen());
    // The attached delegate is the box itself, seen through its input interface; the cast gets
    // back to the box for the comparison.
    EXPECT_EQ(box_, dynamic_cast<EditBox*>(ime()->getAttachedDelegate()));

    ime()->dispatchInsertText("ab");
    ime()->dispatchInsertText("c");
    EXPECT_EQ("abc", box_->getText());
    EXPECT_EQ("abc", box_->getTextLabel()->getString());
    EXPECT_EQ("abc", ime()->getContentText());
    EXPECT_EQ((std::vector<std::string>{"begin", "changed:ab", "changed:abc"}), delegate_.calls);

    // A second tap while editing changes nothing.
    tap(box_);
    EXPECT_TRUE(box_->isEditing());
    EXPECT_EQ(3u, delegate_.calls.size());
}

TEST_F(EngineEditBox, EnterEndsEditingThenReturns) {
    tap(box_);
    ime()->dispatchInsertText("ab");
    // One insert can carry both text and Enter. The part before the break is added and reported
    // first, then editing ends, then the return is reported, so a delegate reading the text at the
    // end sees "abc".
    ime()->dispatchInsertText("c\nd");  // the text after Enter is dropped
    EXPECT_EQ("abc", box_->getText());
    EXPECT_FALSE(box_->isEditing());
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ((std::vector<std::string>{"begin", "changed:ab", "changed:abc", "end:abc", "return:abc"}),
              delegate_.calls);

    // Nothing arrives until the box is tapped again.
    ime()->dispatchInsertText("x");
    ime()->dispatchReturn();
    EXPECT_EQ("abc", box_->getText());
    EXPECT_EQ(5u, delegate_.calls.size());
}

TEST_F(EngineEditBox, DeleteBackwardRemovesWholeCharacters) {
    tap(box_);
    // Six bytes for three characters, of one, two and three bytes. Each delete must take a whole
    // one, or the text would be left with a broken sequence.
    ime()->dispatchInsertText("a\xC3\xA9\xE6\x97\xA5");  // a, é, 日
    delegate_.calls.clear();
    ime()->dispatchDeleteBackward();
    EXPECT_EQ("a\xC3\xA9", box_->getText());
    ime()->dispatchDeleteBackward();
    EXPECT_EQ("a", box_->getText());
    ime()->dispatchDeleteBackward();
    EXPECT_EQ("", box_->getText());
    ime()->dispatchDeleteBackward();  // empty: no change, no call
    EXPECT_EQ((std::vector<std::string>{"changed:a\xC3\xA9", "changed:a", "changed:"}), delegate_.calls);
    // Empty again: the placeholder shows instead of the text.
    box_->setPlaceHolder("Name");
    EXPECT_TRUE(box_->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box_->getTextLabel()->isVisible());
    EXPECT_EQ("Name", box_->getPlaceholderLabel()->getString());
    EXPECT_TRUE(testsupport::LabelQuery::isTextVisible(scene_, "Name"));
    ime()->dispatchInsertText("Bo");
    EXPECT_FALSE(testsupport::LabelQuery::isTextVisible(scene_, "Name"));
    EXPECT_TRUE(testsupport::LabelQuery::isTextVisible(scene_, "Bo"));
}

TEST_F(EngineEditBox, MaximumLengthCountsCharacters) {
    box_->setMaxLength(3);
    tap(box_);
    ime()->dispatchInsertText("ab");
    // One place is left, so "c" fits and "de" is dropped; the insert is shortened, not refused.
    ime()->dispatchInsertText("cde");
    EXPECT_EQ("abc", box_->getText());
    delegate_.calls.clear();
    // Nothing fits, so nothing changes and the delegate is not called.
    ime()->dispatchInsertText("x");
    EXPECT_EQ("abc", box_->getText());
    EXPECT_TRUE(delegate_.calls.empty());

    // Clearing the text from code makes room again and does not end the editing.
    box_->setText("");
    ime()->dispatchInsertText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE");  // four characters
    // Three characters are nine bytes: a limit counted in bytes would have kept one.
    EXPECT_EQ("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", box_->getText());
    // A full box still takes Enter.
    ime()->dispatchReturn();
    EXPECT_FALSE(box_->isEditing());
}

TEST_F(EngineEditBox, PasswordShowsOneStarPerCharacter) {
    box_->setInputFlag(eng::EditBoxInputFlag::Password);
    box_->setInputMode(eng::EditBoxInputMode::SingleLine);
    tap(box_);
    // Six bytes but three characters, hence three stars. The stars are in the label alone, and
    // getText still gives the real text.
    ime()->dispatchInsertText("p\xC3\xA9\xE6\x97\xA5");
    EXPECT_EQ("p\xC3\xA9\xE6\x97\xA5", box_->getText());
    EXPECT_EQ("***", box_->getTextLabel()->getString());
    box_->setText("secret");
    EXPECT_EQ("******", box_->getTextLabel()->getString());
    // Changing the flag redraws the label at once from the stored text, without another setText.
    box_->setInputFlag(eng::EditBoxInputFlag::Sensitive);
    EXPECT_EQ("secret", box_->getTextLabel()->getString());
}

TEST_F(EngineEditBox, SetTextCallsNoDelegate) {
    box_->setText("preset");
    EXPECT_EQ("preset", box_->getText());
    EXPECT_EQ("preset", box_->getTextLabel()->getString());
    EXPECT_TRUE(box_->getTextLabel()->isVisible());
    // Text set by code is not reported as a change, so a delegate that sets text from its own
    // callback does not call itself again.
    EXPECT_TRUE(delegate_.calls.empty());
}

TEST_F(EngineEditBox, DisabledBoxesDoNotEdit) {
    box_->setEnabled(false);
    tap(box_);
    EXPECT_FALSE(box_->isEditing());
    EXPECT_TRUE(delegate_.calls.empty());

    box_->setEnabled(true);
    tap(box_);
    ASSERT_TRUE(box_->isEditing());
    // Disabling a box in mid-edit ends the editing and closes the keyboard. The end is reported,
    // with nothing after the colon as no text was typed.
    box_->setEnabled(false);
    EXPECT_FALSE(box_->isEditing());
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ((std::vector<std::string>{"begin", "end:"}), delegate_.calls);
}

TEST_F(EngineEditBox, TappingAnotherBoxMovesTheInput) {
    EditBox* other = makeBox(Point(300, 400));
    BoxDelegate otherDelegate;
    other->setDelegate(&otherDelegate);
    tap(box_);
    ime()->dispatchInsertText("one");
    // No explicit end is needed for the first box: attaching the second makes it let go, which
    // reports its end. The keyboard is open afterwards, now for the other box.
    tap(other);
    EXPECT_FALSE(box_->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_TRUE(keyboardOpen());
    ime()->dispatchInsertText("two");
    EXPECT_EQ("one", box_->getText());
    EXPECT_EQ("two", other->getText());
    EXPECT_EQ((std::vector<std::string>{"begin", "changed:one", "end:one"}), delegate_.calls);
    EXPECT_EQ((std::vector<std::string>{"begin", "changed:two"}), otherDelegate.calls);
    // The delegate is a local and dies with this function, while the box stays in the scene, so
    // the pointer is cleared first.
    other->setDelegate(nullptr);
}

TEST_F(EngineEditBox, LeavingTheSceneEndsEditing) {
    tap(box_);
    // Removal drops the scene's reference; this extra one keeps the box readable for the checks
    // that follow.
    box_->retain();
    box_->removeFromParentAndCleanup(true);
    EXPECT_FALSE(box_->isEditing());
    EXPECT_FALSE(ime()->hasAttachedDelegate());
    EXPECT_FALSE(keyboardOpen());
    box_->release();
    // The box has been let go by now, so text arriving late must find no receiver.
    ime()->dispatchInsertText("late");
    EXPECT_EQ((std::vector<std::string>{"begin", "end:"}), delegate_.calls);
}

TEST_F(EngineEditBox, DelegateMayRemoveTheBoxOnReturn) {
    struct Remover : eng::EditBoxDelegate {
        // Runs while the insert is still being handled, so the box loses its parent in the middle
        // of its own call. Neither the box nor the dispatcher may rely on it still being in the
        // scene afterwards.
        void editBoxReturn(EditBox* box) override { box->removeFromParentAndCleanup(true); }
    } remover;
    box_->setDelegate(&remover);
    tap(box_);
    ime()->dispatchInsertText("bye\n");
    EXPECT_EQ(0u, scene_->getChildrenCount());
    EXPECT_FALSE(ime()->hasAttachedDelegate());
}

TEST_F(EngineEditBox, TouchThroughTheDispatcher) {
    // The other tests call the box's touch methods themselves; this one checks that the box is
    // registered to receive touches. The point is inside the box but off its centre.
    testsupport::TouchInjector touches;
    touches.tap(Point(250, 210));
    EXPECT_TRUE(box_->isEditing());
    EXPECT_EQ((std::vector<std::string>{"begin"}), delegate_.calls);
}

}  // namespace

// The live counts that let a control search stop early follow every box and menu made and destroyed.
TEST_F(EngineEditBox, LiveCountsFollowBoxesAndMenus) {
    // Counts are compared with these starting values, not with fixed numbers, since other boxes or
    // menus may be alive.
    const std::size_t boxes = EditBox::liveCount();
    const std::size_t menus = eng::Menu::liveCount();
    EXPECT_GE(boxes, 1u);  // the fixture's box
    EditBox* extra = makeBox(Point(300, 300));
    // The extra references to the box and the menu let the test decide when it gives them up.
    extra->retain();
    eng::Menu* menu = eng::Menu::create();
    menu->retain();
    EXPECT_EQ(EditBox::liveCount(), boxes + 1);
    EXPECT_EQ(eng::Menu::liveCount(), menus + 1);
    extra->removeFromParentAndCleanup(true);
    extra->release();
    menu->release();
    // Objects from create may still be held by the autorelease pool. Draining it drops those last
    // references, and without that the counts could still include both.
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(EditBox::liveCount(), boxes);
    EXPECT_EQ(eng::Menu::liveCount(), menus);
}
