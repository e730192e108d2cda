#include "Game/View/Battle/HCreatureSprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/View/Battle/HParticleSprite.h"
#include "Update/AsyTextureManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/PlaceholderNames.h"

namespace {

constexpr float kPi = 3.14159265358979f;
const char* const kPlaceholder = "sbzairu.png";
int g_nextNumberTag = 100;

bool exists(const std::string& name) { return !name.empty() && eng::FileUtils::getInstance()->isFileExist(name); }

// The cast to unsigned char is needed because tolower is undefined for negative values.
std::string lowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// The picture shown while a figure's files are missing: the loading picture, or, when that is missing
// too, the labelled stand-in of the figure itself; null without either.
eng::Texture2D* loadingTexture(const std::string& figure) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    if (exists(kPlaceholder)) return cache->addImage(kPlaceholder);
    if (!eng::TextureCache::isPlaceholderForMissing()) return nullptr;
    return cache->getPlaceholderTexture(figure.empty() ? std::string(kPlaceholder) : figure + ".png");
}

// The first frame of a prefix: "<prefix>0.png", the same with the first letter lower-cased, "<prefix>.png".
eng::SpriteFrame* firstFrame(const std::string& prefix) {
    if (prefix.empty()) return nullptr;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* frame = cache->findSpriteFrame(prefix + "0.png");
    if (!frame) frame = cache->findSpriteFrame(lowerFirst(prefix) + "0.png");
    if (!frame) frame = cache->findSpriteFrame(prefix + ".png");
    return frame;
}

// Reads the colour as 0xRRGGBB: 0xE3C18E becomes 227, 193, 142.
eng::Color3B colorOf(int rgb) {
    return eng::Color3B(static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                        static_cast<uint8_t>(rgb & 0xFF));
}

// Accepts a null node and an absent child, so callers need no check.
void removeTagged(eng::Node* node, int tag) {
    if (node && node->getChildByTag(tag)) node->removeChildByTag(tag);
}

// Hands out 100 to 9999 and then starts again at 100. The code here reaches the number node by
// pointer, so a repeated tag does not mix figures up.
int nextNumberTag() {
    const int tag = g_nextNumberTag;
    g_nextNumberTag = g_nextNumberTag >= 9999 ? 100 : g_nextNumberTag + 1;
    return tag;
}

// The content rect of a node in the space of another node of the same tree.
eng::Rect boxIn(const eng::Node* node, const eng::Node* space, const eng::Rect& local) {
    // Converts all four corners, with bit 0 of i choosing x and bit 1 choosing y, and takes their
    // bounds. Two corners would not do, as scaling and rotation between the nodes can change which
    // corner is lowest.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const eng::Point corner(i % 2 ? local.getMaxX() : local.getMinX(), i / 2 ? local.getMaxY() : local.getMinY());
        const eng::Point p = space->convertToNodeSpace(node->convertToWorldSpace(corner));
        minX = i ? std::min(minX, p.x) : p.x;
        maxX = i ? std::max(maxX, p.x) : p.x;
        minY = i ? std::min(minY, p.y) : p.y;
        maxY = i ? std::max(maxY, p.y) : p.y;
    }
    return eng::Rect(minX, minY, maxX - minX, maxY - minY);
}

eng::Rect contentOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return eng::Rect(0, 0, size.width, size.height);
}

eng::LabelTTF* strokeLabel(eng::Node* parent, int zOrder, int tag, const eng::Point& at, const std::string& text,
                           const eng::Color3B& color) {
    return HCommonFun::addStrokeLabelInNode(parent, zOrder, tag, at, text.c_str(), "Arial", 22, 0, color,
                                            eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                            eng::Color3B(0, 0, 0));
}

}  // namespace

HCreatureSprite* HCreatureSprite::create() {
    return eng::initAndAutorelease(new HCreatureSprite(), &HCreatureSprite::init);
}

bool HCreatureSprite::init() {
    if (!HBaseSprite::init()) return false;
    orientRight_ = true;
    // The regular update is what keeps the numbers in step with the figure.
    schedule(schedule_selector(HCreatureSprite::onUpdate), 1.0f / 60.0f);
    return true;
}

// The skill name and the numbers are children of the holder beside this sprite and would outlive
// it, so they are removed by hand. The label's actions are stopped first because their callback
// uses this object. info_ goes last, as clearTextureCache still reads the status files from it.
HCreatureSprite::~HCreatureSprite() {
    if (nameLabel_) {
        nameLabel_->stopAllActions();
        nameLabel_->removeFromParent();
        nameLabel_->release();
    }
    if (numberNode_) {
        numberNode_->removeFromParent();
        numberNode_->release();
    }
    // The pictures go first, so that only other figures still hold the figure's frames.
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    clearTextureCache();
    eng::safeRelease(info_);
}

// Frees the figure's textures unless another figure uses them, judged by reference counts. It
// therefore has to run after this figure's own pictures and actions are gone.
void HCreatureSprite::clearTextureCache() {
    if (name_.empty()) return;
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    if (singlePicture_) {
        eng::Texture2D* texture = textures->textureForKey(name_ + ".png");
        // A count of 1 means that only the cache still holds the texture.
        if (texture && texture->retainCount() == 1) textures->removeTexture(texture);
        return;
    }
    if (!info_ || !info_->getStatusDict() || !exists(name_ + ".plist")) return;
    // The frame cache holds one reference on a frame; an animation of another figure holds more.
    for (const char* status : {"stand", "atk", "walk"}) {
        auto* record = dynamic_cast<AnimateStatusInfo*>(info_->getStatusDict()->objectForKey(status));
        eng::SpriteFrame* frame = record && record->getFile() ? firstFrame(record->getFile()->str()) : nullptr;
        // The first frame stands for its whole status; one that is held elsewhere keeps the entire
        // sheet.
        if (frame && frame->retainCount() > 1) return;
    }
    // Frames and texture leave together, so a later figure of this name loads both anew.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name_ + ".plist");
    textures->removeTextureForKey(name_ + ".pvr.ccz");
}

void HCreatureSprite::setAnimateItemInfo(AnimateItemInfo* info) { eng::safeAssign(info_, info); }
void HCreatureSprite::setHPColor(int rgb) { hpColor_ = colorOf(rgb); }
void HCreatureSprite::setHarmColor(int rgb) { harmColor_ = colorOf(rgb); }

// The stored pointer saves the search by tag, which remains as the fallback. picture_ is not
// retained, so it must be cleared whenever the picture is removed; the two overrides below see to
// that.
eng::Sprite* HCreatureSprite::getSprite() const {
    if (picture_ && picture_->getParent() == this && picture_->getTag() == kPictureTag) return picture_;
    return dynamic_cast<eng::Sprite*>(getChildByTag(kPictureTag));
}

void HCreatureSprite::removeChild(eng::Node* child, bool cleanup) {
    if (child && child == picture_) picture_ = nullptr;
    HBaseSprite::removeChild(child, cleanup);
}

void HCreatureSprite::removeAllChildrenWithCleanup(bool cleanup) {
    picture_ = nullptr;
    HBaseSprite::removeAllChildrenWithCleanup(cleanup);
}

// Stores the side the figure belongs to. A move may turn the picture for a while, and onMoveEnd
// turns it back to this side.
void HCreatureSprite::setOrientation(bool right) {
    orientRight_ = right;
    setCreatureFlipX(right);
}

// Turns only the picture and leaves the stored side alone. Pictures are drawn facing right, so
// facing left means flipped. onFlipX lets a composed figure turn its parts as well.
void HCreatureSprite::setCreatureFlipX(bool right) {
    if (eng::Sprite* picture = getSprite()) picture->setFlipX(!right);
    onFlipX();
}

void HCreatureSprite::onFlipX() { updateStatusIcon(); }

void HCreatureSprite::changeColor(const eng::Color3B& color) {
    if (eng::Sprite* picture = getSprite()) picture->setColor(color);
}

void HCreatureSprite::recoverColor() { changeColor(eng::Color3B(255, 255, 255)); }

// The old blink is stopped first, so that repeated calls do not stack. Switching off leaves the
// tint where it was at that moment; recoverColor sets it back to white.
void HCreatureSprite::setFlash(bool on) {
    eng::Sprite* picture = getSprite();
    if (!picture) return;
    picture->stopActionByTag(kFlashTag);
    if (!on) return;
    eng::Action* blink = eng::RepeatForever::create(eng::Sequence::create(
        eng::TintTo::create(0.5f, 255, 255, 255), eng::TintTo::create(0.5f, 100, 100, 100), nullptr));
    blink->setTag(kFlashTag);
    picture->runAction(blink);
}

// Does nothing while a picture is there; resetSprite is the way to change it. name_ is set before
// the picture is made because playAnimation looks for its fallback picture under that name.
void HCreatureSprite::showSprite(const std::string& name) {
    if (getSprite()) return;
    name_ = name;
    eng::Sprite* picture = createSpriteByAnimation(name, "stand", 0.7f, -1);
    if (!picture) return;
    picture->setTag(kPictureTag);
    addChild(picture, 1);
    picture_ = picture;
    picture->setPosition(eng::Point(0, 0));
    // The side may have been set before there was a picture to flip.
    picture->setFlipX(!orientRight_);
    // Comes last because the effect of a monster is attached to the picture.
    playBirthEffect();
}

// Without the removal showSprite would return at once and keep the old picture.
void HCreatureSprite::resetSprite(const std::string& name) {
    removeTagged(this, kPictureTag);
    showSprite(name);
}

void HCreatureSprite::playAnimation(const std::string& status) {
    playAnimation(getSprite(), status, kFrameDelay, -1);
}

eng::Sprite* HCreatureSprite::createSpriteByAnimation(const std::string& name, const std::string& status,
                                                      float delay, int repeat) {
    if (name.empty()) return nullptr;
    // The figure's record (statuses, attack frames, anchors) comes with its name.
    if (ConfigDataCenter* centre = ConfigDataCenter::current())
        if (AnimateItemInfo* record = centre->getAnimateItemInfo(name.c_str())) setAnimateItemInfo(record);
    // A name still awaited from an earlier call no longer counts.
    waitingFor_.clear();
    eng::Sprite* picture = nullptr;
    if (exists(name + ".plist")) {
        singlePicture_ = false;
        if (exists(name + ".pvr.ccz")) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
        } else {
            // The sheet is fetched; its frames replace the stand-in when it arrives.
            waitingFor_ = name;
            AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
                name + ".pvr.ccz", this, callfuncO_selector(HCreatureSprite::onAsyLoadPListCallBack));
        }
        if (eng::SpriteFrame* first = firstFrame(prefixOf(status))) picture = eng::Sprite::createWithSpriteFrame(first);
    } else {
        // Remembered because playAnimation and clearTextureCache treat a lone image differently
        // from a sheet.
        singlePicture_ = true;
        if (exists(name + ".png")) {
            picture = eng::Sprite::create(name + ".png");
        } else {
            waitingFor_ = name;
            AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
                name + ".png", this, callfuncO_selector(HCreatureSprite::onAsyLoadImageCallBack));
        }
    }
    if (!picture) picture = standIn(name);
    playAnimation(picture, status, delay, repeat);
    return picture;
}

eng::Sprite* HCreatureSprite::standIn(const std::string& name) const {
    eng::Texture2D* texture = loadingTexture(name);
    eng::Sprite* picture = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    // An empty sprite rather than null, so that the figure still has a picture to run its
    // animation on and to receive the late texture.
    if (!picture) return eng::Sprite::create();
    // The labelled stand-in of a missing picture takes the figure's size.
    if (!exists(kPlaceholder) && info_ && info_->m_iWidth > 0 && info_->m_iHeight > 0)
        HCommonFun::scaleToSize(picture, eng::Size(static_cast<float>(info_->m_iWidth),
                                                   static_cast<float>(info_->m_iHeight)));
    return picture;
}

// Empty without a record, a status or a file, and firstFrame answers an empty prefix with null.
std::string HCreatureSprite::prefixOf(const std::string& status) const {
    if (!info_ || !info_->getStatusDict()) return std::string();
    auto* record = dynamic_cast<AnimateStatusInfo*>(info_->getStatusDict()->objectForKey(status));
    return record && record->getFile() ? record->getFile()->str() : std::string();
}

bool HCreatureSprite::takesLatePicture(eng::Texture2D* texture) const {
    // A sprite taken off the board, or one that died, takes no late picture.
    return texture && !dead_ && getParent() && !waitingFor_.empty();
}

// Registers the sheet's frames on the texture that has just arrived. The awaited name is cleared
// so that a second callback changes nothing.
void HCreatureSprite::onAsyLoadPListCallBack(eng::Ref* texture) {
    auto* sheet = dynamic_cast<eng::Texture2D*>(texture);
    if (!takesLatePicture(sheet) || !exists(waitingFor_ + ".plist")) return;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(waitingFor_ + ".plist", sheet);
    waitingFor_.clear();
    // Undoes the scaling standIn may have applied.
    if (eng::Sprite* picture = getSprite()) picture->setScale(1.0f);
    // Restarts the status in progress with the real frames; status_ is empty when no status could
    // be played so far.
    playAnimation(status_.empty() ? std::string("stand") : status_);
}

void HCreatureSprite::onAsyLoadImageCallBack(eng::Ref* texture) {
    auto* image = dynamic_cast<eng::Texture2D*>(texture);
    if (!takesLatePicture(image)) return;
    waitingFor_.clear();
    if (eng::Sprite* picture = getSprite()) {
        picture->setTexture(image);
        const eng::Size size = image->getContentSize();
        picture->setTextureRect(eng::Rect(0, 0, size.width, size.height));
        picture->setScale(1.0f);
    }
    playAnimation(status_.empty() ? std::string("stand") : status_);
}

// The frames of a status: "<file><n>.png" from 0 to 15, with the figure's own picture or the loading
// picture in their place, repeated by the status's frame rate, when the sheet has none.
void HCreatureSprite::playAnimation(eng::Sprite* picture, const std::string& status, float delay, int repeat) {
    (void)repeat;  // a status without attack frames loops
    AnimateStatusInfo* record = nullptr;
    if (info_ && info_->getStatusDict()) {
        record = dynamic_cast<AnimateStatusInfo*>(info_->getStatusDict()->objectForKey(status));
    }
    // An unknown status leaves the running animation and its pending events untouched.
    if (!record) return;
    // A pending attack frame or attack end is not lost to the new status.
    onReadyAttack();
    // Reported after the ready event, so the delegate sees the usual order. Each call does nothing
    // when its flag is not set.
    onAttackEnd();
    status_ = status;
    // Without a picture the actions run on this sprite, so the attack callbacks still come.
    eng::Node* runner = picture ? static_cast<eng::Node*>(picture) : static_cast<eng::Node*>(this);
    runner->stopActionByTag(kAnimationTag);
    int attackFrame = -1;
    int lastFrame = 0;
    eng::Array* params = record->getAttackParamArray();
    // The first two parameters are the frame of the strike and the last frame to play. A status
    // with fewer than two is no attack and loops.
    const bool attack = params && params->count() >= 2;
    if (attack) {
        attackFrame = static_cast<eng::String*>(params->objectAtIndex(0))->intValue();
        lastFrame = static_cast<eng::String*>(params->objectAtIndex(1))->intValue();
    }
    const std::string prefix = record->getFile() ? record->getFile()->str() : std::string();
    eng::Array* frames = eng::Array::create();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    // Without a picture nothing is shown and no time passes.
    if (picture && !prefix.empty()) {
        // Tries the prefix as written, then with its first letter in lower case. Numbering must be
        // without gaps: with 0, 1 and 3 in the sheet only 0 and 1 are used.
        for (const std::string& stem : {prefix, lowerFirst(prefix)}) {
            for (int i = 0; i < kMaxFrames; ++i) {
                eng::SpriteFrame* frame = cache->findSpriteFrame(stem + std::to_string(i) + ".png");
                if (!frame) break;
                frames->addObject(frame);
            }
            if (frames->count() > 0 || stem == lowerFirst(prefix)) break;
        }
        // A frame without a number is added behind the numbered ones.
        if (eng::SpriteFrame* single = cache->findSpriteFrame(prefix + ".png")) frames->addObject(single);
    }
    // Repeats one picture so that the status keeps its length: a rate of 8 at a delay of 0.1 lasts
    // 0.8 s. Attack events then still come at their frames. A rate of 0 adds nothing.
    if (picture && frames->count() == 0 && record->m_iFrameRate > 0) {
        eng::Texture2D* texture = nullptr;
        if (singlePicture_ && exists(name_ + ".png")) texture = eng::TextureCache::getInstance()->addImage(name_ + ".png");
        if (!texture) texture = loadingTexture(name_);
        if (texture) {
            const eng::Size size = texture->getContentSize();
            eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, size.width, size.height));
            for (int i = 0; i < std::min(record->m_iFrameRate, kMaxFrames); ++i) frames->addObject(frame);
        }
    }
    const int count = static_cast<int>(frames->count());
    // The frames from..to.
    auto part = [&](int from, int to) -> eng::FiniteTimeAction* {
        eng::Array* slice = eng::Array::create();
        for (int i = std::max(0, from); i <= to && i < count; ++i) slice->addObject(frames->objectAtIndex(i));
        // An empty range becomes a delay of no length. A null here would end the argument list of
        // Sequence::create early and drop the steps behind it, the end callback among them.
        if (slice->count() == 0) return eng::DelayTime::create(0.0f);
        return eng::Animate::create(eng::Animation::createWithSpriteFrames(slice, delay));
    };
    if (!attack) {
        attacking_ = false;
        // Nothing to loop; the earlier animation has already been stopped.
        if (count == 0) return;
        eng::Action* loop = eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay)));
        loop->setTag(kAnimationTag);
        runner->runAction(loop);
        return;
    }

    // Both flags are set before the sequence starts and are cleared by its callbacks, or by the
    // next playAnimation if it cuts in.
    attacking_ = true;
    readyPending_ = true;
    endPending_ = true;
    // A last frame of 0 means up to the end, and a number too high is cut down. With 10 frames,
    // parameters 4 and 0 play frames 0 to 4, the ready event, frames 5 to 9 and the end event.
    const int last = lastFrame == 0 ? count - 1 : std::min(lastFrame, count - 1);
    eng::CallFunc* ready = eng::CallFunc::create([this] { onReadyAttack(); });
    eng::CallFunc* end = eng::CallFunc::create([this] { onAttackEnd(); });
    eng::Action* sequence = nullptr;
    if (attackFrame < last) {
        sequence = eng::Sequence::create(part(0, attackFrame), ready, part(attackFrame + 1, last), end, nullptr);
    } else {
        // A strike at or behind the last frame is reported at the start: with 10 frames and a
        // strike at 12 the ready event comes first, then the whole animation. With no frames both
        // events follow at once.
        sequence = eng::Sequence::create(ready, part(0, last), end, nullptr);
    }
    sequence->setTag(kAnimationTag);
    runner->runAction(sequence);
}

// The flag is cleared before the delegate is told, so a delegate that starts another animation
// from here does not get the event twice.
void HCreatureSprite::onReadyAttack() {
    if (!readyPending_) return;
    readyPending_ = false;
    if (delegate_) delegate_->onReadyAttack(this);
}

// Clears its flags first for the same reason as onReadyAttack; attacking_ is already false when
// the delegate is called.
void HCreatureSprite::onAttackEnd() {
    if (!endPending_) return;
    endPending_ = false;
    attacking_ = false;
    if (delegate_) delegate_->onAttackEnd(this);
}

// Gives the duration of a move and, through the pointers, the jump height and pace. Types 0 and 4
// go straight, type 1 rises 30, the rest rise 1, and type 2 replaces the pace with 1000. At pace
// 500 a distance of 100 takes 0.1 s straight and about 0.21 s with type 1. speed must not be null;
// height may be.
float HCreatureSprite::moveTime(float distance, int type, float* speed, float* height) {
    float h = 1.0f;
    if (type == 0 || type == 4) h = 0.0f;
    if (type == 1) h = 30.0f;
    if (type == 2) {
        *speed = 1000.0f;
        h = 1.0f;
    }
    float length = distance;
    if (h > 0 && distance > 0) {
        // Radius of the circle arc with the distance as half its chord and h as its rise; the
        // angle below spans the whole arc. For 100 and 30 the radius is about 181.7 and the length
        // about 211.8, which the final factor halves.
        const float r = distance * distance / (2 * h) + h / 2;
        length = r * (2 * kPi - 4 * std::atan(distance / h));
    }
    if (height) *height = h;
    // A pace of 0 gives no time instead of a division by zero.
    return *speed > 0 ? (length / *speed) * 0.5f : 0.0f;
}

// Replaces a move that is still running; the callback of the old one is dropped with it, so the
// old move reports no end.
void HCreatureSprite::moveToDestination(const eng::Point& destination, int type, float speed) {
    stopActionByTag(kMoveTag);
    fastMove_ = false;
    hiddenForMove_ = false;
    if (speed <= 0) {
        // Nothing to animate: the creature is there, and its move has ended.
        setPosition(destination);
        onMoveEnd();
        return;
    }
    if (eng::Sprite* picture = getSprite()) {
        // Faces the way it goes, whatever side it belongs to. A purely vertical move keeps the
        // present flip.
        if (destination.x > getPositionX()) picture->setFlipX(false);
        if (destination.x < getPositionX()) picture->setFlipX(true);
    }
    // Makes HMonsterSprite leave a trail until the move ends.
    if (type == 2) fastMove_ = true;
    if (type == 4) {
        hiddenForMove_ = true;
        // Calls the base directly and leaves the numbers alone; while they are shown, the next
        // update copies the visibility to them.
        HBaseSprite::setVisible(false);
    }
    const float dx = destination.x - getPositionX();
    const float dy = destination.y - getPositionY();
    float height = 0.0f;
    float pace = speed;
    const float time = moveTime(std::sqrt(dx * dx + dy * dy), type, &pace, &height);
    // One jump of the computed height; with height 0 it is a straight line.
    eng::Action* move = eng::Sequence::create(eng::JumpTo::create(time, destination, height, 1),
                                              eng::CallFunc::create([this] { onMoveEnd(); }), nullptr);
    move->setTag(kMoveTag);
    runAction(move);
}

// The figure is visible again and no longer in fast motion before the delegate hears of it. The
// flip is taken from the stored side afterwards, so a side the delegate sets here is respected.
void HCreatureSprite::onMoveEnd() {
    fastMove_ = false;
    if (hiddenForMove_) {
        hiddenForMove_ = false;
        HBaseSprite::setVisible(true);
    }
    if (delegate_) delegate_->onMoveEnd(this);
    if (eng::Sprite* picture = getSprite()) picture->setFlipX(!orientRight_);
}

void HCreatureSprite::beHitEffect() {
    if (attacking_ || hitPending_) onBeHitEnd();
    stopActionByTag(kHitTag);
    const float back = orientRight_ ? -8.0f : 8.0f;
    eng::Action* shake = eng::Sequence::create(
        eng::DelayTime::create(0.05f), eng::MoveBy::create(0.05f, eng::Point(back, 0)),
        eng::MoveBy::create(0.05f, eng::Point(-back, 0)), eng::CallFunc::create([this] { onBeHitEnd(); }), nullptr);
    shake->setTag(kHitTag);
    // Set after the report above, which clears it.
    hitPending_ = true;
    runAction(shake);
}

void HCreatureSprite::onBeHitEnd() {
    hitPending_ = false;
    if (delegate_) delegate_->onBeHitEnd(this);
}

// Ends a pending hit at once, since its callback would be stopped, and fades the picture for a
// second. dead_ keeps a late texture from bringing the figure back.
void HCreatureSprite::dieRemove() {
    dead_ = true;
    if (hitPending_) {
        stopActionByTag(kHitTag);
        onBeHitEnd();
    }
    if (eng::Sprite* picture = getSprite()) {
        picture->stopAllActions();
        picture->runAction(eng::FadeOut::create(1.0f));
        // Runs on the sprite and not on the picture, because it removes the picture. The delay
        // equals the fade.
        runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                        eng::CallFunc::create([this] { removeAllChildren(); }), nullptr));
    }
    // Must be false, or the next update would draw the numbers again.
    numbersShown_ = false;
    showAttackHPText(false);
    if (numberNode_) numberNode_->setVisible(false);
    // With no life left showStatusIcon puts up no new icons.
    hp_ = 0;
    removeTagged(this, kIconTag1);
    removeTagged(this, kIconTag2);
    removeTagged(this, kHaloTag);
}

// Covers the picture with a grey copy of its current frame. The picture itself only becomes
// transparent and stays in place, so its animation and attack callbacks go on beneath the still
// copy. Switching off removes the copy and restores the opacity.
void HCreatureSprite::setPetrifaction(bool on) {
    eng::Sprite* picture = getSprite();
    if (!picture) return;
    removeTagged(picture, kStoneTag);
    if (!on) {
        picture->setOpacity(255);
        return;
    }
    picture->setOpacity(0);
    eng::Sprite* stone = eng::Sprite::createWithTexture(picture->getTexture());
    if (!stone) stone = eng::Sprite::create();
    // The copy starts with the whole texture, which for a sheet would show all frames; the
    // rectangle cuts out the current one.
    stone->setTextureRect(picture->getTextureRect());
    stone->setColor(eng::Color3B(155, 155, 155));
    stone->setFlipX(picture->isFlipX());
    const eng::Size size = picture->getContentSize();
    stone->setPosition(eng::Point(size.width / 2, size.height / 2));
    picture->addChild(stone, 1, kStoneTag);
}

// Replaces both icons each time, so an empty name clears its place. They stand behind the figure,
// at x -35 when it faces right. The second keeps its height of 35 even when there is no first.
void HCreatureSprite::showStatusIcon(const std::string& icon1, const std::string& icon2) {
    removeTagged(this, kIconTag1);
    removeTagged(this, kIconTag2);
    if (hp_ < 1) return;
    const float x = orientRight_ ? -35.0f : 35.0f;
    const std::string names[2] = {icon1, icon2};
    for (int i = 0; i < 2; ++i) {
        if (names[i].empty()) continue;
        const std::string file = names[i] + ".png";
        if (!exists(file)) {
            eng::log("HCreatureSprite: no status icon \"%s\"", file.c_str());
            continue;
        }
        eng::Sprite* icon = eng::Sprite::create(file);
        if (!icon) continue;
        icon->setPosition(eng::Point(x, 15.0f + 20.0f * static_cast<float>(i)));
        addChild(icon, 0, i == 0 ? kIconTag1 : kIconTag2);
    }
}

// Moves existing icons when the figure turns; the positions must match those in showStatusIcon.
void HCreatureSprite::updateStatusIcon() {
    const float x = orientRight_ ? -35.0f : 35.0f;
    if (eng::Node* icon = getChildByTag(kIconTag1)) icon->setPosition(eng::Point(x, 15.0f));
    if (eng::Node* icon = getChildByTag(kIconTag2)) icon->setPosition(eng::Point(x, 35.0f));
}

// Factor from the configured figure size to the picture shown: 200 wide for a configured 100 gives
// 2. Without a usable size it is 1, so the offsets stay unscaled.
eng::Point HCreatureSprite::getHScale() const {
    eng::Sprite* picture = getSprite();
    if (!picture || !info_ || info_->m_iWidth <= 0 || info_->m_iHeight <= 0) return eng::Point(1, 1);
    const eng::Size size = picture->getContentSize();
    return eng::Point(size.width / static_cast<float>(info_->m_iWidth),
                      size.height / static_cast<float>(info_->m_iHeight));
}

// Turns the configured mount point, counted from the top left with y downwards, into an offset
// from the figure's centre with y upwards. For a figure of 100 x 100 at scale 1 with no anchor
// offset, mount (70, 20) gives (20, 30), and (-20, 30) facing left.
eng::Point HCreatureSprite::getStatusToMapPos() const {
    if (!info_ || !getSprite()) return getPosition();
    const eng::Point scale = getHScale();
    float x = (info_->m_mount.x + info_->m_anchor.x - static_cast<float>(info_->m_iWidth) / 2) * scale.x;
    const float y = -(info_->m_mount.y + info_->m_anchor.y - static_cast<float>(info_->m_iHeight) / 2) * scale.y;
    if (!orientRight_) x = -x;
    return eng::Point(getPositionX() + x, getPositionY() + y);
}

// The figures under one parent share this node, and the first that needs it creates it. At depth
// 10 it draws above siblings of lower depth. No single figure removes it, since others may have
// numbers in it. Null while the sprite has no parent.
eng::Node* HCreatureSprite::numberHolder() const {
    eng::Node* parent = getParent();
    if (!parent) return nullptr;
    eng::Node* holder = parent->getChildByTag(kNumberHolderTag);
    if (!holder) {
        holder = eng::Node::create();
        parent->addChild(holder, 10, kNumberHolderTag);
    }
    return holder;
}

// Called on each update, so it first puts the number node in the right place and then rebuilds the
// labels only if a drawn value has changed. Hiding removes the labels and clears drawn_, which
// forces a rebuild at the next showing.
void HCreatureSprite::showAttackHPText(bool show) {
    if (!show) {
        if (numberNode_) numberNode_->removeAllChildren();
        drawn_ = false;
        return;
    }
    // The holder the numbers already sit in, while it is still the one beside this sprite.
    eng::Node* holder = numberNode_ ? numberNode_->getParent() : nullptr;
    if (!holder || !getParent() || holder->getParent() != getParent() || holder->getTag() != kNumberHolderTag)
        holder = numberHolder();
    if (!holder) return;
    if (!numberNode_) {
        numberNode_ = eng::Node::create();
        // Held by this sprite, so the node survives the change from one holder to another.
        numberNode_->retain();
        numberNode_->setTag(nextNumberTag());
    }
    if (numberNode_->getParent() != holder) {
        numberNode_->removeFromParent();
        holder->addChild(numberNode_, 1);
    }
    if (numberNode_->getPosition() != getPosition()) numberNode_->setPosition(getPosition());
    if (numberNode_->isVisible() != isVisible()) numberNode_->setVisible(isVisible());
    eng::Sprite* picture = getSprite();
    const eng::Texture2D* shown = picture ? picture->getTexture() : nullptr;
    if (drawn_ && drawnHP_ == hp_ && drawnHarm_ == harm_ && drawnHPColor_ == hpColor_ &&
        drawnHarmColor_ == harmColor_ && drawnPicture_ == shown) {
        return;
    }
    numberNode_->removeAllChildren();
    const eng::Point separator(orientRight_ ? -15.0f : 15.0f, -20.0f);
    strokeLabel(numberNode_, 5, kSeparatorTag, separator, "|", eng::Color3B(255, 255, 255));
    // Anchored at its right edge and the life at its left edge, so both numbers grow away from the
    // bar however many digits they have.
    eng::LabelTTF* attack = strokeLabel(numberNode_, 5, kAttackTag, eng::Point(separator.x - 2.5f, separator.y - 4),
                                        std::to_string(harm_), harmColor_);
    if (attack) attack->setAnchorPoint(eng::Point(1.0f, 0.5f));
    eng::LabelTTF* life = strokeLabel(numberNode_, 5, kHPTag, eng::Point(separator.x + 2.5f, separator.y - 4),
                                      std::to_string(hp_), hpColor_);
    if (life) life->setAnchorPoint(eng::Point(0.0f, 0.5f));
    // Measures the labels, so it has to follow their creation.
    clearStandInName(picture);
    drawn_ = true;
    drawnPicture_ = shown;
    drawnHP_ = hp_;
    drawnHarm_ = harm_;
    drawnHPColor_ = hpColor_;
    drawnHarmColor_ = harmColor_;
}

// Over a labelled stand-in the numbers go down until they leave the name painted on it free.
void HCreatureSprite::clearStandInName(eng::Sprite* picture) {
    eng::Texture2D* texture = picture ? picture->getTexture() : nullptr;
    if (!texture || !texture->isPlaceholder() || !numberNode_ || name_.empty()) return;
    const eng::Rect area = eng::pictureNameArea(eng::TextureCache::placeholderName(name_ + ".png"),
                                                eng::TextureCache::kPlaceholderSize);
    if (area.size.width <= 0.0f || area.size.height <= 0.0f || picture->getContentSize().height <= 0.0f) return;
    // The area is in the texture's pixels; the picture shows the texture over its content size.
    const float sx = picture->getContentSize().width / static_cast<float>(eng::TextureCache::kPlaceholderSize);
    const float sy = picture->getContentSize().height / static_cast<float>(eng::TextureCache::kPlaceholderSize);
    // Brings the name's area into the number node's space, where the labels are measured and
    // moved.
    const eng::Rect name = boxIn(picture, numberNode_,
                                 eng::Rect(area.origin.x * sx, area.origin.y * sy, area.size.width * sx,
                                           area.size.height * sy));
    float top = 0.0f;
    bool any = false;
    const auto reach = [&](const eng::Node* drawn) {
        const eng::Rect box = boxIn(drawn, numberNode_, contentOf(drawn));
        // A label entirely to the left or right of the name cannot cover it and does not count.
        if (box.getMinX() >= name.getMaxX() || box.getMaxX() <= name.getMinX()) return;
        top = any ? std::max(top, box.getMaxY()) : box.getMaxY();
        any = true;
    };
    for (eng::Ref* child : *numberNode_->getChildren()) {
        auto* label = static_cast<eng::Node*>(child);
        reach(label);
        // The stroke behind a label.
        for (eng::Ref* inner : *label->getChildren()) reach(static_cast<eng::Node*>(inner));
    }
    if (!any || top <= name.getMinY()) return;
    // The highest label edge ends one unit below the name: with an edge at 12 and the name
    // starting at 5 all labels go down by 8. They move together, so the line keeps its shape.
    const float down = top - name.getMinY() + 1.0f;
    for (eng::Ref* child : *numberNode_->getChildren()) {
        auto* label = static_cast<eng::Node*>(child);
        label->setPositionY(label->getPositionY() - down);
    }
}

void HCreatureSprite::onUpdate(float dt) {
    (void)dt;
    showAttackHPText(numbersShown_);
}

// Takes the numbers along at once instead of at the next update. The same coordinates fit, because
// the holder sits unmoved at the origin of the sprite's parent.
void HCreatureSprite::setPosition(const eng::Point& position) {
    HBaseSprite::setPosition(position);
    if (numberNode_) numberNode_->setPosition(position);
}

void HCreatureSprite::setVisible(bool visible) {
    HBaseSprite::setVisible(visible);
    if (numberNode_) numberNode_->setVisible(visible);
}

// Shows skill names one after another. The front of the queue is the name on screen, so a new one
// only waits when another is ahead of it. With A and then B, A plays, showNextSkillName takes it
// off, and B is played with replay set, which starts it sooner and does not queue it again.
void HCreatureSprite::PlayShowSkillNameAnmiate(const std::string& name, bool replay) {
    if (!getSprite() || name.empty()) return;
    if (!replay) skillNames_.push_back(name);
    if (!replay && skillNames_.size() > 1) return;
    eng::Node* holder = numberHolder();
    if (!holder) return;
    const float side = orientRight_ ? 1.0f : -1.0f;
    eng::LabelTTF* label = strokeLabel(holder, 5, -1, eng::Point(getPositionX() + 35 * side, getPositionY() + 40),
                                       name, eng::Color3B(255, 255, 255));
    if (!label) return;
    label->setScale(0.0f);
    // The label lives beside this sprite: the destructor stops it so that it never calls back.
    label->retain();
    nameLabel_ = label;
    // A first name takes 1.68 s in all, a following one 1.23 s. The callback stands before
    // RemoveSelf, so the label is still in the tree when the next name starts.
    label->runAction(eng::Sequence::create(
        eng::DelayTime::create(replay ? 0.05f : 0.5f), eng::ScaleTo::create(0.08f, 1.0f),
        eng::MoveBy::create(0.2f, eng::Point(20 * side, 20)), eng::DelayTime::create(0.5f),
        eng::FadeOut::create(0.4f), eng::CallFunc::create([this] { showNextSkillName(); }), eng::RemoveSelf::create(),
        nullptr));
}

void HCreatureSprite::showNextSkillName() {
    if (nameLabel_) {
        // Called from the label's own running action, so the reference is given up later through
        // the pool and not at once. The pointer is cleared now because the next name sets it anew.
        nameLabel_->autorelease();
        nameLabel_ = nullptr;
    }
    if (!skillNames_.empty()) skillNames_.pop_front();
    if (!skillNames_.empty() && getParent()) PlayShowSkillNameAnmiate(skillNames_.front(), true);
}

HMonsterSprite* HMonsterSprite::create() {
    return eng::initAndAutorelease(new HMonsterSprite(), &HMonsterSprite::init);
}

bool HMonsterSprite::init() {
    if (!HCreatureSprite::init()) return false;
    scale_ = 1.3f;
    setScale(scale_);
    return true;
}

// Plays up to seven frames over the middle of the picture at 0.1 s each and then removes itself.
// Frames that are not in the sheet are left out, and without the sheet there is no effect.
void HMonsterSprite::playBirthEffect() {
    eng::Sprite* picture = getSprite();
    if (!picture || !exists("chusheng.plist")) return;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("chusheng.plist");
    eng::Array* frames = eng::Array::create();
    for (int i = 0; i <= 6; ++i) {
        if (eng::SpriteFrame* frame = cache->findSpriteFrame("chusheng000" + std::to_string(i) + ".png"))
            frames->addObject(frame);
    }
    if (frames->count() == 0) return;
    eng::Sprite* birth = eng::Sprite::createWithSpriteFrame(static_cast<eng::SpriteFrame*>(frames->objectAtIndex(0)));
    const eng::Size size = picture->getContentSize();
    birth->setPosition(eng::Point(size.width / 2, size.height / 2));
    picture->addChild(birth, 2);
    birth->runAction(eng::Sequence::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.1f)),
                                           eng::RemoveSelf::create(), nullptr));
}

void HMonsterSprite::onUpdate(float dt) {
    HCreatureSprite::onUpdate(dt);
    // The trail belongs to moves of type 2 only.
    if (!isFastMove()) return;
    eng::Sprite* picture = getSprite();
    eng::Node* parent = getParent();
    if (!picture || !parent || !picture->getTexture()) return;
    // The trail of a fast move: a copy of the frame that fades where the monster was.
    eng::Sprite* copy = eng::Sprite::createWithTexture(picture->getTexture());
    if (!copy) return;
    copy->setTextureRect(picture->getTextureRect());
    copy->setFlipX(picture->isFlipX());
    copy->setAnchorPoint(picture->getAnchorPoint());
    // The copy is a sibling and does not inherit this sprite's scale, so it is set by hand. As a
    // child of the parent it stays behind while the monster moves on.
    copy->setScale(getScale());
    copy->setPosition(getPosition());
    copy->setOpacity(200);
    parent->addChild(copy, getZOrder());
    // Each copy lasts 0.1 s, so at 60 updates a second about six are visible at once.
    copy->runAction(eng::Sequence::create(eng::FadeOut::create(0.1f), eng::RemoveSelf::create(), nullptr));
}

// The map point an attack's particles belong to, taken from the third and fourth parameter of
// "atk" and converted as in getStatusToMapPos. With fewer than four parameters it is the figure's
// own position.
eng::Point HCreatureSprite::getParticleToMapPos() const {
    if (!info_ || !info_->getStatusDict()) return getPosition();
    auto* atk = dynamic_cast<AnimateStatusInfo*>(info_->getStatusDict()->objectForKey("atk"));
    eng::Array* params = atk ? atk->getAttackParamArray() : nullptr;
    if (!params || params->count() < 4) return getPosition();
    const float px = static_cast<eng::String*>(params->objectAtIndex(2))->floatValue();
    const float py = static_cast<eng::String*>(params->objectAtIndex(3))->floatValue();
    const eng::Point scale = getHScale();
    float x = (px + info_->m_anchor.x - static_cast<float>(info_->m_iWidth) / 2) * scale.x;
    const float y = -(py + info_->m_anchor.y - static_cast<float>(info_->m_iHeight) / 2) * scale.y;
    if (!orientRight_) x = -x;
    return eng::Point(getPositionX() + x, getPositionY() + y);
}

// Keeps at most one halo, drawn behind the picture; an empty name only removes it.
void HCreatureSprite::showHalo(const std::string& name) {
    removeTagged(this, kHaloTag);
    if (name.empty()) return;
    HParticleSprite* halo = HParticleSprite::create();
    eng::Sprite* picture = getSprite();
    const eng::Point base = picture ? picture->getPosition() : eng::Point();
    addChild(halo, -1, kHaloTag);
    halo->setPosition(eng::Point(base.x - 3, base.y - 30));
    _AttackData order;
    order.m_strMain = name;
    // Read back after the halo has been placed, so it is aimed at the spot where it already is.
    order.m_destination = halo->getPosition();
    order.m_fHoldTime = -1;
    halo->attackAim(order);
}

HActorSprite* HActorSprite::create() {
    return eng::initAndAutorelease(new HActorSprite(), &HActorSprite::init);
}

bool HActorSprite::init() {
    if (!HCreatureSprite::init()) return false;
    scale_ = 1.3f;
    setScale(scale_);
    return true;
}

HComposeSprite* HComposeSprite::create() {
    return eng::initAndAutorelease(new HComposeSprite(), &HComposeSprite::init);
}

bool HComposeSprite::init() {
    if (!HCreatureSprite::init()) return false;
    scale_ = 1.3f;
    setScale(scale_);
    return true;
}

// Builds a figure from four part ids and writes its changes back into the caller's array. A 0 in
// the first two places takes the occupation's default, so occupation 2 gives 200, and an
// occupation outside 0 to 4 gives 0.
HComposeSprite* HComposeSprite::createComposeSprite(int ids[4], int sex, int occupation) {
    HComposeSprite* sprite = create();
    static const int defaults[5] = {0, 100, 200, 300, 400};
    const int fallback = occupation >= 0 && occupation < 5 ? defaults[occupation] : 0;
    if (ids[0] == 0) ids[0] = fallback;
    if (ids[1] == 0) ids[1] = fallback;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Asks with the second id, so the default has to be filled in before. In mode 1 the third id
    // is taken times ten, 12 becoming 120, and the first becomes -1.
    if (centre && centre->getWeapoinModeOfFashionModeID(ids[1]) == 1) {
        ids[2] *= 10;
        ids[0] = -1;
    }
    // The lookup numbers the parts differently: part 0 is asked for as kind 2, part 1 as 1, part 2
    // as 3 and part 3 as 0.
    static const int kinds[4] = {2, 1, 3, 0};
    for (int i = 0; i < 4; ++i) {
        eng::String* name = centre ? centre->getActorAnimateNameBySex(sex, kinds[i], ids[i]) : nullptr;
        if (name && !name->str().empty()) {
            sprite->addComponentByIndex(i, name->str());
        } else {
            sprite->removeComponentByIndex(i);
        }
    }
    // Starts all parts anew together, since each began its animation when it was added.
    sprite->playAnimation(std::string("stand"));
    return sprite;
}

// Gives null for part 1, which is this sprite's own picture and no child figure.
HCreatureSprite* HComposeSprite::getComponent(int index) const {
    return dynamic_cast<HCreatureSprite*>(getChildByTag(kComponentTag + index));
}

void HComposeSprite::addComponentByIndex(int index, const std::string& name) {
    if (index < 0 || index > 3) return;
    if (index == 1) {
        if (getSprite()) {
            resetSprite(name);
        } else {
            showSprite(name);
        }
        // showSprite adds the picture at depth 1; at 2 it lies above part 3 and below parts 0 and
        // 2.
        if (eng::Sprite* picture = getSprite()) picture->setZOrder(2);
        // The qualified call starts the own picture alone; this class's version would restart the
        // other parts too.
        HCreatureSprite::playAnimation(std::string("stand"));
        return;
    }
    // Depths of the child parts; the entry for part 1 is not reached. From back to front the
    // figure is drawn as parts 3, 1, 0, 2.
    static const int zOrders[4] = {3, 0, 4, 1};
    HCreatureSprite* component = getComponent(index);
    if (!component) {
        component = HCreatureSprite::create();
        addChild(component, zOrders[index], kComponentTag + index);
        component->showSprite(name);
    } else {
        component->resetSprite(name);
    }
    component->playAnimation(std::string("stand"));
}

// An emptied part keeps its node, which addComponentByIndex finds and fills again.
void HComposeSprite::removeComponentByIndex(int index) {
    if (index == 1) {
        removeTagged(this, kPictureTag);
    } else if (HCreatureSprite* component = getComponent(index)) {
        component->removeAllChildren();
    }
}

// Passes the status to the own picture and then to the parts, so that all of them change together.
void HComposeSprite::playAnimation(const std::string& status) {
    HCreatureSprite::playAnimation(status);
    for (int index : {0, 2, 3}) {
        if (HCreatureSprite* component = getComponent(index)) component->playAnimation(status);
    }
}

// The parts start their fade before the own picture, whose dieRemove clears all children, the
// parts included, one second later.
void HComposeSprite::dieRemove() {
    for (int index : {0, 2, 3}) {
        if (HCreatureSprite* component = getComponent(index)) component->dieRemove();
    }
    HCreatureSprite::dieRemove();
}

void HComposeSprite::onFlipX() {
    HCreatureSprite::onFlipX();
    eng::Sprite* own = getSprite();
    // Follows the own picture's real flip, which setCreatureFlipX can set against the stored side;
    // the stored side decides only without a picture.
    const bool mirrored = own ? own->isFlipX() : !isOrientRight();
    for (int index : {0, 2, 3}) {
        HCreatureSprite* component = getComponent(index);
        if (component && component->getSprite()) component->getSprite()->setFlipX(mirrored);
    }
}
