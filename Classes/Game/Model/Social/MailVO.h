#pragma once

#include <string>

#include "engine/base/Ref.h"

class ByteArray;

namespace eng {
class String;
}

// One mail as the server holds it. The item values and effects describe the attached item; only the
// server knows their meaning, the client keeps them.
class MailVO : public eng::Ref {
public:
    // The bytes of one mail record on the wire.
    static constexpr int kRecordBytes =
        4 + 32 + 32 + 4 + 32 + 4 + 256 + 20 + 4 + 2 + 1 + 1 + 4 + 5 * 2 + 4 + 4 + 4;

    // An empty mail: strings empty, numbers 0.
    static MailVO* create();
    // A mail read from its record at the buffer's position; null when fewer bytes than a record remain.
    static MailVO* createFromRecord(ByteArray* body);

    virtual bool init();
    virtual eng::String* getSenderName() const { return senderName_; }
    virtual void setSenderName(eng::String* name);
    virtual eng::String* getTitle() const { return title_; }
    virtual void setTitle(eng::String* title);
    virtual eng::String* getContent() const { return content_; }
    virtual void setContent(eng::String* content);
    virtual eng::String* getSendTime() const { return sendTime_; }
    virtual void setSendTime(eng::String* time);

    unsigned int getID() const { return id_; }
    void setID(unsigned int id) { id_ = id; }
    int getCurrency() const { return currency_; }
    void setCurrency(int amount) { currency_ = amount; }
    int getItemID() const { return itemId_; }
    void setItemID(int id) { itemId_ = id; }
    short getItemValue1() const { return itemValue1_; }
    unsigned char getItemValue2() const { return itemValue2_; }
    unsigned char getItemValue3() const { return itemValue3_; }
    int getItemValue4() const { return itemValue4_; }
    int getItemValue5() const { return itemValue5_; }
    int getEffect(int index) const { return index >= 0 && index < 5 ? effects_[index] : 0; }
    void SetEffect(const short values[5]);
    int getAttachmentFlags() const { return flags_; }
    void setAttachmentFlags(int flags) { flags_ = flags; }
    int getReadFlag() const { return read_; }
    void setReadFlag(int flag) { read_ = flag; }
    bool isRead() const { return read_ == 1; }
    // 0 the system, 1 a sender of static text 30551 or 30552, 2 a player.
    int getSenderKind() const { return senderKind_; }
    void setSenderKind(int kind) { senderKind_ = kind; }

    // Bit 1 of the flags: the item is a card, else goods.
    bool isCard() const { return (flags_ & 2) != 0; }
    bool isGoods() const { return !isCard(); }
    bool hasAttachment() const { return itemId_ > 0 || currency_ > 0; }
    // The picture of the attached currency: the first of the bits 1, 4, 8, 16, 32 set; silver without.
    std::string iconOfCurrency() const;
    // The sender kind a sender name gives.
    static int senderKindOf(const std::string& sender);

    ~MailVO() override;

protected:
    MailVO() = default;

private:
    unsigned int id_ = 0;
    eng::String* senderName_ = nullptr;
    eng::String* title_ = nullptr;
    eng::String* content_ = nullptr;
    eng::String* sendTime_ = nullptr;
    int currency_ = 0;
    int itemId_ = 0;
    short itemValue1_ = 0;
    unsigned char itemValue2_ = 0;
    unsigned char itemValue3_ = 0;
    int itemValue4_ = 0;
    int effects_[5] = {};
    int itemValue5_ = 0;
    int flags_ = 0;
    int read_ = 0;
    int senderKind_ = 0;
};
