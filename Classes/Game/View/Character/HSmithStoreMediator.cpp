/*
 * Creates, switches and removes the smithy's pages. A show notification makes the pages with their
 * mediators and then shows the frame, whose showUI calls back into OnPage to open the first one;
 * the page mediators must therefore be registered by then. Switching runs through notifications
 * that show one page and remove the other two. Closing sends the frame's own remove notification,
 * which takes the pages away before the frame.
 */
#include "Game/View/Character/HSmithStoreMediator.h"

#include <cstdlib>
#include <string>

#include "Game/View/Character/HSmithyFuWenMediator.h"
#include "Game/View/Character/HSmithyHechengMediator.h"
#include "Game/View/Character/HSmithyQiangHuaMediator.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Above the frame's backdrops at -1 and 0 and below its menu at 5, so the tabs stay on top of the
// pages.
constexpr int kPageZOrder = 1;

// The frame keeps the page alive as its child, while the mediator is a plain allocation that
// removePage deletes later.
template <class Page, class PageMediator>
void createPage(HSmithStoreLayer* frame) {
    Page* page = Page::create();
    if (!page) return;
    auto* mediator = new PageMediator(page);
    mvc::Facade::getInstance()->registerMediator(mediator);
    frame->addChild(page, kPageZOrder);
    page->setDelegate(mediator);
}

void removePage(const char* name) {
    mvc::Mediator* mediator = mvc::Facade::getInstance()->removeMediator(name);
    auto* page = mediator ? static_cast<HBaseLayer*>(mediator->getViewComponent()) : nullptr;
    if (page) {
        page->removeUI();
        page->removeFromParentAndCleanup(true);
    }
    // Deleted last, because the page's delegate points at this mediator until the page is gone.
    // For an unregistered name the pointer is null and nothing happens.
    delete mediator;
}

}  // namespace

std::vector<std::string> HSmithStoreMediator::listNotificationInterests() {
    return {"ShowHSmithStoreLayer_E", "RemoveHSmithStoreLayer_E"};
}

void HSmithStoreMediator::handleNotification(mvc::Notification* notification) {
    HSmithStoreLayer* layer = frame();
    if (!layer) return;
    auto* body = static_cast<eng::Ref*>(notification->getBody());
    if (notification->getName() == "ShowHSmithStoreLayer_E") {
        // Pages taken off a frame that was cleared without the removal notification are made anew.
        if (pagesCreated_ && !pagesAttached()) removePages();
        if (!pagesCreated_) {
            // The body picks the opening tab just when the pages are being made; with pages in
            // place the index stays as it is.
            if (auto* index = dynamic_cast<eng::Integer*>(body)) layer->setOpenMenuItemIndex(index->getValue());
            createPages();
        }
        // Here the type, not the name, asks for the rune page, and the body is a goods id as text
        // or number. On a first opening, an Integer body of 5012 has just been stored as the open
        // index, so the 2 must be set after that step.
        if (notification->getType() == "ShowSmithFuWenLayer_E") {
            layer->setOpenMenuItemIndex(2);
            if (auto* text = dynamic_cast<eng::String*>(body)) {
                layer->setSelectGoodID(std::atoi(text->getCString()));
            } else if (auto* number = dynamic_cast<eng::Integer*>(body)) {
                layer->setSelectGoodID(number->getValue());
            }
        }
        // Comes last because showUI reads the open index and, through OnPage, the goods id while
        // it runs.
        layer->showUI();
    } else if (notification->getName() == "RemoveHSmithStoreLayer_E") {
        if (pagesCreated_) removePages();
        layer->removeUI();
    }
}

void HSmithStoreMediator::createPages() {
    pagesCreated_ = true;
    createPage<SmithyQiangHuaLayer, HSmithyQiangHuaMediator>(frame());
    createPage<SmithyHechengLayer, HSmithyHechengMediator>(frame());
    createPage<SmithyFuWenLayer, HSmithyFuWenMediator>(frame());
}

// Tests the strengthening page on behalf of all three, since they are created and removed
// together.
bool HSmithStoreMediator::pagesAttached() const {
    mvc::Mediator* mediator = mvc::Facade::getInstance()->retrieveMediator(HSmithyQiangHuaMediator::NAME);
    auto* page = mediator ? static_cast<HBaseLayer*>(mediator->getViewComponent()) : nullptr;
    return page && page->getParent() == frame();
}

void HSmithStoreMediator::removePages() {
    pagesCreated_ = false;
    // Sent while the page mediators are still registered, as nobody would receive them after
    // removePage. The rune page gets its removeUI call from removePage alone.
    sendNotification("RemoveHechengLayer_E");
    sendNotification("RemoveHSmithQiangHuaLayer_E");
    removePage(HSmithyQiangHuaMediator::NAME);
    removePage(HSmithyHechengMediator::NAME);
    removePage(HSmithyFuWenMediator::NAME);
}

void HSmithStoreMediator::OnPage(int page) {
    switch (page) {
        case 0:
            sendNotification("ShowSmithQiangHuaLayer_E");
            sendNotification("RemoveHechengLayer_E");
            sendNotification("RemoveHSmithFuWenLayer_E");
            return;
        case 1:
            sendNotification("RemoveHSmithQiangHuaLayer_E");
            sendNotification("ShowSmithHechengLayer_E");
            sendNotification("RemoveHSmithFuWenLayer_E");
            return;
        case 2: {
            HSmithStoreLayer* layer = frame();
            // The id travels as text; with no goods selected it is "0", which the rune page's
            // mediator takes as no selection.
            eng::String* id = eng::String::create(std::to_string(layer ? layer->getSelectGoodID() : 0));
            sendNotification("ShowSmithFuWenLayer_E", id);
            sendNotification("RemoveHechengLayer_E");
            sendNotification("RemoveHSmithQiangHuaLayer_E");
            return;
        }
        default: return;
    }
}

void HSmithStoreMediator::Exit() { sendNotification("RemoveHSmithStoreLayer_E"); }
