#pragma once

#include <string>

namespace eng {
class Node;
}

namespace testsupport {

// Pictures of what a screen test drew, for people to look at (never compared). With the environment
// variable VULD_SCREEN_PICTURES naming a folder, begin() gives the director an off-screen SDL renderer
// so frames are really drawn, and save() draws the running scene as it stands (no time passes) and
// writes it as <folder>/<Suite>.<Test>-<name>.png (the folder is made when missing). Unset, they all do
// nothing and the test keeps its null renderer.
class ScreenPicture {
public:
    static constexpr const char* kEnvironmentVariable = "VULD_SCREEN_PICTURES";

    // The folder from the environment; empty when unset.
    static std::string folder();
    // Call after the engine fixture's SetUp, before the frames to keep. True when pictures are taken.
    static bool begin();
    // The running scene as it stands; a name saved again in the same test gets "-2", "-3"... True
    // when a file was written.
    static bool save(const std::string& name);
    // A node that may not be on the running scene: its topmost ancestor is put on the running scene
    // (one is started when none runs) for the picture, then taken off again.
    static bool saveNode(eng::Node* node, const std::string& name);
    // Whether save wrote a file since begin().
    static bool savedSinceBegin();
};

}  // namespace testsupport
