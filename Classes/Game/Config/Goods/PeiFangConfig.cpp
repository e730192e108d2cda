/*
 * Keeps the recipe list in one lazily made instance and answers lookups by scroll, recipe or rune
 * id. The public lookups go through three private finders, which differ just in the field they
 * compare and share the linear scan in findFirst. The int lookups turn a missing recipe into 0, so
 * a 0 answer can also mean that the field itself is 0.
 */
#include "Game/Config/Goods/PeiFangConfig.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "engine/base/Array.h"

namespace {

PeiFangConfig* g_instance = nullptr;

// Returns the first match in array order, so with duplicate ids the earlier recipe wins. The
// pointer is not retained for the caller.
template <class Match>
PeiFangInfo* findFirst(eng::Array* recipes, Match match) {
    if (!recipes) return nullptr;
    for (std::size_t i = 0; i < recipes->count(); ++i) {
        // An element of another type casts to null and is skipped.
        auto* recipe = dynamic_cast<PeiFangInfo*>(recipes->objectAtIndex(i));
        if (recipe && match(recipe)) return recipe;
    }
    return nullptr;
}

}  // namespace

PeiFangConfig* PeiFangConfig::getInstance() {
    if (!g_instance) {
        g_instance = new PeiFangConfig();
        // The list is fetched just here, when the instance is made. Without a current data centre
        // it stays null, and lookups find nothing until setPeiFanArray supplies one.
        if (ConfigDataCenter* centre = ConfigDataCenter::current()) {
            g_instance->setPeiFanArray(centre->GetPeiFangInfo());
        }
    }
    return g_instance;
}

void PeiFangConfig::destroyInstance() {
    // The destructor releases the recipe list; clearing the pointer lets getInstance build a new
    // instance. Pointers from an earlier getInstance are invalid after this.
    delete g_instance;
    g_instance = nullptr;
}

PeiFangConfig::~PeiFangConfig() {
    eng::safeRelease(m_pPeiFanArray);
}

void PeiFangConfig::setPeiFanArray(eng::Array* recipes) {
    eng::safeAssign(m_pPeiFanArray, recipes);
}

PeiFangInfo* PeiFangConfig::findByWarrant(int warrantID) const {
    return findFirst(m_pPeiFanArray,
                     [warrantID](PeiFangInfo* recipe) { return recipe->m_iWarrantID == warrantID; });
}

PeiFangInfo* PeiFangConfig::findByIndex(int peiFangID) const {
    return findFirst(m_pPeiFanArray,
                     [peiFangID](PeiFangInfo* recipe) { return recipe->m_iPeiFangID == peiFangID; });
}

PeiFangInfo* PeiFangConfig::findByFuWen(int fuWenID) const {
    return findFirst(m_pPeiFanArray,
                     [fuWenID](PeiFangInfo* recipe) { return recipe->m_iFuWenID == fuWenID; });
}

// Despite the parameter name in the method, the key is the scroll's goods id, not m_iPeiFangID;
// FuWenByIndex takes the latter.
int PeiFangConfig::FuWenByPeiFangId(int warrantID) const {
    PeiFangInfo* recipe = findByWarrant(warrantID);
    return recipe ? recipe->m_iFuWenID : 0;
}

int PeiFangConfig::GetIndexByFuWenId(int fuWenID) const {
    PeiFangInfo* recipe = findByFuWen(fuWenID);
    return recipe ? recipe->m_iPeiFangID : 0;
}

int PeiFangConfig::PeiFangByIndex(int peiFangID) const {
    PeiFangInfo* recipe = findByIndex(peiFangID);
    return recipe ? recipe->m_iWarrantID : 0;
}

int PeiFangConfig::FuWenByIndex(int peiFangID) const {
    PeiFangInfo* recipe = findByIndex(peiFangID);
    return recipe ? recipe->m_iFuWenID : 0;
}

int PeiFangConfig::CrystalByIndex(int peiFangID) const {
    PeiFangInfo* recipe = findByIndex(peiFangID);
    return recipe ? recipe->m_iCostCrystal : 0;
}

int PeiFangConfig::CrystalByPeiFangId(int warrantID) const {
    PeiFangInfo* recipe = findByWarrant(warrantID);
    return recipe ? recipe->m_iCostCrystal : 0;
}

int PeiFangConfig::ChengJiuByPeiFangId(int warrantID) const {
    PeiFangInfo* recipe = findByWarrant(warrantID);
    return recipe ? recipe->m_iAchievementID : 0;
}

PeiFangInfo* PeiFangConfig::GetPeiFangInfoByPeiFangId(int warrantID) const {
    return findByWarrant(warrantID);
}
