#include "Game/View/Social/HChatTableCell.h"

#include <string>

#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Social/HChatLayer.h"
#include "Game/View/Social/HChatModel.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"

namespace {

constexpr int kSenderTag = 2;

// The sender link's receiver, kept by the drawn row: it names the cell that shows the row now (not
// retained), so a row kept with its line never holds a cell.
class SenderRelay : public eng::Ref {
public:
    static SenderRelay* create() { return eng::autoreleased(new SenderRelay()); }
    void fire(void*) {
        if (cell) cell->onSender();
    }
    HChatTableCell* cell = nullptr;
};

// A drawn row names its relay in its user data (the row keeps the link that keeps the relay), so a row
// shown again is not searched.
SenderRelay* relayOf(eng::Node* row) {
    return row ? static_cast<SenderRelay*>(row->getUserData()) : nullptr;
}

std::string channelName(int channel) {
    HChatProxy* proxy = HChatProxy::current();
    eng::String* name = proxy ? proxy->getCHANNEL_STRING(channel) : nullptr;
    return name ? name->str() : std::string();
}

}  // namespace

HChatTableCell* HChatTableCell::create() {
    auto* cell = new HChatTableCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    return eng::autoreleased(cell);
}

HChatTableCell::~HChatTableCell() {
    letGoOfRow();
    eng::safeRelease(content_);
}

void HChatTableCell::setcontent(HChatModel* line) {
    eng::safeAssign(content_, line);
}

CCLinkLabel* HChatTableCell::getSenderLink() const {
    return row_ ? dynamic_cast<CCLinkLabel*>(row_->getChildByTag(kSenderTag)) : nullptr;
}

void HChatTableCell::letGoOfRow() {
    if (!row_) return;
    if (auto* relay = static_cast<SenderRelay*>(relay_))
        if (relay->cell == this) relay->cell = nullptr;
    relay_ = nullptr;
    // Rows run no actions: nothing to clean up, and a kept row is shown again as it is.
    if (row_->getParent() == this) row_->removeFromParentAndCleanup(false);
    row_->release();
    row_ = nullptr;
}

void HChatTableCell::show(HChatModel* line) {
    if (line) setcontent(line);
    if (content_ && row_ && !oneRow_ && row_ == content_->getDrawnRow() && row_->getParent() == this) {
        row_->setPosition(-getContentSize().width / 2.0f, content_->getHeight() / 2.0f);
        return;
    }
    letGoOfRow();
    if (!content_) return;
    eng::Node* row = oneRow_ ? nullptr : content_->getDrawnRow();
    if (!row) {
        row = buildRow(content_);
        if (!oneRow_) content_->setDrawnRow(row);
    }
    // A kept row another cell still shows moves here.
    if (row->getParent()) row->removeFromParentAndCleanup(false);
    // The table places a cell by its centre: the row's top-left corner is the cell's.
    row->setPosition(-getContentSize().width / 2.0f, content_->getHeight() / 2.0f);
    addChild(row, 0, kRowTag);
    row_ = row;
    row_->retain();
    if (SenderRelay* relay = relayOf(row_)) {
        relay->cell = this;
        relay_ = relay;
    }
}

bool HChatTableCell::touchSender(eng::Touch* touch) {
    CCLinkLabel* link = getSenderLink();
    if (!link || !touch || !link->getLabel()) return false;
    const eng::Point at = link->convertTouchToNodeSpace(touch);
    if (!link->getLabel()->boundingBox().containsPoint(at)) return false;
    if (auto* relay = static_cast<SenderRelay*>(relay_)) relay->fire(nullptr);
    return true;
}

void HChatTableCell::onSender() {
    if (!delegate_ || !content_ || !content_->getSendName()) return;
    delegate_->didClickUserName(content_->getSendName()->str());
}

// Children placed from the row's top-left corner (y 0, rows going down).
eng::Node* HChatTableCell::buildRow(HChatModel* line) const {
    eng::Node* row = eng::Node::create();
    const int channel = line->getCurChannel();
    const eng::Color3B colour = HChatProxy::getCHANNEL_COLOR(channel);
    const std::string name = channelName(channel);
    float x = kLeft;
    float top = 0.0f;
    const auto place = [&](eng::Node* node, float width) {
        node->setAnchorPoint(eng::Point(0.0f, 0.5f));
        node->setPosition(x, top - chatlayout::kRowHeight / 2.0f);
        x += width;
    };

    eng::String* sender = line->getSendName();
    if (sender && !sender->str().empty()) {
        CCLinkLabel* link = CCLinkLabel::CreateLinkLabelWithNoLine("[" + name + "]" + sender->str() + ":",
                                                                   chatlayout::kFontSize);
        link->setTextColor(colour);
        SenderRelay* relay = SenderRelay::create();
        link->setBlock(relay, static_cast<CCLinkLabel::Handler>(&SenderRelay::fire), nullptr);
        row->setUserData(relay);
        // The table takes the touches of its rows (a drag over a name still scrolls); it hands a tap to
        // touchSender.
        link->setTouchEnabled(false);
        row->addChild(link, 0, kSenderTag);
        // A layer: placed by its bottom-left corner.
        const eng::Size size = link->getContentSize();
        link->setPosition(x, top - chatlayout::kRowHeight / 2.0f - size.height / 2.0f);
        x += size.width;
    } else {
        eng::LabelTTF* label = eng::LabelTTF::create("[" + name + "]:", "Arial", chatlayout::kFontSize);
        label->setColor(colour);
        row->addChild(label);
        place(label, label->getContentSize().width);
    }

    eng::Array* pieces = line->getContents();
    const unsigned int count = pieces ? pieces->count() : 0;
    const bool cut = oneRow_ && pieceLimit_ > 0 && count > static_cast<unsigned int>(pieceLimit_);
    const unsigned int shown = cut ? 1 : count;
    for (unsigned int i = 0; i < shown; ++i) {
        auto* piece = static_cast<HContentModel*>(pieces->objectAtIndex(i));
        if (piece->getStatus() == kChatStatusNewRow && !oneRow_) {
            top -= chatlayout::kRowHeight;
            x = 0.0f;
        }
        const std::string text = piece->getContent() ? piece->getContent()->str() : std::string();
        if (piece->getType() == kChatContentFace) {
            eng::Sprite* face = eng::Sprite::create(chatlayout::facePicture(text));
            if (!face) continue;
            const float width = face->getContentSize().width;
            if (width > chatlayout::kFaceWidth) face->setScale(chatlayout::kFaceWidth / width);
            row->addChild(face);
            place(face, chatlayout::kFaceWidth);
        } else {
            eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", chatlayout::kFontSize);
            label->setColor(colour);
            row->addChild(label);
            place(label, label->getContentSize().width);
        }
    }
    if (cut) {
        eng::LabelTTF* more = eng::LabelTTF::create("...", "Arial", chatlayout::kFontSize);
        more->setColor(colour);
        row->addChild(more);
        place(more, more->getContentSize().width);
    }
    return row;
}
