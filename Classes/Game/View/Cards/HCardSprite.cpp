/*
 * Shows one card either as a small widget or as a full-window detail form with a scrolling text
 * panel. create sets the model and flags before showUI, since these choose the form and the keys.
 * A face comes from the texture cache, from a saved file, or from a drawing built in renderRoot_
 * and captured by CardSpriteScreenshot; meanwhile the card's back stands in. Later callbacks swap
 * the face through installFace, which drops the face's children, so addTimeSprite and applyGray
 * must follow it. A face missing a picture stays live instead of being cached.
 */
#include "Game/View/Cards/HCardSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HNumberWithImage.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardLayer.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "facade/Facade.h"
#include "Update/AsyTextureManager.h"
#include "Update/CCAppConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Color3B kOrange(255, 116, 46);
const eng::Color3B kBlue(41, 161, 255);
const eng::Color3B kRed(231, 0, 0);
const eng::Color3B kGreen(41, 228, 27);
const eng::Color3B kWhite(255, 255, 255);
constexpr float kScrollWidth = 460.0f;
constexpr float kScrollHeight = 500.0f;

const eng::Color3B kQualityColours[7] = {{255, 255, 255}, {41, 228, 27},  {41, 161, 255}, {218, 5, 226},
                                         {255, 153, 0},   {231, 0, 0},    {227, 193, 142}};
const char* const kJobIcons[5] = {"card_tbzhanshi.png", "card_tbzhanshi.png", "card_tbyouxia.png",
                                  "card_tbfashi.png", "card_tbmushi.png"};
// Stems without an ending: raceIcon adds ".png" or "_hero.png". Entry 0 is empty and is not read
// there, because race 0 returns first.
const char* const kRaceIcons[12] = {"",
                                    "card_tbrenlei",
                                    "card_tbwangling",
                                    "card_tbyeshou",
                                    "card_tbdijing",
                                    "card_tbjumo",
                                    "card_tbjingling",
                                    "card_tbshouren",
                                    "card_tbyijie",
                                    "card_tblongzu",
                                    "card_tbtianshi",
                                    "card_tbemo"};
const char* const kAttackTypeIcons[7] = {"card_tbwugong.png",     "card_tbyuancheng.png", "card_tbhuoyan.png",
                                         "card_tbbingshuang.png", "card_tbleidian.png",   "card_tbshensheng.png",
                                         "card_tbanying.png"};
const char* const kRaceKeys[12] = {"Unknown", "Mankind", "Souls", "WildBeast", "Gnome", "Troll",
                                   "Wizard",  "Orc",     "Ej",    "longzu",    "tianshi", "emo"};
const char* const kJobKeys[5] = {"WithoutLimiting", "Soldier", "Ranger", "Master", "Pastor"};

std::string text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

// Face sizes where the frame pictures are missing (the small form a quarter of the detail form).
const eng::Size kSmallCardSize(120.0f, 160.0f);
const eng::Size kDetailCardSize(240.0f, 320.0f);
// Stand-in sizes of pictures given by their pictures alone.
const eng::Size kStarSize(29.0f, 28.0f);
const eng::Size kIconSize(30.0f, 30.0f);
const eng::Size kPlateSize(60.0f, 30.0f);
constexpr float kNamePlateHeight = 60.0f;
constexpr int kCardNameTag = 11;
// A drawn face shown gray.
const eng::Color3B kGrayTint(110, 110, 110);

// A picture that really loaded (not missing, not the engine's stand-in for a missing file).
eng::Texture2D* loadedTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (eng::TextureCache::isPlaceholderForMissing() && !HCommonFun::isFileExist(name.c_str())) return nullptr;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* texture = cache->addImage(name);
    if (!texture || (eng::TextureCache::isPlaceholderForMissing() && texture == cache->getPlaceholderTexture()))
        return nullptr;
    return texture;
}

// The labelled stand-in of a missing picture stretched to the size; null while stand-ins are off.
eng::Sprite* standIn(const std::string& name, const eng::Size& size) {
    if (name.empty() || !eng::TextureCache::isPlaceholderForMissing()) return nullptr;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->getPlaceholderTexture(name);
    if (!texture) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    HCommonFun::scaleToSize(sprite, size);
    return sprite;
}

// The picture as a sprite; when it is missing, an empty sprite of the size carrying its stand-in, so
// what is placed by the picture's size lands where it would.
eng::Sprite* pictureOrStandIn(const std::string& name, const eng::Size& size) {
    if (eng::Texture2D* texture = loadedTexture(name)) return eng::Sprite::createWithTexture(texture);
    eng::Sprite* holder = eng::Sprite::create();
    holder->setContentSize(size);
    if (eng::Sprite* stand = standIn(name, size)) {
        stand->setAnchorPoint(eng::Point(0.0f, 0.0f));
        holder->addChild(stand, -1);
    }
    return holder;
}

// Colour and opacity set on the node reach everything drawn under it.
void cascadeAll(eng::Node* node) {
    // Reaches the children present now. A node added afterwards does not get the flags by itself,
    // which is why makeCdNumber repeats the call for its number on a live face.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    if (eng::Array* children = node->getChildren())
        for (eng::Ref* child : *children) cascadeAll(static_cast<eng::Node*>(child));
}

// The art is in the package or was downloaded earlier, so a request of it calls back.
bool artOnDevice(const std::string& name) {
    if (name.empty()) return false;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->fullPathForFilename(name).empty()) return true;
    return files->isFileExist(files->getWritablePath() + CCAppConfig::shareAppConfig()->getFileDirectory(name) + name);
}

// The job icon of a job, null outside 0 to 4.
const char* jobIcon(int job) { return job >= 0 && job <= 4 ? kJobIcons[job] : nullptr; }

// The race icon of a creature; empty for a race outside 0 to 11 and 100 to 103.
std::string raceIcon(int race, bool unique) {
    // Races from 100 up stand for jobs: 100 gives job 1 and 103 gives job 4, so race 102 takes
    // kJobIcons[3]. Race 104 would be job 5, for which jobIcon returns null and the result is
    // empty.
    if (race >= 100) {
        const char* icon = jobIcon(race - 99);
        return race - 99 >= 1 && icon ? icon : std::string();
    }
    if (race < 0 || race > 11 || race == 0) return std::string();
    return std::string(kRaceIcons[race]) + (unique ? "_hero.png" : ".png");
}

std::string raceText(int race) {
    if (race >= 100) {
        const int job = race - 99;
        return job >= 1 && job <= 4 ? text(kJobKeys[job]) : text("Unknown");
    }
    return race >= 0 && race <= 11 ? text(kRaceKeys[race]) : text("Unknown");
}

std::string jobText(int job) { return job >= 0 && job <= 4 ? text(kJobKeys[job]) : text("Unknown"); }

// True when the picture loaded; a missing one puts its stand-in of the given size there instead.
bool addSprite(eng::Node* parent, const char* name, float scale, const eng::Point& anchor, const eng::Point& at,
               int zOrder, const eng::Size& standInSize) {
    eng::Texture2D* texture = loadedTexture(name ? name : "");
    eng::Sprite* sprite = texture ? eng::Sprite::createWithTexture(texture) : standIn(name ? name : "", standInSize);
    if (!sprite) return false;
    if (texture) sprite->setScale(scale);
    else {
        // standIn has already scaled the sprite to its size, so the wanted scale is multiplied in:
        // a star of 29 by 28 at 0.48 ends up about 13.9 by 13.4. setScale here would throw the
        // fitting away.
        sprite->setScaleX(sprite->getScaleX() * scale);
        sprite->setScaleY(sprite->getScaleY() * scale);
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, zOrder);
    return texture != nullptr;
}

eng::Animation* frames(const char* format, int first, int last, float delay) {
    eng::Animation* animation = eng::Animation::create();
    char name[64];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
        animation->addSpriteFrameWithFileName(name);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

}  // namespace

// The one name serves as texture cache key and, for small faces, as file name under the writable
// path. Card text "12" in small form gives "CardRenderID12IsSmall1.png"; changing the pattern
// would orphan faces saved earlier.
std::string HCardSprite::renderKey(const std::string& cardIdText, bool small) {
    return "CardRenderID" + cardIdText + "IsSmall" + (small ? "1" : "0") + ".png";
}

// The result is autoreleased, so the caller has to add it to a parent or retain it. Null comes
// back when init fails or no model exists for the id; the model test must stay ahead of the lines
// after it, which read the model at once.
HCardSprite* HCardSprite::create(int cardId, bool isNew, bool isSmall) {
    auto* card = new HCardSprite();
    if (!card->init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    card->setCardId(cardId);
    card->initCardModel(cardId);
    if (!card->model_) return nullptr;
    card->cdTime_ = card->model_->getcdTime();
    card->new_ = isNew;
    card->small_ = isSmall;
    // The flags have to be in place by now: showUI picks the form from small_, and a face found in
    // the cache immediately uses new_ and, through the number, cdTime_.
    card->showUI();
    if (!isSmall) card->setPosition(eng::Point(480.0f, 320.0f));
    return card;
}

HCardSprite::~HCardSprite() {
    // The children go with the node; the base's removeUI cannot run on an object being destroyed.
    eng::safeRelease(renderRoot_);
    if (model_) {
        // Only the textures this widget used: looking a missing name up would search the disk.
        eng::TextureCache* cache = eng::TextureCache::getInstance();
        std::vector<std::string> names = {faceKey(small_)};
        if (usedSavedFile_) names.push_back(eng::FileUtils::getInstance()->getWritablePath() + names.front());
        if (requestedArt_) names.push_back(model_->getIcon());
        for (const std::string& name : names) {
            eng::Texture2D* texture = cache->textureForKey(name);
            // A count of 1 means the cache is the last holder, so a texture still used elsewhere
            // stays loaded.
            if (texture && texture->retainCount() == 1) cache->removeTexture(texture);
        }
    }
    eng::safeRelease(model_);
}

void HCardSprite::initCardModel(int cardId) { setCardModel(HCardCache::sharedCardModelOf(cardId)); }

void HCardSprite::setCardModel(HCardModel* model) { eng::safeAssign(model_, model); }

eng::Sprite* HCardSprite::getFace() const { return dynamic_cast<eng::Sprite*>(getChildByTag(kCardFaceTag)); }

eng::Node* HCardSprite::getCdNumber() const { return const_cast<HCardSprite*>(this)->makeCdNumber(); }

void HCardSprite::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    setTouchEnabled(true);
    if (small_)
        showSmall();
    else
        showDetail();
}

void HCardSprite::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // These pointers are not retained, so they are cleared as soon as the base has taken the UI
    // down; otherwise a later setOpacity or updateReadyTime could touch a dead node.
    cdNumber_ = nullptr;
    cdPending_ = false;
    newSign_ = nullptr;
    effectNode_ = nullptr;
    sentBackground_ = nullptr;
    infoLayer_ = nullptr;
    infoScroll_ = nullptr;
    infoContainer_ = nullptr;
}

// ---- Faces ----------------------------------------------------------------

const std::string& HCardSprite::faceKey(bool small) const {
    // The key is built once per form and kept in the model's slot; the returned reference points
    // into the model and is valid as long as the model is.
    std::string& key = model_->keySlot(small);
    if (key.empty()) key = renderKey(model_->getCardIDText(), small);
    return key;
}

eng::Sprite* HCardSprite::replaceFace(eng::Texture2D* texture) {
    eng::Sprite* face = eng::Sprite::createWithTexture(texture);
    installFace(face, false);
    return face;
}

// Takes over the old face's position, opacity and parent, so a swap keeps the current fade and the
// detail form's offset of 14. With no old face it starts at the origin, fully opaque, directly on
// the widget.
void HCardSprite::installFace(eng::Sprite* face, bool live) {
    eng::Point at;
    uint8_t opacity = 255;
    eng::Node* holder = this;
    if (eng::Sprite* old = getFace()) {
        at = old->getPosition();
        opacity = old->getOpacity();
        holder = old->getParent();
        old->removeFromParentAndCleanup(true);
    }
    // The number and the sign were children of the old face and went with it. Clearing them here
    // is why addTimeSprite has to run after a swap, not before.
    cdNumber_ = nullptr;
    cdPending_ = false;
    newSign_ = nullptr;
    liveFace_ = live;
    face->setAnchorPoint(eng::Point(0.0f, 0.0f));
    face->setPosition(at);
    // Cascading is switched on before the opacity is set, so the face's parts take it over too.
    if (live) cascadeAll(face);
    face->setOpacity(opacity);
    holder->addChild(face, 0, kCardFaceTag);
    if (small_) setContentSize(face->getContentSize());
}

void HCardSprite::showBack(const char* picture) {
    if (eng::Texture2D* back = loadedTexture(picture)) {
        replaceFace(back);
        return;
    }
    if (!eng::TextureCache::isPlaceholderForMissing()) return;
    installFace(pictureOrStandIn(picture, small_ ? kSmallCardSize : kDetailCardSize), true);
}

// Asynchronous callbacks ask this first: one that arrives after removeUI or after the node left
// the scene must not build a face.
bool HCardSprite::stillShown() const { return isShowUI() && !leftScene_; }

void HCardSprite::onEnter() {
    makeCdNumber();
    HBaseLayer::onEnter();
    leftScene_ = false;
}

void HCardSprite::onExit() {
    HBaseLayer::onExit();
    leftScene_ = true;
}

void HCardSprite::visit() {
    // The last chance to make a pending number: it is added before the base draws, so it appears
    // in the same frame as its new face.
    if (cdPending_) makeCdNumber();
    HBaseLayer::visit();
}

// True means that a face is in place or on its way from disk, and showSmall stops there; false
// means it still has to be drawn. Looked up in order are the cache under the plain key, the cache
// under the saved file's path, and the file itself.
bool HCardSprite::CreateCardSpriteWithCache() {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    const std::string& key = faceKey(true);
    // What the last look-up of this card found directly, while the cache is unchanged since.
    eng::Texture2D*& known = model_->textureSlot(true);
    std::uint64_t& stamp = model_->textureStampSlot(true);
    // A remembered pointer, null included, counts while the cache's generation is the one noted
    // with it. Once the generation differs, a fresh look-up replaces it, which keeps the pointer
    // of a removed texture from being used.
    const std::uint64_t now = eng::TextureCache::generation();
    if (stamp != now) {
        known = cache->textureForExactKey(key);
        stamp = now;
    }
    eng::Texture2D* texture = known ? known : cache->textureForKey(key);
    std::string saved;
    if (!texture) {
        saved = eng::FileUtils::getInstance()->getWritablePath() + key;
        texture = cache->textureForKey(saved);
        usedSavedFile_ = texture != nullptr;
    }
    if (texture) {
        addTimeSprite(replaceFace(texture));
        applyGray();
        return true;
    }
    if (eng::FileUtils::getInstance()->isFileExist(saved)) {
        showBack("card_kapaibeimianxiao.jpg");
        usedSavedFile_ = true;
        cache->addImageAsync(saved, this, callfuncO_selector(HCardSprite::onAsyCardspriteCallBack));
        return true;
    }
    return false;
}

void HCardSprite::onAsyCardspriteCallBack(eng::Ref* object) {
    auto* texture = dynamic_cast<eng::Texture2D*>(object);
    if (!stillShown() || !texture) return;
    replaceFace(texture);
    addTimeSprite(getFace());
    applyGray();
}

// Works in stages: a cached or saved face ends the work at once; otherwise the back is shown and
// the art requested; and if the art is not on the device, a face without it is drawn, which
// onAsyLoadImageCallBack replaces if the art arrives.
void HCardSprite::showSmall() {
    if (CreateCardSpriteWithCache()) return;
    showBack("card_kapaibeimianxiao.jpg");
    requestArt();
    // Art that has to be fetched may never come: the face is drawn without it meanwhile.
    if (awaitingArt_ && !artOnDevice(model_->getIcon())) setupSmallCardSprite();
}

void HCardSprite::requestArt() {
    requestedArt_ = true;
    // Both flags are set ahead of the request, since the callback may run inside it: it clears
    // awaitingArt_, and the callers test that flag right after this returns.
    awaitingArt_ = true;
    // The manager keeps this widget until it calls back, so the callback never reaches a released one.
    AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
        model_->getIcon(), this, callfuncO_selector(HCardSprite::onAsyLoadImageCallBack));
}

void HCardSprite::onAsyLoadImageCallBack(eng::Ref* object) {
    (void)object;
    // The delivered object is not looked at; drawing fetches the art by its name, and if that
    // fails the face is drawn without it.
    awaitingArt_ = false;
    if (!stillShown()) return;
    if (small_) {
        // Another widget of the same card may have finished this face while the art was loading;
        // using it saves drawing and capturing it again.
        eng::Texture2D* cached = eng::TextureCache::getInstance()->textureForKey(faceKey(true));
        if (cached) {
            replaceFace(cached);
            addTimeSprite(getFace());
            applyGray();
            return;
        }
        setupSmallCardSprite();
    } else {
        setupDetailCardSprite();
    }
}

// The order matters: the capture consumes what the drawing built and installs the face, and the
// gray is put on that new face last.
void HCardSprite::setupSmallCardSprite() {
    const bool complete = drawCardSpriteWithOption(false);
    CardSpriteScreenshot(false, complete);
    applyGray();
}

void HCardSprite::setupDetailCardSprite() {
    const bool complete = drawCardSpriteWithOption(true);
    CardSpriteScreenshot(true, complete);
    applyGray();
    const eng::Size size = getContentSize();
    // The content size is the window's here, so a window of 960 by 640 gives an area from x =
    // -480, 1920 wide and 640 high.
    setModeDialog(true, eng::Rect(-size.width / 2.0f, 0.0f, size.width * 2.0f, size.height));
}

bool HCardSprite::drawCardSpriteWithOption(bool detail) {
    eng::safeRelease(renderRoot_);
    renderRoot_ = eng::Node::create();
    renderRoot_->retain();
    const float s = detail ? 1.0f : 0.5f;
    bool complete = true;
    // Without its frame the face takes the card's size, and the frame's stand-in lies behind it all.
    const char* frameName = detail ? "card_frame_detail.png" : "card_frame_small.png";
    eng::Size frameSize = detail ? kDetailCardSize : kSmallCardSize;
    eng::Texture2D* frameTexture = loadedTexture(frameName);
    if (frameTexture) {
        eng::Sprite* frame = eng::Sprite::createWithTexture(frameTexture);
        frame->setAnchorPoint(eng::Point(0.0f, 0.0f));
        renderRoot_->addChild(frame, 2, kCardFaceTag);
        frameSize = frame->getContentSize();
    } else {
        complete = false;
        if (eng::Sprite* stand = standIn(frameName, frameSize)) {
            stand->setAnchorPoint(eng::Point(0.0f, 0.0f));
            renderRoot_->addChild(stand, 0);
        }
    }
    const float W = frameSize.width;
    const float H = frameSize.height;
    renderRoot_->setContentSize(frameSize);

    eng::Texture2D* art = loadedTexture(model_->getIcon());
    const bool artMissing = art == nullptr;
    if (artMissing) {
        complete = false;
        art = loadedTexture("card_frame_detail.png");
    }
    eng::Sprite* picture = art ? eng::Sprite::createWithTexture(art) : nullptr;
    // The art's stand-in only where the frame's does not already fill the face.
    if (!picture && frameTexture) picture = standIn(model_->getIcon(), frameSize);
    if (picture) {
        picture->setAnchorPoint(eng::Point(0.0f, 0.0f));
        picture->setScaleX(W / std::max(1.0f, picture->getContentSize().width));
        picture->setScaleY(H / std::max(1.0f, picture->getContentSize().height));
        renderRoot_->addChild(picture, 1);
    }

    // The band across the top.
    const float bandHeight = H * (detail ? 0.1f : 0.15f);
    const float bandTop = H - 6.0f * s;
    eng::LayerColor* band = eng::LayerColor::create(eng::Color4B(0, 0, 0, 80), W, bandHeight);
    band->setBlendFunc(eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha});
    band->setPosition(eng::Point(0.0f, bandTop - bandHeight));
    renderRoot_->addChild(band, 3);
    const float bandMiddle = bandTop - bandHeight / 2.0f;

    const int quality = model_->getQuality();
    // Quality counts from 0 while the stars count from 1: quality 2 draws three stars from
    // "card_xing_3.png". A value outside 0 to 6 draws none and does not make the face incomplete.
    if (quality >= 0 && quality < 7) {
        const float starScale = detail ? 1.0f : (quality == 6 ? 0.4f : 0.48f);
        const float k = (!detail && quality == 6) ? 0.4f : 0.5f;
        char name[32];
        std::snprintf(name, sizeof name, "card_xing_%d.png", quality + 1);
        // Half the row's length to the left of the middle. In detail form with W = 240 and quality
        // 2 this is 120 - 2 * 29 * 0.5 = 91, and steps of 29 give 91, 120 and 149. The small form
        // uses 0.4 at quality 6 both in k and as the star scale, so its seven stars stay centred.
        float x = W / 2.0f - static_cast<float>(quality) * 29.0f * k * s;
        for (int i = 0; i <= quality; ++i) {
            if (!addSprite(renderRoot_, name, starScale, eng::Point(0.5f, 0.5f), eng::Point(x, bandMiddle), 4, kStarSize))
                complete = false;
            x += starScale * 29.0f;
        }
    }
    const float iconScale = detail ? 1.0f : 0.3f;
    if (detail && !addSprite(renderRoot_, "card_tbshijian.png", iconScale, eng::Point(0.5f, 0.5f),
                             eng::Point(0.07f * W, bandMiddle), 4, kIconSize))
        complete = false;

    // Type 2 gets a job icon and no numbers here; type 1 gets a race icon, HP and attack. Another
    // type gets none of these. A job outside 0 to 4 yields a null name, so the face counts as
    // incomplete.
    if (model_->getType() == 2) {
        if (!addSprite(renderRoot_, jobIcon(model_->getJob()), iconScale, eng::Point(1.0f, 0.5f),
                       eng::Point(W, bandMiddle), 4, kIconSize))
            complete = false;
    } else if (model_->getType() == 1) {
        // A missing race icon leaves a face that is not kept, but its numbers are still shown.
        const std::string race = raceIcon(model_->getRace(), model_->isUnique());
        if (!addSprite(renderRoot_, race.c_str(), iconScale, eng::Point(1.0f, 1.0f), eng::Point(W, bandTop), 4,
                       kIconSize))
            complete = false;
        HNumberWithImage* hp = HNumberWithImage::create(model_->getHP());
        hp->setScale(s);
        hp->setAnchorPoint(eng::Point(0.5f, 0.5f));
        hp->setPosition(eng::Point(0.87f * W, 0.1f * H));
        // Above the small form's ability strip, which may run over two lines.
        const int numberZ = detail ? 6 : 9;
        renderRoot_->addChild(hp, numberZ);
        HNumberWithImage* attack = HNumberWithImage::create(model_->getAttack());
        attack->setScale(s);
        attack->setAnchorPoint(eng::Point(0.0f, 0.5f));
        attack->setPosition(detail ? eng::Point(0.035f * W + 56.0f, 0.1f * H) : eng::Point(0.08f * W, 0.1f * H));
        renderRoot_->addChild(attack, numberZ);
        if (detail) {
            const int type = model_->getAttackType();
            // The four results are stored before they are combined; putting the calls into one &&
            // chain would skip the remaining pictures after the first miss.
            const bool leftPlate = addSprite(renderRoot_, "card_dakuangshuzidi.png", 1.0f, eng::Point(0.0f, 0.0f),
                                             eng::Point(15.0f, 20.0f), 3, kPlateSize);
            const bool rightPlate = addSprite(renderRoot_, "card_dakuangshuzidi_1.png", 1.0f, eng::Point(1.0f, 0.0f),
                                              eng::Point(W - 15.0f, 20.0f), 3, kPlateSize);
            const bool attackIcon = type >= 0 && type <= 6 &&
                                    addSprite(renderRoot_, kAttackTypeIcons[type], 1.0f, eng::Point(1.0f, 0.5f),
                                              eng::Point(0.16f * W, 0.1f * H), 5, kIconSize);
            const bool hpIcon = addSprite(renderRoot_, "card_tbxueliang.png", 1.0f, eng::Point(0.5f, 0.5f),
                                          eng::Point(0.76f * W, 0.1f * H), 5, kIconSize);
            complete = complete && leftPlate && rightPlate && attackIcon && hpIcon;
        }
    }

    if (!detail) {
        // Without its art a small face names its card.
        if (artMissing && !model_->getName().empty()) {
            if (eng::LabelTTF* name = HCommonFun::addLabelInNodeW(
                    renderRoot_, 8, kCardNameTag, eng::Point(W / 2.0f, 0.68f * H), model_->getName().c_str(), "Arial",
                    18.0f, W - 8.0f, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center))
                name->enableStroke(eng::Color3B(0, 0, 0), 2.0f);
        }
        std::string names;
        for (eng::Dictionary* list : {model_->getabilitys(), model_->getskills()}) {
            if (!list) continue;
            for (const std::string& key : list->allKeys())
                if (!key.empty()) names += key + " ";
        }
        if (!names.empty()) {
            eng::LabelTTF* line = HCommonFun::addLabelInNodeW(renderRoot_, 8, kCardAbilityLineTag,
                                                             eng::Point(4.0f, 35.0f), names.c_str(), "Arial", 16.0f,
                                                             W - 8.0f, kWhite, eng::TextHAlignment::Left,
                                                             eng::TextVAlignment::Center);
            // The label wraps at W - 8, so its height decides the strip's. One line of 20 gives a
            // strip from 25 to 45, two lines of 20 one from 15 to 55, both centred on y = 35.
            const float stripHeight = line ? line->getContentSize().height : 16.0f;
            eng::LayerColor* strip = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), W, stripHeight);
            strip->setPosition(eng::Point(0.0f, 35.0f - stripHeight / 2.0f));
            renderRoot_->addChild(strip, 7);
        }
    }
    return complete;
}

// Uses up renderRoot_ and makes it the card's face. A complete drawing is flattened into a texture
// and cached; an incomplete one is moved over node by node, so that a later attempt can still find
// the missing picture.
void HCardSprite::CardSpriteScreenshot(bool detail, bool keep) {
    if (!renderRoot_) return;
    const eng::Size size = renderRoot_->getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    if (w <= 0 || h <= 0) return;
    if (!keep) {
        // A face missing a picture is neither cached nor saved, so it stays as drawn: its texts live on.
        eng::Sprite* face = eng::Sprite::create();
        face->setContentSize(size);
        std::vector<eng::Node*> parts;
        if (eng::Array* children = renderRoot_->getChildren())
            for (eng::Ref* child : *children) parts.push_back(static_cast<eng::Node*>(child));
        for (eng::Node* part : parts) {
            // The retain bridges the moment between the two parents. No cleanup is asked for,
            // since the part lives on.
            part->retain();
            part->removeFromParentAndCleanup(false);
            face->addChild(part, part->getZOrder(), part->getTag());
            part->release();
        }
        eng::safeRelease(renderRoot_);
        installFace(face, true);
        addTimeSprite(face);
        return;
    }
    eng::RenderTexture* target = eng::RenderTexture::create(w, h);
    if (!target) return;
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    renderRoot_->visit();
    target->end();
    eng::safeRelease(renderRoot_);

    eng::Image* image = target->readImage();
    if (!image) return;
    const std::string key = faceKey(!detail);
    // Small faces are written to disk, where CreateCardSpriteWithCache finds them again; a detail
    // face is kept in the texture cache alone. A failed save is logged and the picture is still
    // used.
    if (!detail && !image->saveToFile(eng::FileUtils::getInstance()->getWritablePath() + key))
        eng::log("HCardSprite: cannot save %s", key.c_str());
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addUIImage(image, key);
    if (!texture) return;
    replaceFace(texture);
    addTimeSprite(getFace());
}

// Marks a number as due instead of making it, so a face that is replaced before it is drawn costs
// no number. Must follow installFace, which clears the mark. The sign, in contrast, is added right
// away.
void HCardSprite::addTimeSprite(eng::Sprite* face) {
    if (!face) return;
    cdNumber_ = nullptr;
    cdPending_ = true;
    if (new_) addNewSignToCardSprite();
}

HNumberWithImage* HCardSprite::makeCdNumber() {
    if (!cdPending_) return cdNumber_;
    // Cleared before the face is checked, so a call without a face returns null and does not try
    // again until addTimeSprite sets it anew.
    cdPending_ = false;
    eng::Sprite* face = getFace();
    if (!face) return nullptr;
    cdNumber_ = HNumberWithImage::create(cdTime_);
    cdNumber_->setAnchorPoint(eng::Point(0.0f, 0.5f));
    cdNumber_->setOpacity(face->getOpacity());
    const eng::Size faceSize = face->getContentSize();
    if (small_) {
        cdNumber_->setScale(0.5f);
        // Half of the scaled height. With a number 30 high on a face of 120 by 160, half is 7.5,
        // and the number sits at x = 4.8, y = 160 - 7.5 - 3 = 149.5.
        const float half = cdNumber_->getContentSize().height * 0.5f / 2.0f;
        cdNumber_->setPosition(eng::Point(0.04f * faceSize.width, faceSize.height - half - 3.0f));
    } else {
        const float half = cdNumber_->getContentSize().height / 2.0f;
        cdNumber_->setPosition(eng::Point(0.15f * faceSize.width, faceSize.height - half - 12.0f));
    }
    face->addChild(cdNumber_, kCardCdNumberZOrder);
    if (liveFace_) {
        // The face passes its opacity on.
        cdNumber_->setOpacity(255);
        cascadeAll(cdNumber_);
    }
    return cdNumber_;
}

void HCardSprite::applyGray() {
    // Called after a finished face is installed, because a fresh one arrives in colour. A live
    // face consists of separate nodes, so it is tinted through cascading; a captured one is a
    // single picture that can be converted.
    if (!gray_) return;
    if (liveFace_) {
        if (eng::Sprite* face = getFace()) face->setColor(kGrayTint);
        return;
    }
    // The gray picture is drawn with the face's children.
    makeCdNumber();
    if (eng::Sprite* face = getFace()) HCommonFun::createSpriteWithGrayColor(face);
}

void HCardSprite::CardSpriteWithGrayColor(bool gray) {
    // Stored before the method can return, so a face that arrives later is grayed by applyGray.
    // While the back is showing there is no number, and the card's look stays as it is.
    gray_ = gray;
    if (!makeCdNumber()) return;
    eng::Sprite* face = getFace();
    if (!face) return;
    if (liveFace_) {
        face->setColor(gray ? kGrayTint : kWhite);
    } else if (gray) {
        HCommonFun::createSpriteWithGrayColor(face);
    } else if (eng::Texture2D* texture =
                   eng::TextureCache::getInstance()->textureForKey(faceKey(small_))) {
        face->setTexture(texture);
        face->setTextureRect(eng::Rect(eng::Point(), texture->getContentSize()));
    }
}

// ---- Timer, glows and marks ------------------------------------------------------

void HCardSprite::updateReadyTime(int t) {
    if (t < 0) return;
    cdTime_ = t;
    if (!makeCdNumber()) return;
    cdNumber_->setNumber(t);
    eng::Sprite* face = getFace();
    if (eng::Texture2D* clockTexture = face ? loadedTexture("card_timeIcon.png") : nullptr) {
        eng::Sprite* clock = eng::Sprite::createWithTexture(clockTexture);
        clock->setScale(1.5f);
        clock->setPosition(eng::Point(face->getContentSize().width / 2.0f, face->getContentSize().height / 2.0f));
        face->addChild(clock, kCardClockZOrder);
        // Two full turns with a short pause, 0.3 + 0.1 + 0.3 = 0.7 seconds, after which the clock
        // is removed. Calls in quick succession put several clocks on the face, each with its own
        // end.
        clock->runAction(eng::Sequence::create(eng::RotateBy::create(0.3f, 360.0f), eng::DelayTime::create(0.1f),
                                               eng::RotateBy::create(0.3f, 360.0f),
                                               eng::CallFuncN::create(this, callfuncN_selector(HCardSprite::deleteTimeSprite)),
                                               nullptr));
    }
    runEffectIfNeed();
}

// Changes the number and nothing else: no clock turns, and a time of 0 does not start the ready
// glow as updateReadyTime would.
void HCardSprite::updateCDTimeWithoutAnimation(int t) {
    if (t < 0) return;
    cdTime_ = t;
    // A number not made yet is made with the new time.
    if (cdNumber_) cdNumber_->setNumber(t);
}

void HCardSprite::deleteTimeSprite(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// Adds a glow centred on the widget and returns it without a retain. The caller keeps it in
// effectNode_ and has to remove it before asking for another, or the old one would stay on the
// card.
eng::Node* HCardSprite::glowAnimation(float scale, int zOrder) {
    const eng::Size size = getContentSize();
    if (!HCommonFun::isFileExist("card_effect_2_0.png")) {
        // Without the glow's pictures a bright border, which leaves the face readable.
        const float w = size.width * scale;
        const float h = size.height * scale;
        const float line = 4.0f;
        eng::Node* border = eng::Node::create();
        border->setContentSize(eng::Size(w, h));
        border->ignoreAnchorPointForPosition(false);
        border->setAnchorPoint(eng::Point(0.5f, 0.5f));
        const eng::Rect sides[4] = {eng::Rect(0.0f, 0.0f, w, line), eng::Rect(0.0f, h - line, w, line),
                                    eng::Rect(0.0f, 0.0f, line, h), eng::Rect(w - line, 0.0f, line, h)};
        for (const eng::Rect& side : sides) {
            eng::LayerColor* strip = eng::LayerColor::create(eng::Color4B(255, 214, 0, 255), side.size.width, side.size.height);
            strip->setPosition(side.origin);
            border->addChild(strip);
        }
        border->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        addChild(border, zOrder);
        return border;
    }
    eng::Animation* animation = frames("card_effect_2_%d.png", 0, 3, 0.2f);
    eng::Sprite* glow = eng::Sprite::create();
    if (eng::Array* list = animation->getFrames(); list && list->count() > 0) {
        glow = eng::Sprite::createWithSpriteFrame(static_cast<eng::SpriteFrame*>(list->objectAtIndex(0)));
        glow->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    const eng::Size own = glow->getContentSize();
    if (own.width > 0.0f && own.height > 0.0f) {
        glow->setScaleX(size.width * scale / own.width);
        glow->setScaleY(size.height * scale / own.height);
    }
    glow->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    addChild(glow, zOrder);
    return glow;
}

void HCardSprite::runEffectIfNeed() {
    // effectNode_ is shared by the ready glow and the selection glow, so the old one goes first
    // and a card has one glow at a time.
    if (effectNode_) {
        effectNode_->removeFromParentAndCleanup(true);
        effectNode_ = nullptr;
    }
    if (cdTime_ == 0) effectNode_ = glowAnimation(1.0f, kCardReadyGlowZOrder);
}

void HCardSprite::runSelectedEffect(bool on) {
    if (effectNode_) {
        effectNode_->removeFromParentAndCleanup(true);
        effectNode_ = nullptr;
    }
    if (!on) {
        // Deselecting restores the ready glow if the time is 0, since selection had taken its
        // place.
        runEffectIfNeed();
        return;
    }
    effectNode_ = glowAnimation(1.2f, kCardSelectGlowZOrder);
}

void HCardSprite::setIsPlaySelectedEffect(bool visible) {
    if (effectNode_) effectNode_->setVisible(visible);
}

void HCardSprite::showCardBackground(bool on) {
    if (!on) {
        if (sentBackground_) sentBackground_->removeFromParentAndCleanup(true);
        sentBackground_ = nullptr;
        return;
    }
    if (sentBackground_) return;
    eng::Texture2D* texture = loadedTexture("battle_card_send.png");
    eng::Sprite* face = getFace();
    if (!texture) {
        // Without its picture a dark veil over the face.
        const eng::Size target = face ? face->getContentSize() : getContentSize();
        eng::LayerColor* veil = eng::LayerColor::create(eng::Color4B(0, 0, 0, 140), target.width, target.height);
        veil->setPosition(eng::Point((getContentSize().width - target.width) / 2.0f,
                                     (getContentSize().height - target.height) / 2.0f));
        addChild(veil, kCardSentZOrder);
        sentBackground_ = veil;
        return;
    }
    eng::Sprite* sent = eng::Sprite::createWithTexture(texture);
    const eng::Size target = face ? face->getContentSize() : getContentSize();
    const eng::Size own = sent->getContentSize();
    if (own.width > 0.0f && own.height > 0.0f) {
        sent->setScaleX(target.width / own.width);
        sent->setScaleY(target.height / own.height);
    }
    sent->setPosition(eng::Point(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(sent, kCardSentZOrder);
    sentBackground_ = sent;
}

void HCardSprite::addNewSignToCardSprite() {
    if (newSign_) return;
    eng::Texture2D* texture = loadedTexture("card_newSign_1.png");
    eng::Sprite* sign = texture ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
    const eng::Size own = sign->getContentSize();
    // On a small card 120 wide, a sign of 40 by 20 is centred at x = 90, y = 15, near the lower
    // right corner.
    sign->setPosition(eng::Point(getContentSize().width - own.width / 2.0f - 10.0f, own.height / 2.0f + 5.0f));
    sign->runAction(eng::RepeatForever::create(eng::Animate::create(frames("card_newSign_%d.png", 1, 5, 0.1f))));
    // On the face when there is one, so that a new face brings its own sign.
    if (eng::Sprite* face = getFace())
        face->addChild(sign, kCardCdNumberZOrder + 1);
    else
        addChild(sign, kCardCdNumberZOrder + 1);
    newSign_ = sign;
}

void HCardSprite::removeNewSignFromCardSprite() {
    if (newSign_) newSign_->removeFromParentAndCleanup(true);
    newSign_ = nullptr;
    new_ = false;
}

void HCardSprite::setOpacity(uint8_t opacity) {
    HBaseLayer::setOpacity(opacity);
    // A number not made yet takes the face's opacity when it is made.
    if (eng::Sprite* face = getFace()) face->setOpacity(opacity);
    // On a live face the number inherits the face's opacity; setting it here as well would fade it
    // twice: 128 on both gives about 64.
    if (cdNumber_ && !liveFace_) cdNumber_->setOpacity(opacity);
}

// ---- Detail form ----------------------------------------------------------------

void HCardSprite::showDetail() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    ShowCardInfo();
    // ShowCardInfo has used the cached face in that case, so no art is needed. Otherwise it put up
    // the back, and the request below leads to setupDetailCardSprite.
    if (eng::TextureCache::getInstance()->textureForKey(faceKey(false))) return;
    requestArt();
    if (awaitingArt_ && !artOnDevice(model_->getIcon())) setupDetailCardSprite();
}

void HCardSprite::ShowCardInfo() {
    removeAllChildrenWithCleanup(true);
    cdNumber_ = nullptr;
    cdPending_ = false;
    newSign_ = nullptr;
    effectNode_ = nullptr;
    sentBackground_ = nullptr;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    infoLayer_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 230), window.width, window.height);
    addChild(infoLayer_, kCardInfoLayerZOrder, kCardInfoLayerTag);
    const std::string close = text("TouchedColse");
    if (eng::LabelTTF* label = eng::LabelTTF::create(close, "Arial", 32.0f)) {
        label->setPosition(eng::Point(window.width / 2.0f + 200.0f, 6.0f + label->getContentSize().height / 2.0f));
        addChild(label, 1);
    }
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* face = cache->textureForKey(faceKey(false));
    const bool cached = face != nullptr;
    eng::Sprite* sprite = cached ? eng::Sprite::createWithTexture(face) : nullptr;
    if (!sprite && (loadedTexture("card_kapaibeimian.jpg") || eng::TextureCache::isPlaceholderForMissing()))
        sprite = pictureOrStandIn("card_kapaibeimian.jpg", kDetailCardSize);
    eng::Size faceSize;
    liveFace_ = !cached;
    if (sprite) {
        sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
        // installFace copies this position, so the drawn face lands in the same place when it
        // replaces the back.
        sprite->setPosition(eng::Point(14.0f, 0.0f));
        if (liveFace_) cascadeAll(sprite);
        addChild(sprite, 0, kCardFaceTag);
        faceSize = sprite->getContentSize();
        if (cached) addTimeSprite(sprite);
    }
    {
        // The name shows on the plate's stand-in too.
        const float plateWidth = faceSize.width > 0.0f ? faceSize.width : kDetailCardSize.width;
        eng::Sprite* plate = pictureOrStandIn("card_kapaikuangda_2.png", eng::Size(plateWidth, kNamePlateHeight));
        plate->setAnchorPoint(eng::Point(0.5f, 0.0f));
        plate->setPosition(eng::Point(14.0f + faceSize.width / 2.0f, faceSize.height));
        addChild(plate, 2);
        if (!model_->getName().empty()) {
            const int quality = model_->getQuality();
            const eng::Color3B colour = quality >= 0 && quality <= 6 ? kQualityColours[quality] : kWhite;
            const eng::Size plateSize = plate->getContentSize();
            HCommonFun::addStrokeLabelInNodeW(plate, 1, 0, eng::Point(plateSize.width / 2.0f, plateSize.height / 2.0f - 10.0f),
                                              model_->getName().c_str(), "Arial", 32.0f, 0.0f, colour,
                                              eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                              eng::Color3B(0, 0, 0));
        }
    }
    infoContainer_ = eng::Node::create();
    infoScroll_ = HScrollView::create(eng::Size(kScrollWidth, kScrollHeight), infoContainer_);
    infoScroll_->setDirection(kHScrollViewDirectionVertical);
    infoScroll_->setPosition(eng::Point(482.0f, 50.0f));
    infoLayer_->addChild(infoScroll_, 1);
    // The lines stack in the order they are added, so heading and abilities come now and the
    // layout last, when the total height is known.
    _createBasicNode();
    _createCardBasicInfo();
    _resetScrollViewChildrenOffset();
}

eng::Node* HCardSprite::textLine(const std::string& line, const eng::Color3B& colour, float width) {
    return HCommonFun::addLabelInNodeW(nullptr, 0, 0, eng::Point(), line.c_str(), "Arial", 32.0f, width, colour,
                                       eng::TextHAlignment::Left, eng::TextVAlignment::Top);
}

void HCardSprite::addInfoLine(eng::Node* line, bool first) {
    // Without a panel, as in the small form, the line is dropped, so the add functions may be
    // called there. Adding does not place the line; the caller has to run
    // _resetScrollViewChildrenOffset afterwards.
    if (!line || !infoContainer_) return;
    line->ignoreAnchorPointForPosition(false);
    line->setAnchorPoint(eng::Point(0.0f, 1.0f));
    if (first) {
        // Insertion order is the child order; the summoner line goes before every other.
        eng::Array* children = infoContainer_->getChildren();
        std::vector<eng::Node*> rest;
        if (children)
            for (eng::Ref* object : *children) rest.push_back(static_cast<eng::Node*>(object));
        // Retained across the removal, because the container may hold the last reference; released
        // once it holds them again.
        for (eng::Node* node : rest) node->retain();
        infoContainer_->removeAllChildrenWithCleanup(false);
        infoContainer_->addChild(line);
        for (eng::Node* node : rest) {
            infoContainer_->addChild(node);
            node->release();
        }
    } else {
        infoContainer_->addChild(line);
    }
}

void HCardSprite::addSeparator() {
    // Without its picture, a thin line of its stand-in across the text.
    const char* picture = "card_icon_separator.png";
    if (!loadedTexture(picture) && !eng::TextureCache::isPlaceholderForMissing()) return;
    addInfoLine(pictureOrStandIn(picture, eng::Size(kScrollWidth - 20.0f, 6.0f)));
}

void HCardSprite::_createBasicNode() {
    std::string heading;
    // Monster type 2 is titled by the "Wall" text instead of its race. Otherwise race 1 gives the
    // texts for "Mankind" and "Soldier2" with a space between. Types other than 1 take the job's
    // text and "Skill", and get no ability heading.
    if (model_->getType() == 1) {
        heading = model_->getMonsterType() == 2 ? text("Wall") : raceText(model_->getRace()) + " " + text("Soldier2");
    } else {
        heading = jobText(model_->getJob()) + " " + text("Skill");
    }
    addInfoLine(textLine(heading, kBlue, kScrollWidth));
    addSeparator();
    if (model_->getType() == 1) addInfoLine(textLine(text("Ability"), kOrange, kScrollWidth));
}

void HCardSprite::createSkillInfoDicWithKey(const std::string& name, const std::string& description) {
    char markup[4096];
    // snprintf cuts the text at 4095 characters plus the end mark. The temporary string behind
    // (name + ":") lives until the call is over, so passing its c_str is valid.
    std::snprintf(markup, sizeof markup,
                  "<font color=\"%s\" face=\"Heiti SC\" size=\"32\">%s</font>\t\t\t\t\t\t\t\t\t\t\t\t\t"
                  "<font color=\"%s\" face=\"Heiti SC\" size=\"32\">%s</font>",
                  "#ff742e", (name + ":").c_str(), "#ffffff", description.c_str());
    eng::Node* holder = eng::Node::create();
    const eng::Size size = HCommonFun::addHtmlLabelInNodeW(holder, 0, 1, eng::Point(), markup, kScrollWidth, 32.0f);
    holder->setContentSize(eng::Size(kScrollWidth, size.height));
    // The column hangs from its position: put its top at the holder's top.
    if (eng::Node* column = holder->getChildByTag(1)) column->setPosition(eng::Point(0.0f, size.height));
    addInfoLine(holder);
}

void HCardSprite::_createCardBasicInfo() {
    // Abilities come before skills; any stays false when both lists are missing or empty, and one
    // line with the "JP_WU" text fills the place. A value that is not a String leaves the
    // description empty.
    bool any = false;
    for (eng::Dictionary* list : {model_->getabilitys(), model_->getskills()}) {
        if (!list) continue;
        for (const std::string& key : list->allKeys()) {
            auto* description = dynamic_cast<eng::String*>(list->objectForKey(key));
            createSkillInfoDicWithKey(key, description ? description->getCString() : "");
            any = true;
        }
    }
    if (!any) addInfoLine(textLine(text("JP_WU"), kOrange, kScrollWidth));
    if (model_->getType() == 2 && model_->getProficiency() > 0) {
        // The format comes from the texts; only an integer is filled in, after a check of the format.
        const std::string line = HLocalizedStringGetter::formatByKey("TPProficientOfCardInfo", model_->getProficiency());
        createSkillInfoDicWithKey(text("proficient"), line);
    }
    // No state heading yet: the first status line brings it, so a card without states has no empty
    // section.
    statusSeparatorPending_ = true;
}

void HCardSprite::_createStatusSeparateNodeIfNeed() {
    if (!statusSeparatorPending_) return;
    statusSeparatorPending_ = false;
    addSeparator();
    addInfoLine(textLine(text("State"), kOrange, kScrollWidth));
}

void HCardSprite::_resetScrollViewChildrenOffset() {
    if (!infoScroll_ || !infoContainer_) return;
    float height = 0.0f;
    eng::Array* children = infoContainer_->getChildren();
    if (children)
        for (eng::Ref* object : *children) {
            auto* node = static_cast<eng::Node*>(object);
            height += node->getContentSize().height * node->getScaleY();
        }
    // Lines totalling 620 give content 620 high and an offset of 500 - 620 = -120, which shows the
    // top; touch scrolling is on. A total of 300 gives content of 500 and offset 0 with scrolling
    // off. y grows upwards, so the first line's top is at the full height and the others go down
    // from there.
    const float content = std::max(height, kScrollHeight);
    float top = content;
    if (children)
        for (eng::Ref* object : *children) {
            auto* node = static_cast<eng::Node*>(object);
            node->setAnchorPoint(eng::Point(0.0f, 1.0f));
            node->setPosition(eng::Point(0.0f, top));
            top -= node->getContentSize().height * node->getScaleY();
        }
    infoScroll_->setContentSize(eng::Size(kScrollWidth, content));
    infoScroll_->setTouchEnabled(height > kScrollHeight);
    infoScroll_->setContentOffset(eng::Point(0.0f, kScrollHeight - content));
}

void HCardSprite::addSummoner(const char* name) {
    if (!name || !*name) return;
    addInfoLine(textLine(text("SummonerName") + " : " + name, kRed, kScrollWidth), true);
    _resetScrollViewChildrenOffset();
}

void HCardSprite::addStatusDesc(const char* line) {
    if (!line) return;
    _createStatusSeparateNodeIfNeed();
    addInfoLine(HCardLabelAppend::create(eng::Size(kScrollWidth, 0.0f), HFontInFo::create(line, "Arial", kWhite, 32),
                                         static_cast<HFontInFo*>(nullptr)));
    _resetScrollViewChildrenOffset();
}

void HCardSprite::addStatusSprite(const char* icon, const char* line, bool harmful) {
    _createStatusSeparateNodeIfNeed();
    eng::Node* row = eng::Node::create();
    eng::Texture2D* texture = icon ? eng::TextureCache::getInstance()->addImage(icon) : nullptr;
    eng::Sprite* picture = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    eng::Node* label = textLine(line ? line : "", harmful ? kRed : kGreen, kScrollWidth - 20.0f);
    const float iconWidth = picture ? picture->getContentSize().width : 0.0f;
    // The row is as high as the taller part and both are centred in it: an icon 40 high and a
    // label 32 high give 40, centred at 20. Without an icon, the text starts at x = 0.
    const float height = std::max(picture ? picture->getContentSize().height : 0.0f,
                                  label ? label->getContentSize().height : 0.0f);
    row->setContentSize(eng::Size(kScrollWidth, height));
    if (picture) {
        picture->setAnchorPoint(eng::Point(0.0f, 0.5f));
        picture->setPosition(eng::Point(0.0f, height / 2.0f));
        row->addChild(picture);
    }
    if (label) {
        label->setAnchorPoint(eng::Point(0.0f, 0.5f));
        label->setPosition(eng::Point(iconWidth, height / 2.0f));
        row->addChild(label);
    }
    addInfoLine(row);
    _resetScrollViewChildrenOffset();
}

void HCardSprite::addCardInfoByDictionary(eng::Dictionary* dictionary) {
    if (dictionary && dictionary->count() <= 2) {
        _createStatusSeparateNodeIfNeed();
        _resetScrollViewChildrenOffset();
    }
}

void HCardSprite::AddTopographyDes(const char* summoner, const char* text1, const char* text2) {
    addSeparator();
    addInfoLine(textLine(text("SummonerName") + " : " + (summoner ? summoner : ""), kRed, kScrollWidth));
    addSeparator();
    addInfoLine(textLine(text("changdi"), kOrange, kScrollWidth));
    addInfoLine(textLine(text1 ? text1 : "", kWhite, kScrollWidth));
    addInfoLine(textLine(text2 ? text2 : "", kWhite, kScrollWidth));
    _resetScrollViewChildrenOffset();
}

// ---- Deck buttons ---------------------------------------------------------------

void HCardSprite::addMenuToCard(eng::Ref* target, int index) {
    // index picks the picture and the action, 0 to take the card out of the deck and 1 to put it
    // in; the item's tag carries it to MenuCallBackForDeck. The detail panel has to exist, so a
    // small card ignores the call.
    if (!infoLayer_ || (index != 0 && index != 1)) return;
    // Kept without a retain: the target has to outlive the button.
    deckTarget_ = target;
    eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
        index == 0 ? "card_ajyichu.png" : "card_ajtaopaitianjia.png", nullptr, nullptr, this,
        menu_selector(HCardSprite::MenuCallBackForDeck));
    if (!item) return;
    item->setTag(index);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(eng::Point(870.0f, 70.0f));
    infoLayer_->addChild(menu, kCardDeckMenuZOrder);
}

void HCardSprite::MenuCallBackForDeck(eng::Ref* button) {
    auto* item = dynamic_cast<eng::Node*>(button);
    auto* editor = dynamic_cast<HCardLayer*>(deckTarget_);
    auto* decks = dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
    // When the sender, the editor or the deck proxy is not what is expected, no deck changes, but
    // the card still closes.
    if (item && editor && decks) {
        if (item->getTag() == 1) {
            ConfigDataCenter* centre = ConfigDataCenter::current();
            ActorLevelInfo* level = centre ? centre->getActorLevelInfo(Hero::getInstance()->getLevel()) : nullptr;
            const int limit = level ? level->m_iDeckCapacity : 0;
            if (decks->insertCardToSelectDeck(cardId_, -1, limit) == 1) editor->DidCardtoSelectdeck(cardId_);
        } else if (item->getTag() == 0) {
            decks->delCardFromSelectDeck(cardId_);
        }
    }
    // Removing the card from its parent may drop the last reference while this method runs, hence
    // the retain.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    release();
}

// ---- Touches --------------------------------------------------------------------

double HCardSprite::inchesMoved(eng::Touch* touch) const {
    // Points become pixels through the view's mean scale and inches through the dpi: 10 points at
    // scale 2 and 320 dpi are 20 / 320 = 0.0625 inch. Without a view, scale 1 and 160 dpi are
    // assumed.
    const eng::Point delta = touch->getLocation() - touchStart_;
    const double points = std::sqrt(static_cast<double>(delta.x) * delta.x + static_cast<double>(delta.y) * delta.y);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const double scale = view ? (view->getScaleX() + view->getScaleY()) / 2.0 : 1.0;
    const int dpi = view && view->getDPI() > 0 ? view->getDPI() : 160;
    return points * scale / dpi;
}

bool HCardSprite::touchOnFace(eng::Touch* touch) const {
    eng::Sprite* face = getFace();
    if (!face || !face->getParent()) return false;
    // A face scrolled out of a clipping view is not under the finger.
    if (!isInsideAncestorClipping(touch->getLocation())) return false;
    const eng::Point local = face->getParent()->convertToNodeSpace(touch->getLocation());
    return face->boundingBox().containsPoint(local);
}

bool HCardSprite::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    // onTouchBegan sets this again; without the reset, a value from an earlier touch could claim
    // the new one. The result is then true for a touch on a small tappable face even when the base
    // declines it.
    touchOnFace_ = false;
    const bool taken = HBaseLayer::ccTouchBegan(touch, event);
    return taken || (small_ && tapToDetail && touchOnFace_);
}

bool HCardSprite::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    touchStart_ = touch->getLocation();
    touchMoved_ = false;
    touchOnFace_ = false;
    // A small tappable card takes a touch on its face alone, leaving others to what lies around
    // it; in other cases the touch is accepted wherever it lands.
    if (small_ && tapToDetail) {
        if (!touchOnFace(touch)) return false;
        touchOnFace_ = true;
        return true;
    }
    return true;
}

void HCardSprite::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    const bool detailTap = small_ && tapToDetail;
    // A small tappable card tolerates 7/160, about 0.044 inch, the detail form 7/80, about 0.088.
    // A move of 0.0625 inch is thus a drag for the first and still a tap for the second. Once set,
    // the flag holds for the rest of the touch.
    if (inchesMoved(touch) > (detailTap ? 7.0 / 160.0 : 7.0 / 80.0)) touchMoved_ = true;
    if (detailTap && touchOnFace_ && !touchOnFace(touch)) touchOnFace_ = false;
}

void HCardSprite::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // The lift point is checked like a move, so a touch without move events in between is still
    // judged by its full distance.
    onTouchMoved(touch, event);
    if (small_) {
        if (!tapToDetail || !touchOnFace_ || touchMoved_) return;
        touchOnFace_ = false;
        eng::Node* root = getRootNode();
        if (!root) return;
        if (eng::Node* old = root->getChildByTag(kRootTagCardDetail)) old->removeFromParentAndCleanup(true);
        if (HCardSprite* detail = create(cardId_, false, false)) {
            detail->setPosition(eng::Point(480.0f, 320.0f));
            root->addChild(detail, kCardDetailZOrder, kRootTagCardDetail);
        }
        return;
    }
    if (touchMoved_) return;
    // Tap to close; the widget may go away with its parent's last reference.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    release();
}
