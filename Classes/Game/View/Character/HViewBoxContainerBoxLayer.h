#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Views/HPageView.h"

namespace eng {
class Array;
}
class CItemViewBox;
class HViewBoxContainerBoxLayer;
class IContainer;
class IContainerGoods;

// What a container box view asks its owner and tells it; every operation does nothing by default.
class HViewBoxContainerBoxLayerDelegate : public HBaseLayerDelegate {
public:
    // Goods-kind filter of the view type: 0 everything, 1 equipment, 2 medicine, 3 other goods, 4 runes,
    // 5 rune recipe scrolls.
    virtual int getFilter(int /*viewType*/) { return 0; }
    // With kind filter 3, 1 keeps only strengthening stones.
    virtual int getSubFilter(int /*viewType*/) { return 0; }
    virtual void onTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/, eng::Node* /*box*/) {}
    virtual void onLongTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/, eng::Node* /*box*/) {}
    virtual void addGoods(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/) {}
    virtual void modifyGoods(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/) {}
    virtual void removeGoods(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/) {}
};

// The goods of one or two of the hero's containers as a paged grid of item boxes (tags 100 + index), kept in
// step with the container messages its owner passes on. With a kind filter every passing goods takes the
// next box in container order (the first container's goods marked "E" when there is a second container);
// without one each location has its own box, the second container's locations following the first's.
class HViewBoxContainerBoxLayer : public HBaseLayer, public HPageViewDataSource {
public:
    static constexpr int kBoxTagBase = 100;
    static constexpr int kPageViewTag = 1;

    static HViewBoxContainerBoxLayer* create(int viewType, unsigned int rows, unsigned int columns,
                                             const eng::Size& viewSize, const eng::Size& boxSize,
                                             unsigned int firstContainer, int boxCount);
    static HViewBoxContainerBoxLayer* create(int viewType, unsigned int rows, unsigned int columns,
                                             const eng::Size& viewSize, const eng::Size& boxSize,
                                             unsigned int firstContainer, unsigned int secondContainer, int boxCount);
    ~HViewBoxContainerBoxLayer() override;

    // Whether the goods pass the kind and sub-class filters.
    static bool filter(IContainerGoods* goods, int kindFilter, int subFilter);

    void showUI() override;
    void removeUI() override;

    void onItemAdd(int location, IContainerGoods* goods, unsigned int containerId, bool equipped);
    void onItemRemove(int location, IContainerGoods* goods, unsigned int containerId);
    void onItemModify(int location, IContainerGoods* goods, unsigned int containerId);
    // A new autoreleased array of the boxes showing goods of the goods id, in grid order.
    eng::Array* FindGoodsWithId(int goodsId);

    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void PageCellLongTouched(HPageView* view, eng::Node* cell) override;
    virtual eng::Array* getItems() const { return boxes_; }
    virtual void setItems(eng::Array* boxes);

    void setDelegate(HViewBoxContainerBoxLayerDelegate* delegate) { delegate_ = delegate; }
    HViewBoxContainerBoxLayerDelegate* getDelegate() const { return delegate_; }
    int getViewType() const { return viewType_; }
    HPageView* getPageView() const { return pageView_; }
    // The box at the grid index, null outside the grid.
    CItemViewBox* boxAt(int index) const;
    // The goods a box shows, null for an empty box.
    static IContainerGoods* goodsOf(CItemViewBox* box);

private:
    HViewBoxContainerBoxLayer() = default;
    int kindFilter() const;
    int subFilter() const;
    bool knows(unsigned int containerId) const;
    // The box a change lands in: by uid with a filter, by location (the second container's after the
    // first's) without; null when none.
    CItemViewBox* boxForChange(int location, IContainerGoods* goods, unsigned int containerId) const;
    void fill(CItemViewBox* box, IContainerGoods* goods, bool equipped);

    HViewBoxContainerBoxLayerDelegate* delegate_ = nullptr;
    HPageView* pageView_ = nullptr;
    unsigned int first_ = 0;
    unsigned int second_ = 0;
    int boxCount_ = 0;
    int viewType_ = 0;
    eng::Size boxSize_;
    unsigned int rows_ = 1;
    unsigned int columns_ = 1;
    eng::Array* boxes_ = nullptr;
};
