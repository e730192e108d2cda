#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}
class NetTextureSink;

// Hands pictures to their requesters on the main thread. A picture that is
// neither in the package nor in the writable directory is downloaded first:
// from the chosen server's download address, into writable path + the
// directory "files.xml" gives for the name + name. Main thread only.
class AsyTextureManager {
public:
    static AsyTextureManager* shareAsyTextureManager();
    // Drops the shared instance and its pending requests (tests).
    static void purgeAsyTextureManager();

    AsyTextureManager();
    ~AsyTextureManager();
    AsyTextureManager(const AsyTextureManager&) = delete;
    AsyTextureManager& operator=(const AsyTextureManager&) = delete;

    // Calls target->callback(texture) now when the texture is cached, else on
    // the main thread once the picture is loaded (downloaded first if needed).
    void loadAsyTexture(const std::string& name, eng::Ref* target, eng::SEL_CallFuncO callback);

    void addTextureSink(const std::string& path, NetTextureSink* sink);
    void removeTextureSink(const std::string& path);
    // Removes the entry only while it still holds this sink.
    void removeTextureSink(const std::string& path, NetTextureSink* sink);
    NetTextureSink* getTextureSink(const std::string& path) const;

    eng::Dictionary* getRequestDic() const { return requests_; }
    void setRequestDic(eng::Dictionary* requests);

private:
    eng::Dictionary* requests_;
};
