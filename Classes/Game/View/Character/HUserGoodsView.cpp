/*
 * Shows a dialog in which a slider chooses how many of a stack to use, and sends the choice to the
 * server through the socket proxy. The goods and the maximum are to be set before showUI, which
 * builds the controls and puts the slider at its full end. Slider values come back through
 * jostSliderView, which sets the count and rewrites the label. Both buttons close the dialog; only
 * the use button sends a request first.
 */
#include "Game/View/Character/HUserGoodsView.h"

#include <algorithm>

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"

HUserGoodsView::~HUserGoodsView() { eng::safeRelease(goods_); }

void HUserGoodsView::setUserGoods(IContainerGoods* goods) { eng::safeAssign(goods_, goods); }

void HUserGoodsView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* background = eng::Sprite::create("tower_alert_background.png");
    if (!background) return;
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 1, kBackgroundTag);
    const eng::Size size = background->getContentSize();
    const char* use = HLocalizedStringGetter::getStringByKey("Use");
    HCommonFun::addStrokeLabelInNode(background, 2, 0, eng::Point(0.5f * size.width, 0.9f * size.height), use, "Arial",
                                     24, 0, eng::Color3B(255, 255, 255), eng::TextHAlignment::Center,
                                     eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
    QivAlertView::createButton(background, "tower_button_close.png", nullptr, this,
                               static_cast<eng::SEL_MenuHandler>(&HUserGoodsView::exitCallBack),
                               eng::Point(size.width - 23, size.height - 23), kCloseTag);
    QivAlertView::createButton(background, "tower_button_red.png", use, this,
                               static_cast<eng::SEL_MenuHandler>(&HUserGoodsView::userGoodsCallBack),
                               eng::Point(0.5f * size.width, 0.2f * size.height), kUseTag);
    slider_ = JostSliderView::create();
    // Centred on the background: 50 points in from each side.
    slider_->setContentSize(eng::Size(std::max(0.0f, size.width - 100), win.height / 2));
    slider_->setPosition(50, 0.4f * size.height);
    slider_->setslider(eng::String::create("port_slider_button_2.png"));
    slider_->setsliderBackground(eng::String::create("port_slider_background.png"));
    slider_->setexpandButtonR(eng::String::create("tower_icon_add.png"));
    slider_->setexpandButton(eng::String::create("tower_icon_sub.png"));
    background->addChild(slider_, 3, kSliderTag);
    // The label exists only if goods were set by now; without it updateLabel does nothing.
    if (goods_) {
        GoodsInfo* info = ConfigDataCenter::current() ? ConfigDataCenter::current()->GetGoodsInfoByID(goods_->GetGoodsID())
                                                      : nullptr;
        // The rank indexes the colour table, so it is kept within 0 to 6; goods without a record
        // take colour 0.
        const int rank = info ? std::clamp(info->GetRank(), 0, 6) : 0;
        label_ = HCommonFun::addLabelInNode(background, 2, 0, eng::Point(0.5f * size.width, 0.7f * size.height), "",
                                            "Arial", 24, 0, g_strEquipQualityColor[rank]);
    }
    slider_->showUI();
    // The delegate is set before the percent, and after the label exists, so that a value reported
    // by setPercent can reach this view and be shown.
    slider_->setDelegate(this);
    slider_->setPercent(1.0f);
}

// Turns the slider's share into a whole count, cutting off the fraction but giving at least 1.
// With a maximum of 20, 0.5 gives 10, while 0.02 gives 0.4, cut to 0 and raised to 1. The count
// stays within the maximum as long as the value is at most 1.
void HUserGoodsView::jostSliderView(JostSliderView* slider, float value) {
    (void)slider;
    count_ = std::max(1, static_cast<int>(max_ * value));
    updateLabel();
}

void HUserGoodsView::updateLabel() {
    if (!label_ || !goods_) return;
    eng::String* name = goods_->GetName();
    label_->setString(eng::String::createWithFormat("[%s] X %d %s", name ? name->getCString() : "", count_,
                                                    HLocalizedStringGetter::getStringByKey("Ge"))
                          ->str());
}

// Sends the request, then closes. The dialog closes even when there is no socket proxy or no
// goods, in which case nothing is sent.
void HUserGoodsView::userGoodsCallBack(eng::Ref* sender) {
    (void)sender;
    // A second press after the dialog has gone must not send the request again.
    if (!isShowUI()) return;
    // Read before the popup goes: removing it may release the last hold on it and its goods.
    const unsigned int uid = goods_ ? goods_->GetUID() : 0;
    const int count = count_;
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (socket && goods_) socket->sendUserGoodsWithNum(uid, count);
    removeUI();
}

void HUserGoodsView::exitCallBack(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

void HUserGoodsView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // Both point to nodes in the tree removed below, so they are cleared first; a late updateLabel
    // then finds no label.
    label_ = nullptr;
    slider_ = nullptr;
    // Alive until the frame ends: the removal may come from one of its own buttons.
    retain();
    autorelease();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}
