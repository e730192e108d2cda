// The downloaded server list, version list and "files.xml". The first byte picks the document, the
// rest is its text; read through the program's own fetch (a file:// global address).
#include <tinyxml2.h>

#include <string>

#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

namespace {

// A directory "files.xml" gave must stay inside the resource folder.
bool staysInside(const std::string& directory) {
    // An empty name and a name that starts with a separator both count as outside, so a caller for
    // whom empty means "no answer" has to sort that out first.
    if (directory.empty() || directory[0] == '/' || directory[0] == '\\') return false;
    std::string piece;
    // The index goes one past the end and a closing '/' is fed in there, so the last piece is
    // tested like the others. "a/.." splits into "a" and ".." and is refused, while "a..b" is one
    // piece and passes.
    for (std::size_t i = 0; i <= directory.size(); ++i) {
        char c = i < directory.size() ? directory[i] : '/';
        if (c == '/' || c == '\\') {
            if (piece == "..") return false;
            piece.clear();
        } else {
            piece += c;
        }
    }
    return true;
}

}  // namespace

VULD_FUZZ_TARGET(UpdateLists) {
    // The first byte is read below, and size - 1 would wrap around for an empty input.
    if (size == 0) return 0;
    eng::LogCapture quiet;
    const int kind = data[0] % 3;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    testsupport::TempDir package;
    testsupport::ScopedWritableDir writable;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The search paths belong to the shared FileUtils, so they are kept here and put back at the
    // end; otherwise the next input would search a folder that has been removed.
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->clearFilenameLookup();
    files->setSearchPaths({package.path()});

    CCAppConfig* config = CCAppConfig::shareAppConfig();
    // The two lists are fetched from update/ under this address, but "files.xml" is written to the
    // package root, which is the search path set above.
    config->setGlobalUrl(eng::String::create("file://" + package.path() + "/update"));
    if (kind == 0) {
        package.write("update/serverlist.xml", text);
        config->downloadServerlist();
        for (const server_item& server : config->getServerList()) config->setServerID(server.id);
    } else if (kind == 1) {
        package.write("update/update.xml", text);
        if (config->downloadVersionList()) {
            config->needupdate();
            config->getVerItem(config->getNewestVer());
            config->isAutoupdate();
        }
    } else {
        package.write("files.xml", text);
        config->configPath(true);
        // The text is parsed a second time, apart from the config, to learn which names to ask
        // for. Text that does not parse, or has no root element, leaves no directory to check.
        tinyxml2::XMLDocument document;
        if (document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && document.RootElement()) {
            for (const tinyxml2::XMLElement* file = document.RootElement()->FirstChildElement("file"); file;
                 file = file->NextSiblingElement("file")) {
                const char* name = file->Attribute("name");
                if (!name) continue;
                const std::string directory = config->getFileDirectory(name);
                if (!directory.empty()) VULD_FUZZ_CHECK(UpdateLists, staysInside(directory));
            }
        }
    }

    // The shared objects go before the temporary folders do, so that nothing read from this input
    // is left for the next one.
    CCAppConfig::purgeAppConfig();
    CCDownloadManager::purgeSharedManager();
    files->clearFilenameLookup();
    files->setSearchPaths(savedPaths);
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
