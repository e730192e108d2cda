#pragma once

#include <string>

namespace testsupport {

// Pictures of what a screen test drew, for people to look at (never compared). With the environment
// variable VULD_SCREEN_PICTURES naming a folder, begin() gives the director an off-screen SDL renderer
// so frames are really drawn, and save() writes the last frame drawn as
// <folder>/<Suite>.<Test>-<name>.png (the folder is made when missing). Unset, both do nothing and the
// test keeps its null renderer.
class ScreenPicture {
public:
    static constexpr const char* kEnvironmentVariable = "VULD_SCREEN_PICTURES";

    // The folder from the environment; empty when unset.
    static std::string folder();
    // Call after the engine fixture's SetUp, before the frames to keep. True when pictures are taken.
    static bool begin();
    // The last frame drawn (step a frame first). True when a file was written.
    static bool save(const std::string& name);
};

}  // namespace testsupport
