#include "Net/HSocketProxy.h"

#include "Net/ByteArray.h"
#include "Net/HISocket.h"

const char* const HSocketProxy::NAME = "HSocketProxy";

HSocketProxy::HSocketProxy() : mvc::Proxy(NAME) {}

HSocketProxy::~HSocketProxy() { doClosed(); }

void HSocketProxy::connect() {}

void HSocketProxy::doClosed() {
    if (!socket_) return;
    HISocket* socket = socket_;
    socket_ = nullptr;
    socket->doClosed();
}

void HSocketProxy::SendData(const char* data, int length) {
    if (!socket_ || !data || length <= 0) return;
    socket_->send(data, length);
}

void HSocketProxy::sendBuffer(const ByteArray& message) {
    SendData(message.getBuffer(), message.getPosition());
}

void HSocketProxy::handleMsg(int mainId, ByteArray* buffer) {
    (void)mainId;
    (void)buffer;
}

void HSocketProxy::onLogOut() {}

void HSocketProxy::requestReconnect() {}

void HSocketProxy::onReconnect(float dt) { (void)dt; }

void HSocketProxy::onConnected() {}

void HSocketProxy::onClosed() {}

void HSocketProxy::onRecv(char* data, int length) {
    (void)data;
    (void)length;
}

void HSocketProxy::onConnectedError(const char* text) { (void)text; }
