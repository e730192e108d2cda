#include "Game/CommonUI/Base/HCallBlock.h"

HCallBlock* HCallBlock::create(const std::function<void()>& block) {
    return eng::initAndAutorelease(new HCallBlock(), &HCallBlock::initWithBlock, block);
}

bool HCallBlock::initWithBlock(const std::function<void()>& block) {
    block_ = block;
    return true;
}

void HCallBlock::execute() {
    if (!block_) return;
    // A copy: the closure may free this action (and with it block_) while it runs.
    std::function<void()> block = block_;
    block();
}

void HCallBlock::update(float) {
    execute();
}

eng::Ref* HCallBlock::copyWithZone(eng::Zone* zone) {
    HCallBlock* copy = copyWithBase<eng::ActionInstant>(this, zone, "HCallBlock", [] { return new HCallBlock(); });
    if (copy) copy->initWithBlock(block_);
    return copy;
}
