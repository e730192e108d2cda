#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Dictionary;
class Sprite;
class String;
}  // namespace eng

// The deck information panel: a modal panel with the deck's name field and its statistics (cards per
// quality, per race, per kind, and the creatures' cooldown bars). Removed from its parent when closed.
class HCardinfoView : public HBaseLayer, public eng::EditBoxDelegate, public HPageViewDataSource {
public:
    // Longest name in encoded bytes.
    static constexpr std::size_t kNameBytes = 15;
    static constexpr int kTagPanel = 1;
    static constexpr int kTagName = 2;
    static constexpr int kTagMenu = 3;
    static constexpr int kTagClose = 4;
    static constexpr int kTagRacePages = 5;
    static constexpr int kTagFirstQuality = 10;
    static constexpr int kTagFirstKind = 20;
    static constexpr int kTagFirstBar = 30;

    // No deck name, renaming allowed. Autoreleased.
    static HCardinfoView* create();
    ~HCardinfoView() override;

    void editBoxEditingDidBegin(eng::EditBox* editBox) override;
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;
    void editBoxTextChanged(eng::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(eng::EditBox* editBox) override;
    virtual eng::String* getDeckName() const { return deckName_; }
    virtual void setDeckName(eng::String* name);
    virtual bool getisCanChangeDeckName() const { return canChangeName_; }
    virtual void setisCanChangeDeckName(bool can) { canChangeName_ = can; }

    void showUI() override;
    void removeUI() override;
    void onExitMenu(eng::Ref* sender);
    // Draws the statistics; nothing for a null or empty dictionary.
    void createInfoPanel(eng::Dictionary* statistics);

    bool isNameChanged() const { return nameChanged_; }
    eng::Node* panel() const { return panel_; }
    eng::EditBox* nameField() const { return nameField_; }

private:
    HCardinfoView() = default;

    eng::String* deckName_ = nullptr;
    bool canChangeName_ = true;
    bool nameChanged_ = false;
    eng::Node* panel_ = nullptr;
    eng::EditBox* nameField_ = nullptr;
};
