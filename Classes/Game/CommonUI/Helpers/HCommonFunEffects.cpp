// Number pictures and the short self-removing effects of HCommonFun.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/LabelTTF.h"

namespace {

// Goes last in a Sequence, because it takes the node running it off its parent; the true asks for
// cleanup of that node too.
eng::FiniteTimeAction* removal() {
    return eng::RemoveSelf::create(true);
}

// The pattern must take a string and then an int, in that order. Results over 255 characters are
// cut short by snprintf instead of overrunning the buffer. For example "%s%03d.png" with
// "Upgrade_shengjiguangxiao_" and 1 gives "Upgrade_shengjiguangxiao_001.png".
std::string format(const char* pattern, const char* text, int number) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, text, number);
    return buffer;
}

// Returns a moved copy; the start and end points of an effect are built from one position this
// way.
eng::Point offsetBy(const eng::Point& p, float dx, float dy) {
    return eng::Point(p.x + dx, p.y + dy);
}

// The frames "<prefix><nnn>.png" from `first` to `last`, stopping at the first one missing.
eng::Animation* frameAnimation(const char* prefix, int first, int last) {
    eng::Array* frames = eng::Array::create();
    for (int i = first; i <= last; ++i) {
        eng::Sprite* picture = eng::Sprite::create(format("%s%03d.png", prefix, i));
        // A gap ends the animation: if picture 5 is missing, 0 to 4 are used and 6 onwards are not
        // tried.
        if (!picture) break;
        const eng::Size size = picture->getContentSize();
        frames->addObject(eng::SpriteFrame::createWithTexture(picture->getTexture(),
                                                              eng::Rect(0.0f, 0.0f, size.width, size.height)));
    }
    // With the first picture missing there is nothing to play, and callers test for this null
    // before they add a node.
    if (frames->count() == 0) return nullptr;
    return eng::Animation::createWithSpriteFrames(frames, 0.15f);
}

// Null data, data that is not a Dictionary and an absent key all give "", so a caller can pass the
// result straight on as label text. Otherwise the pointer belongs to the String inside the
// dictionary and must not outlive it.
const char* dictionaryText(eng::Ref* data, const char* key) {
    auto* dictionary = dynamic_cast<eng::Dictionary*>(data);
    eng::String* text = dictionary ? dictionary->valueForKey(key) : nullptr;
    return text ? text->getCString() : "";
}

}  // namespace

// Draws the absolute value as one picture per digit into an off-screen texture, with an optional
// mark on the left. The digit pictures are loaded first, because the spacing and the texture size
// depend on their width. Returns null if the texture can't be created; a missing digit picture
// just leaves its place blank.
eng::RenderTexture* HCommonFun::getNumberRenderTex(const char* prefix, int value, bool sign) {
    const std::string stem = prefix ? prefix : "";
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in an int.
    long long v = std::llabs(static_cast<long long>(value));
    int n = 1;
    // n starts at 1 so that 0 still draws a digit. For 305, rest runs through 30 and 3, which
    // gives n = 3.
    for (long long rest = v / 10; rest > 0; rest /= 10) ++n;
    std::vector<eng::Sprite*> digits;
    float step = -1.0f;  // 0.8 x the width of the first digit drawn
    for (int i = 0; i < n; ++i, v /= 10) {
        eng::Sprite* digit = eng::Sprite::create(format("%s%d.png", stem.c_str(), static_cast<int>(v % 10)));
        // Stored lowest digit first, and nulls are kept too, so that index i still means the i-th
        // place from the right when drawing.
        digits.push_back(digit);
        // The first picture that loads fixes the step for the whole number; a negative step means
        // none has been measured yet.
        if (!digit || step >= 0.0f) continue;
        // Digit art overlaps its blank margins; missing pictures' placeholders stand side by side.
        const bool placeholder = digit->getTexture() && digit->getTexture()->isPlaceholder();
        step = placeholder ? digit->getContentSize().width + 2.0f : 0.8f * digit->getContentSize().width;
    }
    // The second term leaves room for n digits and the mark. Three digits with a step of 40 need
    // 160, so the first term wins with 200; with a step of 80 the texture grows to 320.
    const float width = std::max(50.0f * static_cast<float>(n - 1) + 100.0f, std::max(step, 0.0f) * (n + 1));
    const float height = 100.0f;
    eng::RenderTexture* target = eng::RenderTexture::create(static_cast<int>(width), static_cast<int>(height));
    if (!target) return nullptr;

    // Every visit() up to end() draws into the texture, so digits and mark have to stay between
    // the two calls.
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        eng::Sprite* digit = digits[static_cast<std::size_t>(i)];
        if (!digit) continue;
        // Centres the row, with the lowest digit on the right. With n = 3, step 40 and width 200
        // the digits land at x = 140, 100 and 60.
        digit->setPosition(eng::Point(width / 2.0f + step * ((n - 1) * 0.5f - static_cast<float>(i)), height / 2.0f));
        digit->visit();
    }
    // No digit picture was loaded, so the mark goes to the middle of the texture.
    if (step < 0.0f) step = 0.0f;
    if (sign) {
        // Zero takes the same mark as negative values.
        if (eng::Sprite* mark = eng::Sprite::create(value < 1 ? "battle_jian_21.png" : "battle_jia_21.png")) {
            // Three quarters of a step left of the highest digit: in the example above x = 100 -
            // 40 * 3.5 * 0.5 = 30, next to the digit at 60.
            mark->setPosition(eng::Point(width / 2.0f - step * (static_cast<float>(n) + 0.5f) * 0.5f, height / 2.0f));
            mark->visit();
        }
    }
    target->end();
    return target;
}

// Shows a badge with the number on it for 0.6 seconds. The tag is ignored and the badge is added
// without one, so bursts in quick succession stand together instead of replacing each other.
void HCommonFun::PlayBurstEffectInNode(eng::Node* parent, int zOrder, int /*tag*/, const eng::Point& position,
                                       int value, bool right) {
    if (!parent) return;
    eng::Sprite* badge = eng::Sprite::create("battle_baoji.png");
    if (!badge) return;
    badge->setPosition(offsetBy(position, right ? 10.0f : -10.0f, 30.0f));
    parent->addChild(badge, zOrder);
    const eng::Size size = badge->getContentSize();
    // The number is a child of the badge, so it is placed in the badge's own coordinates and goes
    // away with it. Without a number the badge still plays.
    if (eng::RenderTexture* number = getNumberRenderTex("battle_jian_", value, true)) {
        number->setPosition(eng::Point(0.55f * size.width, 0.55f * size.height));
        number->setScale(0.8f);
        badge->addChild(number, 1);
    }
    // The fade runs on the badge alone; cascading is what carries the opacity on to its children.
    badge->setCascadeOpacityEnabled(true);
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeTo::create(0.1f, 0), removal(),
                                           nullptr));
}

// Negative values hop sideways and positive ones pop up and rise; zero shows nothing. The number
// is added under its tag without removing an earlier one, so several can be on screen with the
// same tag.
void HCommonFun::playBloodEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                       int value, bool right) {
    if (!parent || value == 0) return;
    eng::RenderTexture* number = getNumberRenderTex(value < 0 ? "battle_jian_" : "battle_jia_", value, true);
    if (!number) return;
    number->setCascadeOpacityEnabled(true);
    number->setPosition(position);
    parent->addChild(number, zOrder, tag);
    if (value < 0) {
        // Runs side by side with the sequence below. Both take 0.6 seconds (0.5 + 0.1), so the hop
        // lands just as the number is removed; change the two together.
        number->runAction(eng::JumpBy::create(0.6f, eng::Point(right ? 50.0f : -50.0f, 0.0f), 70.0f, 1));
        number->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeTo::create(0.1f, 0),
                                                removal(), nullptr));
        return;
    }
    // Starts tiny so that the first ScaleTo makes it pop out.
    number->setScale(0.1f);
    number->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.0f), eng::DelayTime::create(0.5f),
                                            eng::FadeTo::create(0.2f, 0), nullptr));
    // Both sequences last 0.75 seconds: 0.05 + 0.5 + 0.2 above and 0.35 + 0.4 here. Removal sits
    // at the end of this one, so shortening it would cut off the fade.
    number->runAction(eng::Sequence::create(eng::DelayTime::create(0.35f),
                                            eng::MoveBy::create(0.4f, eng::Point(0.0f, 75.0f)), removal(),
                                            nullptr));
}

// Font, size and colour from the caller are ignored: the text is white Arial 32 with a black
// stroke. characters still counts, as the text wraps at 32 times that many points.
void HCommonFun::playLabelEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                       const char* text, const char* /*font*/, float /*fontSize*/,
                                       int characters, const eng::Color3B& /*color*/, int, bool) {
    if (!parent) return;
    // Tag 0 means untagged here, so such bubbles pile up, while any other tag, negative ones
    // included, replaces the earlier bubble.
    if (tag != 0) parent->removeChildByTag(tag, true);
    eng::Sprite* bubble = eng::Sprite::create("GameHall_tishidi_2.png");
    if (!bubble) return;
    bubble->setPosition(position);
    if (tag != 0) parent->addChild(bubble, zOrder, tag);
    else parent->addChild(bubble, zOrder);
    const eng::Size size = bubble->getContentSize();
    // A null text is turned into "" because the label builder returns no label for null.
    eng::LabelTTF* label = addStrokeLabelInNode(
        bubble, 0, 0, eng::Point(size.width / 2.0f, size.height / 2.0f), text ? text : "", "Arial", 32.0f,
        characters, eng::Color3B(255, 255, 255), eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
        eng::Color3B(0, 0, 0));
    bubble->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                            eng::MoveBy::create(1.1f, eng::Point(0.0f, 170.0f)), removal(),
                                            nullptr));
    // The text fades by itself while the bubble picture stays opaque. 1.4 + 0.2 seconds matches
    // the bubble's 0.5 + 1.1, so the text is gone when the bubble is removed. Cascading takes the
    // stroke copy along, which is a child of the label.
    if (label) {
        label->setCascadeOpacityEnabled(true);
        label->runAction(eng::Sequence::create(eng::DelayTime::create(1.4f), eng::FadeTo::create(0.2f, 0), nullptr));
    }
}

// Mode 1 drops the picture in and leaves it standing; other modes slide it through and remove it
// after 0.9 seconds. The parent holds the returned sprite, so outside mode 1 the pointer must not
// be kept beyond that time.
eng::Sprite* HCommonFun::playPicEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                             int mode, const char* file) {
    if (!parent || !file) return nullptr;
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return nullptr;
    addByTagRule(parent, picture, zOrder, tag);
    if (mode == 1) {
        picture->setPosition(offsetBy(position, 0.0f, 640.0f));
        // After the fall, three hops with no displacement make the picture bounce on the spot. No
        // removal follows, so it stays until its parent or a later node with the same tag removes
        // it.
        picture->runAction(eng::Sequence::create(eng::MoveTo::create(0.1f, position),
                                                 eng::JumpBy::create(0.2f, eng::Point(0.0f, 0.0f), 10.0f, 3),
                                                 nullptr));
        return picture;
    }
    picture->setPosition(offsetBy(position, -960.0f, 0.0f));
    // Enters as a flat strip, opens to full height at the position, then flattens again before it
    // leaves on the right.
    picture->setScaleY(0.2f);
    picture->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.1f, position), eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.5f),
        eng::ScaleTo::create(0.1f, 1.0f, 0.2f), eng::MoveTo::create(0.1f, offsetBy(position, 960.0f, 0.0f)),
        removal(), nullptr));
    return picture;
}

void HCommonFun::playBoutEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                      int type) {
    // Types 3 and 4 share a picture, and any type other than 2, 3 and 4 gets the last one. Mode 0
    // below makes the picture remove itself.
    const char* file = type == 2 ? "Battle_dfswhh.png" : (type == 3 || type == 4) ? "Battle_ndhh.png"
                                                                                    : "Battle_dfhh.png";
    playPicEffectInNode(parent, zOrder, tag, position, 0, file);
}

void HCommonFun::playWinEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position, bool won,
                                     int count, int seconds) {
    // Mode 1, so the banner stays, and the labels added to it stay with it.
    eng::Sprite* banner =
        playPicEffectInNode(parent, zOrder, tag, position, 1, won ? "Battle_shengli.png" : "Battle_shibai.png");
    if (!banner) return;
    const eng::Size size = banner->getContentSize();
    char text[64];
    std::snprintf(text, sizeof text, "%d", count);
    addLabelInNode(banner, 0, 0, eng::Point(size.width / 2.0f - 12.0f, 0.3f * size.height - 4.0f), text, "Arial",
                   20.0f, 10, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    // Negative times show as 00:00. Minutes are not carried into hours: 125 gives "02:05" and 3725
    // gives "62:05".
    const int shown = seconds < 0 ? 0 : seconds;
    std::snprintf(text, sizeof text, "%02d:%02d", shown / 60, shown % 60);
    addLabelInNode(banner, 0, 0, eng::Point(size.width / 2.0f - 12.0f, 0.3f * size.height - 32.0f), text, "Arial",
                   20.0f, 10, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}

// Returns 0 on every path, so the result does not tell whether anything was played. data is read
// for type 1 alone, and types other than 1, 2, 3 and 55 do nothing.
int HCommonFun::playAnimationEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                          int type, eng::Ref* data) {
    if (!parent) return 0;
    // 55 is the sparkle of type 3 played at a point.
    if (type == 55) type = 3;
    if (type == 2 || type == 3) {
        const char* prefix = type == 2 ? "Task_tsrwwc_2_00" : "SmithStore_qianghuaguangxiao_00";
        // The prefix already ends in two zeros and three digits follow, so frame 15 of type 2 is
        // "Task_tsrwwc_2_00015.png".
        eng::Animation* animation = frameAnimation(prefix, 0, type == 2 ? 15 : 7);
        if (!animation) return 0;
        // The node needs a picture of its own before the animation runs, so it starts as frame 0.
        eng::Sprite* picture = eng::Sprite::create(format("%s%03d.png", prefix, 0));
        if (!picture) return 0;
        picture->setPosition(position);
        addByTagRule(parent, picture, zOrder, tag);
        if (type == 2) {
            picture->runAction(eng::Sequence::create(eng::Animate::create(animation), eng::FadeTo::create(0.1f, 0),
                                                     removal(), nullptr));
        } else {
            picture->runAction(eng::Sequence::create(eng::Animate::create(animation), removal(), nullptr));
        }
        return 0;
    }
    if (type != 1) return 0;

    // Level up: the frames over a panel with the new level, life and hand size.
    eng::Animation* animation = frameAnimation("Upgrade_shengjiguangxiao_", 0, 1);
    eng::Sprite* picture = eng::Sprite::create("Upgrade_shengjiguangxiao_000.png");
    if (!animation || !picture) return 0;
    picture->setPosition(position);
    // Set on both picture and panel: the fades run on the picture, and a break in the chain would
    // leave title, icons and labels at full opacity.
    picture->setCascadeOpacityEnabled(true);
    addByTagRule(parent, picture, zOrder, tag);
    const eng::Size frame = picture->getContentSize();
    if (eng::Sprite* panel = eng::Sprite::create("Upgrade_shengjidi.png")) {
        panel->setCascadeOpacityEnabled(true);
        panel->setPosition(eng::Point(frame.width / 2.0f, frame.height / 2.0f));
        // The negative order puts the panel behind the picture it is attached to.
        picture->addChild(panel, -1);
        const eng::Size p = panel->getContentSize();
        if (eng::Sprite* title = eng::Sprite::create("Upgrade_shengjizi.png")) {
            title->setPosition(eng::Point(p.width / 2.0f - 30.0f, p.height + title->getContentSize().height / 2.0f));
            panel->addChild(title);
        }
        addStrokeLabelInNode(panel, 1, 0, eng::Point(p.width / 2.0f + 60.0f, p.height + 20.0f),
                             dictionaryText(data, "UpgradeLevel_Key"), "Arial", 32.0f, 5, eng::Color3B(255, 100, 50),
                             eng::TextHAlignment::Left, eng::TextVAlignment::Center, 2.0f,
                             eng::Color3B(255, 255, 255));
        // Each row pairs an icon with the key of its value in data; a missing icon or key leaves
        // that part blank and the rest in place.
        const char* const rows[2][2] = {{"Upgrade_shengmingzhi.png", "UpgradeLife_Key"},
                                        {"Upgrade_daipaishu.png", "UpgradeTakeCardNum_Key"}};
        for (int r = 0; r < 2; ++r) {
            // Measured from the bottom of the panel: at a height of 200 the rows sit at 124 and
            // 64.
            const float y = p.height * (r == 0 ? 0.62f : 0.32f);
            if (eng::Sprite* icon = eng::Sprite::create(rows[r][0])) {
                icon->setPosition(eng::Point(p.width * 0.35f, y));
                panel->addChild(icon);
            }
            addStrokeLabelInNode(panel, 1, 0, eng::Point(p.width * 0.5f, y), dictionaryText(data, rows[r][1]),
                                 "Arial", 32.0f, 5, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left,
                                 eng::TextVAlignment::Center, 1.0f, eng::Color3B(200, 50, 5));
        }
    }
    // Hidden before the first action, so that the opening FadeTo has something to fade in from.
    picture->setOpacity(0);
    picture->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 255),
                                             eng::Repeat::create(eng::Animate::create(animation), 6),
                                             eng::FadeTo::create(0.1f, 0), removal(), nullptr));
    return 0;
}
