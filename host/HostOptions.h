#pragma once

#include <string>

// The desktop program's command line.
struct HostOptions {
    std::string writable;    // "" = VULD_WRITABLE_DIR or the default folder
    std::string resources;   // "" = the build's resource folder, then ./Resources beside the program
    std::string screenshot;  // "" = none
    std::string login;       // "" = the log-in form; else the scripted account name
    bool headless = false;
    // One line per frame on standard error: its number, when it ended (ms on the monotonic clock) and
    // how long it took, for measuring the start.
    bool frameLog = false;
    bool help = false;
    int frames = 0;  // 0 = until quit
    int width = 960;
    int height = 640;

    // False with a message in error for an unknown option or a bad value.
    // Values follow their option ("--frames 3") or an '=' ("--frames=3").
    static bool parse(int argc, char** argv, HostOptions& out, std::string& error);
    static const char* usage();
};
