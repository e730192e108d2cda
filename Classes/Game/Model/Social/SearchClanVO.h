#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// The filters and page of a guild search or ranking request.
class SearchClanVO : public eng::Ref {
public:
    // No filters (null), page 0, type 0.
    static SearchClanVO* create();
    // Empty filters, the page, type 0.
    static SearchClanVO* createVoForSearchPage(int page);
    // The filters, page 1, type 0.
    static SearchClanVO* createVoForSearchGuildName(eng::String* name, eng::String* chairman);
    // Empty filters, the page, the ranking type (0 total, 1 weekly).
    static SearchClanVO* createVoForRankListWithType(int type, int page);
    virtual bool init() { return true; }

    virtual eng::String* getGuildName() const { return m_pGuildName; }
    virtual void setGuildName(eng::String* name);
    virtual eng::String* getChairmanName() const { return m_pChairmanName; }
    virtual void setChairmanName(eng::String* name);
    // Counted from 1.
    virtual int getPage() const { return m_iPage; }
    virtual void setPage(int page) { m_iPage = page; }
    virtual int getType() const { return m_iType; }
    virtual void setType(int type) { m_iType = type; }

    ~SearchClanVO() override;

protected:
    SearchClanVO() = default;

private:
    eng::String* m_pGuildName = nullptr;
    eng::String* m_pChairmanName = nullptr;
    int m_iPage = 0;
    int m_iType = 0;
};
