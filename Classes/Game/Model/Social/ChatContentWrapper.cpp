/*
 * Assembles a line of font markup by appending one piece after another to a single engine string.
 * The helpers look up a name or label, pick a colour and go through addTxt, which escapes and
 * wraps the text before addhtmlTxt appends it. Lookups of cards, goods and dungeons report a
 * missing record as false and leave the line as it was.
 */
#include "Game/Model/Social/ChatContentWrapper.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "engine/base/String.h"

namespace {

// A record without a name yields an empty text instead of a null dereference.
std::string textOf(const eng::String* text) {
    return text ? text->str() : std::string();
}

std::string keyText(const char* key) {
    const char* text = HLocalizedStringGetter::getStringByKey(key);
    return text ? text : "";
}

}  // namespace

ChatContentWrapper* ChatContentWrapper::create() {
    return eng::initAndAutorelease(new ChatContentWrapper(), &ChatContentWrapper::init);
}

ChatContentWrapper::~ChatContentWrapper() {
    eng::safeRelease(string_);
}

bool ChatContentWrapper::init() {
    // Starts with an empty string rather than null, so getString has something to return before
    // the first piece is added.
    setString(eng::String::create(""));
    return true;
}

void ChatContentWrapper::setString(eng::String* string) {
    eng::safeAssign(string_, string);
}

const std::string& ChatContentWrapper::str() const {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::string empty;
    return string_ ? string_->str() : empty;
}

eng::String* ChatContentWrapper::CreateHtmlString(const std::string& text, const std::string& colour,
                                                  int size) {
    // The colour is escaped as well because it sits inside a quoted attribute.
    return eng::String::create("<font color=\"" + HAnnounceInfo::escapeMarkup(colour) +
                               "\" face=\"Heiti SC\" size=\"" + std::to_string(size) + "\">" +
                               HAnnounceInfo::escapeMarkup(text) + "</font>");
}

const char* ChatContentWrapper::qualityColour(int quality) {
    // The clamp keeps the table index within 0 to 5: quality -1 reads entry 0 and quality 9 reads
    // entry 5.
    return strQualityColor[std::min(std::max(quality, 0), 5)];
}

ChatContentWrapper* ChatContentWrapper::addTxt(const std::string& text, const std::string& colour, int size) {
    return addhtmlTxt(CreateHtmlString(text, colour, size)->str());
}

ChatContentWrapper* ChatContentWrapper::addhtmlTxt(const std::string& markup) {
    // The joined text goes into a new string that replaces the old one, so a pointer taken from
    // getString earlier does not show later pieces.
    setString(eng::String::create(str() + markup));
    return this;
}

bool ChatContentWrapper::addCard(int cardId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* card = centre ? centre->getCardInfoOf(cardId) : nullptr;
    // A missing config centre ends here too, the same way as an unknown id.
    if (!card) return false;
    addTxt(textOf(card->getName()), qualityColour(card->m_iQuality), kSize);
    return true;
}

bool ChatContentWrapper::addEquipment(int goodsId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* goods = centre ? centre->GetGoodsInfoByID(goodsId) : nullptr;
    if (!goods) return false;
    addTxt(textOf(goods->getName()), qualityColour(goods->GetRank()), kSize);
    return true;
}

ChatContentWrapper* ChatContentWrapper::addPlayer(const std::string& name) {
    // Two separate font elements, since the label and the name differ in colour.
    addTxt(keyText("Player"), kWhite, kSize);
    return addTxt(name, kGreen, kSize);
}

ChatContentWrapper* ChatContentWrapper::addGold(int amount) {
    return addTxt("[" + std::to_string(amount) + keyText("Gold") + "]", kWhite, kSize);
}

ChatContentWrapper* ChatContentWrapper::addVIP(int level) {
    return addTxt("[VIP" + std::to_string(level) + "]", kWhite, kSize);
}

bool ChatContentWrapper::addFuben(int dungeonId, int unused) {
    (void)unused;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    FuBensInfo* dungeon = centre ? centre->getFuBensInfo(dungeonId) : nullptr;
    if (!dungeon) return false;
    addTxt(keyText("InFuben") + textOf(dungeon->getName()), kWhite, kSize);
    return true;
}
