#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HBaseSprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class Sprite;
}
class HParticleSprite;

// One flight order of a particle sprite.
class _AttackData : public eng::Ref {
public:
    static _AttackData* create() { return eng::autoreleased(new _AttackData()); }

    std::string m_strMain;
    int m_iMainRepeat = 1;
    std::string m_strHit;
    int m_iHitRepeat = 1;
    // Where the hit picture sits on the main picture, as fractions of its size.
    eng::Point m_hitAnchor = eng::Point(0.5f, 0.5f);
    eng::Point m_destination;
    // Degrees; 0 flies straight.
    float m_fArc = 0.0f;
    // Units per second over the path; 0 shows the animation at the destination.
    float m_fSpeed = 0.0f;
    // Seconds the finished animation stays before fading; below 0 it stays.
    float m_fHoldTime = 0.0f;
};

class HParticleSpriteDelegate : public HBaseLayerDelegate {
public:
    // A flight order has arrived.
    virtual void onParticleEffectEnd(HParticleSprite* sprite) = 0;
};

// A skill animation on the battle board: shown at a point or flown to a
// destination along a line or an arc, turned along its travel, with a hit
// animation on arrival; it fades out and removes itself after its hold time.
// Animations are keys of "Particle.plist"; a key without an entry shows no
// picture but still flies, ends and reports its arrival.
class HParticleSprite : public HBaseSprite {
public:
    static constexpr int kPictureTag = 100;
    static constexpr int kFlightTag = 200;
    static constexpr int kAnimationTag = 210;
    static constexpr int kFadeTag = 220;
    // Arc angles are kept inside 0 < a < 90 degrees.
    static constexpr float kMaxArc = 89.0f;

    static HParticleSprite* create();
    bool init() override;
    ~HParticleSprite() override;

    // Copies the order (hold time halved when above 0) and starts it.
    void attackAim(const _AttackData& data);

    virtual void setOrientation(bool right) { orientRight_ = right; }
    virtual bool isOrientRight() const { return orientRight_; }
    virtual eng::Sprite* getSprite() const;
    // The picture of a sheet's frames or of a single file; null when both names are empty.
    virtual eng::Sprite* createSpriteByAnimation(const std::string& fileName, const std::string& framePrefix,
                                                 float duration, int repeat);
    // Frames "<prefix><n>.png" from 0 to 15 until one is missing (or "<prefix>.png" alone);
    // repeat below 1 plays for ever. Nothing plays without frames.
    virtual void playAnimation(eng::Sprite* sprite, const std::string& framePrefix, float duration, int repeat);
    virtual void moveToDestination(const _AttackData& data);
    virtual void onUpdate(float dt);
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }
    virtual const std::string& getStatusName() const { return statusName_; }
    virtual void setStatusName(const std::string& name) { statusName_ = name; }
    virtual HParticleSpriteDelegate* getHSpriteDelegate() const { return delegate_; }
    virtual void setHSpriteDelegate(HParticleSpriteDelegate* delegate) { delegate_ = delegate; }

    // The seconds a flight takes (before its end pause) and the jump height.
    static float flightTime(float distance, float arc, float speed, float* height);
    const _AttackData& getAttackData() const { return data_; }
    float getAnimationDuration() const { return duration_; }
    int getRepeat() const { return repeat_; }

    // Texture arrivals.
    void onAsyLoadPListCallBack(eng::Ref* texture);
    void onAsyLoadImageCallBack(eng::Ref* texture);

protected:
    HParticleSprite() = default;

private:
    void attackBegin();
    void attackEnd();

    bool orientRight_ = true;
    eng::Point lastPos_;
    float rotationOffset_ = 0.0f;
    float duration_ = 0.0f;
    int repeat_ = 0;
    _AttackData data_;
    HParticleSpriteDelegate* delegate_ = nullptr;
    std::string fileName_;
    std::string statusName_;
    std::string sheetPlist_;
};
