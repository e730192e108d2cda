#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

namespace eng {
class MenuItem;
class Ref;
}  // namespace eng

class HSmithStoreLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
    // 0 strengthen, 1 synthesis, 2 rune forging.
    virtual void OnPage(int page) { (void)page; }
};

// The smithy's frame: a full-screen modal window with a close button and the three page tabs (strengthen,
// synthesis, rune forging); the pages themselves are its children, made by the mediator.
class HSmithStoreLayer : public HScreenLayer<HSmithStoreLayerDelegate> {
public:
    static constexpr int kRuneBackdropTag = 10;
    static constexpr int kTabTagBase = 20;
    static constexpr int kMenuTag = 30;
    static constexpr int kCloseTag = 40;

    static HSmithStoreLayer* create();
    bool init() override;

    void showUI() override;
    void removeUI() override;

    virtual int getOpenMenuItemIndex() const { return openIndex_; }
    virtual void setOpenMenuItemIndex(int index) { openIndex_ = index; }
    virtual int getSelectGoodID() const { return selectGoodId_; }
    virtual void setSelectGoodID(int goodsId) { selectGoodId_ = goodsId; }

    // A tab pressed (its menu item, tagged kTabTagBase + page).
    void OnPage(eng::Ref* sender);
    void OnExit(eng::Ref* sender);
    // The tab button of the page while shown, else null.
    eng::MenuItem* tab(int page) const { return page >= 0 && page < 3 ? tabs_[page] : nullptr; }

private:
    int openIndex_ = 0;
    int selectGoodId_ = 0;
    eng::MenuItem* tabs_[3] = {nullptr, nullptr, nullptr};
};
