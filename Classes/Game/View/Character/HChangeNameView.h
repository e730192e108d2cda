/*
 * Declares two popup layers that finish the use of a goods entry, one asking for a name and one
 * for a choice between two toggles. In HCharacterLayer.cpp each is made with create(), given its
 * entry through setUserGoods, added as a child and then shown with showUI, in that order. Each
 * keeps the entry in goods_, and the sure and cancel handlers have the same names in both classes.
 */
#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/ui/EditBox.h"

namespace eng {
class MenuItemToggle;
}
class IContainerGoods;

// Completes the use of a rename item: the new name, sent when it is shorter than 18 bytes.
class HChangeNameView : public HBaseLayer, public eng::EditBoxDelegate {
public:
    static constexpr int kBackgroundTag = 11;
    static constexpr int kNameBoxTag = 10;
    static constexpr int kSureTag = 12;
    static constexpr int kCancelTag = 13;
    // Counted in bytes, not characters: five three-byte UTF-8 characters make 15, while six make
    // 18 and reach the limit.
    static constexpr std::size_t kNameBytesLimit = 18;

    static HChangeNameView* create() { return eng::initAndAutorelease(new HChangeNameView(), &HChangeNameView::init); }
    ~HChangeNameView() override;

    void setUserGoods(IContainerGoods* goods);
    IContainerGoods* getUserGoods() const { return goods_; }
    eng::EditBox* getNameBox() const { return box_; }

    void showUI() override;
    void removeUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void SureChangeNameButton(eng::Ref* sender);
    void CancelChangeNameButton(eng::Ref* sender);

private:
    IContainerGoods* goods_ = nullptr;
    eng::EditBox* box_ = nullptr;
};

// Completes the use of a change-of-sex item: one of two toggles, always one chosen.
class HChangeSexView : public HBaseLayer {
public:
    static constexpr int kBackgroundTag = 11;
    static constexpr int kSureTag = 12;
    static constexpr int kCancelTag = 13;

    static HChangeSexView* create() { return eng::initAndAutorelease(new HChangeSexView(), &HChangeSexView::init); }
    ~HChangeSexView() override;

    void setUserGoods(IContainerGoods* goods);
    IContainerGoods* getUserGoods() const { return goods_; }
    // Tag 1 gives the first toggle and any other value the second, so a wrong tag is not reported.
    eng::MenuItemToggle* getToggle(int tag) const { return tag == 1 ? first_ : second_; }

    void showUI() override;
    void removeUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void onChangeSexMenu(eng::Ref* sender);
    void SureChangeNameButton(eng::Ref* sender);
    void CancelChangeNameButton(eng::Ref* sender);

private:
    IContainerGoods* goods_ = nullptr;
    eng::MenuItemToggle* first_ = nullptr;
    eng::MenuItemToggle* second_ = nullptr;
};
