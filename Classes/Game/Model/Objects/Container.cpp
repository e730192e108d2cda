#include "Game/Model/Objects/Container.h"

#include <algorithm>
#include <vector>

#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IContainerMgr.h"
#include "engine/base/Dictionary.h"

Container* Container::create() {
    return eng::initAndAutorelease(new Container(), &Container::init);
}

bool Container::init() {
    eng::safeAssign(m_pEntries, eng::Dictionary::create());
    return true;
}

Container::~Container() {
    // Entries kept elsewhere must not point at a container that is gone.
    if (m_pEntries) {
        for (const eng::Dictionary::Element& element : *m_pEntries) {
            IContainerGoods* entry = static_cast<IContainerGoods*>(element.object);
            if (entry->GetContainer() == this) entry->SetContainer(nullptr);
        }
    }
    eng::safeRelease(m_pEntries);
}

void Container::Create(unsigned int id, int size, bool canAdd, bool canRemove, IContainerMgr* manager,
                       unsigned int type) {
    m_uID = id;
    m_iSize = size;
    m_bCanAdd = canAdd;
    m_bCanRemove = canRemove;
    m_pManager = manager;
    m_uType = type;
    m_bOpen = false;
}

IContainerGoods* Container::GetGoodsByUID(unsigned int uid) const {
    for (const eng::Dictionary::Element& element : *m_pEntries) {
        IContainerGoods* entry = static_cast<IContainerGoods*>(element.object);
        if (entry->GetUID() == uid) return entry;
    }
    return nullptr;
}

IContainerGoods* Container::GetGoodsByLocation(int location) const {
    return static_cast<IContainerGoods*>(m_pEntries->objectForKey(static_cast<intptr_t>(location)));
}

bool Container::CanAdd(IContainerGoods* entry, int location) const {
    (void)entry;
    return m_bCanAdd && location >= 0 && location < m_iSize;
}

bool Container::CanRemove(IContainerGoods* entry, int location) const {
    return m_bCanRemove && entry && entry->GetLocation() == location && entry->GetContainer() == this &&
           !entry->IsLock();
}

int Container::GetGoodsNumber() const {
    return static_cast<int>(m_pEntries->count());
}

IContainerGoods* Container::CreateGoods(unsigned int uid, bool locked, unsigned int value) {
    return m_pManager ? m_pManager->CreateGoods(uid, locked, value, m_uType) : nullptr;
}

void Container::AddGoodsAt(int location, IContainerGoods* entry) {
    const intptr_t key = static_cast<intptr_t>(location);
    if (!entry) {
        m_pEntries->removeObjectForKey(key);
        return;
    }
    entry->SetLocation(location);
    entry->SetContainer(this);
    m_pEntries->setObject(entry, key);
}

void Container::forEachByLocation(const std::function<bool(IContainerGoods*)>& visit) const {
    std::vector<intptr_t> locations = m_pEntries->allIntKeys();
    std::sort(locations.begin(), locations.end());
    for (intptr_t location : locations) {
        IContainerGoods* entry = static_cast<IContainerGoods*>(m_pEntries->objectForKey(location));
        if (entry && visit(entry)) return;
    }
}

IContainerGoods* Container::GetContainerGoodsByGoodsId(unsigned int goodsId) const {
    IContainerGoods* found = nullptr;
    forEachByLocation([&](IContainerGoods* entry) {
        if (entry->GetGoodsID() != goodsId) return false;
        found = entry;
        return true;
    });
    return found;
}

bool Container::sumReaches(unsigned int goodsId, unsigned int count, bool removableOnly, unsigned int* total) const {
    bool reached = false;
    unsigned long long sum = 0;
    forEachByLocation([&](IContainerGoods* entry) {
        if (entry->GetGoodsID() != goodsId) return false;
        if (removableOnly && !CanRemove(entry, entry->GetLocation())) return false;
        sum += entry->GetNumber();
        if (!total && sum >= count) reached = true;
        return reached;
    });
    if (total) *total = static_cast<unsigned int>(std::min<unsigned long long>(sum, 0xFFFFFFFFu));
    return reached;
}

bool Container::IsExistByGoodsID(unsigned int goodsId, unsigned int count) const {
    return sumReaches(goodsId, count, false, nullptr);
}

unsigned int Container::GetNumByGoodsID(unsigned int goodsId) const {
    unsigned int total = 0;
    sumReaches(goodsId, 0, false, &total);
    return total;
}

bool Container::IsRemoveByGoodsID(unsigned int goodsId, unsigned int count) const {
    return sumReaches(goodsId, count, true, nullptr);
}

unsigned int Container::GetRemoveNumByGoodsID(unsigned int goodsId) const {
    unsigned int total = 0;
    sumReaches(goodsId, 0, true, &total);
    return total;
}
