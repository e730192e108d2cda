/*
 * Implements the recording services and the application object that tests install as g_pGameApp. A
 * log-in goes from the site service through the facade's socket proxy, and pump() then lets the
 * socket service deliver its events.
 */
#include "support/TestGameApp.h"

#include <cstring>

#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Net/HSocketService.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace testsupport {

void RecordingSiteService::sendLogin() {
    note("sendLogin");
    if (!sendRecord) return;
    auto* proxy = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (!proxy) return;
    // All zero but for bytes 0 and 2, which hold the ids 2 and 11.
    char record[1360] = {};
    record[0] = 2;
    record[2] = 11;
    proxy->SendData(record, sizeof record);
}

void RecordingSiteService::onSelectedActor(eng::String* id, eng::String* name) {
    note(std::string("onSelectedActor ") + (id ? id->getCString() : "(null)") + " " +
         (name ? name->getCString() : "(null)"));
}

RecordingChargeService* RecordingChargeService::create() {
    return eng::autoreleased(new RecordingChargeService());
}

void RecordingChargeService::onRecv(ByteArray* message) {
    if (!message) {
        messages.push_back("(null)");
        return;
    }
    // Built with an explicit length, so zero bytes inside the message are kept.
    messages.emplace_back(message->getBuffer() + message->getPosition(),
                          static_cast<std::size_t>(message->leftLength()));
}

TestGameApp::TestGameApp() : service_(new HSocketService()), charge_(new RecordingChargeService()) {
    g_pGameApp = this;
}

TestGameApp::~TestGameApp() {
    // A later TestGameApp may have taken the pointer over; it is then left alone.
    if (g_pGameApp == this) g_pGameApp = nullptr;
    service_->release();
    charge_->release();
}

void TestGameApp::pump() { service_->update(); }

}  // namespace testsupport
