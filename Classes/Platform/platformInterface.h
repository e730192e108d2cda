#pragma once

#include <string>

#include "engine/base/Ref.h"

// The library's calls into the platform side (the activity's utility class):
// web view, device identifiers, connection check, clipboard, application
// download, restart, push binding and text measuring. A method the platform
// lacks logs a line and gives its fallback. Main thread only.
class platformInterface : public eng::Ref {
public:
    bool init() { return true; }

    static void updateURL(const char* url);
    // Opens a web view over the rectangle (each value cut toward zero), then
    // loads the url.
    static void showWebView(const char* url, float x, float y, float width, float height);
    static void removeWebView();
    static void GameReset();
    // The platform's device id; else this install's own id (kept in the
    // writable folder, the same text HConfig::GetDeviceUUID gives).
    static std::string GetDeviceId();
    // The platform's network address; else a fixed address text (a build
    // setting) so that the server's field is filled.
    static std::string getLocalMacAddress();
    // Always true.
    static bool checkConnect();
    static void onPasteboard(const char* text);
    static void DownLoadApp(const char* url);
    static void PushbindActorID(const char* actorId);
    // Width in points; 0 when it cannot be measured.
    static float MeasureTextLength(const char* text, const char* fontName, int fontSize);

    // The fixed address text given when the platform has none.
    static const char* fallbackMacAddress();
};
