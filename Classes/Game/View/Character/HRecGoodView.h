/*
 * Declares a dialog that is its own data source: it holds the goods list and fills the cells of
 * the page view it creates.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"

namespace eng {
class Array;
}

// What the server handed out after an item was used: a page of boxes, 2 rows of 3.
class HRecGoodView : public HBaseLayer, public HPageViewDataSource {
public:
    // Tags 11 to 13 mark the frame: the background is the view's child, the close button and page
    // view are the background's.
    static constexpr int kBackgroundTag = 11;
    static constexpr int kCloseTag = 12;
    static constexpr int kPageTag = 13;
    // Tags 1 to 3 work inside a cell, where picture and count hang under the box.
    static constexpr int kBoxTag = 1;
    static constexpr int kPictureTag = 2;
    static constexpr int kCountTag = 3;

    static HRecGoodView* create() { return eng::initAndAutorelease(new HRecGoodView(), &HRecGoodView::init); }
    ~HRecGoodView() override;

    void setGoodListArray(eng::Array* goods);
    eng::Array* getGoodListArray() const { return goods_; }
    HPageView* getPageView() const { return page_; }

    void showUI() override;
    void removeUI() override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void onShowGoods(eng::Node* cell, int kind, int id, int count);
    void onExitMenu(eng::Ref* sender);

private:
    eng::Array* goods_ = nullptr;
    // Not owned; null before showUI and after removeUI.
    HPageView* page_ = nullptr;
};
