/*
 * Turns a fixed-size mail record into an object and derives display facts from it.
 * createFromRecord() checks the length once, then reads the fields strictly in wire order, with
 * text passing through readText(). The sender kind is not in the record; it is worked out from the
 * converted sender name.
 */
#include "Game/Model/Social/MailVO.h"

#include <cstring>

#include "Game/CommonUI/Text/HStringRes.h"
#include "Net/ByteArray.h"
#include "Net/StrCode.h"
#include "engine/base/String.h"

namespace {

constexpr int kSystemTextA = 30551;
constexpr int kSystemTextB = 30552;

// A text field: up to its first zero (its last byte never counts), EUC-JP made UTF-8 unless it is UTF-8
// already.
eng::String* readText(ByteArray* body, int width) {
    const char* field = body->readData(width);
    if (!field) return eng::String::create("");
    // Only the first width - 1 bytes are searched, so a 32-byte field without a zero there yields
    // 31 bytes of text.
    const void* zero = std::memchr(field, '\0', static_cast<std::size_t>(width - 1));
    const std::size_t size = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field)
                                  : static_cast<std::size_t>(width - 1);
    std::string text(field, size);
    TraslateToUTF8(text);
    return eng::String::create(text);
}

}  // namespace

MailVO* MailVO::create() {
    return eng::initAndAutorelease(new MailVO(), &MailVO::init);
}

bool MailVO::init() {
    // Gives a new mail non-null strings, so its text can be read before any setter is called.
    setSenderName(eng::String::create(""));
    setTitle(eng::String::create(""));
    setContent(eng::String::create(""));
    setSendTime(eng::String::create(""));
    return true;
}

MailVO* MailVO::createFromRecord(ByteArray* body) {
    // Covers all the reads below, 418 bytes in total; a field added or resized there must change
    // kRecordBytes too.
    if (!body || body->leftLength() < kRecordBytes) return nullptr;
    MailVO* mail = create();
    mail->id_ = body->readUnsignedInt();
    mail->setSenderName(readText(body, 32));
    // These 32 bytes and the next integer are not kept, but must be consumed so that the title is
    // read from its own position.
    body->readData(32);
    body->readInt();
    mail->setTitle(readText(body, 32));
    mail->flags_ = body->readInt();
    mail->setContent(readText(body, 256));
    mail->setSendTime(readText(body, 20));
    mail->itemId_ = body->readInt();
    mail->itemValue1_ = body->readShort();
    mail->itemValue2_ = body->readByte();
    mail->itemValue3_ = body->readByte();
    mail->itemValue4_ = body->readInt();
    short effects[5];
    for (short& effect : effects)
        effect = body->readShort();
    mail->SetEffect(effects);
    mail->itemValue5_ = body->readInt();
    mail->currency_ = body->readInt();
    mail->read_ = body->readInt();
    // Needs the sender name set above, already in UTF-8, to compare it with the resource texts.
    mail->senderKind_ = senderKindOf(mail->senderName_->str());
    return mail;
}

MailVO::~MailVO() {
    eng::safeRelease(senderName_);
    eng::safeRelease(title_);
    eng::safeRelease(content_);
    eng::safeRelease(sendTime_);
}

void MailVO::setSenderName(eng::String* name) {
    eng::safeAssign(senderName_, name);
}
void MailVO::setTitle(eng::String* title) {
    eng::safeAssign(title_, title);
}
void MailVO::setContent(eng::String* content) {
    eng::safeAssign(content_, content);
}
void MailVO::setSendTime(eng::String* time) {
    eng::safeAssign(sendTime_, time);
}

void MailVO::SetEffect(const short values[5]) {
    for (int i = 0; i < 5; ++i)
        effects_[i] = values[i];
}

std::string MailVO::iconOfCurrency() const {
    static const struct {
        int bit;
        const char* picture;
    } kIcons[] = {
        {1, "MoneyIcon_jinbida.png"},   {4, "MoneyIcon_rongyuxunzhang.png"}, {8, "MoneyIcon_tpda.png"},
        {16, "MoneyIcon_shuijing.png"}, {32, "MoneyIcon_tongtianbibig.png"},
    };
    // The table order decides when several bits are set: flags 12 hold 4 and 8, and 4 wins. Bit 2
    // is absent because it marks a card, so flags 2 alone give the silver picture.
    for (const auto& icon : kIcons) {
        if (flags_ & icon.bit) return icon.picture;
    }
    return "MoneyIcon_yinbida.png";
}

int MailVO::senderKindOf(const std::string& sender) {
    if (sender == "System") return 0;
    const std::string a = stringResText(kSystemTextA);
    const std::string b = stringResText(kSystemTextB);
    // The empty checks keep a missing resource text from matching a mail with a blank sender,
    // which counts as kind 2.
    if ((!a.empty() && sender == a) || (!b.empty() && sender == b)) return 1;
    return 2;
}
