#pragma once

#include <string>

#include "engine/base/Ref.h"

// What an activity keeps of its configuration row: template id, name, background picture (without
// extension) and rule text.
class TimedActivityInfo : public eng::Ref {
public:
    static TimedActivityInfo* create() { return eng::autoreleased(new TimedActivityInfo()); }

    int getTempletID() const { return templetID_; }
    void setTempletID(int id) { templetID_ = id; }
    const std::string& getActName() const { return actName_; }
    void setActName(const std::string& name) { actName_ = name; }
    const std::string& getBackground() const { return background_; }
    void setBackground(const std::string& background) { background_ = background; }
    const std::string& getRule() const { return rule_; }
    void setRule(const std::string& rule) { rule_ = rule; }

private:
    TimedActivityInfo() = default;

    int templetID_ = 0;
    std::string actName_;
    std::string background_;
    std::string rule_;
};
