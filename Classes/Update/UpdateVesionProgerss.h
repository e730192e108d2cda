#pragma once

#include <string>

#include "Update/ILoadSink.h"
#include "engine/base/Ref.h"

// Installs the listed partial update packages one version at a time, in ascending order. A version is
// recorded as installed ("ver") only when its package arrived and unpacked; otherwise the old version
// stays, "UPDATE_VERSION_FAILED" is sent and no further package is fetched.
// Progress: "UPDATE_VERSION_PROGRESS" with two ints {version, percent}.
class UpdateVesionProgerss : public eng::Ref, public ILoadSink {
public:
    static UpdateVesionProgerss* create();
    bool init();

    // 1 when a package download was started, 0 when nothing newer is listed (then
    // "UPDATE_VERSION_PROGRESS_END" has been sent).
    int checkNeedUpdate();

    void onProgress(int percent) override;
    void onLoaded(bool succeeded) override;
    void onFileLoaded(const std::string& path) override;
    void onFileLoadedFailed(const std::string& path) override;
    void aquire() override;
    void unaquire() override;

    int getVersion() const { return version_; }
    bool isRestartNeeded() const { return restartNeeded_ != 0; }
    bool isResetPaths() const { return resetPaths_ != 0; }

private:
    UpdateVesionProgerss() = default;
    void sendProgress(int percent);
    // Starts the next package; false (and the end sent) when nothing newer is listed.
    bool requestNext();

    int version_ = 0;
    int restartNeeded_ = 0;
    int resetPaths_ = 0;
    // A file of the current package failed to arrive or to unpack.
    bool failed_ = false;
    int progress_[2] = {0, 0};
};
