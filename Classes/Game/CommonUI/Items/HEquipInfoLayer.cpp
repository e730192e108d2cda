/*
 * Builds a popup panel that describes one goods record, or a short notice chosen by kind, and
 * sends its buttons on to a delegate. ShowUIWithGoods opens the panel and picks a layout by the
 * record's type; the layouts write rows from top to bottom by lowering a running y. A button
 * handler goes through act, which closes the popup before it resolves the remembered item and
 * calls the delegate. Two popups can be paired as companions, so that a touch on one does not
 * close the other.
 */
#include "Game/CommonUI/Items/HEquipInfoLayer.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/View/Cards/HCardCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

// Indexed by a record's rank. The entries are keys for the localized strings and not the shown
// text, so nameIn passes them through key().
const char* const g_strEquipQualityName[6] = {"Normal", "Well", "Rare", "Epic", "Legend", "Guards"};
// Indexed by the sub class. Index 10 is the one for which equipmentLayout adds a card's texts.
const char* const g_strEquipSubClassName[11] = {"Goods",    "Helmet",      "Clothes", "Weapon",
                                                "Cloak",    "Ring",        "Necklace", "Accessories",
                                                "Earring",  "FashionableDress", "fuwen"};
const char* const g_strMedicamentSubClassName[2] = {"Goods", "Prop"};

namespace {

const eng::Color3B kGreyGold(227, 193, 142);
const eng::Color3B kRed(231, 0, 0);
const eng::Color3B kWhite(255, 255, 255);
constexpr float kLeft = 30.0f;
constexpr float kLine = 40.0f;

// Runs in step with kRateKeys: entry i is the caption for the value stored under key i. The two
// must keep the same order.
const char* const kRateLabels[4] = {"BaseValue", "SmithyAddition", "GoldBonus", "GuildTechnology"};
const char* const kRateKeys[4] = {"BaseRate_Key", "BuildRate_Key", "GoldRate_Key", "GuildRate_Key"};

const char* key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

std::string textOf(const eng::String* text) { return text ? text->getCString() : std::string(); }

// The table's length comes from its type, so the check follows when entries are added. An index
// outside the table gives an empty string, and the row then shows its caption with nothing after
// it.
template <std::size_t N>
const char* nameIn(const char* const (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? key(table[index]) : "";
}

// Live popups, so a companion that has gone is never used.
std::set<const HEquipInfoLayer*>& livePopups() {
    static std::set<const HEquipInfoLayer*> live;
    return live;
}

// A width above 0 sets the text in a column that wide. A width of 0 takes the other helper with
// its fixed 30; it is not passed on as 0 the way addSellPrice does for labels of the text's own
// width.
eng::LabelTTF* line(eng::Node* panel, float x, float y, const std::string& text, float size,
                    const eng::Color3B& color, float width = 0.0f) {
    if (width > 0.0f)
        return HCommonFun::addLabelInNodeW(panel, 1, 0, eng::Point(x, y), text.c_str(), "Arial", size, width, color,
                                           eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    return HCommonFun::addLabelInNode(panel, 1, 0, eng::Point(x, y), text.c_str(), "Arial", size, 30, color,
                                      eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}

// The format may use one or two %s and nothing else, since two strings are always passed; printf
// ignores an argument the format does not use. The result is cut at 511 bytes.
std::string formatted(const char* format, const std::string& a, const std::string& b) {
    char out[512];
    std::snprintf(out, sizeof out, format, a.c_str(), b.c_str());
    return out;
}

}  // namespace

HEquipInfoLayer* HEquipInfoLayer::create() {
    auto* layer = new HEquipInfoLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    // Registered after init succeeded and taken out by the destructor, so the set holds the
    // addresses of existing popups.
    livePopups().insert(layer);
    return eng::autoreleased(layer);
}

HEquipInfoLayer::~HEquipInfoLayer() { livePopups().erase(this); }

// The companion is held without a reference, so its address is looked up before use. The lookup
// compares addresses and never reads the object, which works even after the companion is
// destroyed.
HEquipInfoLayer* HEquipInfoLayer::getCompanion() const {
    return companion_ && livePopups().count(companion_) ? companion_ : nullptr;
}

bool HEquipInfoLayer::showPanel(const char* picture) {
    // Without its picture the popup stays closed, so the next item can still open it.
    eng::Sprite* panel = eng::Sprite::create(picture);
    if (!panel) {
        eng::log("HEquipInfoLayer: panel picture %s is missing; the popup stays closed", picture);
        return false;
    }
    // Follows the picture check, so isShowUI is still false when the picture is missing.
    HBaseLayer::showUI();
    panel_ = panel;
    const eng::Size size = panel_->getContentSize();
    setContentSize(size);
    // A layer ignores its anchor by default. With that switched off and the anchor in the middle,
    // the position given by callers is the centre of the panel.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    panel_->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    addChild(panel_);
    setModeDialog(true, eng::Rect(0.0f, 0.0f, size.width, size.height));
    return true;
}

void HEquipInfoLayer::ShowUIWithGoods(IContainerGoods* entry, const eng::Point& position, bool viewOnly, bool equipped,
                                      bool mayUninstall, bool mayEquipAndSell) {
    // A shown panel keeps its item until it is closed.
    if (isShowUI() || !entry) return;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = centre ? centre->GetGoodsInfoByID(static_cast<int>(entry->GetGoodsID())) : nullptr;
    if (!record) return;
    // Null without a delegate, or when the delegate has none for this id. The layout then has no
    // strengthening level or end time and uses the record alone.
    IEquipment* equipment = delegate_ ? delegate_->GetEquipmentByUID(static_cast<int>(entry->GetUID())) : nullptr;
    // Set before the other overload runs, which clears it again if the panel cannot open. The
    // buttons later resolve the entry from this reference and not from the raw pointer.
    item_.set(entry);
    ShowUIWithGoods(record, position, viewOnly, equipment, equipped, mayUninstall, mayEquipAndSell);
}

void HEquipInfoLayer::ShowUIWithGoods(GoodsInfo* record, const eng::Point& position, bool viewOnly,
                                      IEquipment* equipment, bool equipped, bool mayUninstall, bool mayEquipAndSell) {
    if (!record || isShowUI()) return;
    // Keeps the record alive until the layout is finished, whatever the calls in between release.
    eng::ScopedRetain holdRecord(record);
    if (!showPanel(equipped ? "Character_FrameInfoBg_1.png" : "Character_FrameInfoBg.png")) {
        item_.clear();
        return;
    }
    setPosition(position);
    const eng::Size size = panel_->getContentSize();

    const int heroLevel = Hero::getInstance()->getLevel();
    const int allowed = record->GetAllowLevel();
    // Goes on to the layouts, where it disables the Equip or Use button; Sell is not affected. A
    // record allowed from level 30 and a hero of level 25 give the red "LV.30" note and a disabled
    // button.
    const bool levelOk = allowed <= heroLevel;
    if (!levelOk) {
        char text[128];
        std::snprintf(text, sizeof text, "(LV.%d%s)", allowed, key("Use"));
        HCommonFun::addLabelInNode(panel_, 1, 0, eng::Point(size.width - kLeft, size.height - 110.0f), text, "Arial",
                                   20.0f, 12, kRed, eng::TextHAlignment::Right, eng::TextVAlignment::Center);
    }
    // Type 1 is laid out as equipment and types 2 to 4 as other goods. Any other type leaves the
    // panel with no more than the level note.
    const int type = record->GetType();
    if (type == 1)
        equipmentLayout(record, viewOnly, equipment, equipped, mayUninstall, mayEquipAndSell, levelOk);
    else if (type >= 2 && type <= 4)
        goodsLayout(record, viewOnly, mayEquipAndSell, levelOk);
}

void HEquipInfoLayer::addPictureAndName(GoodsInfo* record, float top) {
    eng::String* art = record->getArticleID_z();
    const std::string file =
        art && art->length() > 0 ? std::string(art->getCString()) + ".jpg" : std::string("zhuangbeizairu.png");
    if (eng::Sprite* picture = eng::Sprite::create(file)) {
        // Anchored at its top left corner, so the picture hangs down from top whatever its height.
        picture->setAnchorPoint(eng::Point(0.0f, 1.0f));
        picture->setPosition(eng::Point(kLeft, top));
        panel_->addChild(picture, 1);
    }
    const int rank = record->GetRank();
    const eng::Color3B color = rank >= 0 && rank <= 6 ? g_strEquipQualityColor[rank] : kWhite;
    line(panel_, kLeft + 110.0f, top - 30.0f, textOf(record->getName()), 30.0f, color, 250.0f);
}

void HEquipInfoLayer::addSellPrice(GoodsInfo* record, float y) {
    // Labels of the text's own width, so the picture and the number follow the caption on the panel.
    const auto fitted = [&](float x, const std::string& text) {
        return HCommonFun::addLabelInNodeW(panel_, 1, 0, eng::Point(x, y), text.c_str(), "Arial", 28.0f, 0.0f,
                                           kGreyGold, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    };
    eng::LabelTTF* label = fitted(kLeft, formatted("%s: ", key("SellPrize"), ""));
    // Each piece starts 4 points after the one before. A caption 90 wide puts the picture at 30 +
    // 90 + 4 = 124, and a picture 32 wide puts the number at 160. If either is missing, the rest
    // moves left.
    float x = kLeft + (label ? label->getContentSize().width : 0.0f) + 4.0f;
    if (eng::Sprite* silver = eng::Sprite::create("castle_icon_silver.png")) {
        silver->setAnchorPoint(eng::Point(0.0f, 0.5f));
        silver->setPosition(eng::Point(x, y));
        panel_->addChild(silver, 1);
        x += silver->getContentSize().width + 4.0f;
    }
    fitted(x, std::to_string(record->GetSellPrice()));
}

eng::MenuItemSprite* HEquipInfoLayer::addButton(const char* caption, int tag, float x, eng::SEL_MenuHandler handler,
                                                bool enabled) {
    eng::MenuItemSprite* item =
        HCommonFun::getScaleMenuItemSprite("tower_button_red.png", nullptr, nullptr, this, handler, true);
    if (!item) return nullptr;
    item->setTag(tag);
    item->setEnabled(enabled);
    item->setPosition(eng::Point(x, 50.0f));
    const eng::Size s = item->getContentSize();
    HCommonFun::addStrokeLabelInNode(item, 1, 0, eng::Point(s.width / 2.0f, s.height / 2.0f), caption, "Arial", 24.0f,
                                     10, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                     eng::Color3B(0, 0, 0));
    // One menu serves all buttons of a panel. It is made with the first button and found by its
    // tag after that, and it belongs to the panel, so it does not outlive it.
    auto* menu = static_cast<eng::Menu*>(panel_->getChildByTag(kMenuTag));
    if (!menu) {
        menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        // Placed at the panel's origin, so button positions are panel coordinates; z-order 2 keeps
        // the buttons above the texts at 1.
        panel_->addChild(menu, 2, kMenuTag);
    }
    menu->addChild(item);
    return item;
}

void HEquipInfoLayer::equipmentLayout(GoodsInfo* record, bool viewOnly, IEquipment* equipment, bool equipped,
                                      bool mayUninstall, bool mayEquipAndSell, bool levelOk) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    auto* info = dynamic_cast<EquipmentInfo*>(record);
    // The record may be a plain goods row; its equipment row is then looked up by id. If that
    // fails too, info stays null and the parts that need it are left out.
    if (!info && centre) info = centre->getEquimentByGoodsID(record->GetID());
    const eng::Size size = panel_->getContentSize();
    const float w = size.width;

    // Id 0 marks an unused place, and ids without a row are dropped, so the loop further down can
    // use every entry without a check.
    std::vector<EffectInfo*> effects;
    if (info && centre)
        for (int id : info->m_iEffects)
            if (id != 0)
                if (EffectInfo* effect = centre->getEffectInfoOf(id)) effects.push_back(effect);

    std::string runeText;
    const int subClass = record->GetSubClass();
    if (info && (subClass == 10 || effects.empty()) && info->m_iSkillCardID > 0) {
        // A card without a model gives no rune text.
        if (HCardModel* model = HCardCache::create(0)->getCardModelOf(info->m_iSkillCardID)) {
            // Abilities come before skills, and entries that are not strings are passed over. The
            // texts are joined without a separator, and the line with the card's cdTime is added
            // only if some text was found.
            for (eng::Dictionary* texts : {model->getabilitys(), model->getskills()})
                if (texts)
                    for (const eng::Dictionary::Element& element : *texts)
                        if (auto* text = dynamic_cast<eng::String*>(element.object)) runeText += text->getCString();
            if (!runeText.empty())
                runeText += "\n" + formatted("%s %s", key("BoutNub"), std::to_string(model->getcdTime()));
        }
    }

    int level = 0;
    EffectInfo* strengthen = nullptr;
    if (equipment) {
        // Capped at 20, so a level of 25 is shown as 20 in the row and in the icon's file name.
        level = static_cast<int>(std::min(equipment->getSmeltLevel(), 20u));
        // Effect slot 5 holds the strengthening effect, drawn later in its own green row; 0 or an
        // unknown id shows none.
        if (equipment->getEffect(5) > 0 && centre) strengthen = centre->getEffectInfoOf(equipment->getEffect(5));
    }
    if (level > 0) {
        if (eng::Sprite* icon = eng::Sprite::create("Character_QHLevelIcon_" + std::to_string(level) + ".png")) {
            icon->setAnchorPoint(eng::Point(1.0f, 1.0f));
            icon->setPosition(eng::Point(w - 10.0f, size.height - 10.0f));
            panel_->addChild(icon, 1);
        }
    }
    // From here y is the height of the next row and goes down after each one. On a panel 600 high
    // the picture hangs from 580, the first row is at 450 and, with a strengthen row, type is at
    // 410, quality at 370 and the effects start at 330.
    float y = size.height - 20.0f;
    addPictureAndName(record, y);
    if (equipped) line(panel_, kLeft + 110.0f, y - 70.0f, key("Equiped"), 30.0f, eng::Color3B(5, 197, 143));
    y -= 130.0f;
    // Without an equipment row, or with a maximum of 0, the strengthen row is skipped and the rows
    // below move up.
    const int maxLevel = info ? info->GetMaxSmeltLevel() : 0;
    if (maxLevel > 0) {
        char text[128];
        std::snprintf(text, sizeof text, "%s: %i/%i", key("Strengthen"), level, maxLevel);
        line(panel_, kLeft, y, text, 28.0f, kGreyGold);
        y -= kLine;
    }
    line(panel_, kLeft, y, formatted("%s: %s", key("Type"), nameIn(g_strEquipSubClassName, subClass)), 28.0f,
         kGreyGold);
    y -= kLine;
    line(panel_, kLeft, y, formatted("%s: %s", key("Quality"), nameIn(g_strEquipQualityName, record->GetRank())),
         28.0f, kGreyGold);
    y -= kLine;
    for (EffectInfo* effect : effects) {
        line(panel_, kLeft, y, textOf(effect->getEffectDes()), 28.0f, kGreyGold);
        y -= kLine;
    }
    if (subClass == 10 && !runeText.empty()) {
        eng::LabelTTF* rune = line(panel_, kLeft, y, runeText, 24.0f, kGreyGold, w - 2.0f * kLeft);
        // The text wraps over an unknown number of lines, so y moves by the label's measured
        // height; a fixed kLine would let the next rows run into it.
        y -= rune ? rune->getContentSize().height : kLine;
    }
    if (strengthen) {
        line(panel_, kLeft, y, formatted("%s: %s", key("Strengthen"), textOf(strengthen->getEffectDes())), 28.0f,
             eng::Color3B(155, 255, 155));
        y -= kLine;
    }
    // The period of validity from the static row is shown when there is no owned piece. An owned
    // one has a real end time, which daysLeftLine turns into days.
    if (!equipment && info && info->m_iValidDate > 0) {
        line(panel_, kLeft, y,
             formatted("%s:  %s", key("usefulLife"), std::to_string(info->m_iValidDate) + key("DayLabel2")), 28.0f,
             kGreyGold);
        y -= kLine;
    }
    addSellPrice(record, y);
    y -= kLine;
    // Everything below concerns time left and buttons, so a view-only panel of an owned piece
    // shows neither its remaining days nor that it has expired.
    if (viewOnly) return;

    const auto daysLeftLine = [&]() {
        // An end time of 0 means that the piece has no limit, so no row is written.
        if (!equipment || equipment->getEndTime() == 0) return;
        const long long now = static_cast<long long>(eng::Clock::seconds());
        // A started day counts as a whole one: 1 second left gives 0 + 1 = 1 and 90000 seconds
        // give 1 + 1 = 2. Both times are signed 64-bit here, so an end in the past cannot wrap to
        // a huge number.
        const long long days = (static_cast<long long>(equipment->getEndTime()) - now) / 86400 + 1;
        line(panel_, kLeft, y, formatted("%s:  %s", key("usefulLife"), std::to_string(days) + key("DayLabel2")),
             28.0f, kGreyGold);
    };
    // Tested before the other cases, so an expired piece is never offered the Equip button.
    if (equipment && equipment->isExpire()) {
        line(panel_, kLeft, y, formatted("%s:  %s ", key("usefulLife"), key("Expired")), 24.0f,
             eng::Color3B(255, 0, 0));
        bool renew = false;
        // One positive price in the list is enough to offer a renewal.
        if (delegate_ && info)
            for (int price : info->m_iXufei) renew = renew || price > 0;
        if (renew) addButton(key("Renewals"), kExtendButton, 0.2f * w + 40.0f, menu_selector(HEquipInfoLayer::OnExtend));
        if (delegate_) {
            // Alone, the second button is centred; beside Renewals it moves right. On a panel 400
            // wide that is 200 alone, or 120 and 280 as a pair.
            const float x = w / 2.0f + (renew ? 80.0f : 0.0f);
            if (!equipped && mayEquipAndSell)
                addButton(key("Sell"), kSaleButton, x, menu_selector(HEquipInfoLayer::OnSale));
            else if (mayUninstall)
                addButton(key("Uninstall"), kRemoveButton, x, menu_selector(HEquipInfoLayer::OnRemoveEquip));
        }
    } else if (!equipped && mayEquipAndSell) {
        daysLeftLine();
        if (delegate_) {
            addButton(key("Equipment"), kEquipButton, 0.2f * w + 40.0f, menu_selector(HEquipInfoLayer::OnEquip),
                      levelOk);
            addButton(key("Sell"), kSaleButton, 0.5f * w + 80.0f, menu_selector(HEquipInfoLayer::OnSale));
        }
    } else {
        daysLeftLine();
        if (delegate_ && mayUninstall)
            addButton(key("Uninstall"), kRemoveButton, w / 2.0f, menu_selector(HEquipInfoLayer::OnRemoveEquip));
    }
}

// Type, quality and price are rows as in equipmentLayout, but the description may be of any
// length, so it goes into a scroll window of fixed height and the rows below it do not depend on
// the text.
void HEquipInfoLayer::goodsLayout(GoodsInfo* record, bool viewOnly, bool mayEquipAndSell, bool levelOk) {
    const eng::Size size = panel_->getContentSize();
    const float w = size.width;
    float y = size.height - 20.0f;
    addPictureAndName(record, y);
    y -= 130.0f;
    line(panel_, kLeft, y, formatted("%s: %s", key("Type"), nameIn(g_strMedicamentSubClassName, record->GetSubClass())),
         28.0f, kGreyGold);
    y -= kLine;
    line(panel_, kLeft, y, formatted("%s: %s", key("Quality"), nameIn(g_strEquipQualityName, record->GetRank())),
         28.0f, kGreyGold);
    y -= kLine;

    eng::Node* container = eng::Node::create();
    const eng::Size laid = HCommonFun::addHtmlLabelInNodeW(container, 1, 0, eng::Point(0.0f, 0.0f),
                                                           textOf(record->getDesc()).c_str(), 320.0f, 24.0f);
    // The text is laid out from 0, 0 and its parts are then raised by the full height into the
    // container. With a laid height of 200, height is 205 and a part at y -30 ends at 175.
    const float height = laid.height + 5.0f;
    container->setContentSize(eng::Size(320.0f, height));
    for (eng::Ref* child : *container->getChildren()) {
        auto* node = static_cast<eng::Node*>(child);
        node->setPosition(eng::Point(node->getPositionX(), node->getPositionY() + height));
    }
    if (HScrollView* scroll = HScrollView::create(eng::Size(320.0f, 140.0f), container)) {
        scroll->setDirection(kHScrollViewDirectionVertical);
        scroll->setPosition(eng::Point(kLeft, y - 140.0f - 10.0f));
        panel_->addChild(scroll, 1);
        // Coordinates grow upwards, so the smallest offset is the one that brings the beginning of
        // the text into the window.
        scroll->setContentOffset(scroll->minContainerOffset());
    }
    // The window takes 10 of space and 140 of height, which leaves 20 before the price row.
    y -= 170.0f;
    addSellPrice(record, y);
    if (viewOnly || !delegate_) return;
    // Type 2 gets Use and Sell whatever mayEquipAndSell says; types 3 and 4 get Sell alone and
    // need the flag.
    if (record->GetType() == 2) {
        addButton(key("Use"), kMedicaButton, 0.2f * w + 40.0f, menu_selector(HEquipInfoLayer::OnMedica), levelOk);
        addButton(key("Sell"), kSaleButton, 0.5f * w + 80.0f, menu_selector(HEquipInfoLayer::OnSale));
    } else if (mayEquipAndSell) {
        addButton(key("Sell"), kSaleButton, w / 2.0f, menu_selector(HEquipInfoLayer::OnSale));
    }
}

// Shows a notice without an entry or buttons, so item_ is not touched. What data must be depends
// on the kind: a string for 0 and 1, a dictionary for 3, 4, 5 and 10, and for other kinds it is
// ignored.
void HEquipInfoLayer::ShowUIWithKind(int kind, eng::Ref* data, bool left) {
    if (isShowUI()) return;
    if (!showPanel("Character_FrameInfoBg.png")) return;
    const eng::Size size = panel_->getContentSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The panel goes into the left or the right half of the window. With a window 960 wide and a
    // panel 400 wide its centre is at 225 or at 705.
    setPosition(eng::Point(size.width / 2.0f + 25.0f + (left ? 0.0f : win.width / 2.0f), 320.0f));
    const eng::Color3B titleColor(255, 255, 155);
    const eng::Color3B bodyColor(255, 255, 205);
    const auto title = [&](const char* text) {
        HCommonFun::addLabelInNode(panel_, 1, 0, eng::Point(size.width / 2.0f, 0.85f * size.height), text, "Arial",
                                   32.0f, 10, titleColor, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    };
    const auto body = [&](const std::string& text, int characters) {
        HCommonFun::addLabelInNode(panel_, 1, 0, eng::Point(0.1f * size.width, 0.7f * size.height), text.c_str(),
                                   "Arial", 28.0f, characters, bodyColor, eng::TextHAlignment::Left,
                                   eng::TextVAlignment::Top);
    };
    // One of the two casts gives null, and both do for null data. The cases below then fall back
    // to the number 0, no rows or empty texts.
    auto* text = dynamic_cast<eng::String*>(data);
    auto* dictionary = dynamic_cast<eng::Dictionary*>(data);
    switch (kind) {
        case 0:
        case 1: {
            title(key("VIPFunction"));
            const int number = text ? text->intValue() : 0;
            body(kind == 0 ? std::string(key("CurrentVIPLevel")) + std::to_string(number) + key("Level")
                           : std::string(key("CanNotBeVIP")) + std::to_string(number) + key("KickOutRoom"),
                 kind == 0 ? 14 : 11);
            return;
        }
        case 3:
        case 4:
        case 5: {
            title(key("SuccessRateList"));
            // Kinds 4 and 5 leave out the last label, and kind 3 spaces its rows further apart.
            const int rows = kind == 3 ? 4 : 3;
            const float step = kind == 3 ? 40.0f : 20.0f;
            int shown = 0;
            for (int i = 0; i < rows && dictionary; ++i) {
                // Only the values the dictionary holds are shown.
                if (!dictionary->objectForKey(kRateKeys[i])) continue;
                char row[256];
                std::snprintf(row, sizeof row, "%d: %s +%s%%", shown + 1, key(kRateLabels[i]),
                              dictionary->valueForKey(kRateKeys[i])->getCString());
                HCommonFun::addLabelInNode(
                    panel_, 1, 0,
                    eng::Point(size.width / 2.0f - 150.0f, size.height / 2.0f + 70.0f - step * static_cast<float>(shown)),
                    row, "Arial", 28.0f, 20, bodyColor, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
                ++shown;
            }
            return;
        }
        case 10:
            title(dictionary ? dictionary->valueForKey("OPTION_TITLE_KEY")->getCString() : "");
            body(dictionary ? dictionary->valueForKey("OPTION_CONTENT_KEY")->getCString() : "", 10);
            return;
        default:
            HCommonFun::addLabelInNode(panel_, 1, 0, eng::Point(size.width / 2.0f, size.height / 2.0f),
                                       key("NoInformation"), "Arial", 32.0f, 10, titleColor,
                                       eng::TextHAlignment::Center, eng::TextVAlignment::Center);
            return;
    }
}

// panel_ is a plain pointer, so it is reset for onTouchBegan and for a companion asking through
// getPanel. The item and the companion are forgotten as well, so a companion has to be set again
// for the next opening. The other popup's own link is not changed.
void HEquipInfoLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    panel_ = nullptr;
    item_.clear();
    companion_ = nullptr;
}

// Closes the popup when a touch lands outside its panel and outside the companion's. The result is
// false in every case, so the touch is never claimed here.
bool HEquipInfoLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!panel_) return false;
    if (HCommonFun::isHitSprite(panel_, convertTouchToNodeSpace(touch))) return false;
    if (HEquipInfoLayer* companion = getCompanion()) {
        // The touch is converted by the companion itself, because its panel's position is in the
        // companion's space and not in this layer's.
        if (eng::Sprite* other = companion->getPanel())
            if (HCommonFun::isHitSprite(other, companion->convertTouchToNodeSpace(touch))) return false;
    }
    removeUI();
    return false;
}

// The common path of the button handlers. Item, delegate and companion are copied first, because
// removeUI clears item_ and companion_. The delegate is called last, when the popup is closed, so
// it may open this popup again from inside the call.
template <typename Act>
void HEquipInfoLayer::act(eng::Ref* sender, bool closeCompanion, Act actOn) {
    if (!isShowUI()) return;
    // Closing may drop the last outside reference to this layer or to the companion; both are held
    // until the method returns.
    eng::ScopedRetain hold(this);
    // Disabled at once, so a second tap on the same button does not start the action twice.
    if (auto* button = dynamic_cast<eng::MenuItemSprite*>(sender)) button->setEnabled(false);
    const HGoodsEntryRef item = item_;
    HEquipInfoLayerDelegate* delegate = delegate_;
    HEquipInfoLayer* companion = closeCompanion ? getCompanion() : nullptr;
    eng::ScopedRetain holdCompanion(companion);
    removeUI();
    if (companion) companion->removeUI();
    if (!delegate) return;
    // The entry may have left its container while the panel was open.
    if (IContainerGoods* entry = item.resolveOrToast()) actOn(delegate, entry);
}

void HEquipInfoLayer::OnEquip(eng::Ref* sender) {
    // True closes the companion along with this popup, as selling does; taking off, using and
    // renewing leave it open.
    act(sender, true, [](HEquipInfoLayerDelegate* d, IContainerGoods* e) { d->OnEquipWithGoods(e); });
}

void HEquipInfoLayer::OnRemoveEquip(eng::Ref* sender) {
    act(sender, false, [](HEquipInfoLayerDelegate* d, IContainerGoods* e) { d->OnRemoveEquipWithGoods(e); });
}

void HEquipInfoLayer::OnMedica(eng::Ref* sender) {
    act(sender, false, [](HEquipInfoLayerDelegate* d, IContainerGoods* e) { d->OnMedicaWithGoods(e); });
}

void HEquipInfoLayer::OnSale(eng::Ref* sender) {
    act(sender, true, [](HEquipInfoLayerDelegate* d, IContainerGoods* e) { d->OnSaleWithGoods(e); });
}

void HEquipInfoLayer::OnExtend(eng::Ref* sender) {
    act(sender, false, [](HEquipInfoLayerDelegate* d, IContainerGoods* e) { d->OnExtendWithGoods(e); });
}
