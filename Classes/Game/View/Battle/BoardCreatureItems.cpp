/*
 * Builds and swaps the figures of monsters and actors on the map layer. A module change arrives in
 * onChangeModule: a monster loads a sprite by name, an actor composes one from six integers. Both
 * then start the "stand" animation, pass the sprite's record to the item and set the current tile
 * again.
 */
#include <cstring>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Battle/ActorItem.h"
#include "Game/View/Battle/MonsterItem.h"
#include "engine/base/String.h"

void MonsterItem::onChangeModule(int kind, void* data) {
    CreatureItem::onChangeModule(kind, data);
    if (kind == 1 && data) load(static_cast<eng::String*>(data)->getCString());
}

void MonsterItem::load(const std::string& name) {
    HBaseLayer* layer = mapLayer();
    if (!layer) return;
    HMonsterSprite* sprite = HMonsterSprite::create();
    if (!sprite) return;
    // Reached only once the layer and the new sprite exist, so a failed load leaves the old figure
    // standing.
    if (HCreatureSprite* old = getCreatureSprite()) old->removeFromParent();
    setCreatureSprite(sprite);
    sprite->setPosition(eng::Point());
    sprite->showSprite(name);
    layer->addChild(sprite, 3);
    sprite->playAnimation("stand");
    setAnimateItemInfo(sprite->getAnimateItemInfo());
    // The new sprite was put at the origin; repeating the tile command applies the item's current
    // tile to it.
    onCmdSetTilePos(static_cast<int>(getTilePos().x), static_cast<int>(getTilePos().y));
}

void MonsterItem::onCmdAddHalo(const std::string& name) {
    CreatureItem::onCmdAddHalo(name);
    if (getCreatureSprite() && !name.empty()) getCreatureSprite()->showHalo(name);
}

void ActorItem::onChangeModule(int kind, void* data) {
    CreatureItem::onChangeModule(kind, data);
    if (!data) return;
    // Unlike a monster, an actor loses its old figure first and is left without one if the layer
    // or the new sprite is missing.
    if (HCreatureSprite* old = getCreatureSprite()) {
        old->removeFromParent();
        setCreatureSprite(nullptr);
    }
    HBaseLayer* layer = mapLayer();
    if (!layer) return;
    int values[6];
    // The data must hold at least 24 bytes. Values 1, 2, 10, 11, 12, 13 mean sex 1, occupation 2
    // and models 10 to 13.
    std::memcpy(values, data, sizeof values);
    int ids[4] = {values[2], values[3], values[4], values[5]};
    HComposeSprite* sprite = HComposeSprite::createComposeSprite(ids, values[0], values[1]);
    if (!sprite) return;
    setCreatureSprite(sprite);
    layer->addChild(sprite, 3);
    sprite->setPosition(eng::Point());
    setAnimateItemInfo(sprite->getAnimateItemInfo());
    sprite->playAnimation("stand");
    onCmdSetTilePos(static_cast<int>(getTilePos().x), static_cast<int>(getTilePos().y));
}
