#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableCell.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/graphics/Sprite.h"

namespace eng {
class Array;
class Dictionary;
class LabelTTF;
class LayerColor;
class Menu;
class MenuItemSprite;
class String;
}  // namespace eng
class HTaskModel;
class IGroupDataProxy;

class HTaskLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void CancelNew(int groupID) { (void)groupID; }
    virtual void getprize(int groupID) { (void)groupID; }
};

// Marks of the list rows.
enum TASK_VIEW_STATUS { TASK_VIEW_STATUS_NONE = 0, TASK_VIEW_STATUS_FINISH = 1, TASK_VIEW_STATUS_NEW = 2 };

// A task row of the list: its title and mark.
class HTaskTableCell : public HTableCell {
public:
    static constexpr int kTitleTag = 1;
    static constexpr int kMarkTag = 2;

    static HTaskTableCell* create(const eng::Size& size);

    virtual int getstatus() const { return status_; }
    virtual void setstatus(int status);
    virtual std::string gettitle() const { return title_; }
    virtual void settitle(const std::string& title);
    void setSelected(bool selected, bool animated) override;
    bool isSelected() const { return selected_; }

protected:
    HTaskTableCell() = default;
    bool initWithSize(const eng::Size& size, const eng::Color4B& face, float fontSize);

    eng::LayerColor* face_ = nullptr;
    eng::Color4B faceColor_;
    int status_ = TASK_VIEW_STATUS_NONE;
    std::string title_;
    bool selected_ = false;
};

// A section header of the list.
class HTaskTableHeader : public HTaskTableCell {
public:
    static HTaskTableHeader* create(const eng::Size& size);

    virtual bool getisEmpty() const { return empty_; }
    virtual void setisEmpty(bool empty) { empty_ = empty; }
    virtual bool gethadInitedStatus() const { return inited_; }
    virtual void sethadInitedStatus(bool inited) { inited_ = inited; }

private:
    HTaskTableHeader() = default;
    bool empty_ = false;
    bool inited_ = false;
};

// The upper right panel: name, goal lines and description of a task.
class HTaskInfoView : public eng::Sprite {
public:
    static constexpr int kNameTag = 21;
    static constexpr int kAimTag = 22;
    static constexpr int kTargetsTag = 23;
    static constexpr int kDesTitleTag = 24;
    static constexpr int kDesTag = 25;

    static HTaskInfoView* create();
    void updateInfo(HTaskModel* model);
    void clear();

private:
    HTaskInfoView() = default;
};

// The lower right panel: the prize entries and the gold finish panel.
class HTaskPrizeView : public eng::Sprite {
public:
    static constexpr int kTitleTag = 31;
    static constexpr int kEntriesTag = 32;
    static constexpr int kCardTag = 33;
    static constexpr int kGoldPanelTag = 34;
    static constexpr int kGoodsTag = 40;  // the first goods entry; the next ones follow

    static HTaskPrizeView* create();
    // Shows the model's prize; the gold panel goes into `layer` (the screen) at (560, 48).
    void updatePrize(HTaskModel* model, eng::Node* layer);
    void clear(eng::Node* layer);
    void hideGoldPanel(eng::Node* layer);
    void onPass(eng::Ref* sender);

    int getGroupID() const { return groupID_; }
    int getTaskID() const { return taskID_; }
    int getGoldPrice() const { return goldPrice_; }

private:
    HTaskPrizeView() = default;

    int groupID_ = -1;
    int taskID_ = -1;
    int goldPrice_ = 0;
};

// The task screen: the four sections of the hero's tasks on the left; the selected task's goals,
// description and prize on the right, with the prize button and the finish-at-once panel.
class HTaskLayer : public HScreenLayer<HTaskLayerDelegate>, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kSections = 4;
    static constexpr int kCloseMenuTag = 20;
    static constexpr int kPrizeMenuTag = 8;
    static constexpr int kTableTag = 9;
    static constexpr int kInfoTag = 10;
    static constexpr int kPrizeTag = 11;
    static constexpr int kGlowTag = 12;
    static constexpr int kGoldPanelTag = 13;

    static HTaskLayer* create() { return eng::initAndAutorelease(new HTaskLayer(), &HTaskLayer::init); }
    ~HTaskLayer() override;

    void showUI() override;
    void removeUI() override;

    // Section key "0" to "3" to an array of HTaskModel.
    virtual eng::Dictionary* gettasks() const { return tasks_; }
    virtual void settasks(eng::Dictionary* tasks);
    virtual eng::Array* getheadcell() const { return headCells_; }
    virtual void setheadcell(eng::Array* cells);

    int NubSectionForTableView(const HTableView* table) override;
    int NubSubSectionForTableView(const HTableView* table, int section) override;
    eng::Size SizeForSection(const HTableView* table) override;
    eng::Size SizeForSubSection(const HTableView* table, int section) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    using HTableViewDelegate::tableCellTouched;
    void scrollViewDidScroll(HScrollView* view) override { (void)view; }
    void scrollViewDidZoom(HScrollView* view) override { (void)view; }

    // Puts the model in section type - 1, in place of the model of the same group; nothing for no model
    // or a type outside 1 to 4.
    void updateTaskGroup(int type, HTaskModel* model);
    // The model of the group in the section of the type, or null.
    HTaskModel* findModel(int type, int groupID) const;
    void removeModel(int type, int groupID);
    // The current selection becomes the first finished task, or none.
    void refreshTaskView();
    void toCompleteIndexPathIfNeed();
    void updateRightPanelIfNeedForFinishTask(HTaskModel* model);
    void onPrize(eng::Ref* sender);
    void onClose(eng::Ref* sender);

    int getCurrentSection() const { return currentSection_; }
    int getCurrentRow() const { return currentRow_; }
    HTableView* getTable() const { return table_; }
    HTaskInfoView* getInfoView() const { return info_; }
    HTaskPrizeView* getPrizeView() const { return prize_; }
    eng::MenuItemSprite* getPrizeButton() const { return prizeButton_; }
    eng::Sprite* getPrizeGlow() const { return glow_; }
    HTaskModel* currentModel() const;

private:
    HTaskLayer() = default;
    eng::Array* sectionTasks(int section) const;
    HTaskTableHeader* header(int section) const;
    void touchPath(int section, int row);
    void showPrizeGlow(bool on);
    void refreshHeaderMark(int section);
    void closed();

    eng::Dictionary* tasks_ = nullptr;
    eng::Array* headCells_ = nullptr;
    HTableView* table_ = nullptr;
    HTaskInfoView* info_ = nullptr;
    HTaskPrizeView* prize_ = nullptr;
    eng::Menu* prizeMenu_ = nullptr;
    eng::MenuItemSprite* prizeButton_ = nullptr;
    eng::Sprite* glow_ = nullptr;
    int currentSection_ = 0;
    int currentRow_ = -1;
};
