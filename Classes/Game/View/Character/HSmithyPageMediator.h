#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "engine/base/Ref.h"

// Base of the smithy pages' mediators: the page is retained while the mediator lives, so a page taken off
// the frame is never reached through a stale pointer.
template <class Page>
class HSmithyPageMediator : public HBaseMediator {
public:
    HSmithyPageMediator(const std::string& name, Page* page) : HBaseMediator(name, page) {
        if (page) page->retain();
    }
    ~HSmithyPageMediator() override {
        if (Page* shown = page()) shown->release();
    }

    Page* page() const { return static_cast<Page*>(getViewComponent()); }
};
