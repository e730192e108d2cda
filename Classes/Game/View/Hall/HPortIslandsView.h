#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/scene/Node.h"

namespace eng {
class Array;
}
class JostIslandInfo;
class JostPortView;

// Reports island taps of the islands view.
class HPortIslandsDelegate {
public:
    virtual ~HPortIslandsDelegate() = default;
    virtual void didSelectedIsland(JostPortView* tile, int index) = 0;
};

// One island tile: its picture, name, lock and level tip; a selected tile is framed.
class JostPortView : public eng::Node {
public:
    static constexpr int kFrameTag = 9;
    static JostPortView* create() {
        auto* view = new JostPortView();
        view->init();
        view->autorelease();
        return view;
    }
    void initWithBackground(const std::string& picture);
    void setPortName(const std::string& name);
    void setLock();
    void onAddLevelTip(const std::string& tip);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    bool isLocked() const { return locked_; }
    int islandId = 0;

private:
    bool selected_ = false;
    bool locked_ = false;
};

// The two-column list of island tiles inside the port's scroll view.
class HPortIslandsView : public HBaseLayer {
public:
    static constexpr float kTileHeight = 98.0f;
    static constexpr float kTileWidth = 222.0f;
    static HPortIslandsView* initWithIslandInfo(eng::Array* islands);
    ~HPortIslandsView() override;

    void setSelectedIslandByID(int id);
    void setIslandsDelegate(HPortIslandsDelegate* delegate) { delegate_ = delegate; }
    JostPortView* tileOf(int id) const;
    JostPortView* tileAt(int index) const;
    int count() const;

    // A tap that went down and up at these window points (the port screen hands its touches on): on a
    // tile other than the selected one inside the scroll area, selects it and tells the delegate.
    void tapAt(const eng::Point& down, const eng::Point& up);

    // The scroll area in window points.
    static eng::Rect scrollArea() { return eng::Rect(12, 170, 464, 446); }

private:
    void createIslandView();

    eng::Array* islands_ = nullptr;
    HPortIslandsDelegate* delegate_ = nullptr;
    JostPortView* selected_ = nullptr;
};
