#pragma once

#include <string>

#include "Net/HISocketLink.h"
#include "engine/base/Ref.h"
#include "facade/Proxy.h"

class ByteArray;
class HISocket;

// The game's one connection to the game server and its only receiver of
// server messages: connects through the application's socket service, runs
// the log-in handshake, turns every incoming message into a notification
// whose body is a ByteArray over the message, hands battle and object
// messages to the battle message queue while a group is open, shows the
// server's system texts, reconnects once a second after a logged-in
// connection is lost, and tears everything down on log-out. Main thread only.
//
// Registered with the facade under NAME, which owns it.
class HSocketProxy : public eng::Ref, public HISocketLink, public mvc::Proxy {
public:
    static const char* const NAME;

    HSocketProxy();
    ~HSocketProxy() override;

    // Closes any socket held (silently), then asks the application's socket
    // service for a new asynchronous socket and connects it to the server of
    // the client settings, with this proxy as its link.
    void connect();
    // Closes the current socket silently (no close event follows) and forgets it.
    void doClosed();
    // One complete message (ids included, no length prefix) to the current
    // socket; nothing without a socket.
    void SendData(const char* data, int length);
    // The request builders' send primitive: the first getPosition() bytes of
    // `message` go out as one message; nothing without a socket.
    void sendBuffer(const ByteArray& message);
    bool hasSocket() const { return socket_ != nullptr; }

    // Re-dispatches a message the battle queue held (buffer at the sub id).
    void handleMsg(int mainId, ByteArray* buffer);
    // The settings screen's log-out.
    void onLogOut();
    // Starts the reconnection cycle when logged in and not reconnecting.
    void requestReconnect();

    bool isReconnecting() const { return reconnecting_; }
    bool isLoggedIn() const { return loggedIn_; }

    // HISocketLink
    void onConnected() override;
    void onClosed() override;
    void onRecv(char* data, int length) override;
    void onConnectedError(const char* text) override;

    // ---- Request catalogue --------------------------------------------------
    // The request operations are declared in this block and built in
    // HSocketProxyRequests.cpp; each sends through sendBuffer.

    // Log-in phase: (2, 5) opens the handshake, (2, 6) carries the device
    // block, (2, 9) the account name and password, (2, 1) picks a character.
    void sendLogin();
    void sendMac();
    void sendUserPass();
    void SendSelectActor(int actorId);

    // ---- End of the request catalogue ---------------------------------------

private:
    void onLoginMessage(int subId, const char* data, int length, ByteArray& body);
    void onCharacterList(ByteArray& body);
    void onSystemText(ByteArray& body);
    // Main 5 messages of the listed sub ids; `body` is after the sub id.
    void onThingMessage(int subId, ByteArray& body);
    // True when the battle message queue keeps the message (buffer at the sub id).
    bool offerToQueue(int mainId, ByteArray& atSub);
    void onReconnect(float dt);

    HISocket* socket_ = nullptr;
    bool reconnecting_ = false;
    bool loggedIn_ = false;
};
