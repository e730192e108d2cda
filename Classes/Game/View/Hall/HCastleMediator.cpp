/*
 * Feeds the castle screen from the hero's properties and the city table, and turns its requests
 * into commands. Opening gathers the five buildings, the totals and the tax amounts into the view;
 * after that, a property change of the hero updates just the part of the open screen it affects.
 * Building records come out of retrieveBuildingInfoOfType, which also leaves the castle's tax
 * amounts in two fields, so code that shows those amounts has to look up building type 1 first.
 */
#include "Game/View/Hall/HCastleMediator.h"

#include "Game/Command/Hall/HCastleCommand.h"
#include "Game/Config/Castle/CityInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Hall/HBuildingInfo.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

namespace {

constexpr int kLevelProperty = 33;
constexpr int kGoldProperty = 62;
constexpr int kSilverProperty = 84;
constexpr int kCrystalProperty = 99;
constexpr int kNormalTaxProperty = 100;
constexpr int kCastleProperty = 93;

std::string textOf(eng::String* value) { return value ? value->str() : std::string(); }

int guildParam(int skill) {
    // Without a clan part the result is 0, which makes the discount vanish and leaves the full
    // price.
    auto* clan = dynamic_cast<ClanPart*>(Hero::getInstance()->getPart(PART_ID_CLAN));
    return clan ? clan->getSkillParam(skill) : 0;
}

// Building type of a building-level property; 0 for other properties.
int typeOfProperty(int property) {
    // The ids don't run in the order of the types: 94 is type 4 and 97 is type 2. This table and
    // getBuildingLevelOfType are inverses and have to be changed together, or a level change would
    // refresh the wrong row.
    switch (property) {
        case 93: return 1;
        case 94: return 4;
        case 95: return 3;
        case 96: return 5;
        case 97: return 2;
        default: return 0;
    }
}

}  // namespace

void HCastleMediator::onRegister() {
    if (HCastleLayer* view = layer()) view->setDelegate(this);
}

HCastleLayer* HCastleMediator::layer() const { return static_cast<HCastleLayer*>(getViewComponent()); }

std::vector<std::string> HCastleMediator::listNotificationInterests() {
    return {"ShowHCastle_E",      "RemoveHCastle_E",   "UpgradeHCastle_E",          "ShowHCastleTax_E",
            "THING_PROP_CHANGE",  "HCastleScrollToBuilding_E", "CONNECT_CLOSED"};
}

void HCastleMediator::exit() { sendNotification("RemoveHCastle_E"); }

void HCastleMediator::upgradeType(int type) {
    // The notification carries an address, not a copy, so the type goes into a field that is still
    // there after this method returns. imposeTax does likewise with a single byte, so its receiver
    // must read an unsigned char.
    upgradeType_ = type;
    sendNotification("CASTLE_UPGRADE_COMMAND", &upgradeType_);
}

void HCastleMediator::imposeTax(bool forced) {
    forced_ = forced ? 1 : 0;
    sendNotification("CASTLE_TAX_COMMAND", &forced_);
}

int HCastleMediator::getBuildingLevelOfType(int type) {
    Hero* hero = Hero::getInstance();
    switch (type) {
        case 1: return hero->getPropNum(93);
        case 2: return hero->getPropNum(97);
        case 3: return hero->getPropNum(95);
        case 4: return hero->getPropNum(94);
        case 5: return hero->getPropNum(96);
        default: return 0;
    }
}

HBuildingInfo* HCastleMediator::retrieveBuildingInfoOfType(int type, int castleGrade, int crystal) {
    if (type < 1 || type > 6) return nullptr;
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (!data) return nullptr;
    const int level = getBuildingLevelOfType(type);
    // An unbuilt building has level 0 and borrows the level 1 record for its name, picture and
    // text. The same record then serves as its needs, whereas a building at level 4 shows record 4
    // and takes its needs from record 5.
    CityInfo* record = data->GetCityInfoForType(type, level == 0 ? 1 : level);
    if (!record) return nullptr;
    HBuildingInfo* info = HBuildingInfo::create();
    info->setBuildingLevel(level);
    info->setBuildingName(textOf(record->getName()));
    info->setBuildingPic(textOf(record->getLevelPic()));
    info->setBuildingType(type);
    info->setLevelDes(textOf(record->getDes()));
    info->setNextLevelDes(textOf(record->getNdes()));
    info->setNeedBuild(level == 0);
    CityInfo* needs = nullptr;
    if (info->getNeedBuild()) {
        info->setNextLevelDes(std::string());
        needs = record;
    } else {
        needs = data->GetCityInfoForType(type, level + 1);
    }
    if (needs) {
        info->setNextLevelNeedActorGrade(needs->m_actorlvl);
        info->setNextLevelNeedCastleGrade(needs->m_conditionDependLevel);
        info->setUpgradeDependType(needs->m_conditionDependType);
        info->setUpgradeNeedCrystal(needs->m_conditionResource);
    }
    const int discount = guildParam(type == 1 ? 1 : 2);
    const long long cost = info->getUpgradeNeedCrystal();
    // The discount is in ten-thousandths: a cost of 2000 with a discount of 500 drops by 100 to
    // 1900. The product is computed in long long because cost times discount can exceed int, and
    // the division rounds the reduction down.
    info->setUpgradeNeedCrystal(static_cast<int>(cost - cost * discount / 10000));
    // Has to follow the discount, so that the reduced cost is the one in the record when the needs
    // are judged.
    info->setCanUpgrade(info->meetsNeeds(Hero::getInstance()->getPropNum(kLevelProperty), castleGrade, crystal));
    // A building that already stands is not locked, even when its next level is out of reach.
    info->setIsLock(level <= 0 && !info->getCanUpgrade());
    if (type == 1) {
        taxCrystal_ = record->m_taxResource;
        taxSilver_ = record->m_taxSilver;
    }
    return info;
}

void HCastleMediator::refreshTotals() {
    HCastleLayer* view = layer();
    Hero* hero = Hero::getInstance();
    view->updateTotalGold(hero->getGold());
    view->updateTotalSilver(hero->getSliver());
    view->updateTotalCrytal(hero->getPropNum(kCrystalProperty));
}

void HCastleMediator::showCastle() {
    HCastleLayer* view = layer();
    Hero* hero = Hero::getInstance();
    const int grade = hero->getPropNum(kCastleProperty);
    const int crystal = hero->getPropNum(kCrystalProperty);
    eng::Array* list = eng::Array::create();
    for (int type = 1; type <= 5; ++type)
        if (HBuildingInfo* info = retrieveBuildingInfoOfType(type, grade, crystal)) list->addObject(info);
    view->setBuildingListInfo(list);
    view->updateTotalGold(hero->getGold());
    view->updateTotalSilver(hero->getSliver());
    view->updateTotalCrytal(crystal);
    view->setNormalTaxEnable(hero->getPropNum(kNormalTaxProperty) != 0);
    view->showUI();
    view->setTaxCrystal(taxCrystal_, taxSilver_);
    sendNotification("HDialogWaitClose_E");
    sendNotification("HCastleOpenFinish_E");
}

void HCastleMediator::handleNotification(mvc::Notification* notification) {
    HCastleLayer* view = layer();
    if (!notification || !view) return;
    const std::string& name = notification->getName();
    if (name == "ShowHCastle_E") {
        showCastle();
    } else if (name == "RemoveHCastle_E") {
        view->removeUI();
    } else if (name == "ShowHCastleTax_E") {
        if (view->isShowUI()) view->onTaxSuccess();
    } else if (name == "HCastleScrollToBuilding_E") {
        // The body arrives untyped, so the sender has to pass a pointer to eng::Ref; another kind
        // of object, or null, is then ignored.
        auto* value = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(notification->getBody()));
        if (view->isShowUI() && value) view->scrollToBuilding(value->getValue());
    } else if (name == "CONNECT_CLOSED") {
        HCastleCommand::endWait();
    } else if (name == "THING_PROP_CHANGE") {
        auto* change = static_cast<ThingPropChangeVO*>(notification->getBody());
        // Changes that arrive while the screen is hidden can be dropped, because showCastle reads
        // the properties afresh.
        if (!change || change->thing != static_cast<IThing*>(Hero::getInstance()) || !view->isShowUI()) return;
        const int property = change->propId;
        if (property == kGoldProperty || property == kSilverProperty || property == kCrystalProperty) {
            // The totals go first, so the view already has the new crystal count when it rechecks
            // the upgrades.
            refreshTotals();
            if (property == kCrystalProperty) view->updateUpgradeStatusIfNeed();
            // A gold change answers a forced collection.
            if (property == kGoldProperty)
                if (HCastleTaxAlertView* alert = view->taxAlert()) alert->onServerAnswer();
        }
        if (const int type = typeOfProperty(property)) {
            Hero* hero = Hero::getInstance();
            HBuildingInfo* info = retrieveBuildingInfoOfType(type, hero->getPropNum(kCastleProperty),
                                                             hero->getPropNum(kCrystalProperty));
            // Without a record the row and the tax amounts keep their last values.
            if (!info) return;
            view->refreshBuilding(type, info);
            if (type == 1) view->setTaxCrystal(taxCrystal_, taxSilver_);
        }
        if (property == kNormalTaxProperty) view->updateTaxesMenu(change->value != 0);
    }
}
