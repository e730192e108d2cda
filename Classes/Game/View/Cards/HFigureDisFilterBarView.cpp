/*
 * Builds a dialog with two scrolling lists side by side and turns their scroll positions into a
 * choice of album node. showUI collects the nodes of one version, fills both tables and scrolls
 * them to the rows set beforehand, so the setters have to run first. A tap or the end of a scroll
 * moves a table to a whole row and schedules readRows, which stores the rows and swaps the right
 * list when the left row has changed. Confirming closes the view and then hands the chosen node to
 * the delegate.
 */
#include "Game/View/Cards/HFigureDisFilterBarView.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "HIGameApp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// The blank rows give the first and last entries room to scroll to the same place as the others. A
// section is its entry plus 3, so entry 0 is section 3, while a scroll offset of 0 rows stands for
// entry 0.
constexpr int kEmptyRowsAbove = 3;
constexpr int kEmptyRowsBelow = 4;
constexpr int kCellLabelTag = 5;

// Null counts as empty. The result is signed, so count - 1 gives -1 for an empty list where an
// unsigned count would wrap.
int countOf(eng::Array* list) { return list ? static_cast<int>(list->count()) : 0; }

}  // namespace

// Only the two lists are released here; the delegate and the tables are plain pointers, and the
// tables live as children of the panels.
HFigureDisFilterBarView::~HFigureDisFilterBarView() {
    eng::safeRelease(parents_);
    eng::safeRelease(children_);
}

void HFigureDisFilterBarView::setParentList(eng::Array* list) { eng::safeAssign(parents_, list); }
void HFigureDisFilterBarView::setChildrenList(eng::Array* list) { eng::safeAssign(children_, list); }

// The result is an array even for a null node, which showUI relies on when it dereferences it in
// its loops.
eng::Array* HFigureDisFilterBarView::childNodesOf(CardIndexInfo* node) {
    eng::Array* nodes = eng::Array::create();
    if (!node) return nodes;
    eng::Array* children = node->doGetChildren();
    if (!children || !node->isChildIndex()) return nodes;
    for (eng::Ref* object : *children)
        if (auto* child = dynamic_cast<CardIndexInfo*>(object)) nodes->addObject(child);
    return nodes;
}

void HFigureDisFilterBarView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 220), window.width, window.height), -1);

    // Every node of every group of the version's root, in order.
    eng::Array* parents = eng::Array::create();
    ConfigDataCenter* centre = g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
    eng::Array* roots = centre ? centre->getRootIndexs() : nullptr;
    // A version outside the roots leaves both lists empty, and confirming then only closes the
    // view.
    if (roots && version_ >= 0 && version_ < countOf(roots))
        for (eng::Ref* group : *childNodesOf(static_cast<CardIndexInfo*>(roots->objectAtIndex(static_cast<unsigned int>(version_)))))
            for (eng::Ref* node : *childNodesOf(static_cast<CardIndexInfo*>(group))) parents->addObject(node);
    setParentList(parents);
    const int count = countOf(parents_);
    // The row is cut to the list: with 5 nodes row 7 becomes 4. With none it becomes 0, and the
    // next line passes null to get an empty right list.
    const int parentAt = std::min(std::max(parentRow_, 0), std::max(count - 1, 0));
    setChildrenList(childNodesOf(count > 0 ? static_cast<CardIndexInfo*>(parents_->objectAtIndex(static_cast<unsigned int>(parentAt))) : nullptr));

    const char* heads[2] = {"Deck_Filter_RaceAndP.png", "Figure_Filter_Type.png"};
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* panel = eng::Sprite::create("Deck_Filter_table_backgroud.jpg");
        // Without the image a fixed size stands in, so that the tables still get their measures.
        eng::Size size = panel ? panel->getContentSize() : eng::Size(300.0f, 460.0f);
        if (!panel) {
            panel = eng::Sprite::create();
            panel->setContentSize(size);
        }
        panel->setPosition(eng::Point(window.width * (side == 0 ? 0.3f : 0.62f), window.height * 0.5f));
        addChild(panel, 1);
        if (eng::Sprite* head = eng::Sprite::create(heads[side])) {
            head->setPosition(eng::Point(size.width / 2.0f, size.height - head->getContentSize().height / 2.0f));
            panel->addChild(head, 2);
        }
        // At a panel height of 460 the table reaches from 9.2 to 404.8, which leaves the top free
        // for the heading.
        HTableView* table = HTableView::create(this, eng::Size(size.width, 0.86f * size.height));
        tableWidth_ = size.width;
        table->tableDelegate = this;
        table->setPosition(eng::Point(0.0f, 0.02f * size.height));
        panel->addChild(table, 1, side == 0 ? kFigureFilterLeftTag : kFigureFilterRightTag);
        (side == 0 ? left_ : right_) = table;
        // The table pointer has to be stored before the reload: listOf tells the tables apart by
        // left_, and the left table would otherwise be filled from children_.
        table->reloadData();
    }
    // Offsets count in rows of 66 from the minimum, so parentAt 3 lies 198 above it. No animation
    // is asked for, so the dialog opens on the earlier choice.
    left_->setContentOffset(eng::Point(0.0f, left_->minContainerOffset().y + parentAt * kFigureFilterRowHeight));
    const int childAt = std::min(std::max(childRow_, 0), std::max(countOf(children_) - 1, 0));
    right_->setContentOffset(eng::Point(0.0f, right_->minContainerOffset().y + childAt * kFigureFilterRowHeight));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kFigureFilterMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HFigureDisFilterBarView::onClose))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        menu->addChild(close, 0, kFigureFilterCloseTag);
    }
    if (eng::MenuItemSprite* confirm = HCommonFun::getScaleMenuItemSprite(
            "Deck_btn_queding.png", nullptr, nullptr, this, menu_selector(HFigureDisFilterBarView::onConfirm))) {
        confirm->setPosition(eng::Point(0.9f * window.width, 0.1f * window.height));
        menu->addChild(confirm, 0, kFigureFilterConfirmTag);
    }
}

// The waiting read is stopped and the table pointers are cleared before the children go, so that
// readRows cannot work on removed tables.
void HFigureDisFilterBarView::removeUI() {
    if (!isShowUI()) return;
    stopActionByTag(kFigureFilterReadTag);
    left_ = nullptr;
    right_ = nullptr;
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
}

eng::Array* HFigureDisFilterBarView::listOf(const HTableView* table) const {
    return table == left_ ? parents_ : children_;
}

int HFigureDisFilterBarView::NubSectionForTableView(const HTableView* table) {
    return countOf(listOf(table)) + kEmptyRowsAbove + kEmptyRowsBelow;
}

eng::Size HFigureDisFilterBarView::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(tableWidth_, kFigureFilterRowHeight);
}

HTableCell* HFigureDisFilterBarView::CellForSection(const HTableView* table, int section) {
    HTableCell* cell = const_cast<HTableView*>(table)->dequeueCell(true);
    if (!cell) cell = HTableCell::create();
    // A reused cell still carries its old label, which would show under the new one or in a blank
    // row.
    cell->removeAllChildrenWithCleanup(true);
    // The table places a cell by its centre.
    eng::Array* list = listOf(table);
    // With 5 entries sections 3 to 7 get a label, while 0 to 2 and 8 to 11 stay blank.
    const int entry = section - kEmptyRowsAbove;
    if (entry >= 0 && entry < countOf(list)) {
        auto* node = static_cast<CardIndexInfo*>(list->objectAtIndex(static_cast<unsigned int>(entry)));
        HCommonFun::addLabelInNodeW(cell, 1, kCellLabelTag, eng::Point(0.0f, 0.0f),
                                    node->getName() ? node->getName()->getCString() : "", "Arial", 32.0f, 0.0f,
                                    eng::Color3B(165, 167, 96));
    }
    return cell;
}

void HFigureDisFilterBarView::scrollToRow(HTableView* table, int row) {
    table->setContentOffset(eng::Point(0.0f, table->minContainerOffset().y + row * kFigureFilterRowHeight), true);
}

// Blank rows act differently by side: the left table ignores a tap on them, the right one goes to
// its nearer end. With 5 children a tap on section 9 is entry 6 and scrolls to row 4.
void HFigureDisFilterBarView::tableCellTouched(HTableView* table, HTableCell* cell) {
    if (!cell || (table != left_ && table != right_)) return;
    const int count = countOf(listOf(table));
    const int entry = static_cast<int>(cell->getIdx()) - kEmptyRowsAbove;
    if (entry >= 0 && entry < count) {
        scrollToRow(table, entry);
    } else if (table == right_) {
        scrollToRow(table, entry < 0 ? 0 : std::max(count - 1, 0));
    } else {
        return;
    }
    readLater();
}

void HFigureDisFilterBarView::ScorllViewDidScrollStoped(HScrollView* view) {
    auto* table = dynamic_cast<HTableView*>(view);
    if (!table || (table != left_ && table != right_)) return;
    const float d = table->getContentOffset().y - table->minContainerOffset().y;
    int row = static_cast<int>(d / kFigureFilterRowHeight);
    if (row < 0) row = 0;
    // Goes to the nearer row: 98 is 32 past row 1 and stays there, 100 is 34 past it and moves to
    // row 2. The row can become the count itself, one past the last entry, so code that indexes
    // with it cuts it again.
    if (d - row * kFigureFilterRowHeight > 32.0f && row < countOf(listOf(table))) ++row;
    const float snapped = table->minContainerOffset().y + row * kFigureFilterRowHeight;
    if (snapped != table->getContentOffset().y) table->setContentOffset(eng::Point(0.0f, snapped), true);
    readLater();
}

// Each call drops the waiting read and starts the 0.2 seconds anew, so a quick run of taps and
// scroll stops ends in one read.
void HFigureDisFilterBarView::readLater() {
    stopActionByTag(kFigureFilterReadTag);
    eng::Action* action = eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::CallFunc::create(this, callfunc_selector(HFigureDisFilterBarView::readRows)),
        nullptr);
    action->setTag(kFigureFilterReadTag);
    runAction(action);
}

void HFigureDisFilterBarView::readRows() {
    if (!left_ || !right_) return;
    const int parent = static_cast<int>((left_->getContentOffset().y - left_->minContainerOffset().y) / kFigureFilterRowHeight);
    if (parent != parentRow_) {
        parentRow_ = parent;
        const int count = countOf(parents_);
        const int at = std::min(std::max(parent, 0), std::max(count - 1, 0));
        setChildrenList(childNodesOf(count > 0 ? static_cast<CardIndexInfo*>(parents_->objectAtIndex(static_cast<unsigned int>(at))) : nullptr));
        // The new children have to be set before the reload, because the table takes its row count
        // and labels from them.
        right_->reloadData();
        right_->setContentOffset(eng::Point(0.0f, right_->minContainerOffset().y));
        // The right table was just put back to its first row, so this pass has no child row to
        // read.
        childRow_ = 0;
        return;
    }
    childRow_ = static_cast<int>((right_->getContentOffset().y - right_->minContainerOffset().y) / kFigureFilterRowHeight);
}

// Reports the chosen child, or the node itself when it has no children; the child row then goes
// out as stored. The children are fetched from the node again, so the pair matches whatever the
// right table shows.
void HFigureDisFilterBarView::onConfirm(eng::Ref* sender) {
    (void)sender;
    const int count = countOf(parents_);
    HFigureDisFilterBarViewDelegate* delegate = delegate_;
    if (count > 0) {
        // Both rows are cut to their lists.
        const int parent = std::min(std::max(parentRow_, 0), count - 1);
        auto* node = static_cast<CardIndexInfo*>(parents_->objectAtIndex(static_cast<unsigned int>(parent)));
        eng::Array* children = childNodesOf(node);
        int child = childRow_;
        if (children->count() > 0) {
            child = std::min(std::max(childRow_, 0), static_cast<int>(children->count()) - 1);
            node = static_cast<CardIndexInfo*>(children->objectAtIndex(static_cast<unsigned int>(child)));
        }
        // onClose takes the view out of its parent, which can drop the last reference; the retain
        // keeps it alive until the delegate has returned.
        eng::ScopedRetain keep(this);
        onClose(nullptr);
        if (delegate) delegate->FigureDisFilterWithInfo(node, parent, child);
        return;
    }
    onClose(nullptr);
}

void HFigureDisFilterBarView::onClose(eng::Ref* sender) {
    (void)sender;
    removeUI();
    removeFromParentAndCleanup(true);
}
