/*
 * Runs the sweep dialog: it shows the energy, offers one or five sweeps and lists the rewards.
 * showSweepUI must come first, because it reads the stage's prizes and builds the panel;
 * showEnergyUI and showSweepPrize do nothing while the dialog is closed. The reward list has two
 * sources: an estimate from the prizes, the hero, the deck and the energy, or a server result
 * whose numbers then count up on a timer. Once a result is shown, resultShown_ stops energy
 * updates from replacing it with a new estimate.
 */
#include "Game/View/Hall/HSectionPrestigeLayer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"

namespace {

// Indexes of the hero properties that hold the level and the job.
constexpr int kLevel = 33;
constexpr int kJob = 34;
// Indexed by job - 1, so a job outside 1 to 4 must be filtered out before the lookup.
const char* const kJobKeys[] = {"Soldier", "Ranger", "Master", "Pastor"};
// Indexed by race and needs an entry for each value below kRaces. Slot 0 has no key because race 0
// gets a fixed name when the list is built.
const char* const kRaceKeys[] = {nullptr, "Mankind", "Souls", "WildBeast", "Gnome", "Troll", "Wizard",
                                 "Orc",   "Ej",      "longzu", "tianshi", "emo"};
const eng::Color3B kEnergyColour(227, 193, 142);
const eng::Color3B kNameColour(255, 153, 0);
const eng::Color3B kValueColour(255, 246, 0);

std::string localized(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

// Yields an empty string when the configuration, the entry or its text is absent; the caption is
// then left out.
std::string staticText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    eng::String* text = info ? info->getContentDes() : nullptr;
    return text ? text->str() : std::string();
}

// Products and sums of server values, held at the ends of 64 bits rather than wrapping.
long long times(long long a, long long b) {
    long long product = 0;
    // The builtin returns true on overflow, so the exact product is returned whenever it fits.
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Factors of equal sign can only overflow upwards and factors of different sign only
    // downwards, which decides the end to hold.
    return (a < 0) == (b < 0) ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

long long plus(long long a, long long b) {
    long long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells the
    // direction.
    return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

// The value of the reputation level's list at the card's quality; false when the list lacks it.
bool reputationValue(int level, int quality, int* value) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    ReputationInfo* info = data ? data->getReputationInfoByLevel(level) : nullptr;
    eng::Array* values = info ? info->getQuality() : nullptr;
    // The negative check has to precede the cast, which would turn -1 into a huge index.
    if (!values || quality < 0 || static_cast<unsigned int>(quality) >= values->count()) return false;
    auto* text = dynamic_cast<eng::String*>(values->objectAtIndex(static_cast<unsigned int>(quality)));
    if (!text) return false;
    *value = text->intValue();
    return true;
}

}  // namespace

// The scheduler must not keep calling the count-up on a destroyed layer.
HSectionPrestigeLayer::~HSectionPrestigeLayer() { unschedule(static_cast<eng::SEL_SCHEDULE>(&HSectionPrestigeLayer::onPlayNumberEffect)); }

eng::Node* HSectionPrestigeLayer::panel() const { return getChildByTag(kPanelTag); }

void HSectionPrestigeLayer::removeUI() {
    // Stops before the base class takes the interface down, because counting_ refers to labels in
    // the reward list.
    stopCounting();
    resultShown_ = false;
    HBaseLayer::removeUI();
}

void HSectionPrestigeLayer::stopCounting() {
    unschedule(static_cast<eng::SEL_SCHEDULE>(&HSectionPrestigeLayer::onPlayNumberEffect));
    counting_.clear();
    ticks_ = 0;
}

// Opens the dialog for one stage. A second call while it is open changes nothing, so it has to be
// closed before another stage can be shown.
void HSectionPrestigeLayer::showSweepUI(int triggerId, ScenesInfo* scene) {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Z-order -1 keeps the dimming layer behind the panel and the buttons.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 155), 960, 640), -1);
    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(0, 0);
    addChild(closeMenu, 10);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HSectionPrestigeLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        close->setTag(kCloseItemTag);
        closeMenu->addChild(close);
    }
    triggerId_ = triggerId;
    resultShown_ = false;
    sceneId_ = scene ? scene->m_iID : 0;
    ITrigger* trigger = scene ? scene->getTrigger(triggerId) : nullptr;
    // Without a trigger just the backdrop and the close button remain, so the player can still
    // leave; the zeroed values keep an earlier stage's prizes out of later estimates.
    if (!trigger) {
        clickValue_ = gold_ = experience_ = silver_ = 0;
        return;
    }
    // The same shortening the mediator applies to a stage click: trigger 1203004 is swept as 1203.
    clickValue_ = triggerId / 1000;
    gold_ = trigger->getGold();
    experience_ = trigger->getExpPrize();
    silver_ = trigger->getSilverPrize();
    eng::Sprite* background = eng::Sprite::create("SectionMap_ditusaodangdi.png");
    // With no background there is no panel node, which is why the methods that look it up test for
    // null.
    if (!background) return;
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0, kPanelTag);
    const eng::Size bg = background->getContentSize();
    const struct {
        const char* picture;
        int tag;
        float x;
    } buttons[] = {{"SectionMap_ajsaodang_2.png", kOneSweepTag, 0.3f}, {"SectionMap_ajsaodang_3.png", kFiveSweepTag, 0.7f}};
    for (const auto& each : buttons) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
            each.picture, nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HSectionPrestigeLayer::onSweepMenu),
            true);
        if (!item) continue;
        // The item and its menu share one tag: setSweepTimes finds the menu under the panel by it,
        // then the item under the menu. Changing only one would leave the button's state stuck.
        item->setTag(each.tag);
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(bg.width * each.x, bg.height * 0.12f);
        // The menu already carries the position on the panel, so the item sits at its origin.
        item->setPosition(0, 0);
        background->addChild(menu, 2, each.tag);
    }
    setSweepTimes(getDelegate() ? getDelegate()->getCurEnergy() : 0);
}

// Redraws the energy bar from the delegate's current values, then brings the buttons and the
// estimate in line with them. It can be called repeatedly: the holder node is kept and only its
// children are replaced.
void HSectionPrestigeLayer::showEnergyUI() {
    if (!isShowUI()) return;
    const int current = getDelegate() ? getDelegate()->getCurEnergy() : 0;
    const int daily = getDelegate() ? getDelegate()->getDayEnergy() : 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Node* node = getChildByTag(kEnergyNodeTag);
    if (node) {
        node->removeAllChildrenWithCleanup(true);
    } else {
        node = eng::Node::create();
        node->setPosition(win.width * 0.52f, win.height * 0.36f);
        addChild(node, 3, kEnergyNodeTag);
    }
    if (eng::Sprite* frame = eng::Sprite::create("Energy_jinglikuang.png")) node->addChild(frame, 1);
    // The half is an integer division: with a daily value of 25 the limit is 12, so 11 picks the
    // second picture and 12 does not.
    if (eng::Sprite* fill =
            eng::Sprite::create(current < daily / 2 ? "Energy_jinglikuangdi_2.png" : "Energy_jinglikuangdi.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // A midpoint at the left edge with change along x only makes the bar fill from left to
        // right.
        bar->setMidpoint(eng::Point(0, 0.5f));
        bar->setBarChangeRate(eng::Point(1, 0));
        // Energy above the daily value is held at a full bar, and a daily value of 0 gives an
        // empty one instead of a division by zero. 30 of 120 shows 25 percent.
        bar->setPercentage(daily > 0 ? std::min(100.0f, current * 100.0f / daily) : 0.0f);
        node->addChild(bar, 0);
    }
    HCommonFun::addLabelInNode(node, 2, 0, eng::Point(-150, 0), localized("CurrentEnergy").c_str(), "Arial-Bold", 21,
                               0, kEnergyColour, eng::TextHAlignment::Right);
    HCommonFun::addLabelInNode(node, 2, 0, eng::Point(0, 0),
                               eng::String::createWithFormat("%d/%d", current, daily)->getCString(), "Arial-Bold", 21,
                               0, kEnergyColour);
    if (eng::MenuItemSprite* buy = HCommonFun::getScaleMenuItemSprite(
            "tower_button_red.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HSectionPrestigeLayer::onBuyEnergyMenu))) {
        buy->setTag(kBuyItemTag);
        const eng::Size size = buy->getContentSize();
        HCommonFun::addLabelInNode(buy, 1, 0, eng::Point(size.width / 2, size.height / 2),
                                   localized("PurchasedEnergy").c_str(), "Arial", 20, 0, eng::Color3B(255, 255, 255));
        eng::Menu* menu = eng::Menu::createWithItem(buy);
        menu->setPosition(125 + size.width / 2, 0);
        buy->setPosition(0, 0);
        node->addChild(menu, 2);
    }
    // Has to run before the estimate, which reads sweepTimes_. Passing the whole current energy
    // means the list shows what spending all of it would bring.
    setSweepTimes(current);
    // Until the server's result is in, the list shows the estimate for the energy now.
    if (!resultShown_) showSweepPrize(nullptr);
}

void HSectionPrestigeLayer::setSweepTimes(int times) {
    // Stored even when there is no panel, since the estimate uses it independently of the buttons.
    sweepTimes_ = times;
    eng::Node* background = panel();
    if (!background) return;
    for (int tag : {kOneSweepTag, kFiveSweepTag}) {
        eng::Node* menu = background->getChildByTag(tag);
        auto* item = menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
        // Also turns a button back on that onSweepMenu disabled, provided the energy covers its 1
        // or 5 sweeps.
        if (item) item->setEnabled(times >= (tag == kFiveSweepTag ? 5 : 1));
    }
}

// Counts each sweep made from energy above half the daily value twice and the rest once. With 70
// of 100 and 30 sweeps, the energy falls to 40: 20 sweeps lie above 50 and 10 below, so the weight
// is 10 + 2 * 20 = 50.
long long HSectionPrestigeLayer::sweepWeight(int current, int daily, int sweeps) {
    const long long half = daily / 2;
    long long doubled = 0;
    long long single = 0;
    // Energy exactly at the half already counts as single: 50 of 100 with 5 sweeps weighs 5.
    if (current > half) {
        const long long after = static_cast<long long>(current) - sweeps;
        // The sweeps do not go below the half, so all are doubled: 70 of 100 with 10 sweeps ends
        // at 60 and weighs 20.
        if (after >= half) {
            doubled = sweeps;
        } else {
            doubled = current - half;
            single = half - after;
        }
    } else {
        single = sweeps;
    }
    return single + 2 * doubled;
}

// Percentage of experience and silver left as the hero outgrows the scene; five hero levels make
// one step. Level 37 gives 37 / 5 = 7, so scene 7 pays 100, scene 6 pays 50, scene 5 pays 25 and
// scene 4 nothing.
int HSectionPrestigeLayer::levelFactor(int heroLevel, int sceneId) {
    const int gap = heroLevel / 5 - sceneId;
    if (gap <= 0) return 100;
    if (gap == 1) return 50;
    if (gap == 2) return 25;
    return 0;
}

HSectionPrestigeLayer::Rewards HSectionPrestigeLayer::estimate() const {
    Rewards rewards;
    const int current = getDelegate() ? getDelegate()->getCurEnergy() : 0;
    const int daily = getDelegate() ? getDelegate()->getDayEnergy() : 0;
    const long long weight = sweepWeight(current, daily, sweepTimes_);
    Hero* hero = Hero::getInstance();
    const int factor = levelFactor(hero->getPropNum(kLevel), sceneId_);
    // The percentage is rounded down before the weight is applied: 10 experience at factor 25
    // gives 2, and a weight of 50 makes that 100, not 125. Silver is rounded the same way. The
    // prestige values below do not use the factor.
    rewards.experience = times(times(factor, experience_) / 100, weight);
    rewards.silver = times(weight, times(factor, silver_) / 100);
    Deck* deck = getDelegate() ? getDelegate()->getDeckInfo() : nullptr;
    ConfigDataCenter* data = ConfigDataCenter::current();
    eng::Array* entries = deck ? deck->getCardArray() : nullptr;
    // Without a deck or configuration the estimate still holds experience and silver, with no
    // prestige.
    if (!data || !entries) return rewards;
    const int job = hero->getPropNum(kJob);
    CDataCenter* centre = CDataCenter::GetInstance();
    for (eng::Ref* object : *entries) {
        auto* entry = dynamic_cast<Card*>(object);
        CardInfo* card = entry ? data->getCardInfoOf(entry->getID()) : nullptr;
        if (!card) continue;
        const int copies = entry->getNum();
        int value = 0;
        if (card->m_iType == 1 && card->m_iMonsterID > 0) {
            MonsterInfo* monster = data->getMonsterInfoOf(card->m_iMonsterID);
            const int race = monster ? monster->m_iPhyle : -1;
            // Job-bound creatures (100 and up) belong to no race of the table.
            if (race < 0 || race >= kRaces) continue;
            // Race credits are looked up at 10 + race, so race 3 uses 13, while job credits
            // further down use the job number itself. A quality value of 3 with 2 copies and a
            // weight of 50 adds 3 * 2 * 50 = 300.
            if (reputationValue(centre->GetHeroCreditInfo(10 + race, 2), card->m_iQuality, &value))
                rewards.racePrestige[race] = plus(rewards.racePrestige[race], times(times(value, copies), weight));
        } else if (card->m_iType == 2 && card->m_iSkillID > 0) {
            SkillInfo* skill = data->getSkillInfoOf(card->m_iSkillID);
            // Skill cards count only when they belong to the hero's own job.
            if (!skill || skill->m_iJobID != job || job < 1) continue;
            if (reputationValue(centre->GetHeroCreditInfo(job, 2), card->m_iQuality, &value))
                rewards.jobPrestige = plus(rewards.jobPrestige, times(times(times(value, copies), 4), weight));
        }
    }
    return rewards;
}

// Fills the reward list, from the server's result when one is given and from estimate() when the
// argument is null. The old rows are always cleared first, so repeated calls replace the list and
// do not stack.
void HSectionPrestigeLayer::showSweepPrize(ArrayVO* result) {
    if (!isShowUI()) return;
    eng::Node* background = panel();
    eng::Node* list = background ? background->getChildByTag(kRewardNodeTag) : nullptr;
    if (list) {
        list->removeAllChildrenWithCleanup(true);
    } else if (background) {
        list = eng::Node::create();
        list->setPosition(background->getContentSize().width * 0.1f, background->getContentSize().height * 0.75f);
        background->addChild(list, 2, kRewardNodeTag);
    }
    // The labels being counted went away with the old rows, so the timer and its entries must go
    // before new ones are added.
    stopCounting();
    if (!list) return;

    Rewards rewards;
    std::string caption;
    resultShown_ = result != nullptr;
    if (!result) {
        rewards = estimate();
        caption = staticText(70014);
    } else {
        rewards.experience = result->getInt(1);
        rewards.silver = result->getInt(2);
        rewards.jobPrestige = result->getInt(11);
        // Race values lie in consecutive slots from 12 on, so race 3 is read from slot 15.
        for (int race = 0; race < kRaces; ++race) rewards.racePrestige[race] = result->getInt(12 + race);
        caption = staticText(70015);
        const std::string count = std::to_string(result->getInt(0));
        // Puts the sweep count in place of each %1 and continues searching behind the inserted
        // digits.
        for (std::size_t at = caption.find("%1"); at != std::string::npos; at = caption.find("%1", at + count.size()))
            caption.replace(at, 2, count);
    }
    if (!caption.empty())
        HCommonFun::addStrokeLabelInNode(list, 1, kCaptionTag, eng::Point(70, 44), caption.c_str(), "Arial-Bold", 21,
                                         0, kValueColour, eng::TextHAlignment::Left, eng::TextVAlignment::Center, 1,
                                         eng::Color3B(0, 0, 0));
    struct Line {
        std::string name;
        long long value;
    };
    std::vector<Line> lines = {{localized("Experience"), rewards.experience}, {localized("Silver"), rewards.silver}};
    const int job = Hero::getInstance()->getPropNum(kJob);
    // The range check guards the kJobKeys lookup; a hero with another job number gets no job line.
    if (job >= 1 && job <= 4) lines.push_back({localized(kJobKeys[job - 1]) + localized("Prestige"), rewards.jobPrestige});
    for (int race = 0; race < kRaces; ++race)
        lines.push_back({(race == 0 ? std::string("unUser") : localized(kRaceKeys[race])) + localized("Prestige"),
                         rewards.racePrestige[race]});
    float y = 0;
    for (const Line& line : lines) {
        // Rewards of zero or less take no row, and y moves only for rows drawn, so the list has no
        // gaps: 0, -41, -82.
        if (line.value <= 0) continue;
        HCommonFun::addLabelInNode(list, 1, 0, eng::Point(0, y), line.name.c_str(), "Arial", 21, 0, kNameColour,
                                   eng::TextHAlignment::Left);
        // An estimate shows its value at once, while a result starts at 0 and is counted up by the
        // timer.
        eng::LabelTTF* value = HCommonFun::addLabelInNode(
            list, 1, 0, eng::Point(260, y), eng::String::createWithFormat("+ %lld", result ? 0 : line.value)->getCString(),
            "Arial", 21, 0, kValueColour, eng::TextHAlignment::Left);
        // A result's values are the server's integers.
        if (result && value) counting_.push_back({value, static_cast<int>(line.value), 0.0f});
        y -= 41;
    }
    // The repeat argument counts the calls after the first, so kCountTicks - 1 gives kCountTicks
    // calls. For an estimate nothing is in counting_ and the ticks change no label.
    schedule(static_cast<eng::SEL_SCHEDULE>(&HSectionPrestigeLayer::onPlayNumberEffect), 0.05f, kCountTicks - 1, 0.0f);
}

// Each tick prints the value reached so far and then adds a fifth of the target. A target of 7
// grows by 1.4 and, cut to whole numbers, reads 0, 1, 2, 4, 5, 7.
void HSectionPrestigeLayer::onPlayNumberEffect(float dt) {
    (void)dt;
    ++ticks_;
    const bool last = ticks_ >= kCountTicks;
    for (LABEL_FOR_NUMBER_EFFECT_INFO& entry : counting_) {
        // The final tick forces the exact target, whatever the steps have reached.
        if (last) entry.shown = static_cast<float>(entry.target);
        entry.label->setString(eng::String::createWithFormat("+ %d", static_cast<int>(entry.shown))->getCString());
        entry.shown = std::min(static_cast<float>(entry.target), entry.shown + entry.target / 5.0f);
        // Float steps may fall a hair short of the target: five steps reach it.
        if (entry.target - entry.shown < 0.001f) entry.shown = static_cast<float>(entry.target);
    }
    // Waits until the loop is over, because it clears the container being iterated.
    if (last) stopCounting();
}

void HSectionPrestigeLayer::onSweepMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    const int count = item && item->getTag() == kFiveSweepTag ? 5 : 1;
    // Disabled at once so that a second press cannot send the sweep again; the next setSweepTimes
    // decides whether it comes back.
    if (item) item->setEnabled(false);
    // The energy is read afresh, since it may have changed after the buttons were last set. Too
    // little shows a message and sends nothing.
    const int current = getDelegate() ? getDelegate()->getCurEnergy() : 0;
    if (current < count) {
        mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(localized("BattleTip")), "");
        return;
    }
    if (getDelegate()) getDelegate()->onSweepTrigger(clickValue_, count);
}

void HSectionPrestigeLayer::onBuyEnergyMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->onBuyEnergy();
}

void HSectionPrestigeLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->onBackSection();
    // Leaving the parent may drop the last reference to this layer, so it holds one itself until
    // the method has finished.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(28);
    release();
}
