// Answers of the servers the download paths talk to, as they come off the wire: status line, headers and
// body, cut where the input ends. The first byte picks the path: a text transfer read as an account
// answer, a file transfer over an earlier file read as a picture, or the server list from an http
// global address. The rest is the whole answer.
#include <string>

#include "Platform/AccountRequest.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "Update/Httpdownload.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "fuzz/FuzzTarget.h"
#include "support/FixtureHttpServer.h"
#include "support/TempDir.h"

namespace {

constexpr long kTransferLimitMs = 3000;
const char kEarlier[] = "earlier and whole";

// One server for the whole run: a new one per input costs more than the transfer.
testsupport::FixtureHttpServer& server() {
    static testsupport::FixtureHttpServer shared;
    return shared;
}

void textTransfer(const std::string& url) {
    Httpdownload download(url, "", false);
    download.setTimeout(kTransferLimitMs);
    const bool ok = download.start(nullptr);
    VULD_FUZZ_CHECK(HttpAnswers, ok == download.isSucceeded());
    if (!ok) {
        VULD_FUZZ_CHECK(HttpAnswers, download.getText().empty());
        return;
    }
    AccountRequests::Result result = AccountRequests::parse(download.getText());
    if (result.outcome != AccountRequests::Outcome::Answered) VULD_FUZZ_CHECK(HttpAnswers, result.code == 0);
}

// A failed transfer leaves the earlier file whole and no temporary file; a picture that arrived is read
// as the picture loader reads it.
void fileTransfer(const std::string& url, const testsupport::ScopedWritableDir& writable) {
    VULD_FUZZ_CHECK(HttpAnswers, writable.dir().write("Images/Card/a.png", kEarlier));
    Httpdownload download(url, "Images/Card/", true);
    download.setTimeout(kTransferLimitMs);
    const bool ok = download.start(nullptr);
    VULD_FUZZ_CHECK(HttpAnswers, writable.dir().list("Images/Card") == std::vector<std::string>{"a.png"});
    if (!ok) {
        VULD_FUZZ_CHECK(HttpAnswers, writable.dir().read("Images/Card/a.png") == kEarlier);
        return;
    }
    eng::Image* image = new eng::Image();
    if (image->initWithImageFile(download.getPath()))
        VULD_FUZZ_CHECK(HttpAnswers, image->getDataLength() ==
                                         static_cast<std::size_t>(image->getWidth()) * image->getHeight() * 4);
    image->release();
}

void serverList(const std::string& base) {
    testsupport::TempDir package;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->clearFilenameLookup();
    files->setSearchPaths({package.path(), files->getWritablePath()});
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    config->setGlobalUrl(eng::String::create(base));
    if (config->downloadServerlist()) {
        for (const server_item& item : config->getServerList()) config->setServerID(item.id);
    } else {
        VULD_FUZZ_CHECK(HttpAnswers, config->getServerList().empty());
    }
    CCAppConfig::purgeAppConfig();
    CCDownloadManager::purgeSharedManager();
    files->clearFilenameLookup();
    files->setSearchPaths(savedPaths);
}

}  // namespace

VULD_FUZZ_TARGET(HttpAnswers) {
    if (size == 0) return 0;
    eng::LogCapture quiet;
    testsupport::FixtureHttpServer& http = server();
    const std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
    http.clearAnswers();
    http.setAnswer("/ClientAPI.aspx", testsupport::FixtureHttpServer::Answer::withRawBytes(answer));
    http.setAnswer("/pkg/a.png", testsupport::FixtureHttpServer::Answer::withRawBytes(answer));
    http.setAnswer("/update/serverlist.xml", testsupport::FixtureHttpServer::Answer::withRawBytes(answer));
    {
        testsupport::ScopedWritableDir writable;
        switch (data[0] % 3) {
            case 0:
                textTransfer(http.url("/ClientAPI.aspx?ActType=3&siteid=1"));
                break;
            case 1:
                fileTransfer(http.url("/pkg/a.png"), writable);
                break;
            default:
                serverList(http.url("/update"));
                break;
        }
    }
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
