#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HNumberWithImage.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardLayer.h"
#include "engine/base/Array.h"
#include "facade/Facade.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/text/LabelTTF.h"
#include "game/View/Cards/CardFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

using testsupport::LabelQuery;

// Flattens a dictionary into "key=value;" text in the order allKeys() gives, so one string
// comparison covers keys, values and order. A null dictionary gives "-", which stays distinct from
// the empty text of a dictionary without entries. A value that is not a String leaves nothing
// after the "=".
std::string pairsOf(eng::Dictionary* list) {
    if (!list) return "-";
    std::string out;
    for (const std::string& key : list->allKeys()) {
        auto* value = dynamic_cast<eng::String*>(list->objectForKey(key));
        out += key + "=" + (value ? value->getCString() : "") + ";";
    }
    return out;
}

using GameCardModel = CardFixture;

TEST_F(GameCardModel, ModelsOfCreatureAndSpellCards) {
    struct Case {
        int id;
        bool exists;
        int type, quality, cd, attack, hp, attackType, race, job, proficiency;
        bool unique;
        const char* abilities;
        const char* skills;
    };
    // In the last two columns "-" demands a null list, not an empty one. Rows marked as not
    // existing stop at the check for null, so their zeros and empty texts are fillers that are not
    // compared.
    const Case cases[] = {
        // Normal skill first, monster abilities (a later same name replaces), then the card's own list adds
        // only new names (its "Keen" does not replace; its 0 entry is skipped).
        {kCreature, true, 1, 2, 3, 5, 12, 2, 1, 0, 0, false, "Slash=Hits the cell ahead;Keen=Attack +7;Ward=Blocks a spell;", "-"},
        {kSpell, true, 2, 6, 1, 0, 0, 0, 0, 2, 40, false, "-", "Blaze=Burns a row;"},
        {kNoMonster, true, 1, 1, 2, 0, 0, 0, 0, 0, 0, false, "-", "-"},
        {kJobCreature, true, 1, 3, 2, 4, 7, 1, 101, 0, 0, true, "-", "-"},
        {kDeadSkill, true, 2, 0, 1, 0, 0, 0, 0, 0, 0, false, "-", "-"},
        {0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "", ""},
        {-3, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "", ""},
        {99999, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "", ""},
    };
    HCardCache* cache = HCardCache::create(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HCardModel* model = cache->getCardModelOf(c.id);
        ASSERT_EQ(model != nullptr, c.exists);
        if (!model) continue;
        EXPECT_EQ(model->getCardIDText(), std::to_string(c.id));
        EXPECT_EQ(model->getType(), c.type);
        EXPECT_EQ(model->getQuality(), c.quality);
        EXPECT_EQ(model->getcdTime(), c.cd);
        EXPECT_EQ(model->getAttack(), c.attack);
        EXPECT_EQ(model->getHP(), c.hp);
        EXPECT_EQ(model->getAttackType(), c.attackType);
        EXPECT_EQ(model->getRace(), c.race);
        EXPECT_EQ(model->getJob(), c.job);
        EXPECT_EQ(model->getProficiency(), c.proficiency);
        EXPECT_EQ(model->isUnique(), c.unique);
        EXPECT_EQ(model->getIcon(), c.id == kNoArt ? "noart.jpg" : (c.id == kSpell ? "art7102.jpg" : "art7101.jpg"));
        EXPECT_EQ(pairsOf(model->getabilitys()), c.abilities);
        EXPECT_EQ(pairsOf(model->getskills()), c.skills);
    }
}

TEST_F(GameCardModel, LookUpsRememberWhatTheyMayAndTheAllCardsListFindsById) {
    HCardCache* cache = HCardCache::create(0);
    // The drain further down lets go of autoreleased objects. This reference carries the cache
    // through it, and the release at the end of the test gives it back.
    cache->retain();
    EXPECT_EQ(cache->getSkillInfoBySkillID(0), nullptr);
    SkillInfo* live = cache->getSkillInfoBySkillID(3202);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(cache->getSkillInfoBySkillID(3202), live);
    // A skill of lsEffect 0 comes from the data centre every time.
    SkillInfo* dud = cache->getSkillInfoBySkillID(3203);
    ASSERT_NE(dud, nullptr);
    // Our own reference keeps the object readable after the drain. A count of 1 at that point
    // means that nobody else holds it, so the cache did not store this skill, while 3202 above
    // came back as the same object.
    dud->retain();
    eng::AutoreleasePool::getInstance()->drain();
    SkillInfo* again = cache->getSkillInfoBySkillID(3203);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(dud->retainCount(), 1u);
    dud->release();

    EXPECT_EQ(cache->getCardInfoFromAllCardsByCardId(0), nullptr);
    EXPECT_EQ(cache->getCardInfoFromAllCardsByCardId(424242), nullptr);
    CardInfo* card = cache->getCardInfoFromAllCardsByCardId(kWall);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(cache->getCardInfoByCardID(kWall), card);
    // A null filter gives a null result, while an object passed as the filter gives a list, here
    // an empty one. Callers have to tell the two apart before they ask for a count.
    EXPECT_EQ(cache->retrieveCardIDsByFilter(nullptr), nullptr);
    ASSERT_NE(cache->retrieveCardIDsByFilter(cache), nullptr);
    EXPECT_EQ(cache->retrieveCardIDsByFilter(cache)->count(), 0u);
    cache->release();
}

TEST_F(GameCardModel, RunBlockLeadsEachRunPastThePreviousOne) {
    // The typed null pointer closes the list of runs, so this block has one run and gets one child
    // label.
    HCardLabelAppend* one = HCardLabelAppend::create(eng::Size(460.0f, 0.0f),
                                                     HFontInFo::create("HP", "Arial", eng::Color3B(255, 0, 0), 32),
                                                     static_cast<HFontInFo*>(nullptr));
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->getChildrenCount(), 1u);
    EXPECT_EQ(LabelQuery::allTexts(one), std::vector<std::string>{"HP"});

    HFontInFo* first = HFontInFo::create("HP", "Arial", eng::Color3B(255, 255, 255), 32);
    HFontInFo* second = HFontInFo::create("+5", "Arial", eng::Color3B(41, 228, 27), 32);
    HCardLabelAppend* two = HCardLabelAppend::create(eng::Size(460.0f, 0.0f), first, second, static_cast<HFontInFo*>(nullptr));
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->getChildrenCount(), 2u);
    eng::LabelTTF* head = LabelQuery::findLabel(two, "HP");
    ASSERT_NE(head, nullptr);
    eng::LabelTTF* tail = nullptr;
    // The second run carries blanks in front of its text, so it is searched for by a part of its
    // text, while the first run can be found by the whole of it.
    for (eng::Ref* object : *two->getChildren())
        if (LabelQuery::textOf(static_cast<eng::Node*>(object)).find("+5") != std::string::npos)
            tail = LabelQuery::labelOf(static_cast<eng::Node*>(object));
    ASSERT_NE(tail, nullptr);
    const std::string padded = tail->getString();
    // The index of the first character that is not a blank is also the number of leading blanks.
    // Both labels start at the same corner, so these blanks alone keep the second run clear of the
    // first. If the first text were 30 wide and a blank 8, four blanks would do (32 >= 30) and
    // three would not (24).
    const std::size_t spaces = padded.find_first_not_of(' ');
    ASSERT_NE(spaces, std::string::npos);
    EXPECT_GT(spaces, 0u);
    EXPECT_EQ(padded.substr(spaces), "+5");
    const float spaceWidth = eng::LabelTTF::create(" ", "Arial", 32.0f)->getContentSize().width;
    EXPECT_GE(spaces * spaceWidth, eng::LabelTTF::create("HP", "Arial", 32.0f)->getContentSize().width);
    // Both runs start at the top-left corner.
    EXPECT_EQ(head->getPosition(), tail->getPosition());
    EXPECT_EQ(head->getAnchorPoint(), eng::Point(0.0f, 1.0f));
}

// ---- The widget ----------------------------------------------------------------

class GameCardWidget : public CardFixture {
protected:
    // Puts a small widget centred at (200, 300) on the root, the point that later tests tap. The
    // root holds it from then on, so the returned pointer is borrowed and must not be used after
    // the widget is removed and the pool drained, unless the test retains it. An id without a
    // model passes null on to the caller.
    HCardSprite* small(int id, bool isNew = false) {
        HCardSprite* card = HCardSprite::create(id, isNew, true);
        if (card) {
            card->setPosition(eng::Point(200.0f, 300.0f));
            root()->addChild(card);
        }
        return card;
    }
    // A plain lookup that loads nothing: null means that no face stands in the cache under this
    // key. Id and size both go into the key, so the small and the detail face of a card are asked
    // for separately.
    static eng::Texture2D* cached(int id, bool isSmall) {
        return eng::TextureCache::getInstance()->textureForKey(HCardSprite::renderKey(std::to_string(id), isSmall));
    }
    // The file takes the small face's render key as its name, inside the writable path. This full
    // path also serves as the texture key once the face has been loaded from the file.
    static std::string savedFile(int id) {
        return eng::FileUtils::getInstance()->getWritablePath() + HCardSprite::renderKey(std::to_string(id), true);
    }
    static eng::Texture2D* faceTexture(HCardSprite* card) {
        return card->getFace() ? card->getFace()->getTexture() : nullptr;
    }
    // addImage gives the texture already loaded for a picture, so the result can be compared by
    // pointer with what a widget shows.
    static eng::Texture2D* back() { return eng::TextureCache::getInstance()->addImage("card_kapaibeimianxiao.jpg"); }
};

// Both sizes are tried, since create() answers with null instead of an empty widget and callers
// have to check before they add it to a node.
TEST_F(GameCardWidget, AnIdWithoutAModelGivesNoWidget) {
    EXPECT_EQ(HCardSprite::create(0, false, true), nullptr);
    EXPECT_EQ(HCardSprite::create(99999, false, false), nullptr);
}

TEST_F(GameCardWidget, SmallCardShowsTheBackThenRendersCachesAndSavesItsFace) {
    HCardSprite* card = small(kCreature, true);
    ASSERT_NE(card, nullptr);
    // The art has not arrived yet, so the back is shown and there is no cd number. Once frames
    // have run and the face is in the cache, the widget must show that very texture object.
    EXPECT_EQ(faceTexture(card), back());
    EXPECT_EQ(card->getCdNumber(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, true) != nullptr; }));
    EXPECT_EQ(faceTexture(card), cached(kCreature, true));
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(savedFile(kCreature)));
    EXPECT_EQ(card->getFace()->getTag(), kCardFaceTag);
    EXPECT_EQ(card->getContentSize(), eng::Size(120.0f, 160.0f));
    // The widget's centre is its position.
    EXPECT_EQ(card->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    ASSERT_NE(card->getCdNumber(), nullptr);
    // The 3 is the creature's cd in the model table above. The number is a child node of the face
    // and not part of the cached texture, so widgets that share the texture can show different
    // times.
    EXPECT_EQ(static_cast<HNumberWithImage*>(card->getCdNumber())->getNumber(), 3);
    EXPECT_EQ(card->getCdNumber()->getParent(), card->getFace());
    EXPECT_NE(card->getNewSign(), nullptr);
    run(0.1f);
    testsupport::ScreenPicture::save("small");

    // A second widget of the card finds the face in the cache and shows it at once.
    HCardSprite* twin = small(kCreature);
    EXPECT_EQ(faceTexture(twin), cached(kCreature, true));
    EXPECT_NE(twin->getCdNumber(), nullptr);
    EXPECT_EQ(twin->getNewSign(), nullptr);
}

// A widget made off the scene makes its cd number when it enters, is drawn or is asked: the number is the
// one a widget on the scene shows, with the time and opacity set meanwhile.
TEST_F(GameCardWidget, ACdNumberMadeLateMatchesOneMadeOnTheScene) {
    // This widget serves to get the face rendered into the cache. The widgets made below then find
    // it at creation, which leaves the moment their number is made as the one difference between
    // them.
    HCardSprite* first = small(kCreature);
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, true) != nullptr; }));
    first->removeFromParentAndCleanup(true);

    // Reads the child of the face directly, because calling getCdNumber() is itself one of the
    // events that make the number. It gives null unless the face has exactly one child and that
    // child is a number, so a number made twice would be noticed too.
    auto numberOf = [](HCardSprite* card) -> HNumberWithImage* {
        eng::Sprite* face = card->getFace();
        if (!face || face->getChildrenCount() != 1u) return nullptr;
        return dynamic_cast<HNumberWithImage*>(static_cast<eng::Node*>(face->getChildren()->objectAtIndex(0)));
    };
    HCardSprite* onScene = small(kCreature);
    ASSERT_NE(onScene->getCdNumber(), nullptr);
    // Here opacity and time are set when the number already exists. The three widgets below get
    // the same values before theirs is made, and both orders must end in the same number.
    onScene->setOpacity(100);
    onScene->updateCDTimeWithoutAnimation(4);

    HCardSprite* entering = HCardSprite::create(kCreature, false, true);
    HCardSprite* drawn = HCardSprite::create(kCreature, false, true);
    HCardSprite* asked = HCardSprite::create(kCreature, false, true);
    ASSERT_TRUE(entering && drawn && asked);
    for (HCardSprite* card : {entering, drawn, asked}) {
        EXPECT_EQ(faceTexture(card), cached(kCreature, true));
        card->setOpacity(100);
        card->updateCDTimeWithoutAnimation(4);
    }
    // Sets off the three ways a late number gets made, one for each widget: entering the scene,
    // being drawn, and being asked. The last two widgets have no parent at this time.
    root()->addChild(entering);
    drawn->visit();
    ASSERT_NE(asked->getCdNumber(), nullptr);

    HNumberWithImage* expected = numberOf(onScene);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(expected->getNumber(), 4);
    for (HCardSprite* card : {entering, drawn, asked}) {
        HNumberWithImage* number = numberOf(card);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(card->getCdNumber(), number);
        EXPECT_EQ(number->getNumber(), expected->getNumber());
        EXPECT_EQ(number->getZOrder(), expected->getZOrder());
        EXPECT_EQ(number->getPosition(), expected->getPosition());
        EXPECT_EQ(number->getAnchorPoint(), expected->getAnchorPoint());
        EXPECT_EQ(number->getScale(), expected->getScale());
        EXPECT_EQ(number->getOpacity(), expected->getOpacity());
        EXPECT_EQ(number->getChildrenCount(), expected->getChildrenCount());
    }
    EXPECT_TRUE(numberOf(entering)->isRunning());
    // A widget taken down before its number was made has none.
    HCardSprite* gone = HCardSprite::create(kCreature, false, true);
    gone->removeUI();
    EXPECT_EQ(gone->getCdNumber(), nullptr);
}

// A widget keeps what it found in the texture cache only while the cache is unchanged: a face replaced
// under its key (the old one freed) is the one the next widget shows.
TEST_F(GameCardWidget, AFaceReplacedInTheCacheIsTheOneTheNextWidgetShows) {
    HCardSprite* drawn = small(kCreature);
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, true) != nullptr; }));
    HCardSprite* twin = small(kCreature);
    EXPECT_EQ(faceTexture(twin), cached(kCreature, true));
    // With both widgets gone and the pool drained, they no longer hold the old texture when the
    // cache forgets it. A new texture may then land at the freed address, so comparing pointers
    // would not reveal the change; the generation counter does.
    drawn->removeFromParentAndCleanup(true);
    twin->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::getInstance()->drain();
    const std::uint64_t before = eng::TextureCache::generation();
    forgetFaces();
    EXPECT_NE(eng::TextureCache::generation(), before);

    // A flat picture of the small face's size: 120 x 160 pixels with 4 bytes each make 76800
    // bytes, all set to 90. It is stored under the card's own render key, so a widget that looks
    // the key up again must show it.
    std::vector<uint8_t> pixels(120 * 160 * 4, 90);
    eng::Image* image = eng::Image::create();
    ASSERT_TRUE(image->initWithRawData(120, 160, pixels.data()));
    eng::Texture2D* replaced = eng::TextureCache::getInstance()->addUIImage(
        image, HCardSprite::renderKey(std::to_string(kCreature), true));
    ASSERT_NE(replaced, nullptr);
    HCardSprite* next = small(kCreature);
    EXPECT_EQ(faceTexture(next), replaced);
    // Unchanged cache: found again.
    EXPECT_EQ(faceTexture(small(kCreature)), replaced);
}

TEST_F(GameCardWidget, AFaceMissingAnIconIsShownButNeitherCachedNorSaved) {
    // Race 42 has no icon: the face is shown as drawn, the next widget tries again.
    HCardSprite* card = small(kOutOfRange);
    ASSERT_NE(card, nullptr);
    // Waiting for cached() would not end here, since this face does not enter the cache. The wait
    // watches for the back to be replaced instead.
    ASSERT_TRUE(stepUntil([&] { return faceTexture(card) != back(); }));
    EXPECT_EQ(cached(kOutOfRange, true), nullptr);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(savedFile(kOutOfRange)));
    EXPECT_NE(card->getCdNumber(), nullptr);
    // Its numbers are still drawn: cd, then attack and HP.
    auto numbersOf = [](HCardSprite* widget) {
        // Sorting makes the result independent of the order in which the nodes are found. This
        // face was not turned into a cached texture, so all three numbers are still nodes under
        // it, whereas a face from the cache has the cd number as its one child.
        std::vector<int> out;
        for (HNumberWithImage* number : testsupport::NodeQuery::findAllOf<HNumberWithImage>(widget->getFace()))
            out.push_back(number->getNumber());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(numbersOf(card), (std::vector<int>{2, 4, 7}));
    // The art is in the cache by now, so the next widget draws at once, again without caching.
    HCardSprite* again = small(kOutOfRange);
    EXPECT_NE(faceTexture(again), back());
    EXPECT_NE(again->getFace(), card->getFace());
    EXPECT_EQ(numbersOf(again), (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(cached(kOutOfRange, true), nullptr);

    // A card whose art is not on the device is drawn at once without it (named on its face), and never
    // kept.
    HCardSprite* blank = small(kNoArt);
    ASSERT_NE(blank, nullptr);
    EXPECT_NE(faceTexture(blank), back());
    EXPECT_NE(LabelQuery::findByText(blank, "Blank"), nullptr);
    // Gives a late load or save time to happen, so that the two checks for absence below mean
    // something.
    run(0.3f);
    EXPECT_EQ(cached(kNoArt, true), nullptr);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(savedFile(kNoArt)));
}

// Digit pictures side by side; without one of them the number is written out.
TEST_F(GameCardWidget, NumbersUseDigitPicturesWhileTheyAreThere) {
    HNumberWithImage* number = HNumberWithImage::create(305);
    root()->addChild(number);
    std::vector<eng::Sprite*> digits = testsupport::NodeQuery::findAllOf<eng::Sprite>(number);
    ASSERT_EQ(digits.size(), 3u);
    // The digits stand 14 apart: 305 puts its sprites at x = 0, 14 and 28, and the whole number is
    // 3 x 14 = 42 wide.
    for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_FLOAT_EQ(digits[i]->getPositionX(), 14.0f * static_cast<float>(i));
    EXPECT_EQ(number->getContentSize(), eng::Size(42.0f, 20.0f));
    EXPECT_TRUE(LabelQuery::allTexts(number).empty());
    // FileUtils remembers where it found files, so deleting the picture takes effect for certain
    // after the purge. 35 needs the missing 5 and changes to text as a whole, with no sprite left
    // for the 3. The number 3 alone has its picture and returns to one sprite.
    ASSERT_EQ(std::remove((pictures() + "/kapaishuzi_5.png").c_str()), 0);
    eng::FileUtils::getInstance()->purgeCachedEntries();
    number->setNumber(35);
    EXPECT_TRUE(testsupport::NodeQuery::findAllOf<eng::Sprite>(number).empty());
    EXPECT_EQ(LabelQuery::allTexts(number), std::vector<std::string>{"35"});
    number->setNumber(3);
    EXPECT_EQ(testsupport::NodeQuery::findAllOf<eng::Sprite>(number).size(), 1u);
}

TEST_F(GameCardWidget, ASavedFaceIsLoadedAfterARestartWithoutDrawing) {
    HCardSprite* first = small(kSpell);
    ASSERT_TRUE(stepUntil([&] { return cached(kSpell, true) != nullptr; }));
    first->removeFromParentAndCleanup(true);
    // Imitates a restart: the widget is freed and the texture cache loses its faces, while the
    // saved file stays on disk. The two assertions below make sure that this state was reached
    // before the art is deleted.
    eng::AutoreleasePool::getInstance()->drain();
    forgetFaces();
    ASSERT_EQ(cached(kSpell, true), nullptr);
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist(savedFile(kSpell)));
    // The art is gone too, so only the saved file can give the face.
    const std::string art = pictures() + "/art7102.jpg";
    ASSERT_EQ(std::remove(art.c_str()), 0);
    eng::FileUtils::getInstance()->purgeCachedEntries();

    HCardSprite* card = small(kSpell);
    EXPECT_EQ(faceTexture(card), back());
    // Reading the file takes some frames, during which the back is shown. The loaded face is
    // looked up under the file's full path and not under the render key, so the wait watches the
    // widget's own face instead of cached().
    ASSERT_TRUE(stepUntil([&] { return faceTexture(card) != back(); }));
    EXPECT_EQ(faceTexture(card), eng::TextureCache::getInstance()->textureForKey(savedFile(kSpell)));
    EXPECT_NE(card->getCdNumber(), nullptr);
}

TEST_F(GameCardWidget, AWidgetRemovedWhileItsArtLoadsIsLeftAlone) {
    HCardSprite* card = small(kCreature);
    ASSERT_NE(card, nullptr);
    // Here removeUI() comes before the widget leaves its parent. The second half of the test
    // leaves that call out, so both ways of taking a widget away while something loads are
    // covered.
    card->removeUI();
    card->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::getInstance()->drain();
    // The request still runs; its callback finds the widget no longer shown and draws nothing.
    run(0.5f);
    EXPECT_EQ(cached(kCreature, true), nullptr);

    // A saved face loading for a widget that went away.
    HCardSprite* drawn = small(kCreature);
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, true) != nullptr; }));
    drawn->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::getInstance()->drain();
    // The widget above has left a saved file behind. With the faces forgotten, the next widget
    // finds nothing in the cache and has to load that file.
    forgetFaces();
    HCardSprite* loading = small(kCreature);
    EXPECT_EQ(faceTexture(loading), back());
    // Our own reference keeps the widget alive after it leaves the root, so that its face can
    // still be read once the load has had time to finish. It is given back at the end.
    loading->retain();
    loading->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::getInstance()->drain();
    run(0.5f);
    // Taken off its parent without removeUI: the loaded face is not put on it either.
    EXPECT_EQ(faceTexture(loading), back());
    loading->release();
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(GameCardWidget, GrayAskedBeforeTheFaceComesUpGray) {
    HCardSprite* card = small(kCreature);
    card->CardSpriteWithGrayColor(true);
    EXPECT_TRUE(card->isGray());
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, true) != nullptr; }));
    // The cached texture is the face in its normal colours, shared by the widgets of this card, so
    // a gray widget must show a different texture. Turning gray off puts the shared one back.
    EXPECT_NE(faceTexture(card), cached(kCreature, true));
    card->CardSpriteWithGrayColor(false);
    EXPECT_EQ(faceTexture(card), cached(kCreature, true));
}

TEST_F(GameCardWidget, ReadyTimeClockAndGlows) {
    HCardSprite* card = small(kCreature);
    card->updateReadyTime(5);
    EXPECT_EQ(card->getcdTime(), 5);  // before the face: only the time changes
    EXPECT_EQ(card->getEffectNode(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return card->getCdNumber() != nullptr; }));
    // The 5 set while the back was still shown wins over the model's 3: the number is made later
    // and must take over the current time.
    EXPECT_EQ(static_cast<HNumberWithImage*>(card->getCdNumber())->getNumber(), 5);

    card->updateReadyTime(2);
    EXPECT_EQ(card->getEffectNode(), nullptr);
    EXPECT_EQ(card->getFace()->getChildrenCount(), 2u);  // number and clock
    run(0.8f);
    EXPECT_EQ(card->getFace()->getChildrenCount(), 1u);  // the clock removed itself

    // At 0 the card is ready and gets its glow; at 5 and at 2 there was none. A time below 0 is
    // held at 0, as the call with -1 shows.
    card->updateReadyTime(0);
    ASSERT_NE(card->getEffectNode(), nullptr);
    EXPECT_EQ(card->getEffectNode()->getZOrder(), kCardReadyGlowZOrder);
    card->updateReadyTime(-1);
    EXPECT_EQ(card->getcdTime(), 0);

    // getEffectNode() answers with whichever glow is on. The selected glow takes the place of the
    // ready one, and ending the selection brings the ready glow back while the time still stands
    // at 0. setIsPlaySelectedEffect(false) hides the node but leaves it in existence.
    card->runSelectedEffect(true);
    EXPECT_EQ(card->getEffectNode()->getZOrder(), kCardSelectGlowZOrder);
    card->setIsPlaySelectedEffect(false);
    EXPECT_FALSE(card->getEffectNode()->isVisible());
    card->runSelectedEffect(false);
    EXPECT_EQ(card->getEffectNode()->getZOrder(), kCardReadyGlowZOrder);

    card->showCardBackground(true);
    card->showCardBackground(true);
    // Counts by z order because a lookup that stops at the first match would miss a second
    // picture. Asking for the background twice must leave one.
    int sent = 0;
    for (eng::Ref* object : *card->getChildren())
        if (static_cast<eng::Node*>(object)->getZOrder() == kCardSentZOrder) ++sent;
    EXPECT_EQ(sent, 1);
    card->showCardBackground(false);
    for (eng::Ref* object : *card->getChildren())
        EXPECT_NE(static_cast<eng::Node*>(object)->getZOrder(), kCardSentZOrder);
}

TEST_F(GameCardWidget, DetailCardTextHeadingsAndTable) {
    struct Case {
        int id;
        const char* heading;
        std::vector<const char*> fragments;
    };
    // The heading joins two words, apart from kWall with its single one. Race 1 of kCreature reads
    // "#Mankind", race 101 of kJobCreature "#Ranger", and a race without a name "#Unknown".
    // "#JP_WU" is expected where there is nothing to list, as for kJobCreature and kDeadSkill,
    // whose ability and skill lists are null in the model table.
    const std::vector<Case> cases = {
        {kCreature, "#Mankind #Soldier2", {"#Ability", "Slash:", "Hits the cell ahead"}},
        {kJobCreature, "#Ranger #Soldier2", {"#JP_WU"}},
        {kOutOfRange, "#Unknown #Soldier2", {"#JP_WU"}},
        {kWall, "#Wall", {"#JP_WU"}},
        {kSpell, "#Ranger #Skill", {"Blaze:", "#proficient:", "Mastery 40"}},
        {kDeadSkill, "#WithoutLimiting #Skill", {"#JP_WU"}},
        {kOddJob, "#Unknown #Skill", {"Odd:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HCardSprite* card = HCardSprite::create(c.id, false, false);
        ASSERT_NE(card, nullptr);
        root()->addChild(card, kCardDetailZOrder, kRootTagCardDetail);
        // Nothing here sets a position, so a detail card places itself, whereas a small one is
        // placed by its caller.
        EXPECT_EQ(card->getPosition(), eng::Point(480.0f, 320.0f));
        EXPECT_TRUE(card->isModeDialog());
        eng::Node* info = card->getChildByTag(kCardInfoLayerTag);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getZOrder(), kCardInfoLayerZOrder);
        HScrollView* scroll = card->getInfoScroll();
        ASSERT_NE(scroll, nullptr);
        EXPECT_NE(LabelQuery::findByText(scroll, c.heading), nullptr);
        for (const char* fragment : c.fragments) EXPECT_NE(LabelQuery::findContaining(scroll, fragment), nullptr) << fragment;
        EXPECT_NE(LabelQuery::findByText(card, "#TouchedColse"), nullptr);
        // Taken away before the next round, so that the root does not hold two nodes with the
        // detail tag.
        card->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameCardWidget, DetailCardRendersItsFaceAndStatusLinesStack) {
    HCardSprite* card = HCardSprite::create(kCreature, false, false);
    root()->addChild(card, kCardDetailZOrder, kRootTagCardDetail);
    ASSERT_TRUE(stepUntil([&] { return cached(kCreature, false) != nullptr; }));
    EXPECT_EQ(faceTexture(card), cached(kCreature, false));
    // Only the small face is saved.
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(
        eng::FileUtils::getInstance()->getWritablePath() + HCardSprite::renderKey("7101", false)));
    EXPECT_NE(LabelQuery::findByText(card, "Knight"), nullptr);

    // The empty name adds no line: the expected list has one summoner row, the one for "Ann". That
    // row goes to the top although the table was laid out before, while the two status calls
    // append at the bottom and share a single "#State" heading.
    card->addSummoner("");
    card->addSummoner("Ann");
    card->addStatusDesc("Poisoned");
    card->addStatusSprite("card_tbxueliang.png", "Burning", true);
    eng::Node* container = card->getInfoScroll()->getContainer();
    std::vector<std::string> order;
    for (eng::Ref* object : *container->getChildren()) {
        const std::vector<std::string> texts = LabelQuery::allTexts(static_cast<eng::Node*>(object));
        // A child without text is noted as "|", so the dividing rows can be checked in the same
        // list as the texts.
        order.push_back(texts.empty() ? "|" : texts.front());
    }
    const std::vector<std::string> expected = {"#SummonerName : Ann", "#Mankind #Soldier2", "|", "#Ability",
                                               "Slash:", "Keen:", "Ward:", "|", "#State", "Poisoned", "Burning"};
    ASSERT_EQ(order.size(), expected.size()) << ::testing::PrintToString(order);
    // Compares beginnings, so an expected entry needs to give just the start of a row's first
    // text. The size check before it keeps order[i] in range.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(order[i].substr(0, expected[i].size()), expected[i]) << i;
    // Stacked from the top without gaps.
    float top = container->getContentSize().height;
    // Goes through the rows in child order, starting at the container's top edge. A row's y must
    // equal the running top, which then drops by the row's height: in a container 100 high, rows
    // of 30 and 20 sit at 100 and 70, and a third would sit at 50. A row of no height would pass
    // this sum unnoticed, hence the separate check on the height.
    for (eng::Ref* object : *container->getChildren()) {
        auto* node = static_cast<eng::Node*>(object);
        EXPECT_FLOAT_EQ(node->getPosition().y, top);
        EXPECT_GT(node->getContentSize().height, 0.0f) << LabelQuery::allTexts(node).size();
        top -= node->getContentSize().height;
    }
    EXPECT_EQ(LabelQuery::displayedColorOf(LabelQuery::findByText(card, "Burning")), eng::Color3B(231, 0, 0));
    run(0.1f);
    testsupport::ScreenPicture::save("detail");
}

TEST_F(GameCardWidget, TapOnASmallCardOpensOneDetailAndATapClosesIt) {
    HCardSprite* card = small(kCreature);
    ASSERT_TRUE(stepUntil([&] { return card->getCdNumber() != nullptr; }));
    // Without tap-to-detail nothing opens.
    touch.tap(eng::Point(200.0f, 300.0f));
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
    card->tapToDetail = true;
    // A drag does not count as a tap even when it ends on the card. The card spans y 220 to 380,
    // so both 300 and 330 lie on it.
    touch.drag(eng::Point(200.0f, 300.0f), eng::Point(200.0f, 330.0f));
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
    touch.tap(eng::Point(200.0f, 300.0f));
    auto* detail = dynamic_cast<HCardSprite*>(root()->getChildByTag(kRootTagCardDetail));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getZOrder(), kCardDetailZOrder);
    EXPECT_FALSE(detail->isSmall());
    EXPECT_EQ(detail->getCardId(), kCreature);
    // The detail is a new widget on the root; the small card keeps its own parent and is not moved
    // into it.
    EXPECT_EQ(card->getParent(), root());

    // x = 700 lies well outside the small card, which spans 140 to 260, so the detail alone has to
    // answer. A drag leaves it open and a tap closes it, even away from the card.
    touch.drag(eng::Point(700.0f, 300.0f), eng::Point(700.0f, 400.0f));
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), detail);
    touch.tap(eng::Point(700.0f, 300.0f));
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
}

TEST_F(GameCardWidget, ASmallCardScrolledOutOfItsClippedViewOpensNothing) {
    HScrollView* scroll = HScrollView::create(eng::Size(300.0f, 200.0f), nullptr);
    scroll->setPosition(eng::Point(100.0f, 200.0f));
    root()->addChild(scroll);
    HCardSprite* card = HCardSprite::create(kCreature, false, true);
    ASSERT_NE(card, nullptr);
    card->tapToDetail = true;
    // The view covers x 100 to 400 and y 200 to 400. At (100, 100) inside it the card shows at
    // (200, 300) on the screen, which is where the first tap goes.
    card->setPosition(eng::Point(100.0f, 100.0f));
    scroll->addChild(card);
    ASSERT_TRUE(stepUntil([&] { return card->getCdNumber() != nullptr; }));
    // In view: the tap opens the detail.
    touch.tap(eng::Point(200.0f, 300.0f));
    ASSERT_NE(root()->getChildByTag(kRootTagCardDetail), nullptr);
    // Removed directly instead of by a tap, so that the second tap meets the small card and not an
    // open detail.
    root()->removeChildByTag(kRootTagCardDetail, true);
    // Scrolled up past the view's top edge: the face still lies under the point, but out of sight.
    scroll->setContentOffset(eng::Point(0.0f, 250.0f), false);
    // The offset lifts the card from y = 300 to 550, past the view's top edge at 400. Asking the
    // card for its place proves that the tap hits the face, so clipping is what must keep the
    // detail from opening.
    const eng::Point shown = card->convertToWorldSpaceAR(eng::Point(0.0f, 0.0f));
    ASSERT_FLOAT_EQ(shown.y, 550.0f);
    touch.tap(shown);
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
}

// No picture of the card widget on the device, as the program runs without art.
class GameCardWidgetNoArt : public GameCardWidget {
protected:
    // The base class runs first, and its pictures are then deleted except for the table of
    // strings. Remembered file paths and cached faces have to go as well, since either could still
    // supply a picture that is no longer on disk.
    void SetUp() override {
        GameCardWidget::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(pictures()))
            if (entry.path().filename() != "LocalizedString.plist") std::filesystem::remove(entry.path());
        eng::FileUtils::getInstance()->purgeCachedEntries();
        forgetFaces();
    }
    // Gives the placeholder texture that belongs to a picture's name. showsStandIn() compares it
    // by pointer, so it relies on getting the same texture for the same name at each call.
    static eng::Texture2D* standIn(const char* picture) {
        return eng::TextureCache::getInstance()->getPlaceholderTexture(picture);
    }
    // The text is shown and lies inside the face.
    static void expectOnFace(HCardSprite* card, const std::string& text) {
        SCOPED_TRACE(text);
        // Searches under the face and not the whole widget, so a text placed beside the face does
        // not count. A failed assertion here leaves this helper, but the calling test goes on with
        // its next line.
        eng::Node* label = LabelQuery::findByText(card->getFace(), text);
        ASSERT_NE(label, nullptr) << testsupport::NodeQuery::dump(card);
        EXPECT_TRUE(testsupport::NodeQuery::isEffectivelyVisible(label));
        const eng::Rect face = testsupport::NodeQuery::worldBoundingBox(card->getFace());
        const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(label);
        // A label of no width could pass the four edge checks below without being readable. Both
        // boxes are in world coordinates, so the scale of the card is already included in them.
        EXPECT_GT(box.size.width, 0.0f);
        EXPECT_GE(box.getMinX(), face.getMinX());
        EXPECT_LE(box.getMaxX(), face.getMaxX());
        EXPECT_GE(box.getMinY(), face.getMinY());
        EXPECT_LE(box.getMaxY(), face.getMaxY());
    }
    static bool showsStandIn(eng::Node* root, const char* picture) {
        return testsupport::NodeQuery::find(root, [&](eng::Node* node) {
                   auto* sprite = dynamic_cast<eng::Sprite*>(node);
                   return sprite && sprite->getTexture() == standIn(picture);
               }) != nullptr;
    }
};

TEST_F(GameCardWidgetNoArt, HandCardsShowNameCostAttackAndLifeOnTheirStandIns) {
    struct Case {
        int id;
        bool isSmall;
        std::vector<std::string> texts;  // name, cost, then attack and life of a creature
        const char* frame;
    };
    // The numbers are those of the model table: the creature has cd 3, attack 5 and HP 12, while
    // the spell shows just its cd of 1. The detail row leaves out the name because it stands on a
    // plate above the face and is checked separately.
    const Case cases[] = {
        {kCreature, true, {"Knight", "3", "5", "12"}, "card_frame_small.png"},
        {kSpell, true, {"Fireball", "1"}, "card_frame_small.png"},
        {kCreature, false, {"3", "5", "12"}, "card_frame_detail.png"},
    };
    for (const Case& c : cases) {
        // The creature appears in two rows, so the size has to be part of the trace: an id of 7101
        // gives 71011 for the small card and 71010 for the detail.
        SCOPED_TRACE(c.id * 10 + c.isSmall);
        HCardSprite* card = HCardSprite::create(c.id, false, c.isSmall);
        ASSERT_NE(card, nullptr);
        if (c.isSmall) {
            card->setPosition(eng::Point(200.0f, 300.0f));
            card->setScale(0.9f);
            root()->addChild(card);
        } else {
            root()->addChild(card, kCardDetailZOrder, kRootTagCardDetail);
        }
        // Drawn at once: the art cannot come.
        ASSERT_NE(card->getFace(), nullptr);
        EXPECT_EQ(card->getFace()->getTag(), kCardFaceTag);
        EXPECT_EQ(card->getFace()->getContentSize(), c.isSmall ? eng::Size(120.0f, 160.0f) : eng::Size(240.0f, 320.0f));
        if (c.isSmall) {
            EXPECT_EQ(card->getContentSize(), eng::Size(120.0f, 160.0f));
        }
        EXPECT_TRUE(showsStandIn(card->getFace(), c.frame));
        for (const std::string& text : c.texts) expectOnFace(card, text);
        EXPECT_EQ(cached(c.id, c.isSmall), nullptr);
        if (c.isSmall) {
            EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(savedFile(c.id)));
        } else {
            // The name on the plate's stand-in, above the face.
            eng::Node* name = LabelQuery::findByText(card, "Knight");
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(testsupport::NodeQuery::isEffectivelyVisible(name));
            // The plate is allowed to overlap the face's top edge by up to 20 units.
            EXPECT_GE(testsupport::NodeQuery::worldBoundingBox(name).getMinY(),
                      testsupport::NodeQuery::worldBoundingBox(card->getFace()).getMaxY() - 20.0f);
        }
        run(0.1f);
        testsupport::ScreenPicture::save(c.isSmall ? "small" : "detail");
        card->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameCardWidgetNoArt, BackGlowAndGrayLeaveTheFaceReadable) {
    HCardSprite* card = small(kCreature);
    ASSERT_NE(card, nullptr);
    card->updateReadyTime(0);
    ASSERT_NE(card->getEffectNode(), nullptr);
    // The ready glow is a border, not a picture over the face.
    EXPECT_EQ(testsupport::NodeQuery::findFirst<eng::Sprite>(card->getEffectNode()), nullptr);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(card->getEffectNode()), nullptr);
    // The border has the size of the small face, so it frames the card instead of covering a part
    // of it.
    EXPECT_EQ(card->getEffectNode()->getContentSize(), eng::Size(120.0f, 160.0f));
    // The cd text follows the time that was set, so it reads 0 here and no longer 3.
    expectOnFace(card, "0");
    card->CardSpriteWithGrayColor(true);
    // Gray reaches the labels as a darker colour, 110 in place of 255 in each channel. Turning it
    // off must bring back full white, not leave the labels tinted.
    EXPECT_EQ(LabelQuery::displayedColorOf(LabelQuery::findByText(card, "Knight")), eng::Color3B(110, 110, 110));
    card->CardSpriteWithGrayColor(false);
    EXPECT_EQ(LabelQuery::displayedColorOf(LabelQuery::findByText(card, "Knight")), eng::Color3B(255, 255, 255));
    // The labels lie deeper in the tree than the widget, so the displayed opacity is read: it
    // shows what has come down from the parents.
    card->setOpacity(100);
    EXPECT_EQ(LabelQuery::findLabel(card, "Knight")->getDisplayedOpacity(), 100);
    EXPECT_EQ(LabelQuery::findLabel(card, "0")->getDisplayedOpacity(), 100);
    card->showCardBackground(true);
    run(0.1f);
    testsupport::ScreenPicture::save("ready-sent");
}

// The deck editor screen as far as the card's buttons see it: it records the cards put in.
class RecordingEditor : public HCardLayer {
public:
    static RecordingEditor* create() { return eng::initAndAutorelease(new RecordingEditor(), &RecordingEditor::init); }
    // A card's button reports to its target only if that target is a deck editor, which is why the
    // recorder derives from HCardLayer. The list tells both whether a card was reported and how
    // often.
    void DidCardtoSelectdeck(int cardId) override { added.push_back(cardId); }
    std::vector<int> added;
};

// The hero holds a card part of its own for one test; the part it had before comes back after.
struct OwnCardPart {
    // An owned reference, or null if the hero had no card part.
    IThingPart* previous = nullptr;
    OwnCardPart() {
        // The old part is secured before addPart() puts another in its place, since the hero may
        // hold the last other reference to it.
        eng::safeAssign(previous, Hero::getInstance()->getPart(PART_ID_CARD));
        Hero::getInstance()->addPart(CardPart::create());
    }
    ~OwnCardPart() {
        // Handed back before our reference is released, so the part does not run out of owners in
        // between. If there was none before, a fresh part takes over, and the cards of the test do
        // not stay with the hero.
        Hero::getInstance()->addPart(previous ? previous : static_cast<IThingPart*>(CardPart::create()));
        eng::safeRelease(previous);
    }
};

TEST_F(GameCardWidget, DeckButtonsPutTheCardIntoTheSelectedDeckAndTakeItOut) {
    // Declared first and therefore destroyed last among the locals, so the hero keeps this part
    // for the whole test, even when an assertion ends it early.
    OwnCardPart part;
    ASSERT_TRUE(execSql("DELETE FROM ActorLevelInfo;"
                        "INSERT INTO ActorLevelInfo (ActorLevelInfo_level, ActorLevelInfo_deckCapacity) VALUES ('0', '1');"));
    auto* decks = new HCardPartProxy();
    mvc::Facade::getInstance()->registerProxy(decks);
    decks->addCardID(kCreature, 2, 0);
    decks->addCardID(kWall, 1, 0);
    decks->UpdateDeckID(6, "Spare", 0, eng::Array::create());
    // The buttons are given no deck: they work on the selected one, so deck 6 has to exist and be
    // selected before the first card is opened.
    decks->SetSelectDeck(decks->getDeck(6));
    RecordingEditor* editor = RecordingEditor::create();
    root()->addChild(editor);

    // Opens a detail card with one button and taps the button. Button 1 puts the card into the
    // selected deck and button 0 takes it out; both sit at the same place, so one tap position
    // serves for either. The detail must be closed afterwards, whether or not the deck took the
    // card.
    auto open = [&](int id, int button, eng::Ref* target) {
        HCardSprite* card = HCardSprite::create(id, false, false);
        root()->addChild(card, kCardDetailZOrder, kRootTagCardDetail);
        card->addMenuToCard(target, button);
        card->addMenuToCard(target, 7);  // no such button
        // Button number 7 must add nothing, so after two calls a single menu is counted.
        int menus = 0;
        for (eng::Ref* object : *card->getChildByTag(kCardInfoLayerTag)->getChildren())
            if (static_cast<eng::Node*>(object)->getZOrder() == kCardDeckMenuZOrder) ++menus;
        EXPECT_EQ(menus, 1);
        touch.tap(eng::Point(870.0f, 70.0f));
        EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
    };
    open(kCreature, 1, editor);
    ASSERT_NE(decks->getDeck(6)->getCardByID(kCreature), nullptr);
    EXPECT_EQ(editor->added, std::vector<int>{kCreature});
    // The deck is full at the level's capacity of 1: refused, the editor is not told.
    open(kWall, 1, editor);
    EXPECT_EQ(decks->getDeck(6)->getCardByID(kWall), nullptr);
    EXPECT_EQ(editor->added, std::vector<int>{kCreature});
    // A target that is not the deck editor only closes the card.
    open(kCreature, 0, root());
    EXPECT_NE(decks->getDeck(6)->getCardByID(kCreature), nullptr);
    // The same button as in the call before, now with the editor as its target. This time the card
    // leaves the deck, so it was the target that made the difference.
    open(kCreature, 0, editor);
    EXPECT_EQ(decks->getDeck(6)->getCardByID(kCreature), nullptr);
}

}  // namespace
}  // namespace cardtest
