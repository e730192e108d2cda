/*
 * Keeps the reputation row a tab view works on and offers the helpers the tabs share: the section
 * title picture and the rules for level prizes. The prize helpers are static and read the hero's
 * credit record and the configuration, so a caller needs no node. canTakeNextPrize combines the
 * other two.
 */
#include "Game/View/Hall/HPrestigeNode.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"

HPrestigeNode* HPrestigeNode::create() {
    auto* node = new HPrestigeNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    return eng::autoreleased(node);
}

HPrestigeNode::~HPrestigeNode() { eng::safeRelease(info_); }

void HPrestigeNode::setInfo(HPCellInfo* info) { eng::safeAssign(info_, info); }

eng::Node* HPrestigeNode::sectionTitleNode(const std::string& title, bool locked) {
    eng::Node* node = eng::Node::create();
    eng::Sprite* back = eng::Sprite::create("Prestige_prize_section.jpg");
    // Without the picture the title still has a size, which callers use to centre it.
    const eng::Size size = back ? back->getContentSize() : eng::Size(654, 36);
    node->setContentSize(size);
    if (back) {
        back->setPosition(size.width / 2, size.height / 2);
        node->addChild(back, 0);
    }
    HCommonFun::addLabelInNode(node, 1, 1, eng::Point(size.width / 2, size.height / 2), title.c_str(), "Arial", 18, 0,
                               eng::Color3B(255, 153, 0));
    if (locked) {
        if (eng::Sprite* lock = eng::Sprite::create("Prestige_btn_lock.png")) {
            lock->setPosition(lock->getContentSize().width / 2 + 6, size.height / 2);
            node->addChild(lock, 2, 2);
        }
    }
    return node;
}

int HPrestigeNode::lastPrizeTaken(int key) { return CDataCenter::GetInstance()->GetHeroCreditInfo(key, 6); }

eng::Ref* HPrestigeNode::prizeOfLevel(int level, const HPCellInfo* info) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    ReputationInfo* row = data && info ? data->getReputationInfoByLevel(level) : nullptr;
    eng::Array* prizes = row ? row->getPrizes() : nullptr;
    // Races follow the jobs in the prize list, starting at entry 4: raceIndex 2 reads entry 6. A
    // null info gives -1 and ends in null.
    const int entry = info && info->race ? info->raceIndex + 4 : (info ? info->jobIndex : -1);
    if (!prizes || entry < 0 || static_cast<std::size_t>(entry) >= prizes->count()) return nullptr;
    return prizes->objectAtIndex(static_cast<std::size_t>(entry));
}

bool HPrestigeNode::canTakeNextPrize(const HPCellInfo* info) {
    if (!info) return false;
    // Prizes come every 5 levels up to 50. After 10 the next is 15 and needs level 15; after 50 it
    // would be 55, so the answer is false.
    const int next = lastPrizeTaken(info->key()) + 5;
    return next <= 50 && prizeOfLevel(next, info) != nullptr && info->level >= next;
}
