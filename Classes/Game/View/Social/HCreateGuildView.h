#pragma once

#include <functional>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/ui/EditBox.h"

namespace eng {
class MenuItemSprite;
}

// The create-guild panel: the name field, the silver and level conditions with their ticks, OK and
// Cancel. Every button reports (name typed, button tag) to its owner, which closes it.
class HCreateGuildView : public HBaseLayer, public eng::EditBoxDelegate {
public:
    static constexpr int kOkTag = 1;
    static constexpr int kCancelTag = 2;
    static constexpr int kPanelTag = 10;
    static constexpr int kNameFieldTag = 11;
    static constexpr int kSilverTickTag = 12;
    static constexpr int kLevelTickTag = 13;
    static constexpr int kCloseTag = 14;
    static constexpr int kCost = 5000;

    using Callback = std::function<void(const std::string& text, int tag)>;

    static HCreateGuildView* create();
    void addTarget(Callback callback) { callback_ = std::move(callback); }

    void showUI() override;
    void onClick(eng::Ref* sender);
    void OnExit(eng::Ref* sender);
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    eng::EditBox* getNameField() const { return nameField_; }
    eng::MenuItemSprite* getOkButton() const { return ok_; }

private:
    HCreateGuildView() = default;
    void callback(const std::string& text, int tag);

    Callback callback_;
    eng::EditBox* nameField_ = nullptr;
    eng::MenuItemSprite* ok_ = nullptr;
};
