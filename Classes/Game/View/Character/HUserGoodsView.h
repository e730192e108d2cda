/*
 * Declares the dialog for using several goods of one stack. The caller sets the goods and the
 * maximum, then shows it; the slider reports back through the delegate interface.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Hall/JostSliderView.h"

namespace eng {
class LabelTTF;
}
class IContainerGoods;

// Asks how many of a stack of consumables to use, with a slider from 1 to the stack size.
class HUserGoodsView : public HBaseLayer, public JostSliderViewDelegate {
public:
    static constexpr int kBackgroundTag = 11;
    static constexpr int kUseTag = 12;
    static constexpr int kCloseTag = 13;
    static constexpr int kSliderTag = 14;

    static HUserGoodsView* create() { return eng::initAndAutorelease(new HUserGoodsView(), &HUserGoodsView::init); }
    ~HUserGoodsView() override;

    void setUserGoods(IContainerGoods* goods);
    IContainerGoods* getUserGoods() const { return goods_; }
    // Takes effect with the next slider value; the count and the label are not recomputed here.
    void setMaxCount(int count) { max_ = count; }
    int getMaxCount() const { return max_; }
    int getCount() const { return count_; }
    JostSliderView* getSlider() const { return slider_; }
    eng::LabelTTF* getNameLabel() const { return label_; }

    void showUI() override;
    void removeUI() override;
    void jostSliderView(JostSliderView* slider, float value) override;

    void userGoodsCallBack(eng::Ref* sender);
    void exitCallBack(eng::Ref* sender);

private:
    void updateLabel();

    // Held through safeAssign and released in the destructor.
    IContainerGoods* goods_ = nullptr;
    // Not retained here; set in showUI and valid only until removeUI, as is the slider.
    eng::LabelTTF* label_ = nullptr;
    JostSliderView* slider_ = nullptr;
    int max_ = 1;
    int count_ = 1;
};
