#pragma once

#include <string>
#include <vector>

#include "Update/ILoadSink.h"
#include "engine/base/Ref.h"

namespace eng {
class Texture2D;
}

// Waits for one picture: for its download, then for the texture cache's
// asynchronous load, and hands the texture to every waiting target.
class NetTextureSink : public eng::Ref, public ILoadSink {
public:
    explicit NetTextureSink(const std::string& path);
    // Releases the targets still waiting (none is called).
    ~NetTextureSink() override;

    // Retains the target until its callback has run or the picture failed.
    void addTarget(eng::Ref* target, eng::SEL_CallFuncO callback);

    void onProgress(int percent) override;
    void onLoaded(bool succeeded) override;
    // Loads the picture through the texture cache, asynchronously.
    void onFileLoaded(const std::string& path) override;
    // Releases and forgets every waiting target.
    void onFileLoadedFailed(const std::string& path) override;
    void aquire() override { retain(); }
    void unaquire() override { release(); }

    // Calls every target with the texture, releases them and leaves the
    // picture loader's table. A null texture (the picture could not be read)
    // drops the targets without calling them.
    void onAsyLoaded(eng::Ref* texture);

    const std::string& getPath() const { return path_; }
    std::size_t targetCount() const { return targets_.size(); }

private:
    struct Target {
        eng::Ref* object;
        eng::SEL_CallFuncO callback;
    };
    void releaseTargets();

    std::vector<Target> targets_;
    std::string path_;
};
