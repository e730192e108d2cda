/*
 * Builds the popups of the battle screen and takes them down again. A panel method gathers its
 * texts, opens a black panel with addPanel, measures the labels, then sets the final size and
 * calls setPanelRect again, because draw() strokes the frame from a stored rectangle and not from
 * the panel. The card detail hangs on the root node instead of this layer, so removeAllCardInfo
 * has to clear both places. showCardInfo closes the earlier popup itself, while the panel methods
 * add to whatever is there. showTopographyInfo writes into a detail that is already open and opens
 * a panel only without one.
 */
#include "Game/View/Battle/HCreatureCardInfoLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StatusInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Battle/TopographyInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/StatusObject.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "facade/Facade.h"

namespace {

// Property numbers for getPropNum. The level counts from 0 and is shown plus one; the two bash
// values are divided by 100 as integers, so 250 is shown as 2.
constexpr int kPropHP = 2;
constexpr int kPropMaxHP = 3;
constexpr int kPropDeckLeft = 14;
constexpr int kPropHand = 15;
constexpr int kPropLevel = 33;
constexpr int kPropJob = 34;
constexpr int kPropSoldierBash = 37;
constexpr int kPropHeroBash = 43;
constexpr int kPropMonsterId = 201;
constexpr int kPropOwner = 216;
constexpr int kPropTurns = 229;

const eng::Color3B kGold(227, 193, 142);
const eng::Color3B kRed(231, 0, 0);
// Localisation keys of the jobs 1 to 4, indexed with job - 1.
const char* const kJobKeys[4] = {"Soldier", "Ranger", "Master", "Pastor"};

std::string key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

// Turns a null string into an empty one, so that callers can join texts without a check.
std::string textOf(eng::String* text) { return text ? text->str() : std::string(); }

// Empty without a config centre or a row; turnsText then stays empty too, as there is no "%1" to
// replace.
std::string stringRes(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* row = centre ? centre->getStringResInfoOf(id) : nullptr;
    return row ? textOf(row->getContentDes()) : std::string();
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one is found at every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Text 30041 with "%1" as the value.
std::string turnsText(int value) { return replaceAll(stringRes(30041), "%1", std::to_string(value)); }

// The name of the thing with the unique id; empty when the thing table does not hold it.
std::string thingName(unsigned uid) {
    // The cast gives null for an unknown id and for a thing that is not a Creature, and both end
    // as an empty name.
    auto* thing = dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(uid));
    return thing ? textOf(thing->getName()) : std::string();
}

eng::LabelTTF* label(eng::Node* parent, const eng::Point& at, const std::string& text, float size, float width,
                     const eng::Color3B& colour, eng::TextHAlignment align, eng::TextVAlignment valign) {
    return HCommonFun::addLabelInNodeW(parent, 2, 0, at, text.c_str(), "Arial", size, width, colour, align,
                                       valign);
}

}  // namespace

HCreatureCardInfoLayer* HCreatureCardInfoLayer::create() {
    return eng::initAndAutorelease(new HCreatureCardInfoLayer(), &HCreatureCardInfoLayer::init);
}

// Balances the retain of showCardInfo when the layer goes while it still holds a card.
HCreatureCardInfoLayer::~HCreatureCardInfoLayer() { eng::safeRelease(shownCard_); }

int HCreatureCardInfoLayer::getShownCardId() const {
    // The detail closes itself on a tap, or another screen's detail takes its place.
    eng::Node* root = getRootNode();
    // The held card must still be a child of the root and also be the one found under the detail
    // tag; a card another screen put there does not count. Comparing pointers is sound because the
    // card is retained, so its address cannot be taken by a new object.
    const bool open = shownCard_ && root && shownCard_->getParent() == root &&
                      root->getChildByTag(kRootTagCardDetail) == shownCard_;
    // shownCardId_ keeps its old value when the detail closes itself, so it means something only
    // together with this check.
    return open ? shownCardId_ : -1;
}

bool HCreatureCardInfoLayer::init() {
    if (!HBaseLayer::init()) return false;
    frameShown_ = false;
    frameColour_ = eng::Color4B(255, 255, 255, 255);
    frameRect_ = eng::Rect();
    shownCardId_ = -1;
    return true;
}

// Everything closes as soon as the finger goes down. The false result leaves the touch unclaimed.
bool HCreatureCardInfoLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    removeAllCardInfo();
    return false;
}

// The frame runs one unit outside the panel on each side: a panel at (100, 50) of 230 x 90 is
// framed from (99, 49) to (331, 141). The panel is a direct child, so its position is already in
// the space drawn in here.
void HCreatureCardInfoLayer::draw() {
    HBaseLayer::draw();
    if (!frameShown_) return;
    eng::setDrawColor4B(frameColour_.r, frameColour_.g, frameColour_.b, frameColour_.a);
    eng::setLineWidth(1.0f);
    const eng::Point low(frameRect_.origin.x - 1.0f, frameRect_.origin.y - 1.0f);
    const eng::Point high(low.x + frameRect_.size.width + 2.0f, low.y + frameRect_.size.height + 2.0f);
    eng::drawRect(low, high);
}

// Gives up this layer's own reference first; a card still on the root is kept alive by its parent
// until the removal below. The removal goes by tag, so a detail from another screen closes too.
// The timer is stopped as well, or one left from an earlier popup would close the next one early.
void HCreatureCardInfoLayer::removeAllCardInfo() {
    frameShown_ = false;
    shownCardId_ = -1;
    eng::safeRelease(shownCard_);
    if (eng::Node* root = getRootNode())
        if (eng::Node* card = root->getChildByTag(kRootTagCardDetail)) card->removeFromParentAndCleanup(true);
    stopActionByTag(kAutoCloseTag);
    removeAllChildrenWithCleanup(true);
}

// Copies position and size, so it has to be called again after each change of the panel.
void HCreatureCardInfoLayer::setPanelRect(eng::LayerColor* panel) {
    frameColour_ = eng::Color4B(kGold.r, kGold.g, kGold.b, 255);
    frameRect_ = eng::Rect(panel->getPosition(), panel->getContentSize());
    frameShown_ = true;
}

eng::LayerColor* HCreatureCardInfoLayer::addPanel(const eng::Point& point, const eng::Size& size) {
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), size.width, size.height);
    panel->setPosition(point);
    addChild(panel, 1, kPanelTag);
    setPanelRect(panel);
    return panel;
}

// The detail is centred in the window whatever the point is. Asking for the card that is already
// open leaves the open detail as it is. Summoner and statuses are added only with a creature.
void HCreatureCardInfoLayer::showCardInfo(int cardId, const eng::Point& point, Creature* creature) {
    (void)point;
    if (cardId == getShownCardId()) return;
    removeAllCardInfo();
    shownCardId_ = cardId;
    eng::Node* root = getRootNode();
    HCardSprite* card = root ? HCardSprite::create(cardId, false, false) : nullptr;
    if (!card) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    card->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
    root->addChild(card, kCardDetailZOrder, kRootTagCardDetail);
    // A reference of its own keeps the pointer valid for getShownCardId after the card has left
    // the root node.
    card->retain();
    shownCard_ = card;
    if (!creature) return;
    card->addSummoner(thingName(static_cast<unsigned>(creature->getPropNum(kPropOwner))).c_str());
    ConfigDataCenter* centre = ConfigDataCenter::current();
    eng::Array* lists = creature->getStatusArray();
    if (!centre || !lists) return;
    // The statuses come as an array of arrays; entries of another type and statuses without a
    // config row are skipped.
    for (eng::Ref* listObject : *lists) {
        auto* list = dynamic_cast<eng::Array*>(listObject);
        if (!list) continue;
        for (eng::Ref* object : *list) {
            auto* status = dynamic_cast<StatusObject*>(object);
            StatusInfo* row = status ? centre->getStatusInfoOfID(status->m_iStatusID) : nullptr;
            if (!row) continue;
            std::string text = textOf(row->getName());
            // The turns text follows the name only for a value above 0.
            if (status->m_iValue > 0) text += turnsText(status->m_iValue);
            const std::string icon = textOf(row->getImage()) + ".png";
            card->addStatusSprite(icon.c_str(), text.c_str(), row->m_iHarm == 1);
            card->addStatusDesc(textOf(row->getDes()).c_str());
        }
    }
}

// Collects all rows first, because their number decides the panel height. A creature without a job
// has 4 rows, giving 120; one with a job has 8, and the whisper line makes it 9, giving 270.
void HCreatureCardInfoLayer::showCreatureInfo(Creature* creature, const eng::Point& point) {
    if (!creature) return;
    std::vector<std::pair<std::string, std::string>> rows;
    const std::string name = textOf(creature->getName());
    rows.emplace_back(name, " ");
    rows.emplace_back(key("Life") + ":",
                      std::to_string(creature->getPropNum(kPropHP)) + "/" +
                          std::to_string(creature->getPropNum(kPropMaxHP)));
    const int job = creature->getPropNum(kPropJob);
    if (job > 0) {
        // A job outside 1 to 4 shows no job name.
        rows.emplace_back(key("Job") + ":", job <= 4 ? key(kJobKeys[job - 1]) : std::string());
        rows.emplace_back(key("Level2") + ":", std::to_string(creature->getPropNum(kPropLevel) + 1));
        rows.emplace_back(key("HeroBash") + ":", std::to_string(creature->getPropNum(kPropHeroBash) / 100));
        rows.emplace_back(key("SoldierBash") + ":", std::to_string(creature->getPropNum(kPropSoldierBash) / 100));
    }
    rows.emplace_back(key("LeftCardNum") + ":", std::to_string(creature->getPropNum(kPropDeckLeft)));
    rows.emplace_back(key("HandCardNum") + ":", std::to_string(creature->getPropNum(kPropHand)));
    eng::String* heroName = Hero::getInstance()->getName();
    // Whispering is offered for creatures with a job, except the one that bears the hero's own
    // name.
    const bool whisper = job > 0 && name != textOf(heroName);
    const int lines = static_cast<int>(rows.size()) + (whisper ? 1 : 0);
    eng::LayerColor* panel = addPanel(point, eng::Size(230.0f, 30.0f * lines));
    float width = 230.0f;
    const float height = panel->getContentSize().height;
    std::vector<eng::LabelTTF*> values;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows go down from the top in steps of 30: at height 120 they sit at 104, 74, 44 and 14.
        const float y = height - 16.0f - 30.0f * i;
        eng::LabelTTF* keyLabel = label(panel, eng::Point(5.0f, y), rows[i].first, 22.0f, 0.0f, kGold,
                                        eng::TextHAlignment::Left, eng::TextVAlignment::Center);
        // Only the left column can widen the panel. The creature's name stands there, so a long
        // name makes room for itself.
        if (keyLabel && keyLabel->getContentSize().width > width) width = keyLabel->getContentSize().width + 5.0f;
        values.push_back(label(panel, eng::Point(0.0f, y), rows[i].second, 22.0f, 0.0f, kGold,
                               eng::TextHAlignment::Right, eng::TextVAlignment::Center));
    }
    panel->setContentSize(eng::Size(width, height));
    // The values are placed after the loop because the final width is not known before; at 230
    // they stand at 207.
    for (eng::LabelTTF* value : values)
        if (value) value->setPositionX(width * 0.9f);
    if (whisper) {
        // Kept for onSendChat, which runs on a later tap and has no creature at hand.
        creatureName_ = name;
        eng::MenuItemFont* button =
            eng::MenuItemFont::create(key("Whisper"), this, menu_selector(HCreatureCardInfoLayer::onSendChat));
        button->setFontSizeObj(22.0f);
        // One step below the last row: with 8 rows and height 270 the button is at 14.
        button->setPosition(eng::Point(width / 2.0f - 5.0f, height - 16.0f - 30.0f * rows.size()));
        eng::Menu* menu = eng::Menu::createWithItem(button);
        // A menu at the origin lets the button's position count from the panel's corner.
        menu->setPosition(eng::Point(0.0f, 0.0f));
        panel->addChild(menu, 3, kWhisperTag);
    }
    setPanelRect(panel);
}

// With a card detail open the texts go into that card and no panel appears, so the detail has to
// be opened before this call. The point matters only for the panel, and of it only x in the end.
void HCreatureCardInfoLayer::showTopographyInfo(Creature* terrain, const eng::Point& point) {
    if (!terrain) return;
    const std::string summoner = thingName(static_cast<unsigned>(terrain->getPropNum(kPropOwner)));
    const int turns = terrain->getPropNum(kPropTurns);
    const std::string turnsLine = turns > 0 ? turnsText(turns) : std::string();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    TopographyInfo* row = centre ? centre->getTopographyInfoByID(terrain->getPropNum(kPropMonsterId)) : nullptr;
    const std::string description = row ? textOf(row->getDesc()) : std::string();
    const std::string nameLine = textOf(terrain->getName()) + "  " + turnsLine;
    eng::Node* root = getRootNode();
    if (auto* card = root ? dynamic_cast<HCardSprite*>(root->getChildByTag(kRootTagCardDetail)) : nullptr) {
        card->AddTopographyDes(summoner.c_str(), nameLine.c_str(), description.c_str());
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The size and the y of 0 for the labels are provisional; the lines are stacked once their
    // heights are known.
    eng::LayerColor* panel = addPanel(point, eng::Size(400.0f, 200.0f));
    std::vector<eng::Node*> lines;
    lines.push_back(label(panel, eng::Point(200.0f, 0.0f), key("SummonerName") + " : " + summoner, 26.0f, 380.0f,
                          kGold, eng::TextHAlignment::Center, eng::TextVAlignment::Top));
    if (eng::Sprite* separator = eng::Sprite::create("card_icon_separator.png")) {
        // Anchored at its upper edge, so that it can be stacked from the top like the labels.
        separator->setAnchorPoint(eng::Point(0.5f, 1.0f));
        panel->addChild(separator, 2);
        lines.push_back(separator);
    }
    for (const std::string& text : {key("changdi"), nameLine, description})
        lines.push_back(label(panel, eng::Point(5.0f, 0.0f), text, 26.0f, 380.0f, kGold, eng::TextHAlignment::Left,
                              eng::TextVAlignment::Top));
    // Line heights of 30, 4, 30, 30 and 60 give 3 + 154 + 5 * 5 = 182, so the panel becomes 212
    // high. Up to 170 it keeps 200, which meets the other rule exactly at the limit.
    float content = 3.0f;
    for (eng::Node* line : lines)
        if (line) content += line->getContentSize().height + 5.0f;
    const float height = content > 170.0f ? content + 30.0f : 200.0f;
    panel->setContentSize(eng::Size(400.0f, height));
    float y = height - 3.0f;
    for (eng::Node* line : lines) {
        if (!line) continue;
        line->setPositionY(y);
        if (line->getTag() != 0 || dynamic_cast<eng::Sprite*>(line)) line->setPositionX(200.0f);
        y -= line->getContentSize().height + 5.0f;
    }
    float x = point.x;
    // A panel that would pass the right edge is moved to 20 from it: in a window 960 wide, x 700
    // becomes 540.
    if (x + 400.0f > win.width) x = win.width - 400.0f - 20.0f;
    panel->setPosition(eng::Point(x, win.height / 2.0f - height / 2.0f));
    setPanelRect(panel);
}

// Joins the descriptions of both groups, one per line, and adds the turn count only when there is
// one. Without a model or a description the panel still opens, empty and 40 high.
void HCreatureCardInfoLayer::showFuWenInfo(int cardId, const eng::Point& point) {
    HCardModel* model = HCardCache::sharedCardModelOf(cardId);
    std::string text;
    if (model) {
        for (eng::Dictionary* group : {model->getabilitys(), model->getskills()}) {
            if (!group) continue;
            for (const std::string& name : group->allKeys()) {
                auto* description = dynamic_cast<eng::String*>(group->objectForKey(name));
                if (!description || description->str().empty()) continue;
                text += (text.empty() ? "" : "\n") + description->str();
            }
        }
        if (!text.empty()) text += "\n" + key("BoutNub") + " " + std::to_string(model->getcdTime());
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* panel = addPanel(point, eng::Size(300.0f, 40.0f));
    eng::LabelTTF* line = label(panel, eng::Point(5.0f, 37.0f), text, 26.0f, 280.0f, kGold,
                                eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    float height = 40.0f;
    // A text 64 high gives a panel of 74 with the text's top at 71; up to 30 the height stays 40.
    if (line && line->getContentSize().height > 30.0f) height = line->getContentSize().height + 10.0f;
    panel->setContentSize(eng::Size(300.0f, height));
    if (line) line->setPositionY(height - 3.0f);
    eng::Point at = point;
    // Needs the measured height. In a window of 960 x 640 a panel 74 high asked for at (800, 600)
    // leaves both edges and goes to (640, 283).
    if (at.y + height > win.height) at.y = win.height / 2.0f - height / 2.0f;
    if (at.x + 300.0f > win.width) at.x = win.width - 300.0f - 20.0f;
    panel->setPosition(at);
    setPanelRect(panel);
}

void HCreatureCardInfoLayer::showAutoEndBattle(bool on, const eng::Point& point) {
    eng::LayerColor* panel = addPanel(point, eng::Size(on ? 260.0f : 320.0f, 60.0f));
    const float width = panel->getContentSize().width;
    eng::LabelTTF* description =
        label(panel, eng::Point(5.0f, 0.0f), key(on ? "battleAutoEndBoutDesc" : "battleManualEndBoutDesc"), 18.0f,
              width - 10.0f, kGold, eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    // The 35 covers the status line above the text and the margins. A description 40 high gives
    // 75: the status line is centred at 58, and the description runs from 45 down to 5.
    const float height = (description ? description->getContentSize().height : 0.0f) + 35.0f;
    panel->setContentSize(eng::Size(width, height));
    label(panel, eng::Point(5.0f, height - 17.0f), key("battleCurrentStatus"), 18.0f, 0.0f, kGold,
          eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    label(panel, eng::Point(105.0f, height - 17.0f), key(on ? "battleAutoEndBout" : "battleManualEndBout"), 18.0f,
          0.0f, kRed, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    if (description) description->setPositionY(height - 30.0f);
    setPanelRect(panel);
    LayerAutodisappeared();
}

// Laid out like showAutoEndBattle, but with one width for both states and a larger font.
void HCreatureCardInfoLayer::showAutoBattle(bool on, const eng::Point& point) {
    eng::LayerColor* panel = addPanel(point, eng::Size(230.0f, 70.0f));
    const float width = panel->getContentSize().width;
    eng::LabelTTF* description =
        label(panel, eng::Point(5.0f, 0.0f), key(on ? "battleManualFightDesc" : "battleAutoFightDesc"), 20.0f,
              width - 10.0f, kGold, eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    const float height = (description ? description->getContentSize().height : 0.0f) + 35.0f;
    panel->setContentSize(eng::Size(width, height));
    label(panel, eng::Point(5.0f, height - 17.0f), key("battleCurrentStatus"), 20.0f, 0.0f, kGold,
          eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    label(panel, eng::Point(105.0f, height - 17.0f), key(on ? "battleAutoFight" : "battleManualFight"), 20.0f, 0.0f,
          kRed, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    if (description) description->setPositionY(height - 32.0f);
    setPanelRect(panel);
    LayerAutodisappeared();
}

// Closes the popup after one second. The action runs on this layer, so it cannot outlive the
// object its callback uses.
void HCreatureCardInfoLayer::LayerAutodisappeared() {
    eng::Action* close = eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this]() {
                                                   removeAllCardInfo();
                                               }),
                                               nullptr);
    close->setTag(kAutoCloseTag);
    // Must come before runAction, as both timers bear the same tag. A switch tapped at 0 s and
    // again at 0.8 s then closes at 1.8 s, not at 1 s.
    stopActionByTag(kAutoCloseTag);
    runAction(close);
}

// Opens the chat with the name stored by showCreatureInfo; with an empty name it only closes the
// popup.
void HCreatureCardInfoLayer::onSendChat(eng::Ref* button) {
    (void)button;
    if (!creatureName_.empty())
        mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", eng::String::create(creatureName_), "1");
    removeAllCardInfo();
}
