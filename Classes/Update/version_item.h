#pragma once

#include <string>

// One newer version of the version list ("version" element of "update.xml").
struct version_item {
    int ver = 0;
    std::string appstore;     // "path" of the "appstore" element; kept, not read
    std::string fullversion;  // "fullversion_android": where a whole new program comes from
    std::string partversion;  // "partversion_android": zip package of the changed files
    int pathcache = 0;        // the package changes where files are looked up
    int noRestart = 0;        // the program flag: 1 when the "program" attribute is 0 or missing, else 0
    int updateWay = 0;        // 0: install as a whole new program; else install the package in place
};
