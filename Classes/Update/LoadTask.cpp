#include "Update/LoadTask.h"

#include <algorithm>

#include "Update/Httpdownload.h"
#include "Update/ILoadSink.h"

namespace {

// The share of a transfer received so far, 0..1 (0 while the size is unknown).
double receivedShare(const Httpdownload* download) {
    double total = download->getTotal();
    if (total <= 0.0) return 0.0;
    return std::min(1.0, std::max(0.0, download->getReceived() / total));
}

int toPercent(double share) {
    int percent = static_cast<int>(share * 100.0 + 1e-9);
    return std::min(100, std::max(0, percent));
}

}  // namespace

LoadTask::LoadTask(ILoadSink* sink, double weight)
    : sink_(sink), weight_(weight), finished_(0.0), held_(false), failed_(false), cancelled_(false) {}

LoadTask::~LoadTask() {
    for (LoadFileInfo* file : files_)
        leave(file);
}

void LoadTask::onProgress(Httpdownload* download) {
    if (sink_) sink_->onProgress(toPercent(receivedShare(download) * weight_));
}

void LoadTask::onLoaded(bool succeeded) {
    if (sink_) sink_->onLoaded(succeeded);
}

bool LoadTask::update() {
    if (cancelled_) return true;
    double running = 0.0;
    for (std::size_t i = 0; i < files_.size();) {
        LoadFileInfo* file = files_[i];
        Httpdownload* download = file->download;
        if (!download) {
            // Never started: accounted for as a whole, and not arrived.
            leave(file);
            files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(i));
            finished_ += weight_;
            failed_ = true;
            continue;
        }
        if (!download->isDone()) {
            running += receivedShare(download) * weight_;
            ++i;
            continue;
        }
        const std::string path = download->getPath();
        const bool arrived = download->isSucceeded();
        // Leave the file before the sink hears of it: the sink may request
        // again or cancel everything from its callback.
        leave(file);
        files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(i));
        // Done counts whole, also when it failed part-way: the percentage
        // stands for the files accounted for.
        finished_ += weight_;
        if (!arrived) failed_ = true;
        if (sink_) {
            if (arrived) {
                sink_->onFileLoaded(path);
            } else {
                sink_->onFileLoadedFailed(path);
            }
        }
        if (cancelled_) return true;
    }
    if (sink_) sink_->onProgress(toPercent(running + finished_));
    if (cancelled_) return true;
    if (!files_.empty()) return false;

    if (sink_) sink_->onLoaded(!failed_);
    if (cancelled_) return true;  // the hold went back with the cancel
    if (held_) {
        held_ = false;
        sink_->unaquire();
    }
    return true;
}

void LoadTask::addFile(LoadFileInfo* file) {
    files_.push_back(file);
    file->tasks.push_back(this);
}

void LoadTask::addRefused() {
    finished_ += weight_;
    failed_ = true;
}

void LoadTask::aquireSink() {
    if (sink_ && !held_) {
        held_ = true;
        sink_->aquire();
    }
}

ILoadSink* LoadTask::cancel() {
    cancelled_ = true;
    for (LoadFileInfo* file : files_)
        leave(file);
    files_.clear();
    if (!held_) return nullptr;
    held_ = false;
    return sink_;
}

void LoadTask::leave(LoadFileInfo* file) {
    auto it = std::find(file->tasks.begin(), file->tasks.end(), this);
    if (it != file->tasks.end()) file->tasks.erase(it);
}
