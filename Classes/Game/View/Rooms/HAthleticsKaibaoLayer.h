#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/View/Cards/HPackDealLayer.h"

class HAthleticsKaibaoDelegate : public HBaseLayerDelegate {
public:
    virtual void onKaibao() {}
};

constexpr int kAthleticsLeftLabelTag = 100;
constexpr int kAthleticsMenuTag = 101;

// The arena's pack-opening view: the pack's picture and the dealt cards, lowest quality first; for pack
// items from the bag it shows how many remain and an open-again button.
class HAthleticsKaibaoLayer : public HPackDealLayer {
public:
    static HAthleticsKaibaoLayer* create() {
        return eng::initAndAutorelease(new HAthleticsKaibaoLayer(), &HAthleticsKaibaoLayer::init);
    }

    HAthleticsKaibaoDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HAthleticsKaibaoDelegate* delegate) { delegate_ = delegate; }

    void showUI() override;
    void removeUI() override;
    void initWithID(int packId);
    // Items left of the arena pack item and the open-again button.
    void createJingJiaInfo();
    // Remaining opens and the next price of a season pack item, and the open-again button.
    void createSaiJiBaoInfo();
    void onExitMenu(eng::Ref* sender);
    void onOncemore(eng::Ref* sender);

private:
    HAthleticsKaibaoLayer() : HPackDealLayer(false) {}
    // The bag entry of the current pack's item: count and UID (0 when none).
    void packItem(int* count, unsigned int* uid) const;
    void itemsLeft(const char* text, int count, unsigned int uid);

    HAthleticsKaibaoDelegate* delegate_ = nullptr;
};
