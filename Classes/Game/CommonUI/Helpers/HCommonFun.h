#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/Font.h"

namespace eng {
class Array;
class Dictionary;
class MenuItemSprite;
class Node;
class RenderTexture;
class Scale9Sprite;
class Sprite;
class String;
class LabelTTF;
}  // namespace eng

// Markup text colours by item quality 0-5.
extern const char* const strQualityColor[6];
// Goods and equipment colours by quality 0-6.
extern const eng::Color3B g_strEquipQualityColor[7];
// Job icons by job 1-4 (index job - 1): the hall's small ones and the deck manager's.
extern const char* const g_strMonsterIconS[4];
extern const char* const g_strMonsterIcon[4];

// True for 'A'-'Z' and 'a'-'z'.
bool isLettler(char c);

// The colour a markup layout gives its runs: each run's own colour (the default) or one colour for all.
struct HtmlColor {
    HtmlColor() = default;
    // Every run takes this colour.
    HtmlColor(const eng::Color3B& color) : replaces(true), color(color) {}

    bool replaces = false;
    eng::Color3B color;
};

// Static helpers the screens build their contents with. Main thread only.
//
// Helpers that add a node to a parent take a z-order and a tag: a tag below 1 adds the node with the
// z-order only; a tag of 1 or more first removes the parent's child with that tag (with cleanup).
class HCommonFun {
public:
    // ---- Texts ----

    // Removes every occurrence of c. The engine-string form returns a new autoreleased string (engine
    // strings do not change); null for null.
    static eng::String* trimStr(eng::String* text, char c);
    static void trimStr(std::string& text, char c);

    // Pieces between separators; a trailing separator adds no empty piece, an empty text gives one empty
    // piece. Null when either argument is null. Autoreleased array of strings.
    static eng::Array* stringSplitToArray(eng::String* text, eng::String* separator);

    // Splits at every separator: consecutive separators give empty pieces and a trailing separator an
    // empty last piece (a,b, gives a, b and ""). An autoreleased array of strings; an empty separator
    // gives the whole text as one piece.
    static eng::Array* hSplit(const std::string& text, const std::string& separator);

    // Parses brace groups, innermost first, into nested arrays of strings: {1,2,3} gives 1, 2, 3 and
    // {1,2}{3,4} four strings. Groups two levels inside the outer braces come back as arrays:
    // {{{1,2},{3,4}}} gives one array holding the arrays (1, 2) and (3, 4). An empty piece of an outer
    // group takes the place of an inner group already read; it stays empty when there is none. Braces that
    // do not pair up are logged and what was built so far is returned. A null text gives an empty array;
    // never null.
    static eng::Array* CCArrayFromString(const char* text);

    // Well-formed UTF-8: one to four byte sequences of their real lengths (no overlong forms, no
    // surrogates, nothing above U+10FFFF). A sequence cut off by the end is invalid. Null is invalid
    // unless length is 0.
    static bool isUTF8(const char* bytes, std::size_t length);
    // The byte length of the well-formed UTF-8 character at bytes (at most `left` bytes read), or 0 when
    // none starts there.
    static std::size_t utf8CharLength(const char* bytes, std::size_t left);
    // The byte length of the character at bytes for walking a text: its real length when well-formed,
    // else 1. Never more than `left`; 0 only when left is 0.
    static std::size_t utf8Step(const char* bytes, std::size_t left);
    // The length of the longest start of the `length` bytes that holds at most `limit` bytes and ends on a
    // whole character (a stray byte counts as one).
    static std::size_t utf8Fit(const char* bytes, std::size_t length, std::size_t limit);

    // Display width in half-width units: ASCII counts 1, every other character (and every stray byte)
    // counts 2.
    static int getLabelCharCount(const std::string& text);
    static int getLabelCharCount(const char* text);

    // Up to four decimal numbers separated by blanks: x, y, width, height; missing or unreadable numbers
    // are 0; fractions are kept ("1.75 2 3 4" gives x 1.75).
    static eng::Rect CCRectFromString(eng::String* text);
    static eng::Rect CCRectFromString(const std::string& text);

    // True when the text holds a banned word of the keyword table; false for null or empty text or when
    // no data centre is set.
    static bool containtIllegalkeywordsOf(eng::String* text);
    static bool containtIllegalkeywordsOf(const std::string& text);

    // True when the name resolves through the engine's file lookup to an existing file; false for null.
    static bool isFileExist(const char* name);

    // The rotation in degrees pointing along from->to: -atan(dy / dx); -270 straight up, -90 straight
    // down, 0 when the points coincide.
    static float getHRotation(const eng::Point& from, const eng::Point& to);

    // ---- Pictures, frames and menu items ----

    // A new sprite of the picture in grey (0.2 R + 0.4 G + 0.2 B; alpha kept); null when it cannot be
    // loaded.
    static eng::Sprite* createSpriteWithGrayColor(const char* file);
    // Renders the sprite and gives it the grey copy as its texture; returns the same sprite (null for null).
    static eng::Sprite* createSpriteWithGrayColor(eng::Sprite* sprite);

    // A sprite menu item of three pictures (a null selected name: the normal picture tinted
    // (155, 155, 155); a null disabled name: a grey copy when grey is set, else the tinted picture).
    // With a scale other than (1, 1) the touch area is the picture's size times the scale while the
    // pictures keep their size, centred. Null when the normal picture is null or cannot be loaded.
    static eng::MenuItemSprite* getScaleMenuItemSprite(const char* normal, const char* selected,
                                                       const char* disabled, eng::Ref* target,
                                                       eng::SEL_MenuHandler selector, bool grey = false,
                                                       const eng::Point& scale = eng::Point(1.0f, 1.0f));

    // A nine-slice sprite of the file at the size, tinted with the colour unless it is black; null when
    // the file cannot be loaded. The one-argument form uses "FrameEffect.png" untinted.
    static eng::Scale9Sprite* getFrameEffectSprite(const eng::Size& size, const eng::Color3B& color,
                                                   const char* file);
    static eng::Scale9Sprite* getFrameEffectSprite(const eng::Size& size);

    // A sprite of the picture; a picture smaller than `size` (a missing one's placeholder) is a nine-slice
    // sprite of it stretched to at least `size`, so what is laid out on it fits. Null when it cannot be
    // loaded.
    static eng::Node* createPanelAtLeast(const char* file, const eng::Size& size);
    // Scales the node so that its content shows at `size`; nothing for a node of no size.
    static void scaleToSize(eng::Node* node, const eng::Size& size);

    // Whether the point lies in the sprite's rectangle scaled by `scale` around its anchor.
    static bool isHitSprite(eng::Node* sprite, const eng::Point& point,
                            const eng::Point& scale = eng::Point(1.0f, 1.0f));

    // A new sprite showing `sprite` with `mask`'s shape cut out (mask centred plus offset). Null when
    // either is null.
    static eng::Sprite* PenetrateSprite(eng::Sprite* sprite, eng::Sprite* mask, const eng::Point& offset);

    // ---- Labels ----

    // A label of the text (converted from EUC-JP when it is not UTF-8) with dimensions (width, 0), the
    // anchor taken from the alignments (left/centre/right x 0/0.5/1, top/centre/bottom y 1/0.5/0), added
    // to the parent when it is not null. Null for a null text. `flag` is not used.
    static eng::LabelTTF* addLabelInNodeW(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                          const char* text, const char* font, float fontSize, float width,
                                          const eng::Color3B& color,
                                          eng::TextHAlignment hAlign = eng::TextHAlignment::Center,
                                          eng::TextVAlignment vAlign = eng::TextVAlignment::Center,
                                          bool flag = false);
    // The same with the width in characters (font size x characters).
    static eng::LabelTTF* addLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                         const char* text, const char* font, float fontSize, int characters,
                                         const eng::Color3B& color,
                                         eng::TextHAlignment hAlign = eng::TextHAlignment::Center,
                                         eng::TextVAlignment vAlign = eng::TextVAlignment::Center,
                                         bool flag = false);
    static eng::LabelTTF* addLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                         eng::String* text, const char* font, float fontSize, int characters,
                                         const eng::Color3B& color,
                                         eng::TextHAlignment hAlign = eng::TextHAlignment::Center,
                                         eng::TextVAlignment vAlign = eng::TextVAlignment::Center,
                                         bool flag = false);

    // As addLabelInNodeW; with a stroke size above 0 a copy in the stroke colour with the engine's stroke
    // (stroke size + 4) sits behind it as its child at z-order -1. Returns the front label.
    static eng::LabelTTF* addStrokeLabelInNodeW(eng::Node* parent, int zOrder, int tag,
                                                const eng::Point& position, const char* text, const char* font,
                                                float fontSize, float width, const eng::Color3B& color,
                                                eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                                float strokeSize, const eng::Color3B& strokeColor,
                                                bool flag = false);
    static eng::LabelTTF* addStrokeLabelInNode(eng::Node* parent, int zOrder, int tag,
                                               const eng::Point& position, const char* text, const char* font,
                                               float fontSize, int characters, const eng::Color3B& color,
                                               eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                               float strokeSize, const eng::Color3B& strokeColor,
                                               bool flag = false);

    // Lays font markup out as a column of "Arial" labels in a container node (the parent's child with the
    // tag, emptied, or a new node) at the position, and returns the size covered: (width when above 0,
    // else the widest line; the height of all lines). With a null parent only the size is computed.
    // A font size of 1 or more sets every run's size and the width is in points; otherwise a run's size is
    // twice its size value and the width counts characters of it. Layout type 0 flows the runs (lines
    // break between words, a word longer than the line is broken, "<br>" breaks the line), 1 makes the
    // first run a bold centred title, 2 makes each run a wrapped label of its own. `keepOutside` keeps the
    // text outside the font runs. `flag` is not used.
    static eng::Size addHtmlLabelInNodeW(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                         const char* markup, float width, float fontSize,
                                         const HtmlColor& color = HtmlColor(), int layoutType = 0,
                                         bool flag = false, bool keepOutside = false);
    // The same with the width in characters (times the font size when that is above 0).
    static void addHtmlLabelInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                   const char* markup, int characters, float fontSize,
                                   const HtmlColor& color = HtmlColor(), int layoutType = 0, bool flag = false,
                                   bool keepOutside = false);

    // Lays font markup out in one rich label (HRichLabelEx) of the width in a container as above; the
    // parent must not be null. "[image(name)]" markers become pictures of height font size + 5 only when
    // `shippedMarkup` is set (text that comes with the program); in other text they stay text. Returns the
    // rich label, or null when there are no runs or no parent.
    static eng::Node* addHtmlLabelWithImageInNodeW(eng::Node* parent, int zOrder, int tag,
                                                   const eng::Point& position, const char* markup, float width,
                                                   float fontSize, const HtmlColor& color = HtmlColor(),
                                                   int layoutType = 0, bool shippedMarkup = false,
                                                   bool keepOutside = false);

    // ---- Number picture and effects ----

    // The value's decimal digits drawn from the pictures "<prefix><digit>.png" into a new render texture
    // of 50 x (digits - 1) + 100 by 100, with a "battle_jian_21.png" (below 1) or "battle_jia_21.png"
    // sign before them when `sign` is set. Autoreleased.
    static eng::RenderTexture* getNumberRenderTex(const char* prefix, int value, bool sign = false);

    // The critical-hit badge with the loss in digit pictures; fades and removes itself.
    static void PlayBurstEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                      int value, bool right);
    // A life change in digit pictures (nothing for 0); removes itself.
    static void playBloodEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                      int value, bool right);
    // A bubble with a stroked text that rises and removes itself.
    static void playLabelEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                      const char* text, const char* font, float fontSize, int characters,
                                      const eng::Color3B& color, int unused1 = 0, bool unused2 = false);
    // A picture that drops in and stays (mode 1) or slides through and removes itself (other modes).
    // Null when the parent is null or the picture cannot be loaded.
    static eng::Sprite* playPicEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                            int mode, const char* file);
    // The turn banner: type 2 the opponent's turn, 3 and 4 the next turn, else the player's turn.
    static void playBoutEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                     int type);
    // The win or loss banner with the round count and the time as minutes:seconds.
    static void playWinEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                    bool won, int count, int seconds);
    // Frame animations: 1 level up (data: a dictionary with "UpgradeLevel_Key", "UpgradeLife_Key",
    // "UpgradeTakeCardNum_Key"), 2 task finished, 3 the strengthen sparkle, 55 the same sparkle at a
    // point; other types show nothing.
    // Returns 0.
    static int playAnimationEffectInNode(eng::Node* parent, int zOrder, int tag, const eng::Point& position,
                                         int type, eng::Ref* data = nullptr);

    // Whether a creature of the battle stands on the line at any x after startX up to and including endX
    // (only startX when both are equal). False without a battle proxy.
    static bool IsBattleLineBlockFromX(int startX, int line, int endX);

    // Adds `node` to `parent` by the z-order and tag rule above (nothing when either is null).
    static void addByTagRule(eng::Node* parent, eng::Node* node, int zOrder, int tag);

private:
    HCommonFun() = delete;
};
