#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"

// The back key: "KEY_PAD_BACK" asks with the exit dialog whether to leave (or hands leaving to the
// platform when the site service asks for that); "KEY_PAD_HOME" does nothing. No view component.
class HKeyPadMediator : public HBaseMediator, public HDialogBoxDelegate {
public:
    static constexpr const char* NAME = "HKeyPadMediator";
    static constexpr int kDialogTag = 1000;
    static constexpr int kDialogZOrder = 2000;

    HKeyPadMediator();
    ~HKeyPadMediator() override;

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onKeyBack();
    void okMenuItemCallback(HDialogBox* box) override;
    void cancelMenuItemCallback(HDialogBox* box) override;
    void OnEquipExtend(IContainerGoods* equipment, int option) override;

    // The open exit dialog; null when none is on the screen.
    HExitDialog* getExitDialog();

private:
    void forgetDialog();

    // Held so that a dialog taken off the screen by other means (removeRootUI, a parent emptied) is
    // seen as gone at the next back press instead of blocking it.
    HExitDialog* dialog_ = nullptr;
};
