#pragma once

#include "facade/Proxy.h"

// The scene the server opened last; no data object. Registered while a scene may be open.
class HSceneProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HSceneProxy() : mvc::Proxy(NAME) {}

    int getSceneID() const { return sceneId_; }
    void setSceneID(int id) { sceneId_ = id; }

private:
    int sceneId_ = 0;
};
