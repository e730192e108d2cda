#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
class String;
}  // namespace eng

class ActivityAbsPrize;
class ActivityAbsTarget;

// One timed-activity template (table timeActivity): its texts, discounts and goals with their prizes.
class ActivityInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; columns missing from the row read 0 or the empty text.
    static ActivityInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~ActivityInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getBackground() const { return m_pBackground; }
    virtual void setBackground(eng::String* background);
    virtual eng::String* getRule() const { return m_pRule; }
    virtual void setRule(eng::String* rule);
    // ActivityAbsTarget objects in cell order; empty for an empty cell.
    virtual eng::Array* getTargets() const { return m_pTargets; }
    virtual void setTargets(eng::Array* targets);

    // Appends the goals of a targets cell, {{kind,value,...,{(prize),(prize)}},...,{kind,value}}, to the
    // targets. Goals are told apart by the "}}," closing a prize list, so only the last goal may go
    // without one.
    void createTargets(const std::string& cell);
    // Splits a goal body (the goal without its braces) into its values and its prize list: false for an
    // empty body (no goal); `prizes` is empty when the body holds no "{".
    static bool targetFindPrize(const std::string& body, std::string* goal, std::string* prizes);
    // The goal of the value texts (kind, value 1, value 2), of the class its kind names; missing values
    // read 0.
    static ActivityAbsTarget* createTargetBy(eng::Array* values);
    // The prize of one "(kind,value,...)" text; null for an unknown kind or too few values.
    static ActivityAbsPrize* createTargetPrize(const std::string& text);

    int m_iIndex = 0;
    int m_iTempleID = 0;
    int m_iClientType = 0;
    int m_iServerType = 0;
    int m_iFubenID = 0;
    int m_iFubenMode = 0;
    int m_iEmailmsgID = 0;
    int m_iCardQuality = 0;
    int m_iClanLevel = 0;
    int m_iGongxian = 0;
    int m_iSilver = 0;
    int m_iGold = 0;
    int m_iTp = 0;
    int m_iBefore = 0;
    int m_iCardID = 0;
    int m_iCardNum = 0;
    int m_iDiscountBao = 0;
    int m_iDiscountTool = 0;
    int m_iDiscount = 0;

protected:
    ActivityInfo();

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pBackground = nullptr;
    eng::String* m_pRule = nullptr;
    eng::Array* m_pTargets = nullptr;
};
