#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Update/ILoadSink.h"

namespace eng {
class Ref;
}

// The in-game download screen, opened from the hall: fetches the missing art of its directories
// ("Actors/", "Card/", "Monsters/", "Particle/") when the player starts it with the toggle, pauses (its own
// request only) with the same toggle, and tells the server once everything is there. The download manager
// holds it (retained) while a request runs.
class HLoadResourceLayer : public HBaseLayer, public ILoadSink {
public:
    static constexpr int kBarTag = 101;
    static constexpr int kToggleMenuTag = 102;
    static constexpr int kTextTag = 1;
    static constexpr int kFinishTag = 103;

    static HLoadResourceLayer* create();
    bool init() override;

    // False when "files.xml" cannot be read or is malformed (the list is then empty).
    bool getResourceList(std::vector<std::string>& list);

    void showUI() override;
    void removeUI() override;

    void onLoadMenu(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);
    // Tells the server that the download is complete.
    void loadResourceFinish();

    void onProgress(int percent) override;
    void onLoaded(bool succeeded) override;
    void onFileLoaded(const std::string& path) override;
    void onFileLoadedFailed(const std::string& path) override;
    void aquire() override;
    void unaquire() override;

    int getMissingCount() const { return count_; }
    int getFailedCount() const { return failed_; }
    bool isDownloading() const { return downloading_; }
    bool isFinished() const { return finished_; }

private:
    // Runs the missing-file check; false when the list could not be read.
    bool refreshList();
    void showCount(int percent, int count);
    // Completion, once: only when a fresh check finds nothing missing.
    void finishIfComplete();

    std::vector<std::string> files_;
    int count_ = 0;
    bool downloading_ = false;
    bool listReadable_ = false;
    bool finished_ = false;
    int failed_ = 0;
};
