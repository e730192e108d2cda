/*
 * Lays out a titled row of boxes and fills them with goods pictures and counts. addMaterial writes
 * to the box at next_ and then advances it, so consecutive calls run from left to right until
 * clear starts over. The boxes are built once in initWithTitle and later only emptied, which lets
 * the other methods use boxes_ without null checks.
 */
#include "Game/View/Cards/HFMaterialView.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/CardFenjieMaterial.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace {

const eng::Size kPanelSize(400.0f, 130.0f);

}  // namespace

HFMaterialView* HFMaterialView::createWithTitle(const char* title) {
    return eng::initAndAutorelease(new HFMaterialView(), &HFMaterialView::initWithTitle, title);
}

bool HFMaterialView::initWithTitle(const char* title) {
    if (!eng::Node::init()) return false;
    eng::Size size = kPanelSize;
    if (eng::Sprite* background = eng::Sprite::create("fusionRoom_icon_2.png")) {
        size = background->getContentSize();
        background->setAnchorPoint(eng::Point(0.0f, 0.0f));
        addChild(background, 0);
    }
    setContentSize(size);
    const float step = size.width / kBoxes;
    for (int i = 0; i < kBoxes; ++i) {
        eng::Node* box = eng::Sprite::create("Character_FrameBoxB.png");
        // A bare node stands in when the frame picture is missing, so that boxes_[i] is set either
        // way.
        if (!box) {
            box = eng::Node::create();
            box->setContentSize(eng::Size(76.0f, 76.0f));
            box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        }
        // Centres each box in an equal column: at the fallback width of 400 the step is 100 and
        // the centres lie at 50, 150, 250 and 350.
        box->setPosition(eng::Point(step * (i + 0.5f), size.height * 0.4f));
        addChild(box, 1);
        boxes_[i] = box;
    }
    title_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(size.width / 2.0f, size.height - 14.0f),
                                         title ? title : "", "Arial", 16.0f, 0.0f, eng::Color3B(255, 255, 255));
    return true;
}

void HFMaterialView::setTitle(const char* title) {
    if (title_) title_->setString(title ? title : "");
}

eng::Node* HFMaterialView::box(int index) const { return index >= 0 && index < kBoxes ? boxes_[index] : nullptr; }

void HFMaterialView::addMaterial(CardFenjieMaterial* material, int count) {
    if (!material) return;
    // The wrap happens here and not after the increment, so next_ can rest at 4 after the fourth
    // goods. The fifth then replaces the contents of box 0 while the other boxes keep theirs.
    if (next_ >= kBoxes) next_ = 0;
    eng::Node* target = boxes_[next_];
    target->removeAllChildrenWithCleanup(true);
    const eng::Size size = target->getContentSize();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* goods = centre ? centre->GetGoodsInfoByID(material->m_iGoodsID) : nullptr;
    // Goods without config data or a picture still use up a box, and may show a count alone.
    if (goods && goods->getArticleID_z()) {
        const std::string name = std::string(goods->getArticleID_z()->getCString()) + ".jpg";
        if (eng::Sprite* picture = eng::Sprite::create(name.c_str())) {
            picture->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
            target->addChild(picture, 1, kTagPicture);
        }
    }
    if (count > 0)
        HCommonFun::addStrokeLabelInNodeW(target, 2, kTagCount, eng::Point(size.width - 4.0f, 4.0f),
                                          std::to_string(count).c_str(), "Arial", 18.0f, 0.0f,
                                          eng::Color3B(255, 255, 255), eng::TextHAlignment::Right,
                                          eng::TextVAlignment::Bottom, 1.0f, eng::Color3B(0, 0, 0));
    ++next_;
}

void HFMaterialView::clear() {
    for (eng::Node* b : boxes_) b->removeAllChildrenWithCleanup(true);
    next_ = 0;
}
