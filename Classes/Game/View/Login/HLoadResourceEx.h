#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Update/ILoadSink.h"

namespace eng {
class String;
}

// The start-up download screen: covers the login screen, fetches the missing art of its directories
// ("Media/", "GameUI/Ectype", "GameUI/Shop") from the load URL at once, and closes itself when the request
// ends. The download manager holds it (retained) while the request runs.
class HLoadResourceEx : public HBaseLayer, public ILoadSink {
public:
    static constexpr int kBarTag = 101;
    static constexpr int kCountLabelTag = 1;

    static HLoadResourceEx* create();
    ~HLoadResourceEx() override;
    bool init() override;

    eng::String* getLoadUrl() const { return loadUrl_; }
    void setLoadUrl(eng::String* url);

    // False when "files.xml" cannot be read or is malformed (the list is then empty).
    bool getResourceList(std::vector<std::string>& list);
    // Fills the screen's list; true when files are missing.
    bool needDownloadResoure();

    void showUI() override;
    void removeUI() override;

    void onProgress(int percent) override;
    void onLoaded(bool succeeded) override;
    void onFileLoaded(const std::string& path) override;
    void onFileLoadedFailed(const std::string& path) override;
    void aquire() override;
    void unaquire() override;

    const std::vector<std::string>& getMissingFiles() const { return files_; }
    int getFailedCount() const { return failed_; }
    bool isDownloading() const { return downloading_; }

private:
    eng::String* loadUrl_ = nullptr;
    std::vector<std::string> files_;
    int count_ = 0;
    bool downloading_ = false;
    int failed_ = 0;
};
