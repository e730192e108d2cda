#pragma once

// Receiver of a socket's events. Every call arrives on the main thread, during
// the socket service's update.
class HISocketLink {
public:
    virtual ~HISocketLink() = default;

    virtual void onConnected() = 0;
    virtual void onClosed() = 0;
    // One message without its length prefix. The bytes belong to the socket and
    // are valid only during the call.
    virtual void onRecv(char* data, int length) = 0;
    // The connection was not made; `text` says why.
    virtual void onConnectedError(const char* text) = 0;
};
