#pragma once

namespace eng {
class Array;
}

class PeiFangInfo;

// The rune-recipe table in memory, read from the data centre once, on the first getInstance.
// Lookups ending in ByPeiFangId compare the recipe's scroll goods id, those ending in ByIndex its recipe
// id; each takes the first matching recipe and answers 0 (null) when none matches or nothing was loaded.
class PeiFangConfig {
public:
    static PeiFangConfig* getInstance();
    // Drops the instance, so the next getInstance reads the table again (tests).
    static void destroyInstance();

    virtual eng::Array* getPeiFanArray() const { return m_pPeiFanArray; }
    virtual void setPeiFanArray(eng::Array* recipes);

    // Rune id of the recipe with that scroll.
    int FuWenByPeiFangId(int warrantID) const;
    // Recipe id of the recipe with that rune.
    int GetIndexByFuWenId(int fuWenID) const;
    // Scroll goods id of the recipe with that recipe id.
    int PeiFangByIndex(int peiFangID) const;
    int FuWenByIndex(int peiFangID) const;
    int CrystalByIndex(int peiFangID) const;
    int CrystalByPeiFangId(int warrantID) const;
    // Achievement id of the recipe with that scroll.
    int ChengJiuByPeiFangId(int warrantID) const;
    PeiFangInfo* GetPeiFangInfoByPeiFangId(int warrantID) const;

    PeiFangConfig(const PeiFangConfig&) = delete;
    PeiFangConfig& operator=(const PeiFangConfig&) = delete;

protected:
    PeiFangConfig() = default;
    virtual ~PeiFangConfig();

private:
    PeiFangInfo* findByWarrant(int warrantID) const;
    PeiFangInfo* findByIndex(int peiFangID) const;
    PeiFangInfo* findByFuWen(int fuWenID) const;

    eng::Array* m_pPeiFanArray = nullptr;
};
