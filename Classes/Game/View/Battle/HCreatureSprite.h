#pragma once

#include <deque>
#include <string>

#include "Game/CommonUI/Base/HBaseSprite.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
class Texture2D;
}  // namespace eng
class AnimateItemInfo;
class HCreatureSprite;

// What a creature sprite tells its creature item.
class HCreatureSpriteDelegate {
public:
    virtual ~HCreatureSpriteDelegate() = default;
    virtual void onMoveEnd(HCreatureSprite* sprite) { (void)sprite; }
    virtual void onBeHitEnd(HCreatureSprite* sprite) { (void)sprite; }
    virtual void onReadyAttack(HCreatureSprite* sprite) { (void)sprite; }
    virtual void onAttackEnd(HCreatureSprite* sprite) { (void)sprite; }
};

// The figure of one creature on the battle board: its frame animation, its
// attack and HP below it, two status icons, a halo, floating skill names,
// hit shakes, tints, the stone look, death and moves. Every callback comes
// whether or not a picture is shown: a figure without record or files still
// ends its moves, hits and attacks.
class HCreatureSprite : public HBaseSprite {
public:
    static constexpr int kPictureTag = 100;
    static constexpr int kMoveTag = 200;
    static constexpr int kAnimationTag = 210;
    static constexpr int kFlashTag = 220;
    static constexpr int kHitTag = 230;
    static constexpr int kIconTag1 = 310;
    static constexpr int kIconTag2 = 311;
    static constexpr int kHaloTag = 320;
    static constexpr int kStoneTag = 1001;
    static constexpr int kNumberHolderTag = 1342;
    static constexpr int kSeparatorTag = 300;
    static constexpr int kAttackTag = 301;
    static constexpr int kHPTag = 302;
    static constexpr float kFrameDelay = 0.09f;
    static constexpr int kMaxFrames = 16;

    static HCreatureSprite* create();
    bool init() override;
    ~HCreatureSprite() override;

    virtual void setHP(int hp) { hp_ = hp; }
    virtual int getHP() const { return hp_; }
    virtual void setHarm(int attack) { harm_ = attack; }
    virtual int getHarm() const { return harm_; }
    virtual void setHPColor(int rgb);
    virtual void setHarmColor(int rgb);
    virtual void setOrientation(bool right);
    virtual bool isOrientRight() const { return orientRight_; }
    virtual void setCreatureFlipX(bool right);
    virtual void changeColor(const eng::Color3B& color);
    virtual void recoverColor();
    virtual void setFlash(bool on);
    virtual eng::Sprite* getSprite() const;
    virtual void showSprite(const std::string& name);
    virtual void resetSprite(const std::string& name);
    virtual void playAnimation(const std::string& status);
    virtual eng::Sprite* createSpriteByAnimation(const std::string& name, const std::string& status, float delay,
                                                 int repeat);
    virtual void playAnimation(eng::Sprite* picture, const std::string& status, float delay, int repeat);
    // type 0 ground, 1 jump, 2 fast (speed 1000), 4 hidden; a speed of 0 or
    // less puts the sprite at the destination and ends the move at once.
    virtual void moveToDestination(const eng::Point& destination, int type, float speed);
    virtual void onUpdate(float dt);
    virtual void showAttackHPText(bool show);
    virtual void showStatusIcon(const std::string& icon1, const std::string& icon2);
    virtual void updateStatusIcon();
    virtual void setPetrifaction(bool on);
    virtual void beHitEffect();
    virtual void onBeHitEnd();
    virtual void onMoveEnd();
    virtual void onReadyAttack();
    virtual void onAttackEnd();
    virtual void dieRemove();
    virtual void onFlipX();
    virtual eng::Point getHScale() const;
    virtual eng::Point getStatusToMapPos() const;
    // The launch point of projectiles: the third and fourth attack parameters of "atk".
    virtual eng::Point getParticleToMapPos() const;
    // A particle halo that stays behind the picture.
    virtual void showHalo(const std::string& name);
    virtual HCreatureSpriteDelegate* getHSpriteDelegate() const { return delegate_; }
    virtual void setHSpriteDelegate(HCreatureSpriteDelegate* delegate) { delegate_ = delegate; }
    virtual void playBirthEffect() {}
    virtual void PlayShowSkillNameAnmiate(const std::string& name, bool replay);
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getStatus() const { return status_; }
    virtual AnimateItemInfo* getAnimateItemInfo() const { return info_; }
    virtual void setAnimateItemInfo(AnimateItemInfo* info);
    const std::deque<std::string>& getSkillNameList() const { return skillNames_; }

    void setPosition(const eng::Point& position) override;
    void setVisible(bool visible) override;
    void removeChild(eng::Node* child, bool cleanup) override;
    using HBaseSprite::removeChild;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The move's duration in seconds and its jump height.
    static float moveTime(float distance, int type, float* speed, float* height);
    // This creature's number node (null until the numbers are first shown).
    eng::Node* getNumberNode() const { return numberNode_; }
    bool isNumbersShown() const { return numbersShown_; }
    void setNumbersShown(bool shown) { numbersShown_ = shown; }
    // A figure's sheet, or its single picture, that arrived after the stand-in.
    void onAsyLoadPListCallBack(eng::Ref* texture);
    void onAsyLoadImageCallBack(eng::Ref* texture);
    // Drops the figure's picture, or its sheet's frames and texture, when no other figure holds them.
    void clearTextureCache();
    bool isFastMove() const { return fastMove_; }
    bool isHitPending() const { return hitPending_; }

protected:
    HCreatureSprite() = default;
    eng::Node* numberHolder() const;

    float scale_ = 1.0f;

private:
    void runPictureAction(eng::Action* action);
    // The picture shown while the figure's files are missing, at the record's size when it is a stand-in.
    eng::Sprite* standIn(const std::string& name) const;
    // The frame prefix of a status of the record; empty without one.
    std::string prefixOf(const std::string& status) const;
    bool takesLatePicture(eng::Texture2D* texture) const;
    void showNextSkillName();
    void clearStandInName(eng::Sprite* picture);

    std::string name_;
    std::string status_;
    AnimateItemInfo* info_ = nullptr;
    HCreatureSpriteDelegate* delegate_ = nullptr;
    std::deque<std::string> skillNames_;
    int hp_ = 0;
    int harm_ = 0;
    eng::Color3B hpColor_ = eng::Color3B(255, 255, 255);
    eng::Color3B harmColor_ = eng::Color3B(255, 255, 255);
    int drawnHP_ = -1;
    int drawnHarm_ = -1;
    eng::Color3B drawnHPColor_;
    eng::Color3B drawnHarmColor_;
    // The picture's texture when the numbers were drawn.
    const eng::Texture2D* drawnPicture_ = nullptr;
    bool drawn_ = false;
    bool numbersShown_ = false;
    bool orientRight_ = true;
    bool hitPending_ = false;
    bool attacking_ = false;
    bool singlePicture_ = false;
    bool fastMove_ = false;
    bool hiddenForMove_ = false;
    bool readyPending_ = false;
    bool endPending_ = false;
    bool dead_ = false;
    eng::Node* numberNode_ = nullptr;
    eng::Node* nameLabel_ = nullptr;
    // The picture child, kept from when it is added until it is taken off.
    eng::Sprite* picture_ = nullptr;
    std::string waitingFor_;
};

// A monster's figure: scale 1.3, a birth effect and a trail while moving fast.
class HMonsterSprite : public HCreatureSprite {
public:
    static HMonsterSprite* create();
    bool init() override;
    void playBirthEffect() override;
    void onUpdate(float dt) override;

protected:
    HMonsterSprite() = default;
};

// An actor's single figure, scale 1.3.
class HActorSprite : public HCreatureSprite {
public:
    static HActorSprite* create();
    bool init() override;

protected:
    HActorSprite() = default;
};

// A hero assembled from four component figures: component 1 is its own
// picture; components 0, 2 and 3 are child sprites (tags 500, 502, 503).
class HComposeSprite : public HCreatureSprite {
public:
    static constexpr int kComponentTag = 500;

    static HComposeSprite* create();
    // ids: four component model ids (changed in place); occupation 0 to 4.
    static HComposeSprite* createComposeSprite(int ids[4], int sex, int occupation);
    bool init() override;

    void addComponentByIndex(int index, const std::string& name);
    void removeComponentByIndex(int index);
    HCreatureSprite* getComponent(int index) const;
    void playAnimation(const std::string& status) override;
    using HCreatureSprite::playAnimation;
    void dieRemove() override;
    void onFlipX() override;

protected:
    HComposeSprite() = default;
};
