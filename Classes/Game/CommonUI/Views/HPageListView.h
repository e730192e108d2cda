#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Geometry.h"

namespace eng {
class Array;
class Node;
class Touch;
}  // namespace eng

class HPageListView;
class HPageViewDataSource;

// Where a page list gets its items from: one view per index.
class HAdaptor {
public:
    virtual ~HAdaptor() = default;
    virtual eng::Ref* getItem(int index) = 0;
    virtual int getItemCount() = 0;
    virtual eng::Node* getView(int index) = 0;
    virtual int getIndexOf(eng::Ref* item) = 0;
    virtual int getIndexOfView(eng::Ref* view) = 0;
    // The current item was tapped.
    virtual void onSelectItem(eng::Node* view, int index) {
        (void)view;
        (void)index;
    }
    virtual void onChangeCurrent(eng::Node* view, int current, int previous) {
        (void)view;
        (void)current;
        (void)previous;
    }
    virtual void onItemEnter(eng::Node* view, int index) {
        (void)view;
        (void)index;
    }
    virtual void onItemExit(eng::Node* view, int index) {
        (void)view;
        (void)index;
    }
};

// Items from a retained engine array; indexes wrap around.
class HArrayAdaptor : public HAdaptor {
public:
    ~HArrayAdaptor() override;
    void setItemArray(eng::Array* items);
    eng::Array* getItemArray() const { return items_; }
    eng::Ref* getItem(int index) override;
    int getItemCount() override;
    int getIndexOf(eng::Ref* item) override;

private:
    eng::Array* items_ = nullptr;
};

// An array of nodes, each filled once through a page view data source when first shown.
class HDataSourceAdaptor : public HArrayAdaptor {
public:
    static constexpr int kFilledTag = 1;

    HDataSourceAdaptor(HPageListView* list, HPageViewDataSource* dataSource) : list_(list), dataSource_(dataSource) {}
    eng::Node* getView(int index) override;
    int getIndexOfView(eng::Ref* view) override { return getIndexOf(view); }
    void onSelectItem(eng::Node* view, int index) override;

private:
    HPageListView* list_;
    HPageViewDataSource* dataSource_;
};

// The indicator under a page list.
class HPageSubscript : public eng::Node {
public:
    virtual void onChangeCurrent(eng::Node* view, int current, int previous) = 0;
};

// A row of dots, the current one white.
class HIconSubscript : public HPageSubscript {
public:
    static HIconSubscript* create(int count, const char* picture);
    void onChangeCurrent(eng::Node* view, int current, int previous) override;
    int getCount() const { return count_; }

private:
    int count_ = 0;
};

// i wrapped into 0..n-1; 0 when n is not positive.
int loopIndex(int index, int count);
eng::Point getIndexOfOffsetV(const eng::Size& itemSize, int index);
eng::Point getOffsetOfIndexV(const eng::Size& itemSize, int index);
int getCurrentIndex(const eng::Point& point, const eng::Size& itemSize);
int getLeftIndex(const eng::Point& point, const eng::Size& itemSize, const eng::Size& viewSize);
int getRightIndex(const eng::Point& point, const eng::Size& itemSize, const eng::Size& viewSize);
// The item under a touch x in the list's own space, given the container position.
int getSelectIndexV(const eng::Point& touchPoint, const eng::Point& containerPosition, const eng::Size& itemSize);

// A horizontal carousel of equally wide item views with one current item: a fling moves several items, a
// tap on a side item brings it to the middle, a tap on the current item selects it. Loops by default.
class HPageListView : public HBaseLayer {
public:
    static HPageListView* create(const eng::Size& itemSize, const eng::Size& viewSize);
    ~HPageListView() override;
    bool initWithSize(const eng::Size& itemSize, const eng::Size& viewSize);

    // Owned; the previous one is destroyed.
    void setAdaptor(HAdaptor* adaptor);
    HAdaptor* getAdaptor() const { return adaptor_; }
    void setSubscript(HPageSubscript* subscript);
    HPageSubscript* getSubscript() const { return subscript_; }
    void moveToItem(int index, bool animated, float duration = 0.0f);
    void moveToX(float x, bool animated, float duration = 0.0f);
    void setCurrentIndex(int index, bool force);
    int getCurrentIndex() const { return current_; }
    eng::Node* getItemView(int index);
    int getIndexOfView(eng::Node* view);
    void setLoopMode(bool loop);
    bool getLoopMode() const { return loop_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Does nothing: the adaptor holds the items.
    void setItemArray(eng::Array* items) { (void)items; }
    eng::Node* getItemContainer() const { return container_; }

    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    HPageListView() = default;
    int itemCount() const;
    void layout();

    HAdaptor* adaptor_ = nullptr;
    HPageSubscript* subscript_ = nullptr;
    eng::Node* container_ = nullptr;
    eng::Size itemSize_;
    eng::Point lastPosition_;
    bool needsUpdate_ = true;
    int current_ = 0;
    bool loop_ = true;
    int trackedTouch_ = -1;
    bool enabled_ = true;
    bool touching_ = false;
    // Frame time since the tracked touch went down: a clock that only moves forward.
    double touchSeconds_ = 0.0;
    eng::Point touchStart_;
};
