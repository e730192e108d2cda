#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"

class HCardModel;
class HNumberWithImage;
class HScrollView;

namespace eng {
class Dictionary;
class LayerColor;
class Sprite;
class Texture2D;
}  // namespace eng

// Children and root-node places of the card widget.
constexpr int kCardFaceTag = 921;
constexpr int kCardCdNumberZOrder = 11;
constexpr int kCardClockZOrder = 5;
constexpr int kCardReadyGlowZOrder = 201;
constexpr int kCardSelectGlowZOrder = 21;
constexpr int kCardSentZOrder = 100;
constexpr int kCardInfoLayerTag = 50;
constexpr int kCardInfoLayerZOrder = -3;
constexpr int kCardDeckMenuZOrder = 210;
constexpr int kCardDetailZOrder = 201;
constexpr int kCardAbilityLineTag = 10;

// The one card widget: the small form (hand and lists) or the detail form (a full-screen modal view with
// the large card, its name plate and a scrolling text). A face is drawn once, rendered into a texture kept
// in the texture cache under the render key and, for the small form, saved in the writable directory; a
// face drawn while its art or an icon is missing is shown only (neither cached nor saved), as its drawn
// parts, with the labelled stand-ins of the missing pictures at the card's size. The art comes
// asynchronously; until it arrives a card back stands in, and where the art has to be fetched the face is
// drawn without it meanwhile. Main thread only.
class HCardSprite : public HBaseLayer {
public:
    // Null when the card id has no model. Autoreleased.
    static HCardSprite* create(int cardId, bool isNew, bool isSmall);
    ~HCardSprite() override;

    // "CardRenderID%sIsSmall%d.png".
    static std::string renderKey(const std::string& cardIdText, bool small);

    void initCardModel(int cardId);

    virtual HCardModel* getCardModel() const { return model_; }
    virtual void setCardModel(HCardModel* model);
    virtual int getCardNo() const { return cardNo_; }
    virtual void setCardNo(int number) { cardNo_ = number; }
    virtual int getCardId() const { return cardId_; }
    virtual void setCardId(int id) { cardId_ = id; }
    virtual int getcdTime() const { return cdTime_; }
    virtual void setcdTime(int t) { cdTime_ = t; }
    virtual bool getReordering() const { return reordering_; }
    virtual void setReordering(bool on) { reordering_ = on; }

    void showUI() override;
    void removeUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void setOpacity(uint8_t opacity) override;
    // A small card with tap-to-detail claims the touches that begin on its face; a detail card is modal.
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    // Negative values are ignored.
    void updateReadyTime(int t);
    void updateCDTimeWithoutAnimation(int t);
    void runEffectIfNeed();
    void runSelectedEffect(bool on);
    void setIsPlaySelectedEffect(bool visible);
    void showCardBackground(bool on);
    void addNewSignToCardSprite();
    void removeNewSignFromCardSprite();
    void CardSpriteWithGrayColor(bool gray);
    // Index 0 remove from deck, 1 add to deck; the target is the deck editor screen.
    void addMenuToCard(eng::Ref* target, int index);
    void MenuCallBackForDeck(eng::Ref* button);

    // Lines of the detail text (battle info popups).
    void addSummoner(const char* name);
    void addStatusDesc(const char* text);
    void addStatusSprite(const char* icon, const char* text, bool harmful);
    void addCardInfoByDictionary(eng::Dictionary* dictionary);
    void AddTopographyDes(const char* summoner, const char* text1, const char* text2);
    void deleteTimeSprite(eng::Node* node);

    // Set by screens that want a tap on a small card to open its detail.
    bool tapToDetail = false;

    bool isSmall() const { return small_; }
    bool isGray() const { return gray_; }
    bool isNew() const { return new_; }
    eng::Sprite* getFace() const;
    HScrollView* getInfoScroll() const { return infoScroll_; }
    eng::Node* getEffectNode() const { return effectNode_; }
    eng::Node* getNewSign() const { return newSign_; }
    eng::Node* getCdNumber() const;

private:
    HCardSprite() = default;

    void showSmall();
    void showDetail();
    bool CreateCardSpriteWithCache();
    // The face becomes a sprite of the texture, keeping the old face's position and opacity; returns it.
    eng::Sprite* replaceFace(eng::Texture2D* texture);
    // The same with a sprite; a live face (drawn parts or a stand-in, not a rendered picture) passes its
    // colour and opacity on to what is drawn on it.
    void installFace(eng::Sprite* face, bool live);
    // The card back, or its stand-in at the card's size.
    void showBack(const char* picture);
    // renderKey of the model's card, made once per model.
    const std::string& faceKey(bool small) const;
    void requestArt();
    // Shown and not taken out of the scene: what an asynchronous callback needs to touch the widget (a
    // widget not yet added counts, as the art may come at once).
    bool stillShown() const;
    void onAsyCardspriteCallBack(eng::Ref* texture);
    void onAsyLoadImageCallBack(eng::Ref* texture);
    void setupSmallCardSprite();
    void setupDetailCardSprite();
    // True when the art and every icon loaded.
    bool drawCardSpriteWithOption(bool detail);
    void CardSpriteScreenshot(bool detail, bool keep);
    // The face gets its cd number; the number's nodes are made when first needed (see makeCdNumber).
    void addTimeSprite(eng::Sprite* face);
    // Makes the cd number a face is waiting for: on entering the scene, on a draw, on a read or a change
    // of the number, and before the face is drawn gray. Null when the face has none.
    HNumberWithImage* makeCdNumber();
    void applyGray();
    void ShowCardInfo();
    void _createBasicNode();
    void _createCardBasicInfo();
    void _createStatusSeparateNodeIfNeed();
    void addInfoLine(eng::Node* line, bool first = false);
    void addSeparator();
    eng::Node* textLine(const std::string& text, const eng::Color3B& colour, float width);
    void createSkillInfoDicWithKey(const std::string& name, const std::string& description);
    void _resetScrollViewChildrenOffset();
    eng::Node* glowAnimation(float scale, int zOrder);
    double inchesMoved(eng::Touch* touch) const;
    bool touchOnFace(eng::Touch* touch) const;

    HCardModel* model_ = nullptr;
    int cardNo_ = 0;
    int cardId_ = 0;
    int cdTime_ = 0;
    bool reordering_ = false;
    bool small_ = false;
    HScrollView* infoScroll_ = nullptr;
    eng::Node* infoContainer_ = nullptr;
    eng::LayerColor* infoLayer_ = nullptr;
    bool statusSeparatorPending_ = false;
    eng::Node* effectNode_ = nullptr;
    eng::Node* sentBackground_ = nullptr;
    bool touchOnFace_ = false;
    bool touchMoved_ = false;
    eng::Point touchStart_;
    HNumberWithImage* cdNumber_ = nullptr;
    // The face has a cd number not made yet.
    bool cdPending_ = false;
    eng::Node* newSign_ = nullptr;
    eng::Node* renderRoot_ = nullptr;  // retained while a face is drawn
    eng::Ref* deckTarget_ = nullptr;
    bool gray_ = false;
    bool new_ = false;
    bool leftScene_ = false;
    bool usedSavedFile_ = false;
    bool requestedArt_ = false;
    bool awaitingArt_ = false;
    bool liveFace_ = false;
};
