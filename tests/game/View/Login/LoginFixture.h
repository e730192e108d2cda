/*
 * Shared setup for the login tests: a test application, a recording site service, and the login
 * layer with its mediator. A test sets the service's switches and the server list, calls show(),
 * and then acts through touches or direct calls. The notifications that matter are collected by a
 * recorder and read through sent(). TearDown destroys the configuration singletons, so names and
 * servers don't carry over to the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Game/View/Login/HLoginLayer.h"
#include "Game/View/Login/HLoginMediator.h"
#include "Update/CCAppConfig.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/TestGameApp.h"

namespace loginview {

// A site service whose log-in mode, list order and back-key mode the test sets; it records calls.
class LoginSite : public testsupport::RecordingSiteService {
public:
    bool customDisabled = false;
    int showType = 1;
    int backKeyMode = 0;
    // The calls received are stored in order, so a test can check which server or choice was
    // passed on.
    std::vector<server_item> chosen;
    std::vector<int> selects;

    bool disableCustomLogin() override { return customDisabled; }
    int getServerShowType() override { return showType; }
    void selectServer(const server_item& server) override { chosen.push_back(server); }
    void LoginSelect(int choice) override { selects.push_back(choice); }
    int retBackKeyMode() override { return backKeyMode; }
    bool C2JExit() override {
        calls.push_back("C2JExit");
        return true;
    }
};

// Builds a server whose numbers follow from its id: id 1 gives serverid 10 and port 7001. Servers
// with different ids therefore differ in each of these values.
inline server_item server(int id, int debug, const std::string& name = "s", const std::string& state = "new") {
    server_item item;
    item.id = id;
    item.serverid = id * 10;
    item.debug = debug;
    item.name = name;
    item.state = state;
    item.url = "127.0.0.1";
    item.port = 7000 + id;
    return item;
}

// The screen fixture with a test application object and its site service, and the login screen with
// its mediator as start-up adds them.
class LoginFixture : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        app_.reset(new testsupport::TestGameApp());
        // The application gets a pointer to a member. site_ is declared before app_, so it is also
        // destroyed after it.
        app_->setSiteService(&site_);
        login_ = addScreenWithMediator<HLoginLayer, HLoginMediator>(0);
        // Created last, so notifications sent while the screen is being added aren't counted.
        recorder_.reset(new testsupport::NotificationRecorder(
            {"LOGIN_C", "FLOAT_MESSAGE", "HDialogWaitOpen_E", "HDialogWaitClose_E", "ShowHEnergyLayer_E"},
            "LoginFixtureRecorder"));
    }
    // Takes things down in the opposite order: the recorder first, the base fixture last.
    void TearDown() override {
        recorder_.reset();
        HConfig::destroyInstance();
        CCAppConfig::purgeAppConfig();
        app_.reset();
        ScreenFixture::TearDown();
    }

    void setServers(const std::vector<server_item>& servers) {
        CCAppConfig::shareAppConfig()->setServerList(servers);
    }
    void show(eng::Ref* body = nullptr) {
        mvc::Facade::getInstance()->sendNotification("ShowHLoginLayer_E", body);
        testsupport::ScreenPicture::save("login");
    }
    // Sends a touch at the node's place instead of calling it directly, so a modal layer on top
    // can swallow the tap.
    void tapNode(eng::Node* node) { touch.tap(testsupport::NodeQuery::worldPosition(node)); }
    // Asks for tag and type together and returns null when no menu item matches.
    eng::MenuItem* itemTagged(eng::Node* under, int tag) {
        return dynamic_cast<eng::MenuItem*>(testsupport::NodeQuery::find(under, [tag](eng::Node* n) {
            return n->getTag() == tag && dynamic_cast<eng::MenuItem*>(n) != nullptr;
        }));
    }
    // Holds just the names listed in SetUp; any other notification goes unrecorded.
    testsupport::NotificationRecorder& sent() { return *recorder_; }

    LoginSite site_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    HLoginLayer* login_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> recorder_;
};

}  // namespace loginview
