/*
 * Builds a recipe cell in one pass: create makes the node, stores the recipe and the size, then
 * draws backdrop, picture, name and cost around the cell's centre. The drawing runs once, so
 * setting another recipe later swaps the held reference and leaves the picture and labels as they
 * were. Without a recipe the cell is just its backdrop.
 */
#include "Game/View/Character/HFuWenInfoCell.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"


HFuWenInfoCell* HFuWenInfoCell::create(PeiFangInfo* recipe, const eng::Size& size) {
    auto* cell = new HFuWenInfoCell();
    // On a failed init the node is not yet in the autorelease pool, so it has to be released by
    // hand.
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    // Must come before creatUI, which reads the stored recipe for the picture, name and cost.
    cell->setPeiFangInfo(recipe);
    cell->setContentSize(size);
    cell->creatUI(size);
    return cell;
}

HFuWenInfoCell::~HFuWenInfoCell() { eng::safeRelease(recipe_); }

void HFuWenInfoCell::setPeiFangInfo(PeiFangInfo* recipe) { eng::safeAssign(recipe_, recipe); }

void HFuWenInfoCell::creatUI(const eng::Size& size) {
    if (eng::Sprite* backdrop = eng::Sprite::create("SmithStore_fuwenzhizaodi.png")) {
        backdrop->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        addChild(backdrop, 0);
    }
    if (!recipe_) return;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* rune = centre ? centre->GetGoodsInfoByID(recipe_->m_iFuWenID) : nullptr;
    if (CItemViewBox* picture = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 76.0f, 76.0f)) {
        picture->ignoreAnchorPointForPosition(false);
        picture->setAnchorPoint(eng::Point(0.5f, 0.5f));
        picture->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f + 20.0f));
        picture->ShowGoods(recipe_->m_iFuWenID, 1);
        addChild(picture, 1);
    }
    // The colour table is read for ranks 0 to 5 alone; rank 6 takes the fixed colour, as does the
    // -1 of a missing record, which would otherwise index before the table.
    const int rank = rune ? rune->GetRank() : -1;
    const eng::Color3B colour = rank >= 0 && rank <= 5 ? g_strEquipQualityColor[rank] : eng::Color3B(218, 5, 226);
    if (rune && rune->getName())
        HCommonFun::addLabelInNodeW(this, 2, 0, eng::Point(size.width / 2.0f, size.height / 2.0f - 35.0f),
                                    rune->getName()->getCString(), "Arial", 18.0f, size.width - 10.0f, colour);
    if (eng::Sprite* crystal = eng::Sprite::create("MoneyIcon_shuijing.png")) {
        crystal->setPosition(eng::Point(size.width / 2.0f - 20.0f, 22.0f));
        addChild(crystal, 2);
    }
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(size.width / 2.0f, 22.0f),
                               std::to_string(recipe_->m_iCostCrystal).c_str(), "Arial", 18.0f, 6,
                               eng::Color3B(255, 255, 255), eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}
