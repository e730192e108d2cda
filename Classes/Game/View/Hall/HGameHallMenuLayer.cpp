#include "Game/View/Hall/HGameHallMenuLayer.h"

#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

}  // namespace

HGameHallMenuLayer* HGameHallMenuLayer::create() {
    return eng::initAndAutorelease(new HGameHallMenuLayer(), &HGameHallMenuLayer::init);
}

void HGameHallMenuLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1, kMenuTag);
    ISiteService* site = siteService();
    eng::Array* pictures = site ? site->getPlatformButtons() : nullptr;
    if (!pictures) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    int cell = ownCellCount();
    int index = 0;
    for (eng::Ref* object : *pictures) {
        auto* name = dynamic_cast<eng::String*>(object);
        const int id = kPlatformCellBase + index++;
        if (!name) continue;
        eng::Sprite* normal = eng::Sprite::create(name->getCString());
        eng::Sprite* pressed = eng::Sprite::create(name->getCString());
        if (!normal || !pressed) continue;
        pressed->setColor(eng::Color3B(129, 129, 129));
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, nullptr, [this, id](eng::Ref*) {
            onCellTouched(id);
        });
        item->setTag(id);
        const int column = cell % kColumns;
        const int row = cell / kColumns;
        item->setPosition(window.width / 2 + (column - (kColumns - 1) / 2.0f) * kCellSize,
                          window.height / 2 - row * kCellSize);
        menu->addChild(item);
        ++cell;
    }
}

void HGameHallMenuLayer::onCellTouched(int cellId) {
    if (cellId < kPlatformCellBase) return;
    if (ISiteService* site = siteService()) site->onClickPlatformButton(cellId - kPlatformCellBase);
}
