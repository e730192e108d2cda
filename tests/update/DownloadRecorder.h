/*
 * Gives the download manager tests a sink that records each callback and a helper that pumps the
 * manager until a condition holds. The recorder stores a call first and then runs the matching
 * hook, so a hook sees its own event already on record and may call back into the manager.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Update/CCDownloadManager.h"
#include "Update/ILoadSink.h"
#include "support/FixtureGameServer.h"

namespace downloadtest {

// A load sink that writes down everything it hears, in order.
class RecordingSink : public ILoadSink {
public:
    void onProgress(int percent) override {
        progress.push_back(percent);
        if (onProgressHook) onProgressHook(percent);
    }
    void onLoaded(bool succeeded) override {
        loaded.push_back(succeeded);
        events.push_back(succeeded ? "loaded" : "loaded-failed");
        if (onLoadedHook) onLoadedHook(succeeded);
    }
    // Success and failure share onFileHook; a hook that must tell them apart looks at files and
    // failedFiles.
    void onFileLoaded(const std::string& path) override {
        files.push_back(path);
        events.push_back("file " + path);
        if (onFileHook) onFileHook(path);
    }
    void onFileLoadedFailed(const std::string& path) override {
        failedFiles.push_back(path);
        events.push_back("failed " + path);
        if (onFileHook) onFileHook(path);
    }
    void aquire() override { ++holds; }
    void unaquire() override {
        --holds;
        ++released;
    }

    bool ended() const { return !loaded.empty(); }
    // -1 means no progress has come yet, which cannot be mistaken for a real percentage.
    int lastProgress() const { return progress.empty() ? -1 : progress.back(); }

    std::vector<int> progress;
    std::vector<bool> loaded;
    std::vector<std::string> files;
    std::vector<std::string> failedFiles;
    // Progress calls are left out here, so tests can compare exact lists.
    std::vector<std::string> events;
    int holds = 0;
    int released = 0;
    std::function<void(int)> onProgressHook;
    std::function<void(bool)> onLoadedHook;
    std::function<void(const std::string&)> onFileHook;
};

// Runs the manager's frame pump until `done` holds (bounded).
inline bool pumpManager(CCDownloadManager* manager, const std::function<bool()>& done) {
    return testsupport::pumpUntil([manager] { manager->update(); }, done, 4000, 2);
}

}  // namespace downloadtest
