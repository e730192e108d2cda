#pragma once

class HISocketLink;

// One client connection to the game server.
class HISocket {
public:
    virtual ~HISocket() = default;

    // Starts a connection; events go to `link`, which the socket does not own.
    virtual bool connect(const char* host, int port, HISocketLink* link) = 0;
    // One message, without a length prefix; the socket frames it.
    virtual int send(const char* data, int length) = 0;
    // Closes on the owner's request: no further event reaches the link.
    virtual void doClosed() = 0;
    // Releases the connection.
    virtual void closed() = 0;
    virtual bool isClosed() const = 0;
    // The descriptor, or 0 without one.
    virtual int socketHandle() const = 0;
};
