#pragma once

#include <string>

// A client of the download manager. Every call comes on the main thread,
// during the manager's update() (or inside a synchronous request).
class ILoadSink {
public:
    virtual ~ILoadSink() = default;

    // Progress of the whole request, 0..100.
    virtual void onProgress(int percent) = 0;
    // The request has ended; false when some file did not arrive.
    virtual void onLoaded(bool succeeded) = 0;
    // Full local path of a file that arrived.
    virtual void onFileLoaded(const std::string& path) = 0;
    // Full local path of a file that failed.
    virtual void onFileLoadedFailed(const std::string& path) = 0;
    // The manager takes a hold on the sink for the life of a request and
    // gives it back when the request ends or is cancelled.
    virtual void aquire() = 0;
    virtual void unaquire() = 0;
};
