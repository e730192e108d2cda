#pragma once

class Httpdownload;

// Listener of one transfer; called on the thread that runs the transfer.
class HttpdownloadSink {
public:
    virtual ~HttpdownloadSink() = default;

    virtual void onProgress(Httpdownload* download) = 0;
    virtual void onLoaded(bool succeeded) = 0;
};
