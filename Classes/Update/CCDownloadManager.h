#pragma once

#include <map>
#include <string>
#include <vector>

#include "Update/IDownloadManager.h"

class HThread;
class Httpdownload;
class LoadTask;
class NetFileLoader;
struct LoadFileInfo;

// Downloads files into the writable directory, either now on the calling
// thread (requestSyncLoad) or on three worker threads (requestAsyLoad,
// requestAsyLoadList), whose results reach the sinks on the main thread in
// update(), called every frame. Requests for one name share one transfer.
//
// Main thread only. The workers and their queue are made on the first
// asynchronous request; they stop and are joined when the manager is
// destroyed (purgeSharedManager, or at process end).
class CCDownloadManager : public IDownloadManager {
public:
    static constexpr int kWorkerCount = 3;

    static CCDownloadManager* shareDownloadManager();
    // Cancels everything (every sink hold is given back), stops and joins the
    // workers and deletes the shared manager; the next share makes a new one.
    // Not from inside a sink callback.
    static void purgeSharedManager();

    CCDownloadManager();
    ~CCDownloadManager() override;
    CCDownloadManager(const CCDownloadManager&) = delete;
    CCDownloadManager& operator=(const CCDownloadManager&) = delete;

    // Downloads writable path + name now; true when the file arrived. The sink
    // (may be null) hears onProgress(0) for each progress report and
    // onLoaded(outcome) once the transfer has run. The frame waits at most the
    // sync time-outs: a transfer past them fails.
    bool requestSyncLoad(const std::string& name, const std::string& base, ILoadSink* sink) override;
    // One task for one file, or for all the names (each 1/n of the progress).
    // Always true; a name that would leave the writable directory is refused
    // with a log line and counts as a failed file.
    bool requestAsyLoad(const std::string& name, const std::string& base, ILoadSink* sink) override;
    bool requestAsyLoadList(const std::vector<std::string>& names, const std::string& base,
                            ILoadSink* sink) override;
    // Per frame: finished files, progress and finished requests to the sinks.
    void update() override;
    // Drops every request (sinks hear nothing and get their holds back) and
    // every transfer still queued; running transfers end on their own.
    void cancelAll() override;
    // Drops only the requests of this sink (it hears nothing more and gets its
    // holds back); transfers shared with other requests go on.
    void cancel(ILoadSink* sink);

    // With a base: url = base + "/" + name, folder = name up to and including
    // its last "/" (or empty). Without: url = name, folder empty. False (with a
    // log line) when the name would leave the writable directory.
    static bool getUrlAndStoragePath(const std::string& name, const std::string& base, std::string& url,
                                     std::string& folder);
    // Queues the transfer, starting the workers on the first call.
    void startAsy(Httpdownload* download);

    // Limits of a synchronous transfer: its connection phase, and the whole of it.
    static constexpr long kSyncConnectTimeoutMs = 5000;
    static constexpr long kSyncTimeoutMs = 10000;
    void setSyncTimeouts(long connectMs, long totalMs) {
        syncConnectTimeoutMs_ = connectMs;
        syncTimeoutMs_ = totalMs;
    }
    long getSyncTimeoutMs() const { return syncTimeoutMs_; }

    std::size_t getTaskCount() const { return tasks_.size(); }
    std::size_t getFileCount() const { return files_.size(); }

private:
    LoadTask* newTask(ILoadSink* sink, double weight);
    void addFile(LoadTask* task, const std::string& name, const std::string& base);
    void dropTasks();
    void stopWorkers();

    std::vector<LoadTask*> tasks_;
    std::map<std::string, LoadFileInfo*> files_;
    HThread* workers_[kWorkerCount];
    NetFileLoader* loader_;
    bool updating_;
    std::vector<LoadTask*> dropped_;  // cancelled during update(), deleted after it
    long syncConnectTimeoutMs_ = kSyncConnectTimeoutMs;
    long syncTimeoutMs_ = kSyncTimeoutMs;
};
