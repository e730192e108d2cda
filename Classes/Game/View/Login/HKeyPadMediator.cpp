#include "Game/View/Login/HKeyPadMediator.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "facade/Notification.h"

namespace {

ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

int backKeyMode() {
    ISiteService* site = siteService();
    return site ? site->retBackKeyMode() : 0;
}

}  // namespace

HKeyPadMediator::HKeyPadMediator() : HBaseMediator(NAME, nullptr) {}

HKeyPadMediator::~HKeyPadMediator() { forgetDialog(); }

std::vector<std::string> HKeyPadMediator::listNotificationInterests() { return {"KEY_PAD_BACK", "KEY_PAD_HOME"}; }

void HKeyPadMediator::handleNotification(mvc::Notification* notification) {
    if (notification->getName() == "KEY_PAD_BACK") onKeyBack();
}

void HKeyPadMediator::forgetDialog() {
    if (!dialog_) return;
    HExitDialog* dialog = dialog_;
    dialog_ = nullptr;
    dialog->release();
}

HExitDialog* HKeyPadMediator::getExitDialog() {
    if (dialog_ && (!dialog_->getParent() || !dialog_->isShowUI())) forgetDialog();
    return dialog_;
}

void HKeyPadMediator::onKeyBack() {
    if (getExitDialog()) return;
    const int mode = backKeyMode();
    if (mode != 0 && mode != 2) {
        if (ISiteService* site = siteService()) site->C2JExit();
        return;
    }
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) {
        eng::log("back key: no root node for the exit dialog");
        return;
    }
    HExitDialog* dialog = HExitDialog::create(this, HLocalizedStringGetter::getStringByKey("ExitGame"),
                                              HLocalizedStringGetter::getStringByKey("Prompt"), false,
                                              DIALOG_MENU_TYPE_PICTURE);
    if (!dialog) return;
    dialog->retain();
    dialog_ = dialog;
    root->addChild(dialog, kDialogZOrder, kDialogTag);
    if (!dialog->isShowUI()) dialog->showUI();
}

void HKeyPadMediator::okMenuItemCallback(HDialogBox* box) {
    if (!box || box != dialog_) return;
    forgetDialog();
    if (backKeyMode() == 0) {
        eng::Director::getInstance()->end();
    } else if (ISiteService* site = siteService()) {
        site->C2JExit();
    }
}

void HKeyPadMediator::cancelMenuItemCallback(HDialogBox* box) {
    (void)box;
    forgetDialog();
}

void HKeyPadMediator::OnEquipExtend(IContainerGoods* equipment, int option) {
    (void)equipment;
    (void)option;
}
