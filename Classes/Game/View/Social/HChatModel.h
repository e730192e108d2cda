#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class Array;
class Node;
class String;
}  // namespace eng

// Kinds and row marks of a piece of a chat line.
enum ChatContentType { kChatContentText = 123, kChatContentFace = 124 };
enum chatStatus { kChatStatusSameRow = 130, kChatStatusNewRow = 131 };

// One piece of a chat line: a run of text or one emoticon code ("[EM03]").
class HContentModel : public eng::Ref {
public:
    static HContentModel* create(int type, const std::string& content, const eng::Size& size);
    ~HContentModel() override;

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int getStatus() const { return status_; }
    virtual void setStatus(int status) { status_ = status; }
    virtual eng::Size getSize() const { return size_; }
    virtual void setSize(const eng::Size& size) { size_ = size; }
    virtual eng::String* getContent() const { return content_; }
    virtual void setContent(eng::String* content);

private:
    HContentModel() = default;

    int type_ = kChatContentText;
    int status_ = kChatStatusSameRow;
    eng::Size size_;
    eng::String* content_ = nullptr;
};

// One chat line: its channel, its pieces and height, the sender and the whole text. The drawn row (the
// labels of its pieces) is kept with the line once made, so a line scrolled back into view is not laid
// out and rendered again.
class HChatModel : public eng::Ref {
public:
    static HChatModel* create() { return eng::autoreleased(new HChatModel()); }
    ~HChatModel() override;

    virtual int getCurChannel() const { return channel_; }
    virtual void setCurChannel(int channel) { channel_ = channel; }
    virtual float getHeight() const { return height_; }
    virtual void setHeight(float height) { height_ = height; }
    virtual bool getisInitOnGameHall() const { return onGameHall_; }
    virtual void setisInitOnGameHall(bool flag) { onGameHall_ = flag; }
    virtual eng::Array* getContents() const { return contents_; }
    virtual void setContents(eng::Array* contents);
    virtual eng::String* getSendName() const { return sendName_; }
    virtual void setSendName(eng::String* name);
    virtual eng::String* getContentString() const { return contentString_; }
    virtual void setContentString(eng::String* text);

    // The drawn row kept for this line (retained), or null; dropped when the pieces change.
    eng::Node* getDrawnRow() const { return drawnRow_; }
    void setDrawnRow(eng::Node* row);

private:
    HChatModel() = default;

    int channel_ = 0;
    float height_ = 0.0f;
    bool onGameHall_ = false;
    eng::Array* contents_ = nullptr;
    eng::String* sendName_ = nullptr;
    eng::String* contentString_ = nullptr;
    eng::Node* drawnRow_ = nullptr;
};

namespace chatlayout {

constexpr float kRowHeight = 30.0f;
constexpr float kFaceWidth = 28.0f;
constexpr int kFontSize = 24;
constexpr int kFaceCount = 15;

// Bytes of the UTF-8 character whose lead byte is at text[at], never past the end: 1 below 0xC0 (and
// for a stray continuation or an invalid lead), 2 from 0xC0, 3 from 0xE0, 4 from 0xF0 to 0xF7.
std::size_t charLength(const std::string& text, std::size_t at);
// The longest start of text, in whole characters, of at most maxBytes bytes.
std::string cutToBytes(const std::string& text, std::size_t maxBytes);
// Whether text[at..] starts a valid emoticon code "[EM00]" .. "[EM14]".
bool isFaceCodeAt(const std::string& text, std::size_t at);
// The picture of an emoticon code: "chat_face_[EM03].png".
std::string facePicture(const std::string& code);

}  // namespace chatlayout

// Cuts a chat text into text and emoticon pieces and marks where rows break for the width limit, the
// prefix (channel and sender) taking the first row's start. The line's height goes into outSize (30 a
// row). An empty array for null text.
eng::Array* stringSeparateByWidth(const char* text, float widthLimit, const char* fontName,
                                  const char* prefix, eng::Size* outSize);
// The number of UTF-8 characters of a text, up to its end or its first zero byte.
int CharNumofString(const char* text);
int CharNumofString(const std::string& text);
