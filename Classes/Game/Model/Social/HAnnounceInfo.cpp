/*
 * Turns announcement records and speaker messages into announcements whose content is markup.
 * createInfoFromStruct picks a builder by the record's kind byte; the builder reads fields at
 * fixed offsets, looks up cards, goods or dungeons in the configuration, and assembles ticker
 * markup and plain chat text side by side. The builders end in finish, which takes an id from a
 * shared counter and posts the chat line, except backAnnounce, which keeps the id and timing of
 * its record. Speaker messages take a path of their own and post no chat line.
 */
#include "Game/Model/Social/HAnnounceInfo.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Model/Social/ChatContentWrapper.h"
#include "Game/Model/Social/ChatMessageVO.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/XmlText.h"
#include "facade/Facade.h"

HAnnounceInfo::~HAnnounceInfo() {
    eng::safeRelease(content_);
}

void HAnnounceInfo::setContent(eng::String* content) {
    eng::safeAssign(content_, content);
    // Plain content turns the flag off, so text set after markup is not read as markup.
    markup_ = false;
}

void HAnnounceInfo::setContent(const std::string& content) {
    setContent(eng::String::create(content));
}

void HAnnounceInfo::setMarkup(const std::string& markup) {
    // Assigns content_ directly, because setContent would turn markup_ off.
    eng::safeAssign(content_, eng::String::create(markup));
    markup_ = true;
}

// Fills the "%s" places in order. The template itself counts as markup and goes in unescaped; only
// the player texts are escaped. "%s beat %s" with the texts Ann and Bob gives "Ann beat Bob".
void HAnnounceInfo::setMarkupFromTemplate(const std::string& serverTemplate,
                                          const std::vector<std::string>& playerTexts) {
    std::string out;
    std::size_t next = 0;
    std::size_t from = 0;
    for (std::size_t at = serverTemplate.find("%s"); at != std::string::npos;
         at = serverTemplate.find("%s", from)) {
        out.append(serverTemplate, from, at - from);
        // When the texts run out, the remaining places become empty; surplus texts are ignored.
        if (next < playerTexts.size()) out += escapeMarkup(playerTexts[next]);
        ++next;
        // Skips the two bytes of "%s" and searches on in the template, not in the output, so a
        // "%s" inside a player's text is left alone.
        from = at + 2;
    }
    out.append(serverTemplate, from, std::string::npos);
    eng::safeAssign(content_, eng::String::create(out));
    markup_ = true;
}

// Takes over the id, the content and the timing. Null or the object itself changes nothing.
void HAnnounceInfo::updateWithInfo(const HAnnounceInfo* other) {
    if (!other || other == this) return;
    id_ = other->id_;
    eng::safeAssign(content_, other->content_);
    // Has to travel with the content, since it tells how content_ is to be read.
    markup_ = other->markup_;
    interval_ = other->interval_;
    repeat_ = other->repeat_;
    wait_ = other->wait_;
}

// Works byte by byte: an apostrophe becomes its entity here, control characters are copied, and
// the remaining bytes go to eng::appendXmlEscaped one at a time.
std::string HAnnounceInfo::escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative; without this cast they would
        // count as below 0x20 and pass as control characters.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\'') {
            out += "&apos;";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += c;  // control characters pass as they are
        } else {
            eng::appendXmlEscaped(out, std::string(1, c));
        }
    }
    return out;
}

// ---- Building from a record ----------------------------------------------------

namespace {

// Starts at 1, and starts again there, so that the negated id is never 0.
int g_announceId = 1;

// Width of the player name, which begins at offset 1 behind the kind byte; the fields after it
// therefore start at 33.
constexpr int kNameBytes = 32;
constexpr int kTabs = 13;
// Indexed by goods rank from 0 to 5; the clamp in combinEquip must match the number of keys here.
const char* const kQualityKeys[] = {"Normal", "Well", "Rare", "Epic", "Legend", "Guards"};

std::string textOf(const eng::String* text) {
    return text ? text->str() : std::string();
}

// A null text becomes an empty string, because a std::string must not be built from null.
std::string keyText(const char* key) {
    const char* text = HLocalizedStringGetter::getStringByKey(key);
    return text ? text : "";
}

// Null when there is no current configuration centre; the builders drop the announcement on any
// null card.
CardInfo* cardOf(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->getCardInfoOf(id) : nullptr;
}

GoodsInfo* goodsOf(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->GetGoodsInfoByID(id) : nullptr;
}

// One announcement record, from its kind byte on, with the bytes that came.
class Record {
public:
    // Keeps the caller's pointer without copying the bytes, so a Record must not outlive the
    // buffer.
    Record(const char* bytes, int length) : bytes_(bytes), length_(length) {}

    // Reads the first byte unchecked; createInfoFromStruct has made sure that there is one.
    int kind() const { return static_cast<unsigned char>(bytes_[0]); }
    // False, with a log line, when the record ends before `bytes`.
    bool holds(int bytes) const {
        // i32 and u8 check no bounds, so builders call this before they use them. The number to
        // pass is the last field's offset plus its width: an int at 33 needs 37 bytes.
        if (length_ >= bytes) return true;
        eng::log("HAnnounceInfo: announcement of kind %d has %d bytes, its fields %d; dropped", kind(),
                 length_, bytes);
        return false;
    }
    // Reads four bytes, lowest first, starting from the highest one: 2C 01 00 00 gives 1 after
    // three steps, then 1 * 256 + 44 = 300. Unaligned offsets such as 33 are fine this way.
    int i32(int at) const {
        unsigned int value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
        return static_cast<int>(value);
    }
    int u8(int at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::string name() const { return ChatMessageVO::nameField(bytes_, length_, 1, kNameBytes); }
    std::string text(int at, int width) const { return ChatMessageVO::nameField(bytes_, length_, at, width); }

private:
    const char* bytes_;
    int length_;
};

// The announcement of markup and chat text just built: the next negative id, shown once, a second
// apart, and the chat line posted.
HAnnounceInfo* finish(ChatContentWrapper* markup, const std::string& chat, bool postChat = true) {
    HAnnounceInfo* info = HAnnounceInfo::create();
    info->setMarkup(markup->str());
    // Negated counter: the first announcements get -1, -2, -3.
    info->setID(-g_announceId);
    // Starts again rather than overflowing.
    g_announceId = g_announceId < std::numeric_limits<int>::max() ? g_announceId + 1 : 1;
    info->setRepeatCount(1);
    info->setInterval(1);
    info->setWaitTime(1);
    if (postChat)
        mvc::Facade::getInstance()->sendNotification("ADD_CHAT_ANNOUNCE", eng::String::create(chat));
    return info;
}

// An empty piece adds nothing.
void addWhite(ChatContentWrapper* markup, const std::string& text) {
    if (!text.empty()) markup->addTxt(text, ChatContentWrapper::kWhite, ChatContentWrapper::kSize);
}

void addGreen(ChatContentWrapper* markup, const std::string& text) {
    markup->addTxt(text, ChatContentWrapper::kGreen, ChatContentWrapper::kSize);
}

// Kinds 2, 3, 4 and 13: the resource text's "{key}" placeholders filled in order by `fill` (ticker and chat
// at once); the text around them is white.
template <typename Fill>
void walkTemplate(const std::string& text, int placeholders, ChatContentWrapper* markup, std::string* chat,
                  Fill fill) {
    static const std::string kKey = "{key}";
    // End of the last placeholder handled. "{key} got {key}!" with two placeholders runs as
    // fill(0), " got ", fill(1), and then "!" as the rest.
    std::size_t from = 0;
    for (int n = 0; n < placeholders; ++n) {
        const std::size_t at = text.find(kKey, from);
        if (at == std::string::npos) return;
        const std::string before = text.substr(from, at - from);
        addWhite(markup, before);
        *chat += before;
        fill(n);
        from = at + kKey.size();
    }
    // A "{key}" beyond the expected number stays in this rest as ordinary text.
    const std::string rest = text.substr(from);
    addWhite(markup, rest);
    *chat += rest;
}

// Loads the resource text, reads the player name once and lets `fill` write each placeholder,
// numbered from 0, to both outputs. `fill` is called only before this returns, so the builders can
// capture their locals by reference.
HAnnounceInfo* fromTemplate(
    const Record& record, int textId, int placeholders,
    const std::function<void(int, const std::string&, ChatContentWrapper*, std::string*)>& fill) {
    const std::string text = stringResText(textId);
    // Checked before anything is built, so a missing text uses up no id and posts no chat line.
    if (text.empty()) {
        eng::log("HAnnounceInfo: no text %d for an announcement of kind %d", textId, record.kind());
        return nullptr;
    }
    const std::string name = record.name();
    ChatContentWrapper* markup = ChatContentWrapper::create();
    std::string chat;
    walkTemplate(text, placeholders, markup, &chat, [&](int n) { fill(n, name, markup, &chat); });
    return finish(markup, chat);
}

// Kind 1: pack id at 33 and card id at 37, hence 41 bytes. The ticker separates its four pieces
// with runs of tabs; the chat line joins the same pieces without them.
HAnnounceInfo* openPackage(const Record& record) {
    if (!record.holds(41)) return nullptr;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    KaibaoInfo* pack = centre ? centre->GetKaibaoInfoByID(record.i32(33)) : nullptr;
    CardInfo* card = cardOf(record.i32(37));
    // The pack only has to exist; nothing from it appears in the text.
    if (!pack || !card) return nullptr;
    const std::string name = record.name();
    const std::string first = keyText("JP_OpenBao1");
    const std::string second = keyText("JP_OpenBao2");
    const std::string cardName = textOf(card->getName());
    const std::string tabs(kTabs, '\t');
    ChatContentWrapper* markup = ChatContentWrapper::create();
    markup->addTxt("[" + name + "]", ChatContentWrapper::kGreen, 26)->addhtmlTxt(tabs);
    markup->addTxt(first, ChatContentWrapper::kWhite, 26)->addhtmlTxt(tabs);
    markup->addTxt("[" + cardName + "]", ChatContentWrapper::qualityColour(card->m_iQuality), 26)
        ->addhtmlTxt(tabs);
    markup->addTxt(second, ChatContentWrapper::kWhite, 26);
    return finish(markup, "[" + name + "]" + first + "[" + cardName + "]" + second);
}

// Kind 2: goods id at 33 and a single level byte at 37, hence 38 bytes. Placeholder 0 is the
// player, 1 the item and 2 the level.
HAnnounceInfo* strength(const Record& record) {
    if (!record.holds(38)) return nullptr;
    GoodsInfo* goods = goodsOf(record.i32(33));
    if (!goods) return nullptr;
    const int goodsId = record.i32(33);
    const int level = record.u8(37);
    return fromTemplate(record, 30493, 3,
                        [&](int n, const std::string& name, ChatContentWrapper* markup, std::string* chat) {
                            if (n == 0) {
                                // The ticker shows the name in brackets, the chat line without
                                // them.
                                addGreen(markup, "[" + name + "]");
                                *chat += name;
                            } else if (n == 1) {
                                markup->addEquipment(goodsId);
                                *chat += textOf(goods->getName());
                            } else {
                                addWhite(markup, std::to_string(level));
                                *chat += std::to_string(level);
                            }
                        });
}

// Kind 3: goods id at 33. Placeholder 0 is the player and 1 the item, which the chat line puts
// behind the text for its quality.
HAnnounceInfo* combinEquip(const Record& record) {
    if (!record.holds(37)) return nullptr;
    const int goodsId = record.i32(33);
    GoodsInfo* goods = goodsOf(goodsId);
    if (!goods) return nullptr;
    return fromTemplate(
        record, 30494, 2, [&](int n, const std::string& name, ChatContentWrapper* markup, std::string* chat) {
            if (n == 0) {
                addGreen(markup, "[" + name + "]");
                *chat += name;
            } else {
                markup->addEquipment(goodsId);
                // Keeps the index inside kQualityKeys: rank -1 becomes 0 and rank 9 becomes 5.
                const int quality = std::min(std::max(goods->GetRank(), 0), 5);
                *chat += keyText(kQualityKeys[quality]) + "[" + textOf(goods->getName()) + "]";
            }
        });
}

// Serves kinds 4 and 13, which share the record layout and differ only in the resource text.
HAnnounceInfo* combinCard(const Record& record, int textId) {
    if (!record.holds(37)) return nullptr;
    const int cardId = record.i32(33);
    CardInfo* card = cardOf(cardId);
    if (!card) return nullptr;
    return fromTemplate(record, textId, 2,
                        [&](int n, const std::string& name, ChatContentWrapper* markup, std::string* chat) {
                            if (n == 0) {
                                addGreen(markup, "[" + name + "]");
                                *chat += "[" + name + "]";
                            } else {
                                markup->addCard(cardId);
                                *chat += "[" + textOf(card->getName()) + "]";
                            }
                        });
}

// Kind 5: card, goods, gold and dungeon are ints at 33, 37, 41 and 45, and the source byte at 61
// decides the wording. The record must be 62 bytes long even for a source that uses few of these
// fields.
HAnnounceInfo* fightPrize(const Record& record) {
    if (!record.holds(62)) return nullptr;
    const std::string name = record.name();
    const int cardId = record.i32(33);
    const int goodsId = record.i32(37);
    const int gold = record.i32(41);
    const int dungeonId = record.i32(45);
    const int source = record.u8(61);
    ChatContentWrapper* markup = ChatContentWrapper::create();
    // This source names only the player and the card, and returns before goods, gold or dungeon
    // are looked at.
    if (source == 3) {
        CardInfo* card = cardOf(cardId);
        if (!card) return nullptr;
        markup->addPlayer(name);
        addWhite(markup, keyText("rongliang"));
        markup->addCard(cardId);
        return finish(markup, name + " " + keyText("rongliang") + "[" + textOf(card->getName()) + "]");
    }
    // The prize, put after the place.
    ChatContentWrapper* prize = ChatContentWrapper::create();
    std::string prizeName;
    // The first match wins: card, then goods, then gold. Card 0, goods 12 and gold 500 announce
    // the goods alone. If none is set, the prize and its name stay empty.
    if (cardId >= 1) {
        CardInfo* card = cardOf(cardId);
        if (!card) return nullptr;
        prize->addCard(cardId);
        prizeName = textOf(card->getName());
    } else if (goodsId >= 1) {
        GoodsInfo* goods = goodsOf(goodsId);
        if (!goods) return nullptr;
        prize->addEquipment(goodsId);
        prizeName = textOf(goods->getName());
    } else if (gold > 0) {
        prize->addGold(gold);
        prizeName = keyText("Gold") + "[" + std::to_string(gold) + "]";
    }
    // Only this source reads the dungeon, and an unknown dungeon drops the announcement.
    if (source == 1) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        FuBensInfo* dungeon = centre ? centre->getFuBensInfo(dungeonId) : nullptr;
        if (!dungeon) return nullptr;
        markup->addPlayer(name);
        markup->addFuben(dungeonId);
        addWhite(markup, keyText("InFuBen2"));
        // The prize is already markup, so it is added through addhtmlTxt and not as text.
        markup->addhtmlTxt(prize->str());
        addWhite(markup, keyText("InFuBen3"));
        return finish(markup, name + " " + keyText("InFuben") + "[" + textOf(dungeon->getName()) + "]" +
                                  keyText("InFuBen2") + "[" + prizeName + "]" + keyText("InFuBen3"));
    }
    if (source == 2) {
        markup->addPlayer(name);
        addWhite(markup, keyText("InTowerGet"));
        markup->addhtmlTxt(prize->str());
        return finish(markup, name + " " + keyText("InTowerGet") + "[" + prizeName + "]");
    }
    // For any other source the caller gets an announcement with empty markup, not null; it takes
    // an id but posts no chat line.
    return finish(ChatContentWrapper::create(), std::string(), false);
}

// Kind 6: the level is the single byte at 33, so the record needs 34 bytes. Level 5 ends the chat
// line with "[VIP5]".
HAnnounceInfo* vipPrize(const Record& record) {
    if (!record.holds(34)) return nullptr;
    const std::string name = record.name();
    const int level = record.u8(33);
    ChatContentWrapper* markup = ChatContentWrapper::create();
    markup->addPlayer(name);
    addWhite(markup, keyText("ChengWei"));
    markup->addVIP(level);
    return finish(markup, name + " " + keyText("ChengWei") + "[VIP" + std::to_string(level) + "]");
}

// Kind 7 has a layout without a player name: interval at 1, repeat count at 5, 256 bytes of text
// at 9 and the id at 265, which makes 269 bytes.
HAnnounceInfo* backAnnounce(const Record& record) {
    if (!record.holds(269)) return nullptr;
    const std::string text = record.text(9, 256);
    ChatContentWrapper* markup = ChatContentWrapper::create();
    for (const std::string& piece : HAnnounceInfo::cutServerText(text))
        addWhite(markup, piece);
    // Does not go through finish, which would replace the id, repeat count and times that the
    // record brings.
    HAnnounceInfo* info = HAnnounceInfo::create();
    info->setMarkup(markup->str());
    info->setID(record.i32(265));
    info->setRepeatCount(record.i32(5));
    info->setInterval(record.i32(1));
    // The int at 1 serves both as the interval and as the wait time.
    info->setWaitTime(record.i32(1));
    // Chat gets the whole text; only the ticker markup is built from pieces.
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT_ANNOUNCE", eng::String::create(text));
    return info;
}

HAnnounceInfo* continueVictory(const Record& record) {
    if (!record.holds(37)) return nullptr;
    const std::string name = record.name();
    const int wins = record.i32(33);
    // Counted in int64 so that the server's lowest count cannot overflow.
    const long long step = (static_cast<long long>(wins) - 6) / 2;
    // Every second win from 6 on moves to the next text, up to the sixth: 6 and 7 wins give 96, 8
    // gives 97, and 16 or more give 101. Counts below 6 also use 96.
    std::string text = stringResText(96 + static_cast<int>(std::min(std::max(step, 0LL), 5LL)));
    // Drops everything up to the first bar; a text without one is used whole.
    const std::size_t bar = text.find('|');
    if (bar != std::string::npos) text = text.substr(bar + 1);
    std::string before;
    std::string after;
    // The name goes where "%1" stands: "Bravo %1!" is split into "Bravo " and "!".
    const std::size_t mark = text.find("%1");
    if (mark != std::string::npos) {
        before = text.substr(0, mark);
        after = text.substr(mark + 2);
    }
    ChatContentWrapper* markup = ChatContentWrapper::create();
    addWhite(markup, before);
    addGreen(markup, name);
    addWhite(markup, after);
    return finish(markup, before + "[" + name + "]" + after);
}

// Kinds 9 and 12: the player, the text of `key`, the card.
HAnnounceInfo* cardPrize(const Record& record, const char* key) {
    if (!record.holds(37)) return nullptr;
    const int cardId = record.i32(33);
    CardInfo* card = cardOf(cardId);
    // The card is needed for its name in the chat line, so an unknown id drops the announcement
    // before the markup is begun.
    if (!card) return nullptr;
    const std::string name = record.name();
    ChatContentWrapper* markup = ChatContentWrapper::create();
    markup->addPlayer(name);
    addWhite(markup, keyText(key));
    markup->addCard(cardId);
    return finish(markup, name + " " + keyText(key) + "[" + textOf(card->getName()) + "]");
}

HAnnounceInfo* customText(const Record& record) {
    // Kind 10 is text from offset 1 on with no width of its own, hence the largest int;
    // Record::text passes the record's length along as well.
    const std::string text = record.text(1, std::numeric_limits<int>::max());
    ChatContentWrapper* markup = ChatContentWrapper::create();
    addWhite(markup, text);
    return finish(markup, text);
}

// Kind 11: card id at 33 and gold at 45, so 49 bytes are needed.
HAnnounceInfo* activeWeekPrize(const Record& record) {
    if (!record.holds(49)) return nullptr;
    const std::string name = record.name();
    const int cardId = record.i32(33);
    const int gold = record.i32(45);
    ChatContentWrapper* markup = ChatContentWrapper::create();
    markup->addPlayer(name);
    addWhite(markup, keyText("ActiveGet"));
    std::string prizeName;
    // A card takes precedence over gold. Without a card the gold amount is announced, whatever its
    // value.
    if (cardId >= 1) {
        CardInfo* card = cardOf(cardId);
        if (!card) return nullptr;
        markup->addCard(cardId);
        prizeName = textOf(card->getName());
    } else {
        markup->addGold(gold);
        prizeName = std::to_string(gold) + " " + stringResText(30101);
    }
    return finish(markup, name + " " + keyText("ActiveGet") + "[" + prizeName + "]");
}

// Kind 14 carries no fields that are read: ticker and chat both show the same fixed resource text.
HAnnounceInfo* arena(const Record& record) {
    (void)record;
    const std::string text = stringResText(40400);
    ChatContentWrapper* markup = ChatContentWrapper::create();
    addWhite(markup, text);
    return finish(markup, text);
}

}  // namespace

// Gives null for missing bytes, a length below 1 or an unknown kind, and also when a builder finds
// its record too short or a needed configuration entry missing. Callers must check the result. A
// new kind needs a case here and a builder that checks the length before it reads fields.
HAnnounceInfo* HAnnounceInfo::createInfoFromStruct(const char* bytes, int length) {
    if (!bytes || length < 1) return nullptr;
    const Record record(bytes, length);
    switch (record.kind()) {
        case 1:
            return openPackage(record);
        case 2:
            return strength(record);
        case 3:
            return combinEquip(record);
        case 4:
            return combinCard(record, 30495);
        case 5:
            return fightPrize(record);
        case 6:
            return vipPrize(record);
        case 7:
            return backAnnounce(record);
        case 8:
            return continueVictory(record);
        case 9:
            return cardPrize(record, "ContinuousLoadGet");
        case 10:
            return customText(record);
        case 11:
            return activeWeekPrize(record);
        case 12:
            return cardPrize(record, "LucklyPai");
        case 13:
            return combinCard(record, 80129);
        case 14:
            return arena(record);
        default:
            return nullptr;
    }
}

// Builds "[channel]sender:text" as one white line that is shown once. The names and the text are
// joined first, then cut to length, then split into pieces.
HAnnounceInfo* HAnnounceInfo::createSpeakerInfo(const std::string& channelName, const std::string& sender,
                                                const std::string& text) {
    std::string line = "[" + channelName + "]" + sender + ":" + text;
    // The limit covers the whole line, so a long channel or sender name leaves less room for the
    // text.
    line.resize(HCommonFun::utf8Fit(line.data(), line.size(), kSpeakerBytes));
    ChatContentWrapper* markup = ChatContentWrapper::create();
    for (const std::string& piece : cutServerText(line))
        addWhite(markup, piece);
    HAnnounceInfo* info = create();
    info->setMarkup(markup->str());
    // Only the content and this count are set; id, interval and wait time stay as create() leaves
    // them.
    info->setRepeatCount(1);
    return info;
}

// Splits a text into pieces that, joined in order, give the text again. Empty text gives no
// pieces, and text of up to kPieceBytes stays in one.
std::vector<std::string> HAnnounceInfo::cutServerText(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (text.size() <= kPieceBytes) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t from = 0;
    while (text.size() - from >= kPieceBytes) {
        // Moves in whole UTF-8 characters until the piece has at least kPieceBytes, so a piece can
        // run slightly over rather than split a character. With a limit of 10 and three-byte
        // characters, end goes 3, 6, 9, 12; 30 bytes then give pieces of 12, 12 and 6.
        std::size_t end = from;
        while (end < text.size() && end - from < kPieceBytes)
            end += HCommonFun::utf8Step(text.data() + end, text.size() - end);
        pieces.push_back(text.substr(from, end - from));
        from = end;
    }
    // The remainder is shorter than kPieceBytes here. The check avoids an empty last piece when
    // the final cut fell on the end of the text.
    if (from < text.size()) pieces.push_back(text.substr(from));
    return pieces;
}
