/*
 * Splits chat text into measured text and emoticon pieces, and holds the line objects that carry
 * them to the table. stringSeparateByWidth first cuts at emoticon codes, then, if the pieces do
 * not fit on one row, splits the text further and marks the pieces that begin a row.
 * HChatTableCell reads those marks when it draws. The drawn row is kept on the line, and changing
 * the pieces or the sender drops it so that it is built again.
 */
#include "Game/View/Social/HChatModel.h"

#include <cstring>
#include <vector>

#include "Net/StrCode.h"
#include "Platform/platformInterface.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

// The piece comes back autoreleased, so a caller that keeps it must retain it or put it in a
// container that does.
HContentModel* HContentModel::create(int type, const std::string& content, const eng::Size& size) {
    auto* piece = new HContentModel();
    piece->type_ = type;
    piece->size_ = size;
    piece->setContent(eng::String::create(content));
    return eng::autoreleased(piece);
}

HContentModel::~HContentModel() {
    eng::safeRelease(content_);
}

void HContentModel::setContent(eng::String* content) {
    eng::safeAssign(content_, content);
}

HChatModel::~HChatModel() {
    setDrawnRow(nullptr);
    eng::safeRelease(contents_);
    eng::safeRelease(sendName_);
    eng::safeRelease(contentString_);
}

void HChatModel::setContents(eng::Array* contents) {
    eng::safeAssign(contents_, contents);
    setDrawnRow(nullptr);
}

void HChatModel::setSendName(eng::String* name) {
    eng::safeAssign(sendName_, name);
    setDrawnRow(nullptr);
}

// The kept row stays, because it is built from the pieces and the sender and does not use this
// text.
void HChatModel::setContentString(eng::String* text) {
    eng::safeAssign(contentString_, text);
}

void HChatModel::setDrawnRow(eng::Node* row) {
    // Without this return, setting the same row again could release its last reference before the
    // retain below.
    if (row == drawnRow_) return;
    if (drawnRow_) {
        // A row still shown by a cell stays there until the cell is refilled.
        drawnRow_->release();
    }
    drawnRow_ = row;
    if (drawnRow_) drawnRow_->retain();
}

namespace chatlayout {

std::size_t charLength(const std::string& text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    // A lead byte of 0xF8 or more fails the first test, enters the 0xE0 branch and gets 1 there,
    // so an invalid byte is stepped over singly.
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF7)
        length = 4;
    else if (lead >= 0xE0)
        length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC0)
        length = 2;
    // A character cut off by the end counts only the bytes left: 0xE4 as the last byte gives 1 and
    // not 3. Loops that add this length therefore land exactly on the end.
    const std::size_t left = text.size() - at;
    return length < left ? length : left;
}

std::string cutToBytes(const std::string& text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + charLength(text, end);
        // With two three-byte characters and a limit of 4, end moves to 3, next becomes 6 and the
        // loop stops, leaving one whole character.
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

bool isFaceCodeAt(const std::string& text, std::size_t at) {
    // The length test must come before the read at offset 5; at itself may not exceed the text's
    // size, or compare throws.
    if (text.compare(at, 3, "[EM") != 0 || at + 6 > text.size() || text[at + 5] != ']') return false;
    const char tens = text[at + 3];
    const char ones = text[at + 4];
    if (ones < '0' || ones > '9') return false;
    return tens == '0' || (tens == '1' && ones <= '4');
}

std::string facePicture(const std::string& code) {
    return "chat_face_" + code + ".png";
}

}  // namespace chatlayout

namespace {

using chatlayout::charLength;
using chatlayout::kFaceWidth;
using chatlayout::kRowHeight;

// Uses the same font and size as the labels in HChatTableCell, so that the computed breaks match
// the drawn widths.
float measure(const std::string& text) {
    if (text.empty()) return 0.0f;
    return platformInterface::MeasureTextLength(text.c_str(), "Arial", chatlayout::kFontSize);
}

// Byte offsets of the character boundaries of text, 0 and the end included.
std::vector<std::size_t> boundaries(const std::string& text) {
    std::vector<std::size_t> at{0};
    for (std::size_t pos = 0; pos < text.size();) {
        pos += charLength(text, pos);
        at.push_back(pos);
    }
    return at;
}

// The bytes of the shortest start of text (whole characters, at least one) with x plus its width reaching
// the limit, or all of it. Widths grow with the characters taken, so the cut is searched, not walked.
std::size_t takePart(const std::string& text, float x, float limit, float& width) {
    const std::vector<std::size_t> at = boundaries(text);
    // Starting at 1 takes a character even when x is already at the limit, which keeps the
    // caller's loop advancing; text must therefore not be empty. With five characters 10 wide, x 0
    // and limit 25, mid 3 measures 30 and lowers high to 3, mid 2 measures 20 and raises low to 3,
    // so three are taken.
    std::size_t low = 1;
    std::size_t high = at.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (x + measure(text.substr(0, at[mid])) < limit)
            low = mid + 1;
        else
            high = mid;
    }
    width = measure(text.substr(0, at[low]));
    return at[low];
}

HContentModel* textPiece(const std::string& text, float width, int status) {
    HContentModel* piece = HContentModel::create(kChatContentText, text, eng::Size(width, kRowHeight));
    piece->setStatus(status);
    return piece;
}

}  // namespace

eng::Array* stringSeparateByWidth(const char* text, float widthLimit, const char* fontName,
                                  const char* prefix, eng::Size* outSize) {
    (void)fontName;
    eng::Array* pieces = eng::Array::create();
    if (outSize) *outSize = eng::Size(0.0f, kRowHeight);
    if (!text) return pieces;
    std::string line = text;
    TraslateToUTF8(line);
    // Rows break only at the status marks, so a newline is turned into a space before anything is
    // measured.
    for (char& c : line)
        if (c == '\n') c = ' ';

    // Text and emoticon pieces.
    std::string run;
    for (std::size_t pos = 0; pos < line.size();) {
        if (line.compare(pos, 3, "[EM") == 0) {
            if (chatlayout::isFaceCodeAt(line, pos)) {
                // The text before the code is closed first to keep the pieces in reading order:
                // "hi[EM03]" gives "hi" and "[EM03]".
                if (!run.empty()) pieces->addObject(textPiece(run, measure(run), kChatStatusSameRow));
                run.clear();
                pieces->addObject(HContentModel::create(kChatContentFace, line.substr(pos, 6),
                                                        eng::Size(kFaceWidth, kRowHeight)));
                pos += 6;
            } else {
                // An invalid code stays as text, but its "[EM" ends the current piece: "hi[EMx"
                // gives "hi[EM" and "x".
                run.append(line, pos, 3);
                pieces->addObject(textPiece(run, measure(run), kChatStatusSameRow));
                run.clear();
                pos += 3;
            }
            continue;
        }
        const std::size_t length = charLength(line, pos);
        run.append(line, pos, length);
        pos += length;
    }
    if (!run.empty()) pieces->addObject(textPiece(run, measure(run), kChatStatusSameRow));

    const float prefixWidth = measure(prefix ? prefix : "");
    float total = prefixWidth;
    for (eng::Ref* object : *pieces)
        total += static_cast<HContentModel*>(object)->getSize().width;
    // outSize already holds one row here. A total equal to the limit goes on to the wrapping pass,
    // which still leaves it on one row.
    if (total < widthLimit) return pieces;

    // Wrapped: text pieces too wide for the row are cut into parts of their own.
    eng::Array* rows = eng::Array::create();
    float height = kRowHeight;
    float x = prefixWidth;
    for (eng::Ref* object : *pieces) {
        auto* piece = static_cast<HContentModel*>(object);
        if (piece->getType() == kChatContentFace) {
            // The emoticon is added before the test: at x 900 with limit 920 it would end at 928,
            // so it opens a new row and x restarts at 28.
            x += kFaceWidth;
            if (x > widthLimit) {
                piece->setStatus(kChatStatusNewRow);
                height += kRowHeight;
                x = kFaceWidth;
            }
            rows->addObject(piece);
            continue;
        }
        const float width = piece->getSize().width;
        if (x + width <= widthLimit) {
            x += width;
            rows->addObject(piece);
            continue;
        }
        // The first part fills what is left of the current row, so it keeps the same-row mark; the
        // parts after it each open a row.
        std::string rest = piece->getContent()->str();
        float partWidth = 0.0f;
        std::size_t cut = takePart(rest, x, widthLimit, partWidth);
        rows->addObject(textPiece(rest.substr(0, cut), partWidth, kChatStatusSameRow));
        rest.erase(0, cut);
        x += partWidth;
        while (!rest.empty() && measure(rest) > widthLimit) {
            cut = takePart(rest, 0.0f, widthLimit, partWidth);
            rows->addObject(textPiece(rest.substr(0, cut), partWidth, kChatStatusNewRow));
            rest.erase(0, cut);
            height += kRowHeight;
            x = partWidth;
        }
        // The remainder fits within one row, and x is left at its end so that the next piece
        // continues beside it.
        if (!rest.empty()) {
            partWidth = measure(rest);
            rows->addObject(textPiece(rest, partWidth, kChatStatusNewRow));
            height += kRowHeight;
            x = partWidth;
        }
    }
    // One row plus one for each new-row mark: two marks give 90.
    if (outSize) outSize->height = height;
    return rows;
}

int CharNumofString(const std::string& text) {
    // Without a zero byte, find returns npos and substr keeps the whole text.
    const std::string counted = text.substr(0, text.find('\0'));
    int count = 0;
    for (std::size_t pos = 0; pos < counted.size(); pos += chatlayout::charLength(counted, pos))
        ++count;
    return count;
}

int CharNumofString(const char* text) {
    return text ? CharNumofString(std::string(text, std::strlen(text))) : 0;
}
