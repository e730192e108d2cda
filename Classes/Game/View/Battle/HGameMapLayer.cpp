/*
 * Builds, refreshes and tears down the battle board screen. Opening puts the map picture, the grid
 * and, for some heroes, a chat button under the layer and makes it the application's map layer;
 * showMonsterInfo later adds name plates or refreshes the numbers on them. Map, creatures and team
 * come from the delegate, and the board still opens without one. Children are found again by tag,
 * so tags under one parent must stay distinct. Closing first lets the delegate clean up, then
 * drops the chat list and button pointer before the base layer closes.
 */
#include "Game/View/Battle/HGameMapLayer.h"

#include <algorithm>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Model/Battle/Map.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

constexpr int kPropHP = 2;
constexpr int kPropJob = 34;
constexpr int kPropChatLevel = 86;
const char* const kPlatePicture = "MapGame_ActorInfo.png";
// Indexed by job minus one, so the order must follow job values 1 to 4.
const char* const kJobIcons[4] = {"deck_manager_warrior.png", "deck_manager_ranger.png", "deck_manager_mage.png",
                                  "deck_manager_priest.png"};

// Where a picture is missing its labelled stand-in takes the given size, so that what is put on it fits.
void fitStandIn(eng::Sprite* sprite, const char* picture, float width, float height) {
    if (HCommonFun::isFileExist(picture)) return;
    HCommonFun::scaleToSize(sprite, eng::Size(width, height));
}

// Stand-in sizes of the plate and its job icon, which are given by their pictures alone.
constexpr float kPlateWidth = 260.0f;
constexpr float kPlateHeight = 60.0f;
constexpr float kJobIconSide = 30.0f;

// The name plate; without its picture, a plate of the stand-in size (the texts are placed by the
// plate's size) with the picture's labelled stand-in stretched behind them.
eng::Sprite* standInPlate() {
    if (HCommonFun::isFileExist(kPlatePicture)) return eng::Sprite::create(kPlatePicture);
    eng::Sprite* stand = eng::Sprite::create(kPlatePicture);
    if (!stand) return nullptr;
    eng::Sprite* plate = eng::Sprite::create();
    plate->setContentSize(eng::Size(kPlateWidth, kPlateHeight));
    fitStandIn(stand, kPlatePicture, kPlateWidth, kPlateHeight);
    stand->setPosition(eng::Point(kPlateWidth / 2.0f, kPlateHeight / 2.0f));
    plate->addChild(stand, -1);
    return plate;
}

// Reports 1 when the board opens and 0 when it closes; without an application or a site service
// nothing is sent.
void tellSite(int status) {
    ISiteService* site = g_pGameApp ? g_pGameApp->getSiteService() : nullptr;
    if (site) site->onUpdateBattleStatus(status);
}

}  // namespace

HGameMapLayer::~HGameMapLayer() {
    // Cleared only if it still names this layer, so destroying an old board can't unset a newer
    // one.
    if (g_pGameApp && g_pGameApp->getMapLayer() == this) g_pGameApp->setMapLayer(nullptr);
    eng::safeRelease(chatList_);
}

bool HGameMapLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HGameMapLayer::setchatList(eng::Array* list) {
    // Retaining the new list before releasing the old one keeps it alive when both are the same
    // object. Null just drops the held list, as removeUI does.
    if (list) list->retain();
    eng::safeRelease(chatList_);
    chatList_ = list;
}

HMapGridLayer* HGameMapLayer::getMapGridLayer() const {
    // Looked up among the children on each call, so the result is null until showUI has added the
    // grid.
    return dynamic_cast<HMapGridLayer*>(getChildByTag(kGridTag));
}

void HGameMapLayer::showUI() {
    // A second call while the board is shown must stop here, or it would add another picture, grid
    // and menu.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    if (g_pGameApp) g_pGameApp->setMapLayer(this);
    tellSite(1);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    HGameMapLayerDelegate* delegate = getDelegate();
    // Without a delegate or a map the board still opens, only with no picture, no grid offset and
    // no music.
    Map* map = delegate ? delegate->getMap() : nullptr;
    if (map && map->getName()) {
        const std::string name = map->getName()->str();
        if (eng::Sprite* picture = eng::Sprite::create(name)) {
            picture->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
            // The stand-in of a missing map covers the board, as the map would.
            fitStandIn(picture, name.c_str(), win.width, win.height);
            // Depths order the screen: picture 0, grid 1, plates 5, chat menu 10, and the battle
            // bar that the mediator adds at 15.
            addChild(picture, 0);
        }
    }
    HMapGridLayer* grid = HMapGridLayer::create();
    grid->setPosition(eng::Point(0.0f, 0.0f));
    if (map) grid->setGridStartPos(map->gettileStartOffset());
    // Cells stay undrawn until the mediator handles GRID_SET_E and shows the grid.
    grid->showGrid(false);
    addChild(grid, 1, kGridTag);
    grid->showUI();
    chatButton_ = nullptr;
    // The value must be above 12: 12 gives no button, 13 gives one. Without a button chatButton_
    // stays null, which onChatMenu and onReceivePlayAnim check.
    if (Hero::getInstance()->getPropNum(kPropChatLevel) > 12) {
        eng::MenuItemSprite* chat = HCommonFun::getScaleMenuItemSprite(
            "battle_chatMenu.png", nullptr, nullptr, this, menu_selector(HGameMapLayer::onChatMenu));
        if (chat) {
            const float half = chat->getContentSize().height / 2.0f;
            // A button 60 high gets a y of the window height minus 25, 5 points higher than a
            // flush fit against the top edge.
            chat->setPosition(eng::Point(win.width / 2.0f, win.height - half + 5.0f));
            eng::Menu* menu = eng::Menu::createWithItem(chat);
            menu->setPosition(eng::Point(0.0f, 0.0f));
            addChild(menu, 10, kChatTag);
            chatButton_ = chat;
        }
    }
    if (map) HSoundHelper::playSoundBackground(map->getsoundID());
}

void HGameMapLayer::removeUI() {
    if (!isShowUI()) return;
    // Comes first because the delegate's cleanup removes the battle bar's mediator while the bar
    // is still a child of this screen.
    if (HGameMapLayerDelegate* delegate = getDelegate()) delegate->onRemoveUI();
    tellSite(0);
    setchatList(nullptr);
    // The pointer isn't retained, so it must not outlive the button.
    chatButton_ = nullptr;
    setModeDialog(false);
    HBaseLayer::removeUI();
    setVisible(false);
    if (g_pGameApp && g_pGameApp->getMapLayer() == this) g_pGameApp->setMapLayer(nullptr);
}

void HGameMapLayer::onChatMenu(eng::Ref* sender) {
    (void)sender;
    if (chatButton_) {
        chatButton_->stopActionByTag(kShakeTag);
        // Stopping in mid-swing can leave the button tilted by up to 4 degrees, hence the reset.
        chatButton_->setRotation(0.0f);
    }
    mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", eng::Integer::create(0));
}

void HGameMapLayer::onReceivePlayAnim() {
    // The tag marks a running shake, so chat lines that arrive meanwhile neither restart nor stack
    // it.
    if (!chatButton_ || chatButton_->getActionByTag(kShakeTag)) return;
    // Ten swings of 0.1 seconds, 0.02 to straighten and a 2 second rest make 3.02 seconds; three
    // rounds last about 9.
    eng::Repeat* wobble = eng::Repeat::create(
        eng::Sequence::create(eng::RotateTo::create(0.05f, 4.0f), eng::RotateTo::create(0.05f, -4.0f), nullptr), 10);
    eng::Action* shake = eng::Repeat::create(
        eng::Sequence::create(wobble, eng::RotateTo::create(0.02f, 0.0f),
                              eng::DelayTime::create(2.0f), nullptr),
        3);
    shake->setTag(kShakeTag);
    chatButton_->runAction(shake);
}

// Compares bounding boxes in the plate's own space, so name and number must be its children. Only
// the edge towards the number is checked, and a long name may reach past the other one. On side 1
// of a plate 260 wide, a number box starting at 214 lowers the limit from 254 to 208, and a name
// box ending at 250 moves by -42.
void HGameMapLayer::keepNameOnScreen(eng::Node* plate, eng::Node* name, eng::Node* number, int side) {
    if (!plate || !name) return;
    // Side 0's plate starts at the left edge and side 1's ends at the right one: the name stays on the
    // plate, on the inner side of the number.
    const float kGap = 6.0f;
    const eng::Size size = plate->getContentSize();
    eng::Rect box = name->boundingBox();
    float shift = 0.0f;
    if (side == 1) {
        float right = size.width - kGap;
        if (number) right = std::min(right, number->boundingBox().getMinX() - kGap);
        if (box.getMaxX() > right) shift = right - box.getMaxX();
    } else {
        float left = kGap;
        if (number) left = std::max(left, number->boundingBox().getMaxX() + kGap);
        if (box.getMinX() < left) shift = left - box.getMinX();
    }
    if (shift != 0.0f) name->setPositionX(name->getPositionX() + shift);
}

// The first call that finds a creature in a slot builds its plate. Later calls only rewrite the
// number, so name, colour and job icon stay as they were when the plate was made.
void HGameMapLayer::showMonsterInfo() {
    HGameMapLayerDelegate* delegate = getDelegate();
    if (!delegate) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const int own = delegate->getSelfTeamID();
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < 2; ++slot) {
            Creature* creature = delegate->getCreature(side, slot);
            if (!creature) continue;
            // Side and slot are folded into the tags: side 1, slot 1 gives 251 for the plate, 261
            // for its number and 271 for its name.
            const int tag = kPlateTag + 100 * side + slot;
            const std::string number = std::to_string(creature->getPropNum(kPropHP));
            if (eng::Node* plate = getChildByTag(tag)) {
                if (auto* label = dynamic_cast<eng::LabelTTF*>(plate->getChildByTag(kPlateNumberTag + 100 * side + slot)))
                    label->setString(number);
                continue;
            }
            eng::Sprite* plate = standInPlate();
            if (!plate) continue;
            const eng::Size size = plate->getContentSize();
            // The mirrored plate of side 1; a stand-in (no picture) keeps its label unmirrored in a child.
            if (side == 1) plate->setFlipX(true);
            const float x = side == 0 ? size.width / 2.0f : win.width - size.width / 2.0f;
            // By slot: slot 0 at the top, slot 1 392 points lower.
            plate->setPosition(eng::Point(x, win.height - 35.0f - 392.0f * slot));
            addChild(plate, 5, tag);
            // Flipping the sprite doesn't move its children, so their places are mirrored by hand:
            // 0.1 of the width on side 0 becomes 0.9 on side 1.
            eng::LabelTTF* numberLabel = HCommonFun::addLabelInNodeW(
                plate, 2, kPlateNumberTag + 100 * side + slot,
                eng::Point(size.width * (side == 0 ? 0.1f : 0.9f), size.height / 2.0f), number.c_str(), "Arial", 22.0f,
                0.0f, eng::Color3B(255, 255, 255));
            const int job = creature->getPropNum(kPropJob);
            // Keeps the array index within 0 to 3; other job values leave the plate without an
            // icon.
            if (job >= 1 && job <= 4) {
                if (eng::Sprite* icon = eng::Sprite::create(kJobIcons[job - 1])) {
                    icon->setScale(0.8f);
                    fitStandIn(icon, kJobIcons[job - 1], kJobIconSide, kJobIconSide);
                    icon->setPosition(eng::Point(size.width * (side == 0 ? 0.22f : 0.78f), size.height * 0.3f));
                    plate->addChild(icon, 2);
                }
            }
            eng::String* name = creature->getName();
            // White for the player's own side, red for the other.
            const eng::Color3B colour = side == own ? eng::Color3B(255, 255, 255) : eng::Color3B(231, 0, 0);
            eng::LabelTTF* nameLabel = HCommonFun::addLabelInNodeW(
                plate, 2, kPlateNameTag + 100 * side + slot,
                eng::Point(side == 0 ? size.width * 0.3f : size.width * 0.7f + 18.0f, size.height * 0.6f - 2.0f),
                name ? name->getCString() : "", "Arial", 22.0f, 0.0f, colour);
            // Runs last because it measures the boxes of both finished labels.
            keepNameOnScreen(plate, nameLabel, numberLabel, side);
        }
    }
}
