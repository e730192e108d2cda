#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Array;
class Dictionary;
class String;
class LabelTTF;
class Texture2D;
}  // namespace eng
class CardInfo;
class ConfigDataCenter;
class EffectInfo;
class MonsterInfo;
class SkillInfo;

// The display data of one card, built by the card cache from static data.
class HCardModel : public eng::Ref {
public:
    static HCardModel* create();
    ~HCardModel() override;

    int getCardID() const { return cardId_; }
    const std::string& getCardIDText() const { return cardIdText_; }
    const std::string& getName() const { return name_; }
    const std::string& getIcon() const { return icon_; }
    int getcdTime() const { return cdTime_; }
    int getType() const { return type_; }
    int getQuality() const { return quality_; }
    int getProficiency() const { return proficiency_; }
    int getJob() const { return job_; }
    int getAttack() const { return attack_; }
    int getAttackType() const { return attackType_; }
    int getHP() const { return hp_; }
    bool isUnique() const { return unique_; }
    int getRace() const { return race_; }
    int getMonsterType() const { return monsterType_; }
    // Name -> description (engine strings); null when the card has none.
    eng::Dictionary* getabilitys() const { return abilitys_; }
    eng::Dictionary* getskills() const { return skills_; }
    // Room for a text made from the card id by a widget (its render keys), kept with the model so that
    // it is made once per card.
    std::string& keySlot(bool small) const { return keys_[small ? 1 : 0]; }
    // Room for a texture a widget found under one of those keys and the texture cache generation it was
    // found at (not retained: valid only while the generation is unchanged).
    eng::Texture2D*& textureSlot(bool small) const { return textures_[small ? 1 : 0]; }
    std::uint64_t& textureStampSlot(bool small) const { return textureStamps_[small ? 1 : 0]; }

private:
    friend class HCardCache;
    HCardModel() = default;

    int cardId_ = 0;
    std::string cardIdText_;
    std::string name_;
    std::string icon_;
    int cdTime_ = 0;
    int type_ = 0;
    int quality_ = 0;
    int proficiency_ = 0;
    int job_ = 0;
    int attack_ = 0;
    int attackType_ = 0;
    int hp_ = 0;
    bool unique_ = false;
    int race_ = 0;
    int monsterType_ = 0;
    eng::Dictionary* abilitys_ = nullptr;
    eng::Dictionary* skills_ = nullptr;
    mutable std::string keys_[2];
    mutable eng::Texture2D* textures_[2] = {nullptr, nullptr};
    mutable std::uint64_t textureStamps_[2] = {0, 0};
};

// A short-lived cache of the card, monster, effect and skill records one task needs, and the builder of
// card models.
class HCardCache : public eng::Ref {
public:
    // The argument is not used. Autoreleased.
    static HCardCache* create(int unused);
    ~HCardCache() override;

    virtual eng::Array* getCardList() const { return cardList_; }
    virtual void setCardList(eng::Array* list);

    // Null for an id below 1 or without a record.
    CardInfo* getCardInfoByCardID(int id);
    MonsterInfo* getMonsterInfoByMonsterID(int id);
    EffectInfo* getEffectInfoByAbilityID(int id);
    // A skill is remembered only when its lsEffect value is 1 or more.
    SkillInfo* getSkillInfoBySkillID(int id);

    // Null for an id of 0 or less. Every card record is loaded once per process; a found record is
    // remembered in the cards dictionary.
    CardInfo* getCardInfoFromAllCardsByCardId(int id);

    // Null for an id below 1 or a card without a record. Autoreleased.
    HCardModel* getCardModelOf(int id);

    // Null for a null filter, otherwise a new empty array.
    eng::Array* retrieveCardIDsByFilter(eng::Ref* filter);
    // The display model of the card, built once per process and shared afterwards (static data does not
    // change while the program runs); null as getCardModelOf. Not autoreleased: the memo holds it.
    static HCardModel* sharedCardModelOf(int id);
    // Drops the process-wide list of every card record and the shared models (tests, a new database).
    static void purgeAllCards();

private:
    HCardCache() = default;
    bool init();

    ConfigDataCenter* centre_ = nullptr;
    eng::Array* cardList_ = nullptr;
    eng::Dictionary* cards_ = nullptr;
    eng::Dictionary* monsters_ = nullptr;
    eng::Dictionary* effects_ = nullptr;
    eng::Dictionary* skills_ = nullptr;
};

// One run of text for HCardLabelAppend: text, font, size and colour (white by default).
class HFontInFo : public eng::Ref {
public:
    // Autoreleased.
    static HFontInFo* create(const std::string& text, const std::string& font, const eng::Color3B& colour, int size);

    virtual const std::string& getstring() const { return string_; }
    virtual void setstring(const std::string& text) { string_ = text; }
    virtual const std::string& getfont() const { return font_; }
    virtual void setfont(const std::string& font) { font_ = font; }

    int size = 0;
    eng::Color3B colour = eng::Color3B(255, 255, 255);

private:
    HFontInFo() = default;
    std::string string_;
    std::string font_;
};

// One block of text made of runs of different font, size and colour that flow on as one paragraph: each
// run's label starts at the top-left corner, led by enough spaces to clear the previous run's label.
class HCardLabelAppend : public HBaseLayer {
public:
    // A null-terminated list of runs. Only the width of size is used. Null when the layer cannot be made.
    static HCardLabelAppend* create(const eng::Size& size, HFontInFo* first, ...);
    static HCardLabelAppend* createWithArray(const eng::Size& size, eng::Array* runs);
    bool initWithArray(const eng::Size& size, eng::Array* runs);

private:
    HCardLabelAppend() = default;
    std::vector<eng::LabelTTF*> labels_;
};
