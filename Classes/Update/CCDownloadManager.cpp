/*
 * Keeps requests apart from transfers: a task gathers the files one sink asked for, while a file
 * entry, keyed by name, owns a transfer that several tasks may wait for. New transfers go into a
 * queue that worker threads empty, and update() runs the tasks on the main thread, deletes the
 * finished ones and then frees the file entries that are no longer needed. Sink code can call back
 * into the manager at several points, so the lists are copied, swapped or cleaned up before it
 * runs. A synchronous request uses none of this and runs on the caller's thread.
 */
#include "Update/CCDownloadManager.h"

#include <algorithm>
#include <list>

#include "Net/HThread.h"
#include "Update/FileHelpers.h"
#include "Update/Httpdownload.h"
#include "Update/ILoadSink.h"
#include "Update/LoadTask.h"
#include "Update/NetFileLoader.h"
#include "engine/base/Log.h"

namespace {

CCDownloadManager* g_sharedManager = nullptr;

// Stops the workers of a manager still alive when the process ends.
// The library is set up first, so its own exit-time clean-up runs after the
// workers have stopped.
struct SharedManagerReaper {
    SharedManagerReaper() { Httpdownload::initLibrary(); }
    ~SharedManagerReaper() {
        delete g_sharedManager;
        g_sharedManager = nullptr;
    }
};

}  // namespace

CCDownloadManager* CCDownloadManager::shareDownloadManager() {
    // Made once and kept across purgeSharedManager(): it looks at g_sharedManager only at exit, so
    // it also deletes a manager made after a purge.
    static SharedManagerReaper reaper;
    if (!g_sharedManager) g_sharedManager = new CCDownloadManager();
    return g_sharedManager;
}

void CCDownloadManager::purgeSharedManager() {
    if (!g_sharedManager) return;
    // The destructor calls no sink, so the holds have to be given back here.
    g_sharedManager->cancelAll();
    delete g_sharedManager;
    g_sharedManager = nullptr;
}

CCDownloadManager::CCDownloadManager() : workers_(), loader_(nullptr), updating_(false) {}

CCDownloadManager::~CCDownloadManager() {
    // Sinks are not called here: at process end they may be gone already.
    dropTasks();
    // Must come before the loop below: until the workers are joined, one of them may still be
    // running a transfer that files_ owns.
    stopWorkers();
    for (auto& entry : files_) {
        delete entry.second->download;
        delete entry.second;
    }
    files_.clear();
}

// Task and transfer live on the stack and enter neither tasks_ nor files_, so update() and
// cancel() never meet them, and a running asynchronous transfer of the same name is not joined.
bool CCDownloadManager::requestSyncLoad(const std::string& name, const std::string& base, ILoadSink* sink) {
    std::string url;
    std::string folder;
    if (!getUrlAndStoragePath(name, base, url, folder)) return false;
    LoadTask task(sink, 0.0);
    Httpdownload download(url, folder, true);
    download.setConnectTimeout(syncConnectTimeoutMs_);
    download.setTimeout(syncTimeoutMs_);
    return download.start(&task);
}

bool CCDownloadManager::requestAsyLoad(const std::string& name, const std::string& base, ILoadSink* sink) {
    LoadTask* task = newTask(sink, 1.0);
    addFile(task, name, base);
    task->aquireSink();
    return true;
}

bool CCDownloadManager::requestAsyLoadList(const std::vector<std::string>& names, const std::string& base,
                                           ILoadSink* sink) {
    // Four names weigh 0.25 each. An empty list still gets a task, with weight 1.0, which avoids
    // dividing by zero.
    LoadTask* task = newTask(sink, names.empty() ? 1.0 : 1.0 / static_cast<double>(names.size()));
    for (const std::string& name : names)
        addFile(task, name, base);
    task->aquireSink();
    return true;
}

void CCDownloadManager::update() {
    // While this is set, cancel() and cancelAll() park their tasks in dropped_ instead of deleting
    // them, so the pointers in the snapshot stay valid even when a sink callback cancels.
    updating_ = true;
    // Requests made from a sink callback are served from the next frame on.
    const std::vector<LoadTask*> snapshot = tasks_;
    for (LoadTask* task : snapshot) {
        if (task->isCancelled()) continue;  // dropped by a cancelAll in this frame
        // The second check is for a callback that cancelled this very task: it has then left
        // tasks_ and sits in dropped_, so erasing it here would find nothing and deleting it would
        // free it twice.
        if (!task->update() || task->isCancelled()) continue;
        tasks_.erase(std::find(tasks_.begin(), tasks_.end(), task));
        delete task;
    }
    updating_ = false;
    for (LoadTask* task : dropped_)
        delete task;
    dropped_.clear();

    // An entry without tasks stays while its transfer is unfinished, because a worker may be using
    // it; a new request for the name can still join it.
    for (auto it = files_.begin(); it != files_.end();) {
        LoadFileInfo* file = it->second;
        if (file->tasks.empty() && (!file->download || file->download->isDone())) {
            delete file->download;
            delete file;
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
}

// The matching tasks leave tasks_ first and the holds are given back last, so sink code run by
// unaquire() finds the lists consistent. A null sink cancels nothing, not even tasks made without
// a sink.
void CCDownloadManager::cancel(ILoadSink* sink) {
    if (!sink) return;
    std::vector<LoadTask*> mine;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if ((*it)->getSink() == sink && !(*it)->isCancelled()) {
            mine.push_back(*it);
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<ILoadSink*> holds;
    for (LoadTask* task : mine) {
        if (ILoadSink* held = task->cancel()) holds.push_back(held);
    }
    if (updating_) {
        dropped_.insert(dropped_.end(), mine.begin(), mine.end());
    } else {
        for (LoadTask* task : mine)
            delete task;
    }
    for (ILoadSink* held : holds)
        held->unaquire();
}

void CCDownloadManager::cancelAll() {
    std::vector<LoadTask*> tasks;
    tasks.swap(tasks_);
    std::vector<ILoadSink*> holds;
    for (LoadTask* task : tasks) {
        if (ILoadSink* sink = task->cancel()) holds.push_back(sink);
    }
    if (updating_) {
        dropped_.insert(dropped_.end(), tasks.begin(), tasks.end());
    } else {
        for (LoadTask* task : tasks)
            delete task;
    }

    if (loader_) {
        std::list<Httpdownload*> queued;
        // Running transfers are not handed back; their entries stay in files_ until update() finds
        // them done.
        loader_->clearloadList(queued);
        for (Httpdownload* download : queued) {
            auto it = std::find_if(files_.begin(), files_.end(), [download](const auto& entry) {
                return entry.second->download == download;
            });
            // startAsy() is public, so the queue may hold a transfer that files_ does not own; it
            // is not deleted here.
            if (it == files_.end()) continue;
            delete it->second->download;
            delete it->second;
            files_.erase(it);
        }
    }
    // Last: giving a hold back may run any code of the sink, new requests too.
    for (ILoadSink* sink : holds)
        sink->unaquire();
}

// With base "B" and name "ui/a.png" the url is "B/ui/a.png", the folder "ui/", and the whole name
// is checked. Without a base, "X/pack.zip" is the url itself and only "pack.zip" is checked, since
// the part before it does not become a local folder.
bool CCDownloadManager::getUrlAndStoragePath(const std::string& name, const std::string& base,
                                             std::string& url, std::string& folder) {
    std::string local;
    if (!base.empty()) {
        url = base + "/" + name;
        std::size_t slash = name.rfind('/');
        folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
        local = name;
    } else {
        url = name;
        folder.clear();
        std::size_t slash = name.rfind('/');
        local = slash == std::string::npos ? name : name.substr(slash + 1);
        // A bare name or an address ending in "/" gets refused by the transfer.
        if (local.empty()) return true;
    }
    if (!isSafeRelativePath(local)) {
        eng::log("refusing download name %s: it leaves the writable directory", name.c_str());
        return false;
    }
    return true;
}

// Queue and workers are made together, so a null loader_ also means that there are no threads to
// join, which stopWorkers() relies on.
void CCDownloadManager::startAsy(Httpdownload* download) {
    if (!loader_) {
        loader_ = new NetFileLoader();
        for (HThread*& worker : workers_) {
            worker = new HThread();
            worker->start(loader_);
        }
    }
    loader_->push(download);
}

LoadTask* CCDownloadManager::newTask(ILoadSink* sink, double weight) {
    LoadTask* task = new LoadTask(sink, weight);
    tasks_.push_back(task);
    return task;
}

void CCDownloadManager::addFile(LoadTask* task, const std::string& name, const std::string& base) {
    auto it = files_.find(name);
    if (it != files_.end()) {
        // The entry keeps the address of the request that made it; base plays no part here.
        task->addFile(it->second);
        return;
    }
    std::string url;
    std::string folder;
    if (!getUrlAndStoragePath(name, base, url, folder)) {
        task->addRefused();
        return;
    }
    LoadFileInfo* file = new LoadFileInfo();
    file->name = name;
    files_[name] = file;
    task->addFile(file);
    file->download = new Httpdownload(url, folder, true);
    // Last, because a worker may start on the transfer as soon as it is queued.
    startAsy(file->download);
}

void CCDownloadManager::dropTasks() {
    for (LoadTask* task : tasks_)
        delete task;
    tasks_.clear();
    for (LoadTask* task : dropped_)
        delete task;
    dropped_.clear();
}

void CCDownloadManager::stopWorkers() {
    if (!loader_) return;
    // Running transfers stop at their next progress report.
    for (auto& entry : files_) {
        if (entry.second->download) entry.second->download->abort();
    }
    loader_->stop(kWorkerCount);
    for (HThread*& worker : workers_) {
        delete worker;  // joins
        worker = nullptr;
    }
    // Only after the joins, as the workers were started on this queue.
    delete loader_;
    loader_ = nullptr;
}
