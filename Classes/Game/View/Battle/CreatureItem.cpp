#include "Game/View/Battle/CreatureItem.h"

#include <climits>
#include <cstring>

#include "Game/Model/Battle/SkillObject.h"
#include "engine/base/String.h"

namespace {

int intAt(void* data) {
    return data ? *static_cast<const int*>(data) : 0;
}

std::string textAt(void* data) {
    return data ? static_cast<eng::String*>(data)->getCString() : std::string();
}

}  // namespace

void CreatureItem::setValue(int kind, int value) {
    switch (kind) {
        case 2:
            movement_ = value;
            break;
        case 3:
            side_ = value;
            break;
        case 4:
            attack_ = value;
            break;
        case 5:
            attackColor_ = value;
            break;
        case 6:
            life_ = value;
            break;
        case 7:
            lifeColor_ = value;
            break;
        case 11:
            terrainState_ = value;
            break;
        default:
            break;
    }
}

int CreatureItem::onCommand(int command, int kind, void* data) {
    switch (command) {
        case 0:
            if (kind != 1 || !data) return 0;
            if (getType() == 2) {
                int values[6];
                std::memcpy(values, data, sizeof values);
                look_.assign(values, values + 6);
            } else {
                modelName_ = textAt(data);
            }
            return 0;
        case 1:
            if (kind == 1) {
                if (!data) return 0;
                std::uint16_t xy[2];
                std::memcpy(xy, data, sizeof xy);
                cell_ = eng::Point(xy[0], xy[1]);
            } else {
                setValue(kind, intAt(data));
            }
            return 0;
        case 3:
            direction_ = kind;
            if (data) cell_ = *static_cast<const eng::Point*>(data);
            return 0;
        case 4:
            ++attacks_;
            return 0;
        case 6:
            ++hits_;
            if (data) lastHitHP_ = static_cast<SkillObject*>(data)->getHP();
            return 0;
        case 7:
            icons_.emplace(kind, textAt(data));
            return 0;
        case 8: {
            const std::string icon = textAt(data);
            for (auto it = icons_.lower_bound(kind); it != icons_.upper_bound(kind); ++it) {
                if (it->second == icon) {
                    icons_.erase(it);
                    break;
                }
            }
            return 0;
        }
        case 10:
            destroy();
            return 0;
        case 11: {
            const int handle = nextEffect_;
            nextEffect_ = nextEffect_ == INT_MAX ? 1 : nextEffect_ + 1;
            effects_[handle] = textAt(data);
            return handle;
        }
        case 12:
            effects_.erase(intAt(data));
            return 0;
        case 13:
            aura_ = textAt(data);
            return 0;
        default:
            return 0;
    }
}
