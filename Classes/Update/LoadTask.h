#pragma once

#include <string>
#include <vector>

#include "Update/HttpdownloadSink.h"

class Httpdownload;
class ILoadSink;
class LoadTask;

// One file of the download manager: one transfer per name, shared by every
// task that waits for it.
struct LoadFileInfo {
    std::string name;
    Httpdownload* download = nullptr;  // owned; null until started
    std::vector<LoadTask*> tasks;      // waiting for this file
};

// A load request. For an asynchronous request the manager calls update() every
// frame; for a synchronous one the task is the transfer's sink.
class LoadTask : public HttpdownloadSink {
public:
    // Takes no hold on the sink; see aquireSink().
    LoadTask(ILoadSink* sink, double weight);
    // Leaves the waiting lists of the files still awaited.
    ~LoadTask() override;
    LoadTask(const LoadTask&) = delete;
    LoadTask& operator=(const LoadTask&) = delete;

    // Synchronous transfer: progress 0 (weight 0) and the outcome.
    void onProgress(Httpdownload* download) override;
    void onLoaded(bool succeeded) override;
    // Reports finished files and the progress to the sink; true when the task
    // has finished (the sink has heard onLoaded and given back its hold).
    virtual bool update();

    // Awaits the file and joins its waiting list.
    void addFile(LoadFileInfo* file);
    // A file that cannot be fetched at all: counts as finished and failed.
    void addRefused();

    void aquireSink();
    // Leaves every waiting list; the sink hears nothing more and update()
    // reports finished at once. Returns the sink whose hold the caller must
    // give back (unaquire), or null.
    ILoadSink* cancel();
    bool isCancelled() const { return cancelled_; }

    ILoadSink* getSink() const { return sink_; }
    double getWeight() const { return weight_; }
    std::size_t awaitedCount() const { return files_.size(); }

private:
    void leave(LoadFileInfo* file);

    std::vector<LoadFileInfo*> files_;
    ILoadSink* sink_;
    double weight_;
    double finished_;
    bool held_;
    bool failed_;
    bool cancelled_;
};
