/*
 * Shows the goods of one or two containers as a paged grid of item boxes, and keeps the boxes
 * current as goods are added, removed or modified. showUI makes the boxes, walks the containers to
 * fill them and hands them to a page view. Without a filter a box stands for a fixed location, the
 * second container following the first; with a filter the boxes hold only matching goods and are
 * found again by UID. The delegate supplies the filters and is told of goods placed, changed,
 * removed or touched.
 */
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/CContainerGoodsItem.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace {

const eng::Color3B kMarkGreen(41, 228, 27);

// ID 0 means no container, which is how a view over a single container leaves out the second.
IContainer* containerOf(unsigned int id) {
    CContainerMgr* manager = CContainerMgr::current();
    return manager && id != 0 ? manager->GetContainer(id) : nullptr;
}

}  // namespace

HViewBoxContainerBoxLayer* HViewBoxContainerBoxLayer::create(int viewType, unsigned int rows, unsigned int columns,
                                                             const eng::Size& viewSize, const eng::Size& boxSize,
                                                             unsigned int firstContainer, int boxCount) {
    return create(viewType, rows, columns, viewSize, boxSize, firstContainer, 0, boxCount);
}

HViewBoxContainerBoxLayer* HViewBoxContainerBoxLayer::create(int viewType, unsigned int rows, unsigned int columns,
                                                             const eng::Size& viewSize, const eng::Size& boxSize,
                                                             unsigned int firstContainer,
                                                             unsigned int secondContainer, int boxCount) {
    auto* view = new HViewBoxContainerBoxLayer();
    // Not yet autoreleased at this point, so a failed init has to release the object itself.
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->viewType_ = viewType;
    // The grid needs at least one row and one column. A box count of 0 or less is stored as 0,
    // which makes showUI take the count from the container sizes.
    view->rows_ = rows > 0 ? rows : 1;
    view->columns_ = columns > 0 ? columns : 1;
    view->boxSize_ = boxSize;
    view->first_ = firstContainer;
    view->second_ = secondContainer;
    view->boxCount_ = boxCount > 0 ? boxCount : 0;
    view->setContentSize(viewSize);
    view->autorelease();
    return view;
}

HViewBoxContainerBoxLayer::~HViewBoxContainerBoxLayer() { eng::safeRelease(boxes_); }

void HViewBoxContainerBoxLayer::setItems(eng::Array* boxes) { eng::safeAssign(boxes_, boxes); }

bool HViewBoxContainerBoxLayer::filter(IContainerGoods* goods, int kindFilter, int subFilter) {
    if (!goods) return false;
    // Comes before the record lookup, so without a filter goods that have no record pass as well.
    if (kindFilter == 0) return true;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = centre ? centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
    if (!record) return false;
    const int kind = record->GetType();
    const int sub = record->GetSubClass();
    switch (kindFilter) {
        case 1: return kind == 1;
        case 2: return kind == 2;
        // Sub filter 1 narrows this to subclass 1; other sub filters let the whole type through.
        case 3: return kind == 3 && (subFilter != 1 || sub == 1);
        case 4: return kind == 1 && sub == 10;
        case 5: return kind == 3 && sub == 2;
        default: return false;
    }
}

int HViewBoxContainerBoxLayer::kindFilter() const { return delegate_ ? delegate_->getFilter(viewType_) : 0; }

int HViewBoxContainerBoxLayer::subFilter() const { return delegate_ ? delegate_->getSubFilter(viewType_) : 0; }

// The check for 0 matters: with no second container second_ is 0, and a change with ID 0 would
// otherwise match it.
bool HViewBoxContainerBoxLayer::knows(unsigned int containerId) const {
    return containerId != 0 && (containerId == first_ || containerId == second_);
}

CItemViewBox* HViewBoxContainerBoxLayer::boxAt(int index) const {
    if (!boxes_ || index < 0 || static_cast<std::size_t>(index) >= boxes_->count()) return nullptr;
    return static_cast<CItemViewBox*>(boxes_->objectAtIndex(static_cast<std::size_t>(index)));
}

// Null for a null box, an empty box, or an item whose context is not container goods. Callers use
// it both to read the goods and to test whether a box is free.
IContainerGoods* HViewBoxContainerBoxLayer::goodsOf(CItemViewBox* box) {
    Item* item = box ? box->GetItem() : nullptr;
    return item ? dynamic_cast<IContainerGoods*>(item->GetContext()) : nullptr;
}

void HViewBoxContainerBoxLayer::fill(CItemViewBox* box, IContainerGoods* goods, bool equipped) {
    CContainerGoodsItem* item = CContainerGoodsItem::creat();
    if (item) item->SetContext(goods);
    box->SetItem(item);
    // The tag keeps a second mark from being added when the box is filled again.
    if (equipped && !box->getChildByTag(CItemViewBox::kEquippedTag)) {
        const eng::Size size = box->getContentSize();
        if (eng::LabelTTF* mark = HCommonFun::addLabelInNode(box, 20, CItemViewBox::kEquippedTag,
                                                             eng::Point(4.0f, size.height - 4.0f), "E", "Arial", 20.0f,
                                                             2, kMarkGreen, eng::TextHAlignment::Left,
                                                             eng::TextVAlignment::Top))
            mark->setAnchorPoint(eng::Point(0.0f, 1.0f));
    }
}

void HViewBoxContainerBoxLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    IContainer* first = containerOf(first_);
    if (!first) return;
    IContainer* second = containerOf(second_);
    CContainerMgr* manager = CContainerMgr::current();
    // A container was found, so the manager it came from is not null here.
    for (IContainer* container : {first, second})
        if (container && !container->GetOpen()) manager->requestOpen(container->GetID());

    setItems(eng::Array::create());
    int count = boxCount_;
    // Sizes of 30 and 10 give 40 boxes, one for each location.
    if (count == 0) count = first->GetSize() + (second ? second->GetSize() : 0);
    const int kinds = kindFilter();
    const int subs = subFilter();
    // Where the walk through the containers stands: the container (0 first, 1 second) and its location.
    int walking = 0;
    int location = 0;
    for (int i = 0; i < count; ++i) {
        CItemViewBox* box = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), boxSize_.width, boxSize_.height);
        if (!box) continue;
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setTag(kBoxTagBase + i);
        if (eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxA.png")) {
            frame->setPosition(eng::Point(boxSize_.width / 2.0f, boxSize_.height / 2.0f));
            box->addChild(frame, -1);
        }
        box->setScale(boxSize_.width / 100.0f);
        boxes_->addObject(box);
        // Finds the goods for this box. Without a filter each location uses one box, so an empty
        // location leaves an empty box and the box index follows the location, which boxForChange
        // relies on. With a filter, locations that do not match are passed over: matches at 0, 3
        // and 7 go into boxes 0, 1 and 2. When both containers are used up, walking is 2 and the
        // remaining boxes stay empty.
        while (walking < 2) {
            IContainer* container = walking == 0 ? first : second;
            if (!container || location >= container->GetSize()) {
                ++walking;
                location = 0;
                continue;
            }
            // The location moves on before the tests, so that passing over goods cannot read the
            // same place forever.
            IContainerGoods* goods = container->GetGoodsByLocation(location++);
            if (kinds == 0) {
                if (goods) {
                    fill(box, goods, false);
                    if (delegate_) delegate_->addGoods(this, goods);
                }
                break;
            }
            if (!filter(goods, kinds, subs)) continue;
            // Goods of the first container are marked only when a second one is shown beside it.
            fill(box, goods, walking == 0 && second != nullptr);
            if (delegate_) delegate_->addGoods(this, goods);
            break;
        }
    }
    pageView_ = HPageView::create(this, rows_, columns_, getContentSize(), boxSize_, boxes_);
    if (!pageView_) return;
    pageView_->setShowType(kPageShowDots);
    pageView_->setShowPage(true);
    addChild(pageView_, 0, kPageViewTag);
}

void HViewBoxContainerBoxLayer::removeUI() {
    if (!isShowUI()) return;
    // Cleared together with the boxes, so that change handlers arriving later find nothing to work
    // on.
    pageView_ = nullptr;
    setItems(nullptr);
    HBaseLayer::removeUI();
}

// Finds the box a change belongs to. Under a filter the location says nothing about the box, so
// the goods are looked up by UID, and null goods find none.
CItemViewBox* HViewBoxContainerBoxLayer::boxForChange(int location, IContainerGoods* goods,
                                                      unsigned int containerId) const {
    if (!boxes_) return nullptr;
    if (kindFilter() > 0) {
        if (!goods) return nullptr;
        for (eng::Ref* object : *boxes_) {
            auto* box = static_cast<CItemViewBox*>(object);
            IContainerGoods* shown = goodsOf(box);
            if (shown && shown->GetUID() == goods->GetUID()) return box;
        }
        return nullptr;
    }
    int index = location;
    // The second container's boxes come after all those of the first: with 30 locations in the
    // first, location 4 of the second is box 34. If both IDs are the same, the location counts as
    // the first's.
    if (containerId == second_ && second_ != first_) {
        IContainer* first = containerOf(first_);
        index += first ? first->GetSize() : 0;
    }
    return boxAt(index);
}

void HViewBoxContainerBoxLayer::onItemAdd(int location, IContainerGoods* goods, unsigned int containerId,
                                          bool equipped) {
    if (!isShowUI() || !goods || !knows(containerId) || !boxes_) return;
    CItemViewBox* target = nullptr;
    // Under a filter new goods take the first free box, whatever their location; if no box is
    // free, they are not shown and the delegate is not told.
    if (kindFilter() > 0) {
        if (!filter(goods, kindFilter(), subFilter())) return;
        for (eng::Ref* object : *boxes_) {
            auto* box = static_cast<CItemViewBox*>(object);
            if (!goodsOf(box)) {
                target = box;
                break;
            }
        }
    } else {
        target = boxForChange(location, goods, containerId);
    }
    if (!target) return;
    fill(target, goods, equipped);
    if (delegate_) delegate_->addGoods(this, goods);
}

void HViewBoxContainerBoxLayer::onItemRemove(int location, IContainerGoods* goods, unsigned int containerId) {
    if (!isShowUI() || !knows(containerId)) return;
    CItemViewBox* box = boxForChange(location, goods, containerId);
    // An already empty box is left alone, so the delegate does not hear of the same removal twice.
    if (!box || !goodsOf(box)) return;
    // The box stays in place and the others do not move up, so box indexes remain valid.
    box->SetItem(nullptr);
    if (delegate_) delegate_->removeGoods(this, goods);
}

void HViewBoxContainerBoxLayer::onItemModify(int location, IContainerGoods* goods, unsigned int containerId) {
    if (!isShowUI() || !goods || !knows(containerId)) return;
    CItemViewBox* box = boxForChange(location, goods, containerId);
    if (!box) return;
    // Passing on the present state keeps a marked box marked and adds no mark to a plain one.
    const bool marked = box->getChildByTag(CItemViewBox::kEquippedTag) != nullptr;
    fill(box, goods, marked);
    if (delegate_) delegate_->modifyGoods(this, goods);
}

// Returns the boxes, not the goods, as several stacks may share one goods ID. With no match or no
// boxes the array is empty, not null.
eng::Array* HViewBoxContainerBoxLayer::FindGoodsWithId(int goodsId) {
    eng::Array* found = eng::Array::create();
    if (!boxes_) return found;
    for (eng::Ref* object : *boxes_) {
        auto* box = static_cast<CItemViewBox*>(object);
        IContainerGoods* goods = goodsOf(box);
        if (goods && static_cast<int>(goods->GetGoodsID()) == goodsId) found->addObject(box);
    }
    return found;
}

void HViewBoxContainerBoxLayer::PageCellTouched(HPageView* /*view*/, eng::Node* cell, eng::Touch* /*touch*/) {
    auto* box = dynamic_cast<CItemViewBox*>(cell);
    // A cell that is not an item box gives a null box and so null goods; past the check below, box
    // is valid.
    IContainerGoods* goods = goodsOf(box);
    if (!goods) return;
    if (delegate_) delegate_->onTouched(this, goods, box);
    box->PlaySelectedEffect();
}

// Follows the same steps as a short touch, but reports to onLongTouched; empty boxes do not react.
void HViewBoxContainerBoxLayer::PageCellLongTouched(HPageView* /*view*/, eng::Node* cell) {
    auto* box = dynamic_cast<CItemViewBox*>(cell);
    IContainerGoods* goods = goodsOf(box);
    if (!goods) return;
    if (delegate_) delegate_->onLongTouched(this, goods, box);
    box->PlaySelectedEffect();
}
