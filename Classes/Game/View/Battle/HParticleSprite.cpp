/*
 * Turns a flight order into a tagged action sequence on the particle: attackBegin builds or reuses
 * the picture child, the move runs, and after a short pause attackEnd adds the hit picture, starts
 * the hold and fade, and reports to the delegate. The picture is looked up by its tag and not held
 * in a field, so it may be absent at any step. createSpriteByAnimation records its request in
 * fields because a texture may arrive later, when the two load callbacks put it on the
 * placeholder. A scheduled update meanwhile turns the picture along the path covered.
 */
#include "Game/View/Battle/HParticleSprite.h"

#include <algorithm>
#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/ParticleInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Update/AsyTextureManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr float kPi = 3.14159265358979f;
const char* const kPlaceholder = "snow.png";

bool exists(const std::string& name) { return eng::FileUtils::getInstance()->isFileExist(name); }

// The picture of a file, or an empty picture when the file cannot be read.
eng::Sprite* pictureOf(const std::string& name) {
    eng::Sprite* sprite = exists(name) ? eng::Sprite::create(name) : nullptr;
    return sprite ? sprite : eng::Sprite::create();
}

std::string textOf(eng::String* text) { return text ? text->str() : std::string(); }

}  // namespace

HParticleSprite* HParticleSprite::create() {
    return eng::initAndAutorelease(new HParticleSprite(), &HParticleSprite::init);
}

bool HParticleSprite::init() {
    if (!HBaseSprite::init()) return false;
    orientRight_ = true;
    rotationOffset_ = 0.0f;
    schedule(schedule_selector(HParticleSprite::onUpdate), 1.0f / 60.0f);
    return true;
}

HParticleSprite::~HParticleSprite() = default;

// Null until attackBegin has made a picture, and it stays null when the order's key has no entry,
// so callers test the result.
eng::Sprite* HParticleSprite::getSprite() const {
    return dynamic_cast<eng::Sprite*>(getChildByTag(kPictureTag));
}

// A hold of 0.3 is kept as 0.15; 0 and negative holds pass unchanged, because attackEnd gives a
// negative one its own meaning.
void HParticleSprite::attackAim(const _AttackData& data) {
    data_ = data;
    if (data_.m_fHoldTime > 0) data_.m_fHoldTime /= 2;
    moveToDestination(data_);
}

// Treats the path as a circular arc over the chord, leaving the chord at the given angle. For
// distance 200, arc 30 and speed 120, theta is 60 degrees, r is 200, the height about 26.8 and the
// arc length about 209.4, which gives about 0.17 seconds. The factor 0.1 means that speed 120
// covers 1200 units a second.
float HParticleSprite::flightTime(float distance, float arc, float speed, float* height) {
    float h = 0.0f;
    float length = distance;
    // An arc of 0 must skip this block: theta would be 90 degrees, its cosine about zero, and the
    // radius would blow up.
    if (arc > 0 && distance > 0) {
        const float a = std::min(arc, kMaxArc);
        const float theta = (90.0f - a) * kPi / 180.0f;
        const float r = (distance / 2) / std::cos(theta);
        h = r - (distance / 2) * std::tan(theta);
        length = r * kPi * 2 * a / 180.0f;
    }
    if (height) *height = h;
    // A speed of 0 or below yields no time at all instead of a division by zero.
    return speed > 0 ? (length / speed) * 0.1f : 0.0f;
}

void HParticleSprite::moveToDestination(const _AttackData& data) {
    // A new order replaces the flight still running; otherwise two sequences would move the same
    // node and both would report an end.
    stopActionByTag(kFlightTag);
    // attackAim passes the member itself, which needs no copy.
    if (&data != &data_) data_ = data;
    data_.m_fArc = std::max(0.0f, std::min(data_.m_fArc, kMaxArc));
    eng::Action* sequence = nullptr;
    eng::CallFunc* begin = eng::CallFunc::create([this] { attackBegin(); });
    eng::CallFunc* end = eng::CallFunc::create([this] { attackEnd(); });
    if (data_.m_fSpeed > 0) {
        const eng::Point from = getPosition();
        const float dx = data_.m_destination.x - from.x;
        const float dy = data_.m_destination.y - from.y;
        float height = 0.0f;
        const float time = flightTime(std::sqrt(dx * dx + dy * dy), data_.m_fArc, data_.m_fSpeed, &height);
        sequence = eng::Sequence::create(begin, eng::JumpTo::create(time, data_.m_destination, height, 1),
                                         eng::DelayTime::create(0.05f), end, nullptr);
    } else {
        setPosition(data_.m_destination);
        // With lastPos_ on the destination the next onUpdate sees no movement. Otherwise the jump
        // would count as travel and overwrite the orientation given through setOrientation.
        lastPos_ = data_.m_destination;
        // Even without a flight the end comes 0.05 seconds later and not inside this call, so a
        // caller can still set the delegate after attackAim.
        sequence = eng::Sequence::create(begin, eng::DelayTime::create(0.05f), end, nullptr);
    }
    sequence->setTag(kFlightTag);
    runAction(sequence);
}

// Runs as the first step of the flight sequence. A later order finds the old picture and shows it
// again at full opacity, since an earlier end may have faded it out.
void HParticleSprite::attackBegin() {
    eng::Sprite* picture = getSprite();
    if (picture) {
        picture->stopActionByTag(kFadeTag);
        picture->setOpacity(255);
        picture->setVisible(true);
    } else {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        ParticleInfo* info = centre ? centre->getParticleInfo(data_.m_strMain.c_str()) : nullptr;
        if (!info) {
            eng::log("HParticleSprite: no particle \"%s\"; nothing is shown", data_.m_strMain.c_str());
            return;
        }
        rotationOffset_ = info->m_fAngle;
        const std::string file = textOf(info->getFileName());
        const std::string frames = textOf(info->getFrameName());
        // An entry without a frame name stands for a single picture, so its file name goes in as
        // the prefix and the sheet name stays empty.
        picture = frames.empty() ? createSpriteByAnimation(std::string(), file, 1.0f, info->m_iRepeatTime)
                                 : createSpriteByAnimation(file, frames, 1.0f, info->m_iRepeatTime);
        if (!picture) return;
        picture->setTag(kPictureTag);
        addChild(picture);
        picture->setPosition(eng::Point(0, 0));
        picture->setScale(info->m_fScale);
    }
    const float phi = HCommonFun::getHRotation(getPosition(), data_.m_destination);
    // The picture starts turned away from the straight line by the launch angle. With arc 15 and
    // offset 0 that is phi - 15 when heading right and phi + 15 when heading left; onUpdate then
    // follows the real path.
    const float turn = data_.m_fArc + rotationOffset_;
    if (data_.m_destination.x >= getPositionX()) {
        picture->setRotation(phi - turn);
        picture->setFlipX(false);
    } else {
        picture->setRotation(phi + turn);
        picture->setFlipX(true);
    }
    if (!orientRight_) picture->setFlipX(true);
}

// The hit picture becomes a child of the main one, so it shares its turn and goes away with it.
// Without a main picture there is nothing to hang it on, and only the hold and the report remain.
void HParticleSprite::attackEnd() {
    eng::Sprite* picture = getSprite();
    if (picture && !data_.m_strHit.empty()) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        ParticleInfo* info = centre ? centre->getParticleInfo(data_.m_strHit.c_str()) : nullptr;
        if (info) {
            const std::string file = textOf(info->getFileName());
            const std::string frames = textOf(info->getFrameName());
            eng::Sprite* hit = frames.empty() ? createSpriteByAnimation(std::string(), file, 0.6f, data_.m_iHitRepeat)
                                              : createSpriteByAnimation(file, frames, 0.6f, data_.m_iHitRepeat);
            if (hit) {
                const eng::Size size = picture->getContentSize();
                // Flipping a sprite does not move its children, so the anchor is mirrored by hand:
                // 0.25 becomes 0.75 on a flipped picture.
                const float ax = picture->isFlipX() ? 1 - data_.m_hitAnchor.x : data_.m_hitAnchor.x;
                hit->setPosition(eng::Point(ax * size.width, data_.m_hitAnchor.y * size.height));
                hit->setFlipX(picture->isFlipX());
                hit->setScale(info->m_fScale);
                picture->addChild(hit);
            }
        }
    }
    if (data_.m_fHoldTime >= 0) {
        // The whole particle goes after the hold and the fade.
        eng::Action* fade = eng::Sequence::create(eng::DelayTime::create(data_.m_fHoldTime),
                                                  eng::CallFunc::create([this] {
                                                      // The picture is looked up when the fade begins, not
                                                      // when it is planned. If there is none, the particle
                                                      // still waits out the half second and removes
                                                      // itself.
                                                      if (eng::Sprite* shown = getSprite()) {
                                                          shown->runAction(eng::FadeTo::create(0.5f, 0));
                                                      }
                                                  }),
                                                  eng::DelayTime::create(0.5f), eng::RemoveSelf::create(), nullptr);
        fade->setTag(kFadeTag);
        runAction(fade);
    }
    // Kept last: the delegate may let go of this particle, and nothing here reads a member
    // afterwards.
    if (delegate_) delegate_->onParticleEffectEnd(this);
}

void HParticleSprite::onUpdate(float dt) {
    (void)dt;
    const eng::Point now = getPosition();
    const float dx = now.x - lastPos_.x;
    const float dy = now.y - lastPos_.y;
    // lastPos_ stays put for small steps, so slow movement adds up: with steps of 0.4 units the
    // third one, at 1.2, turns the picture. This also keeps a resting picture from turning on tiny
    // differences.
    if (std::sqrt(dx * dx + dy * dy) <= 1.0f) return;
    orientRight_ = lastPos_.x <= now.x;
    if (eng::Sprite* picture = getSprite()) {
        picture->setFlipX(!orientRight_);
        picture->setRotation(HCommonFun::getHRotation(lastPos_, now) + rotationOffset_);
    }
    lastPos_ = now;
}

// Tries a sheet first, then a single file, and falls back to a placeholder that a load callback
// fills in later. The result is not attached yet; the caller adds it and, for the main picture,
// sets the tag by which the callbacks find it.
eng::Sprite* HParticleSprite::createSpriteByAnimation(const std::string& fileName, const std::string& framePrefix,
                                                      float duration, int repeat) {
    if (fileName.empty() && framePrefix.empty()) return nullptr;
    duration_ = duration;
    repeat_ = repeat;
    fileName_ = fileName;
    statusName_ = framePrefix;
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!fileName.empty() && exists(fileName + ".plist")) {
        sheetPlist_ = fileName + ".plist";
        // The frame list is present but its texture is not: the texture is requested and the
        // placeholder returned at once, so the flight does not wait for the load.
        if (!exists(fileName + ".pvr.ccz")) {
            eng::Sprite* placeholder = pictureOf(kPlaceholder);
            playAnimation(placeholder, framePrefix, duration, repeat);
            AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
                fileName + ".pvr.ccz", this, callfuncO_selector(HParticleSprite::onAsyLoadPListCallBack));
            return placeholder;
        }
        frames->addSpriteFramesWithFile(sheetPlist_);
        eng::SpriteFrame* first = frames->findSpriteFrame(framePrefix + "0.png");
        // A sheet may hold a numbered series or one unnumbered frame, so both names are tried
        // before the placeholder is used.
        if (!first) first = frames->findSpriteFrame(framePrefix + ".png");
        eng::Sprite* picture = first ? eng::Sprite::createWithSpriteFrame(first) : pictureOf(kPlaceholder);
        playAnimation(picture, framePrefix, duration, repeat);
        return picture;
    }
    const std::string single = (framePrefix.empty() ? fileName : framePrefix) + ".png";
    if (exists(single)) {
        eng::Sprite* picture = pictureOf(single);
        playAnimation(picture, framePrefix, duration, repeat);
        return picture;
    }
    eng::Sprite* placeholder = pictureOf(kPlaceholder);
    AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(
        single, this, callfuncO_selector(HParticleSprite::onAsyLoadImageCallBack));
    return placeholder;
}

// Repeats on the existing picture what createSpriteByAnimation does when the texture is at hand:
// register the frames, show the first, play the rest. It relies on sheetPlist_ and statusName_ as
// recorded there.
void HParticleSprite::onAsyLoadPListCallBack(eng::Ref* texture) {
    // A particle already off the board shows nothing more.
    auto* sheet = dynamic_cast<eng::Texture2D*>(texture);
    if (!sheet || !getParent() || sheetPlist_.empty()) return;
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(sheetPlist_, sheet);
    eng::Sprite* picture = getSprite();
    eng::SpriteFrame* first = frames->findSpriteFrame(statusName_ + "0.png");
    if (!first) first = frames->findSpriteFrame(statusName_ + ".png");
    if (!picture || !first) return;
    picture->setDisplayFrame(first);
    playAnimation(picture, statusName_, duration_, repeat_);
}

void HParticleSprite::onAsyLoadImageCallBack(eng::Ref* texture) {
    auto* image = dynamic_cast<eng::Texture2D*>(texture);
    eng::Sprite* picture = getSprite();
    if (!image || !getParent() || !picture) return;
    picture->setTexture(image);
    const eng::Size size = image->getContentSize();
    // The picture takes the size of the whole new image; the rectangle still describes the
    // placeholder until this is set.
    picture->setTextureRect(eng::Rect(0, 0, size.width, size.height));
}

// The old animation is stopped before the prefix is checked, so an empty prefix simply stops what
// was playing.
void HParticleSprite::playAnimation(eng::Sprite* sprite, const std::string& framePrefix, float duration,
                                    int repeat) {
    if (!sprite) return;
    sprite->stopActionByTag(kAnimationTag);
    if (framePrefix.empty()) return;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::Array* frames = eng::Array::create();
    for (int i = 0; i < 16; ++i) {
        eng::SpriteFrame* frame = cache->findSpriteFrame(framePrefix + std::to_string(i) + ".png");
        // The first gap ends the series: with frames 0, 1 and 3 in the cache only 0 and 1 are
        // played.
        if (!frame) break;
        frames->addObject(frame);
    }
    if (frames->count() == 0) {
        if (eng::SpriteFrame* frame = cache->findSpriteFrame(framePrefix + ".png")) frames->addObject(frame);
    }
    if (frames->count() == 0) return;
    // The duration covers one pass over all frames, so 1.0 second with 8 frames shows each for
    // 0.125 seconds.
    eng::Animation* animation =
        eng::Animation::createWithSpriteFrames(frames, duration / static_cast<float>(frames->count()));
    eng::ActionInterval* animate = eng::Animate::create(animation);
    eng::Action* action = repeat < 1 ? static_cast<eng::Action*>(eng::RepeatForever::create(animate))
                                     : static_cast<eng::Action*>(
                                           eng::Repeat::create(animate, static_cast<unsigned>(repeat)));
    action->setTag(kAnimationTag);
    sprite->runAction(action);
}
