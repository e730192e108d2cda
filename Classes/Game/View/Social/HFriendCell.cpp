/*
 * Draws a single entry of the friend screen and keeps it up to date. A friend cell holds a
 * reference to its HFriendVo and builds its labels once; updateStatus and updateGrade then rewrite
 * those labels in place. An invitation cell skips that set-up, so its info and label pointers stay
 * null, and the methods that use them check for it. The file also turns server date text into the
 * short form shown for the last log-in.
 */
#include "Game/View/Social/HFriendCell.h"

#include <cstdlib>
#include <cstring>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Shop/TimedActivityVO.h"
#include "Game/Model/Social/HFriendVo.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kYellow(255, 246, 0);
const eng::Color3B kRed(231, 0, 0);
const eng::Color3B kOnline(255, 255, 0);
const eng::Color3B kWhite(255, 255, 255);

std::string key(const char* name) {
    return HLocalizedStringGetter::getStringByKey(name);
}

// The number of at most `width` characters that end just before `end`, never before `begin`.
int numberBefore(const char* begin, const char* end, std::ptrdiff_t width) {
    // Clamps the start to the field: for "2014-" and width 4 it takes "2014", while "14-" gives
    // just "14".
    const char* from = end - width < begin ? begin : end - width;
    // The copy gives atoi a terminated string, so it stops at the separator. Text without leading
    // digits reads 0.
    return std::atoi(std::string(from, end).c_str());
}

}  // namespace

std::string ConvertTimeToString(const char* text) {
    if (!text || !*text) return std::string();
    int year = 0;
    int month = 0;
    int day = 0;
    // Each part is looked for only after the one before it was found. "2014-03-05 10:00:00" yields
    // 2014, 3 and 5; without the blank, "2014-03-05" yields "2014-3-0", since the day is
    // recognised by the blank behind it.
    if (const char* first = std::strchr(text, '-')) {
        year = numberBefore(text, first, 4);
        if (const char* second = std::strchr(first + 1, '-')) {
            month = numberBefore(first + 1, second, 2);
            if (const char* blank = std::strchr(second + 1, ' ')) day = numberBefore(second + 1, blank, 2);
        }
    }
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

HFriendCell* HFriendCell::createWithFriendVo(HFriendVo* info, const eng::Size& size) {
    auto* cell = new HFriendCell();
    // Until autoreleased takes over, the cell belongs to this function, so a failed init must
    // delete it here.
    if (!cell->initWithFriendVo(info, size)) {
        delete cell;
        return nullptr;
    }
    return eng::autoreleased(cell);
}

HFriendCell* HFriendCell::createForInvitation(const eng::Size& size) {
    auto* cell = new HFriendCell();
    // initWithFriendVo is left out on purpose of the null info_, which is what isInvitation tests.
    cell->setContentSize(size);
    if (eng::Sprite* picture = eng::Sprite::create("friends_invitation_btn.png")) {
        picture->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        cell->addChild(picture, 0, kInvitationTag);
    }
    return eng::autoreleased(cell);
}

HFriendCell::~HFriendCell() {
    // Pairs with the safeAssign in initWithFriendVo; an invitation cell passes null here.
    eng::safeRelease(info_);
}

bool HFriendCell::initWithFriendVo(HFriendVo* info, const eng::Size& size) {
    if (!info) return false;
    eng::safeAssign(info_, info);
    setContentSize(size);
    if (eng::Sprite* background = eng::Sprite::create("friends_icon_cell.png")) {
        background->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
    }
    const char* portrait = info->getSex() == 0 ? "friends_icon_famale.png" : "friends_icon_male.png";
    // Text column used when the frame picture can't be loaded; the portrait is then left out as
    // well.
    float textLeft = 100.0f;
    if (eng::Sprite* frame = eng::Sprite::create("friends_icon_frame.png")) {
        const float width = frame->getContentSize().width;
        frame->setPosition(eng::Point(8.0f + width / 2.0f, size.height / 2.0f));
        addChild(frame, 1);
        // The frame's left edge is at 8 and the text starts 8 past its right edge. A frame 90 wide
        // is centred at 53 and the text begins at 106.
        textLeft = 16.0f + width;
        if (eng::Sprite* face = eng::Sprite::create(portrait)) {
            face->setPosition(frame->getPosition());
            addChild(face, 2, kPortraitTag);
        }
    }
    eng::String* name = info->getSzName();
    name_ = HCommonFun::addLabelInNodeW(this, 3, kNameTag, eng::Point(textLeft, 91.0f),
                                        name ? name->getCString() : "", "Arial", 21.0f, 0.0f, kYellow,
                                        eng::TextHAlignment::Left);
    // Created empty and filled by updateGrade, so the wording of the level is kept in one place.
    // The status label below works the same way.
    level_ = HCommonFun::addLabelInNodeW(this, 3, kLevelTag, eng::Point(textLeft, 34.0f), "", "Arial", 20.0f,
                                         0.0f, kYellow, eng::TextHAlignment::Left);
    updateGrade(info->getLevel());
    status_ = HCommonFun::addLabelInNodeW(this, 3, kStatusTag, eng::Point(size.width - 20.0f, 89.0f), "",
                                          "Arial", 20.0f, 0.0f, kWhite, eng::TextHAlignment::Right);
    updateStatus(info->isOnline());

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 4, kChatMenuTag);
    if (eng::MenuItemSprite* chat = HCommonFun::getScaleMenuItemSprite(
            "friends_icon_chat.png", nullptr, nullptr, this, menu_selector(HFriendCell::onChat))) {
        chat->setPosition(eng::Point(413.0f, 43.0f));
        menu->addChild(chat);
    }

    eng::String* last = info->getlastLoadingTime();
    if (last && last->length() > 0) {
        std::time_t when = 0;
        // A date that can't be parsed never counts as stale and stays yellow. Otherwise red starts
        // once the clock is past the log-in plus 604800 seconds: a log-in at 1000000 is still
        // yellow at 1604800 and red after it.
        const bool stale = API_StringToTimeEX(last->getCString(), &when) == 0 &&
                           static_cast<double>(when) + kStaleSeconds < eng::Clock::seconds();
        const std::string text = key("LastOnline") + "\n" + ConvertTimeToString(last->getCString());
        HCommonFun::addLabelInNodeW(this, 3, kLastOnlineTag, eng::Point(270.0f, 35.0f), text.c_str(), "Arial",
                                    20.0f, 0.0f, stale ? kRed : kYellow);
    }
    return true;
}

void HFriendCell::updateStatus(bool online) {
    // The label is null in an invitation cell.
    if (!status_) return;
    status_->setString(key(online ? "Online" : "Offline"));
    status_->setColor(online ? kOnline : kWhite);
}

void HFriendCell::updateGrade(int level) {
    if (level_) level_->setString(std::to_string(level) + key("Level2"));
}

void HFriendCell::setSelectedStatus(bool on) {
    selected_ = on;
    // The frame child itself records what is drawn, so repeated calls with the same value neither
    // stack frames nor remove one twice.
    if (eng::Node* frame = getChildByTag(kSelectedFrameTag)) {
        if (on) return;
        removeChild(frame, true);
        return;
    }
    if (!on) return;
    if (eng::Scale9Sprite* frame = HCommonFun::getFrameEffectSprite(getContentSize())) {
        frame->setPosition(eng::Point(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
        // Order -1 puts the frame behind the background, which is at 0.
        addChild(frame, -1, kSelectedFrameTag);
    }
}

void HFriendCell::onChat(eng::Ref* sender) {
    (void)sender;
    // An invitation cell or a friend without a name has nobody to address, so no notification goes
    // out.
    if (!info_ || !info_->getSzName()) return;
    mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", info_->getSzName(), "1");
}
