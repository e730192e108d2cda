#pragma once

class HISocket;

// Owner of every socket; pumped once per frame on the main thread.
class HISocektService {
public:
    // A synchronous socket, driven by update().
    virtual HISocket* createSocket() = 0;
    // An asynchronous socket with a worker thread of its own.
    virtual HISocket* createAsySocket() = 0;
    // Delivers the events of every socket.
    virtual void update() = 0;
    // Destroys the service and every socket it owns.
    virtual void release() = 0;

protected:
    // Destroyed through release() only.
    virtual ~HISocektService() = default;
};
