/*
 * Keeps one character's chat state and checks what the player wants to send. Lines enter through
 * addChat() into a capped array, while names and colours are looked up by channel number.
 * allowSend() changes only the send time, and splitWhisper() works on its arguments alone. clear()
 * resets the lines and the send limit but leaves the channel names in place.
 */
#include "Game/Model/Social/HChatProxy.h"

#include "Game/CommonUI/Text/HStringRes.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

const char* const HChatProxy::NAME = "HChatProxy";

namespace {

const int kChannelTextIds[HChatProxy::kChannels] = {30017, 30480, 30481, 30389, 30482, 30147, 30483, 30484};
// Seven colours for eight channels: channel 7 has no entry, so getCHANNEL_COLOR() must stop at 6.
const eng::Color3B kChannelColours[] = {
    eng::Color3B(255, 240, 0), eng::Color3B(250, 93, 255),  eng::Color3B(147, 167, 255),
    eng::Color3B(253, 252, 0), eng::Color3B(255, 255, 255), eng::Color3B(0, 255, 0),
    eng::Color3B(0, 255, 0),
};

}  // namespace

HChatProxy::HChatProxy() : mvc::Proxy(NAME) {
    eng::Dictionary* data = eng::Dictionary::create();
    data->retain();
    setData(data);
    setchatList(eng::Array::create());
}

HChatProxy::~HChatProxy() {
    if (eng::Dictionary* data = getDictionary()) data->release();
    eng::safeRelease(chatList_);
    eng::safeRelease(channelString_);
}

HChatProxy* HChatProxy::current() {
    return dynamic_cast<HChatProxy*>(mvc::Facade::getInstance()->retrieveProxy(NAME));
}

eng::Dictionary* HChatProxy::getDictionary() const {
    return static_cast<eng::Dictionary*>(getData());
}

void HChatProxy::setchatList(eng::Array* list) {
    eng::safeAssign(chatList_, list);
}

void HChatProxy::setChannelString(eng::Array* channels) {
    eng::safeAssign(channelString_, channels);
}

void HChatProxy::addChat(eng::Ref* line) {
    if (!line) return;
    if (!chatList_) setchatList(eng::Array::create());
    chatList_->addObject(line);
    while (chatList_->count() > static_cast<std::size_t>(kMaxLines))
        chatList_->removeObjectAtIndex(0);
}

eng::String* HChatProxy::getCHANNEL_STRING(int channel) {
    if (channel < 0 || channel >= kChannels) return nullptr;
    // All eight names are built at the first request and kept. A shorter list set from outside is
    // replaced, so the index below stays in range.
    if (!channelString_ || channelString_->count() < static_cast<std::size_t>(kChannels)) {
        eng::Array* names = eng::Array::create();
        for (int id : kChannelTextIds) {
            const std::string text = stringResText(id);
            names->addObject(eng::String::create(text.empty() ? "Tip" : text));
        }
        setChannelString(names);
    }
    return static_cast<eng::String*>(channelString_->objectAtIndex(static_cast<std::size_t>(channel)));
}

eng::Color3B HChatProxy::getCHANNEL_COLOR(int channel) {
    if (channel < 0 || channel > 6) return eng::Color3B(255, 255, 255);
    return kChannelColours[channel];
}

bool HChatProxy::allowSend() {
    return allowSend(eng::Clock::seconds());
}

bool HChatProxy::allowSend(double nowSeconds) {
    // After a line let through at 10.0, one at 13.9 is refused and one at 14.0 passes. A refusal
    // leaves lastSend_ alone, so repeated tries do not lengthen the wait.
    if (sent_ && nowSeconds - lastSend_ < kSendInterval) return false;
    sent_ = true;
    lastSend_ = nowSeconds;
    return true;
}

int HChatProxy::splitWhisper(const std::string& input, const std::string& tellLabel,
                             const std::string& heroName, std::string* target, std::string* message) {
    const std::string prefix = tellLabel + "[";
    const std::size_t at = input.find(prefix);
    if (at == std::string::npos) return kWarnWhisperForm;
    const std::size_t from = at + prefix.size();
    // The ":" after the prefix: one inside a localized prefix is not the separator.
    const std::size_t colon = input.find(':', from);
    // At least one character and the "]" must fit before the colon. With the label "Tell",
    // "Tell[Bob]:hi" gives from 5 and colon 9, so the name is 3 characters long; "Tell[]:hi" has
    // its colon at 6, below 7, and gets the warning.
    if (colon == std::string::npos || colon < from + 2) return kWarnWhisperForm;
    const std::string name = input.substr(from, colon - 1 - from);
    if (name == heroName) return kWarnWhisperSelf;
    // Reached only when the form holds, so a warning leaves both outputs untouched.
    if (target) *target = name;
    if (message) *message = input.substr(colon + 1);
    return 0;
}

void HChatProxy::clear() {
    if (chatList_) chatList_->removeAllObjects();
    sent_ = false;
    lastSend_ = 0.0;
}

void HChatProxy::clearCurrent() {
    if (HChatProxy* proxy = current()) proxy->clear();
}
