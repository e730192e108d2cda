// Label builders of HCommonFun: plain, stroked and laid out from font markup.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HRichLabelEx.h"
#include "Game/CommonUI/Text/HStringEx.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "platform/PlatformBridge.h"

namespace {

// Matched letter for letter, so "<BR>" or "<br/>" is not taken as a break.
const char* const kBreak = "<br>";

// Puts the anchor on the edge the text is aligned to, so a label's position marks that edge: Left
// with Top gives (0, 1), the upper left corner. Values not tested for fall to right and bottom.
eng::Point anchorFor(eng::TextHAlignment h, eng::TextVAlignment v) {
    const float x = h == eng::TextHAlignment::Left ? 0.0f : h == eng::TextHAlignment::Center ? 0.5f : 1.0f;
    const float y = v == eng::TextVAlignment::Top ? 1.0f : v == eng::TextVAlignment::Center ? 0.5f : 0.0f;
    return eng::Point(x, y);
}

// Text that already passes as UTF-8 is returned unchanged, so converting twice does no harm;
// anything else goes through TraslateUTF8_GBK as a whole.
std::string asUtf8(const std::string& text) {
    return HCommonFun::isUTF8(text.data(), text.size()) ? text : TraslateUTF8_GBK(text.c_str());
}

// The parent's child with the tag emptied, or a new node added by the tag rule; at the position.
eng::Node* markupContainer(eng::Node* parent, int zOrder, int tag, const eng::Point& position) {
    // Tags below 1 look nothing up, so each call with such a tag adds a further container.
    eng::Node* container = parent && tag >= 1 ? parent->getChildByTag(tag) : nullptr;
    if (container) {
        // A reused container keeps the z-order it was first added with; zOrder counts for a new
        // one.
        container->removeAllChildrenWithCleanup(true);
    } else {
        container = eng::Node::create();
        HCommonFun::addByTagRule(parent, container, zOrder, tag);
    }
    container->setPosition(position);
    return container;
}

// Pieces a text flows in: a word of Latin letters stays whole, every other character stands alone.
std::vector<std::string> flowPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && isLettler(text[end])) ++end;
        // No letter at i, so one whole character is taken, however many bytes it has. "Hi, you"
        // becomes "Hi", ",", " " and "you". The step must be at least 1 or the loop would not end.
        if (end == i) end = i + HCommonFun::utf8Step(text.data() + i, text.size() - i);
        pieces.push_back(text.substr(i, end - i));
        i = end;
    }
    return pieces;
}

// Cuts by whole UTF-8 characters, so that a word broken across lines is not split inside a
// multi-byte one.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = HCommonFun::utf8Step(text.data() + i, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Gives one piece more than there are breaks and keeps the empty ones: "a<br><br>b" becomes "a",
// "" and "b". The caller starts a line between pieces, so dropping an empty piece would lose a
// blank line.
std::vector<std::string> splitAtBreaks(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t br = text.find(kBreak, start);
        if (br == std::string::npos) break;
        pieces.push_back(text.substr(start, br - start));
        start = br + std::strlen(kBreak);
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The column of labels of addHtmlLabelInNodeW. y goes down from 0; a line advances by its tallest label.
class MarkupColumn {
public:
    // The container may be null; the labels are then created and measured but attached to nothing.
    explicit MarkupColumn(eng::Node* container) : container_(container) {}

    // A width below 1 turns wrapping off.
    void setWrap(float wrap) { wrap_ = wrap; }

    void newLine(float fontSize) {
        // An empty line has no label to measure, so it takes 1.2 times the font size: 24 for size
        // 20.
        y_ -= tallest_ > 0 ? tallest_ : std::trunc(1.2f * fontSize);
        x_ = 0;
        tallest_ = 0;
    }

    // Flows a text from the pen, breaking between pieces and inside pieces longer than a line.
    void flow(const std::string& text, float f, const eng::Color3B& color) {
        // Collects pieces that go out as a single label. The pen stays put meanwhile, so each fit
        // test measures the whole of pending from the line's start point.
        std::string pending;
        for (const std::string& piece : flowPieces(text)) {
            if (fits(pending + piece, f)) {
                pending += piece;
                continue;
            }
            // Pending text is drawn and the line closed. With nothing pending, a new line helps
            // only if an earlier run has used part of this one; at x = 0 it would just add a blank
            // line.
            if (!pending.empty()) {
                draw(pending, f, color);
                newLine(f);
                pending.clear();
            } else if (x_ > 0) {
                newLine(f);
            }
            // Tried again on the fresh line. With room for five equal characters, "ab cdefgh"
            // draws "ab ", finds "cdefgh" still too long, draws "cdefg" and leaves "h" pending.
            if (fits(piece, f)) {
                pending = piece;
                continue;
            }
            // A word longer than the line: broken by characters, at least one per line.
            for (const std::string& ch : characters(piece)) {
                if (pending.empty() || fits(pending + ch, f)) {
                    pending += ch;
                    continue;
                }
                draw(pending, f, color);
                newLine(f);
                pending = ch;
            }
        }
        // The last label alone moves the pen, because the ones before it were each followed by
        // newLine. The next run carries on right behind it.
        if (!pending.empty()) x_ += draw(pending, f, color);
    }

    // One label at the pen; returns its width.
    float draw(const std::string& text, float f, const eng::Color3B& color, const char* font = "Arial",
               float width = 0.0f, eng::TextHAlignment hAlign = eng::TextHAlignment::Left,
               const eng::Point* at = nullptr) {
        // The height of 0 leaves the label free to grow downwards; its real size is read back
        // below.
        eng::LabelTTF* label = eng::LabelTTF::create(text, font, f, eng::Size(width, 0.0f), hAlign,
                                                     eng::TextVAlignment::Top);
        if (!label) return 0.0f;
        label->setColor(color);
        // Labels hang from their top edge since y runs downwards: by the left corner at the pen,
        // or by the middle when a point is given.
        label->setAnchorPoint(at ? eng::Point(0.5f, 1.0f) : eng::Point(0.0f, 1.0f));
        label->setPosition(at ? *at : eng::Point(x_, y_));
        const eng::Size size = label->getContentSize();
        // A label placed at a given point does not start at the pen, so its width counts from 0.
        widest_ = std::max(widest_, (at ? 0.0f : x_) + size.width);
        tallest_ = std::max(tallest_, std::trunc(size.height));
        if (container_) container_->addChild(label);
        return size.width;
    }

    // y_ is zero or negative, so subtracting it adds the finished lines to the current one: y_ =
    // -48 and a tallest label of 30 make 78. After a closing newLine tallest_ is 0 and nothing is
    // counted twice.
    float height() const { return tallest_ - y_; }
    float widest() const { return widest_; }

private:
    bool fits(const std::string& text, float f) const {
        if (wrap_ < 1.0f) return true;
        // Measures in Arial, the font flow() draws with; another font there would need the same
        // change here. The size is cut to a whole number for the measurement.
        const float w = x_ + PlatformBridge::get()->measureTextLength(text, "Arial", static_cast<int>(f));
        return w <= wrap_;
    }

    eng::Node* container_;
    float wrap_ = 0;
    float x_ = 0;
    float y_ = 0;
    float tallest_ = 0;
    float widest_ = 0;
};

}  // namespace

// The rule shared by the builders and effects: a tag of 1 or more is unique under the parent, so
// its former holder is removed first, while a lower tag is dropped and the node simply added. Does
// nothing if parent or node is null.
void HCommonFun::addByTagRule(eng::Node* parent, eng::Node* node, int zOrder, int tag) {
    if (!parent || !node) return;
    if (tag < 1) {
        parent->addChild(node, zOrder);
        return;
    }
    parent->removeChildByTag(tag, true);
    parent->addChild(node, zOrder, tag);
}

// Null text gives no label, whereas an empty string does make one. Without a parent the label is
// still built and returned, just not attached.
eng::LabelTTF* HCommonFun::addLabelInNodeW(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                           const char* text, const char* font, float fontSize, float width,
                                           const eng::Color3B& color, eng::TextHAlignment hAlign,
                                           eng::TextVAlignment vAlign, bool /*flag*/) {
    if (!text) return nullptr;
    eng::LabelTTF* label = eng::LabelTTF::create(asUtf8(text), font ? font : "Arial", fontSize,
                                                 eng::Size(width, 0.0f), hAlign, vAlign);
    if (!label) return nullptr;
    label->setColor(color);
    label->setPosition(position);
    label->setAnchorPoint(anchorFor(hAlign, vAlign));
    addByTagRule(parent, label, zOrder, tag);
    return label;
}

eng::LabelTTF* HCommonFun::addLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                          const char* text, const char* font, float fontSize, int characters,
                                          const eng::Color3B& color, eng::TextHAlignment hAlign,
                                          eng::TextVAlignment vAlign, bool flag) {
    // The wrap width is the character count times the font size: 10 characters at size 20 wrap at
    // 200 points.
    return addLabelInNodeW(parent, zOrder, tag, position, text, font, fontSize,
                           fontSize * static_cast<float>(characters), color, hAlign, vAlign, flag);
}

eng::LabelTTF* HCommonFun::addLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                          eng::String* text, const char* font, float fontSize, int characters,
                                          const eng::Color3B& color, eng::TextHAlignment hAlign,
                                          eng::TextVAlignment vAlign, bool flag) {
    // A null String is passed on as a null text and so ends in a null result.
    return addLabelInNode(parent, zOrder, tag, position, text ? text->getCString() : nullptr, font, fontSize,
                          characters, color, hAlign, vAlign, flag);
}

// Makes the stroke from a second label in the stroke colour behind the first. Returns the front
// label, which owns the copy as its child, so moving or removing the front takes both along.
eng::LabelTTF* HCommonFun::addStrokeLabelInNodeW(eng::Node* parent, int zOrder, int tag,
                                                 const eng::Point& position, const char* text, const char* font,
                                                 float fontSize, float width, const eng::Color3B& color,
                                                 eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                                 float strokeSize, const eng::Color3B& strokeColor, bool flag) {
    eng::LabelTTF* front =
        addLabelInNodeW(parent, zOrder, tag, position, text, font, fontSize, width, color, hAlign, vAlign, flag);
    // Without a stroke size this is a plain label; if the copy can't be created, the plain front
    // is returned as well.
    if (!front || strokeSize <= 0.0f) return front;
    // Text and font are read back from the front label, where conversion and the default font have
    // already been applied.
    eng::LabelTTF* back = eng::LabelTTF::create(front->getString(), front->getFontName(), fontSize,
                                                eng::Size(width, 0.0f), hAlign, vAlign);
    if (!back) return front;
    const float s = strokeSize + 4.0f;
    back->setColor(strokeColor);
    back->enableStroke(strokeColor, s);
    const eng::Size size = front->getContentSize();
    // In the front label's own coordinates, (s - 3) / 2 to the right of its middle and as far
    // below it. With s = 5 and a front of 100 by 40 the copy sits at (51, 19), the middle being
    // (50, 20).
    back->setPosition(eng::Point((s + size.width - 3.0f) / 2.0f, (size.height - s + 3.0f) / 2.0f));
    front->addChild(back, -1);
    return front;
}

eng::LabelTTF* HCommonFun::addStrokeLabelInNode(eng::Node* parent, int zOrder, int tag,
                                                const eng::Point& position, const char* text, const char* font,
                                                float fontSize, int characters, const eng::Color3B& color,
                                                eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                                float strokeSize, const eng::Color3B& strokeColor, bool flag) {
    return addStrokeLabelInNodeW(parent, zOrder, tag, position, text, font, fontSize,
                                 fontSize * static_cast<float>(characters), color, hAlign, vAlign, strokeSize,
                                 strokeColor, flag);
}

// Lays out the runs of the markup as labels in a container and returns the size they take up. With
// a null parent nothing is attached and the call serves to measure. Layout type 1 sets the first
// run as a centred title, type 2 gives each run a block of its own, and other types flow the runs
// one behind the other.
eng::Size HCommonFun::addHtmlLabelInNodeW(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                          const char* markup, float width, float fontSize,
                                          const HtmlColor& color, int layoutType, bool /*flag*/,
                                          bool keepOutside) {
    eng::Node* container = parent ? markupContainer(parent, zOrder, tag, position) : nullptr;
    eng::Array* runs = HStringEx::getStringInfoDic(markup, keepOutside);
    // The container has been emptied by now, so markup without runs clears what was shown under
    // the tag.
    if (runs->count() == 0) return eng::Size();

    // A font size sets every run's size and the width is in points; without one a run's size is twice its
    // size value and the width counts characters of that size.
    const bool sized = fontSize >= 1.0f;
    MarkupColumn column(container);
    bool first = true;
    for (std::size_t i = 0; i < runs->count(); ++i) {
        auto* run = dynamic_cast<HStringInfo*>(runs->objectAtIndex(i));
        // Skipped before first is cleared, so an empty run does not use up the title.
        if (!run || run->contentText().empty()) continue;
        const std::string& content = run->contentText();
        const float f = sized ? fontSize : 2.0f * static_cast<float>(run->getSize());
        // Without a font size, a run of size value 10 gets f = 20, and a width of 12 then means
        // 240 points.
        const float wrap = sized ? std::trunc(width) : std::trunc(f * width);
        const eng::Color3B runColor = color.replaces ? color.color : run->getColor();
        const bool holdsBreak = content.find(kBreak) != std::string::npos;
        const bool title = layoutType == 1 && first;
        first = false;

        // The label wraps itself at the given width, and newLine moves down by its full height. A
        // run containing a break is left out entirely in this layout.
        if (layoutType == 2) {
            if (!holdsBreak) {
                column.draw(asUtf8(content), f, runColor, "Arial", std::max(wrap, 0.0f));
                column.newLine(f);
            }
        } else if (title) {
            // The title is the first thing drawn, so the top of the column is y = 0 and half the
            // width centres it.
            const eng::Point at(wrap / 2.0f, 0.0f);
            column.draw(asUtf8(content), f, runColor, "Arial-Bold", std::max(wrap, 0.0f),
                        eng::TextHAlignment::Center, &at);
            // A following run with a break calls newLine itself, so one is added here just for a
            // run without. After a title that stands last none is needed, as height() includes the
            // open line.
            auto* next = i + 1 < runs->count() ? dynamic_cast<HStringInfo*>(runs->objectAtIndex(i + 1)) : nullptr;
            if (next && next->contentText().find(kBreak) == std::string::npos) column.newLine(f);
        } else {
            // Set anew for each run, because without a font size the width depends on the run's
            // own size.
            column.setWrap(wrap);
            const std::vector<std::string> pieces = splitAtBreaks(content);
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                // Comes before every piece but the first, so empty pieces still move down:
                // "a<br><br>b" leaves one blank line.
                if (p > 0) column.newLine(f);
                if (!pieces[p].empty()) column.flow(asUtf8(pieces[p]), f, runColor);
            }
        }
    }
    // A given font size and width are reported as the width even if the text is narrower;
    // otherwise it is the widest line drawn.
    return eng::Size(sized && width > 0.0f ? std::trunc(width) : column.widest(), column.height());
}

void HCommonFun::addHtmlLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                    const char* markup, int characters, float fontSize, const HtmlColor& color,
                                    int layoutType, bool flag, bool keepOutside) {
    // Without a font size the count is passed on as it is, since addHtmlLabelInNodeW multiplies it
    // by each run's size. 12 characters at size 20 become 240.
    const float width = fontSize > 0.0f ? static_cast<float>(characters) * fontSize : static_cast<float>(characters);
    addHtmlLabelInNodeW(parent, zOrder, tag, position, markup, width, fontSize, color, layoutType, flag,
                        keepOutside);
}

// Puts all runs into a single HRichLabelEx, which may hold pictures between the text. Returns that
// label, not the container that carries the tag; null without a parent or without runs, in the
// latter case after the container has been emptied.
eng::Node* HCommonFun::addHtmlLabelWithImageInNodeW(eng::Node* parent, int zOrder, int tag,
                                                    const eng::Point& position, const char* markup, float width,
                                                    float fontSize, const HtmlColor& color, int /*layoutType*/,
                                                    bool shippedMarkup, bool keepOutside) {
    if (!parent) return nullptr;
    eng::Node* container = markupContainer(parent, zOrder, tag, position);
    eng::Array* runs = HStringEx::getStringInfoDic(markup, keepOutside);
    if (runs->count() == 0) return nullptr;

    HRichLabelEx* label = HRichLabelEx::create();
    label->setDimesionWidth(static_cast<int>(width));
    container->addChild(label);
    static const std::string kOpen = "[image(";
    static const std::string kClose = ")]";
    for (std::size_t i = 0; i < runs->count(); ++i) {
        auto* run = dynamic_cast<HStringInfo*>(runs->objectAtIndex(i));
        if (!run || run->contentText().empty()) continue;
        std::string content = asUtf8(run->contentText());
        // Each replacement shortens the text, so the next search starts just behind the new "\n";
        // adjacent breaks are found one by one.
        for (std::size_t at = content.find(kBreak); at != std::string::npos; at = content.find(kBreak, at + 1))
            content.replace(at, std::strlen(kBreak), "\n");
        const float size = fontSize >= 1.0f ? fontSize : 2.0f * static_cast<float>(run->getSize());
        const eng::Color3B runColor = color.replaces ? color.color : run->getColor();

        // Pictures only from markup that ships with the program; the text around each one stays.
        std::size_t pos = 0;
        // For other markup the loop is skipped and "[image(...)]" stays in the text as plain
        // characters.
        while (shippedMarkup) {
            const std::size_t open = content.find(kOpen, pos);
            // When no opening is found, close takes over npos, so the one test below covers both
            // cases. An opening without its end is left as text.
            const std::size_t close = open == std::string::npos ? open : content.find(kClose, open + kOpen.size());
            if (close == std::string::npos) break;
            label->AddString(content.substr(pos, open - pos).c_str(), "Arial", size, runColor);
            // In "Get [image(a.png)] now" open is 4 and close 16, so the name is the 5 characters
            // from 11 and pos moves on to 18.
            const std::string picture = content.substr(open + kOpen.size(), close - open - kOpen.size());
            label->AddPic(picture.c_str(), fontSize + 5.0f);
            pos = close + kClose.size();
        }
        // Adds what follows the last picture, or the whole run if it held none, as pos is then
        // still 0.
        label->AddString(content.substr(pos).c_str(), "Arial", size, runColor);
    }
    return label;
}
