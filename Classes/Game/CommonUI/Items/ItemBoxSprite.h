#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Color.h"
#include "engine/text/Font.h"

namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng
class GoodsInfo;

// Root-node slot of the popup a tappable item opens.
constexpr int kRootTagItemPopup = 1500;
constexpr int kRootZOrderItemPopup = 11;

// A goods picture that opens the item detail popup of its goods when tapped (not after a drag).
class ItemBoxSprite : public HBaseLayer {
public:
    // Drags longer than this (inches) open nothing.
    static constexpr float kDragInches = 0.04375f;

    static ItemBoxSprite* create(const char* file);
    ~ItemBoxSprite() override;

    void SetGoodsID(int id, bool details = true);
    int GetGoodsID() const { return goodsId_; }
    eng::Sprite* getPicture() const { return picture_; }

    // Nothing for a null record or while a popup is on the root node.
    static void ShowDetailUIWithGoodsInfo(GoodsInfo* record, const eng::Point& point);
    static void RemoveDetailUI();
    // The sprite that opened the popup last; null once that sprite has gone.
    static ItemBoxSprite* opener();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void setOpacity(uint8_t opacity) override;

private:
    ItemBoxSprite() = default;

    int goodsId_ = 0;
    bool details_ = false;
    eng::Sprite* picture_ = nullptr;
    bool dragged_ = false;
    eng::Point start_;
};

// A text that opens the item detail popup of its goods, or shows its card, when touched.
class ItemBoxLabel : public HBaseLayer {
public:
    static ItemBoxLabel* create(const char* text, const char* font, float size, float width,
                                const eng::Color3B& color,
                                eng::TextHAlignment hAlign = eng::TextHAlignment::Left,
                                eng::TextVAlignment vAlign = eng::TextVAlignment::Center);
    ~ItemBoxLabel() override;

    void SetGoodsID(int id, bool details = true);
    void SetCardID(int id, bool details = true);
    int GetGoodsID() const { return goodsId_; }
    int GetCardID() const { return cardId_; }
    eng::LabelTTF* getLabel() const { return label_; }

    static void ShowDetailUIWithGoodsInfo(GoodsInfo* record, const eng::Point& point);
    // Nothing while a popup is on the root node or when the card's widget cannot be made.
    static bool ShowDetailUIWithCardID(int cardId, const eng::Point& point);
    static void RemoveDetailUI();
    static ItemBoxLabel* opener();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

private:
    ItemBoxLabel() = default;

    int goodsId_ = 0;
    int cardId_ = 0;
    bool details_ = false;
    eng::LabelTTF* label_ = nullptr;
};
