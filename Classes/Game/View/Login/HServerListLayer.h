#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Update/server_item.h"

namespace eng {
class Ref;
}

// The server list on the login screen: every entry of the application configuration's server list as
// a button in a page view, the last chosen server beside it; a choice stores the server in the client
// settings and stored settings, closes the panel and hands the entry to the site service.
class HServerListLayer : public HBaseLayer, public HPageViewDataSource {
public:
    static constexpr const char* kLastServerKey = "LAST_SEVERID_STR";
    static constexpr int kBackdropTag = 100;
    static constexpr int kPanelTag = 1;
    static constexpr int kPageViewTag = 2;
    static constexpr int kLastServerMenuTag = 3;
    static constexpr int kLastServerCaptionTag = 4;
    static constexpr int kRows = 3;
    static constexpr int kColumns = 2;

    static HServerListLayer* create();
    ~HServerListLayer() override;

    void showUI() override;
    void removeUI() override;

    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void tableCellHighlight(HPageView* view, eng::Node* cell) override;
    void tableCellUnhighlight(HPageView* view, eng::Node* cell) override;

    void onServerListMenu(eng::Ref* sender);
    // "Touch the screen to start": a tap off the servers' buttons starts with the server played last, or
    // with the first one shown when none is marked.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The entry a tap off the buttons starts with; -1 when there is none.
    int defaultPosition() const;

    const std::vector<server_item>& getServers() const { return servers_; }
    HPageView* getPageView() const { return pageView_; }
    eng::Node* getPanel() const { return panel_; }

    // The entry position shown in cell `index`.
    int positionOfCell(int index) const;
    // The stored text naming the server: id and debug value with a separator between.
    static std::string lastServerText(const server_item& server);
    // Whether the stored text names the server; a text stored without separator by an older version is
    // read as it was written, the id's digits followed by the debug value's.
    static bool isLastServer(const std::string& stored, const server_item& server);
    // "V a.b.c" of the configuration's version number.
    static std::string versionText(int version);

private:
    void addServerSelector();
    eng::Node* buttonFor(int position, eng::Ref* target, bool asMenuItem);

    std::vector<server_item> servers_;
    HPageView* pageView_ = nullptr;
    eng::Node* panel_ = nullptr;
    int lastPosition_ = -1;
    bool tapStarted_ = false;
};
