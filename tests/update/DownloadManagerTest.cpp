/*
 * Drives the shared download manager against a local HTTP server and checks what sinks hear, what
 * lands on disk and how many requests were sent. Asynchronous requests are queued for worker
 * threads, and the test thread pumps update() until the recorded state fits. Each of these
 * requests holds its sink until it ends or is cancelled, so holds must be back at zero. Delays,
 * pauses and cut-offs in the server fix how far a transfer has got when the test looks. The
 * manager is purged after each test, which keeps tasks and file entries from leaking into the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Update/CCDownloadManager.h"
#include "engine/base/Log.h"
#include "support/FixtureHttpServer.h"
#include "support/TempDir.h"
#include "update/DownloadRecorder.h"

namespace {

using downloadtest::pumpManager;
using downloadtest::RecordingSink;
using testsupport::FixtureHttpServer;

class UpdateDownloadManager : public ::testing::Test {
protected:
    UpdateDownloadManager() : server(served.path()) {}
    // This body runs before the members are destroyed, so the manager is gone while the server and
    // both directories still exist.
    ~UpdateDownloadManager() override {
        server.releaseDelays();
        CCDownloadManager::purgeSharedManager();
    }

    // Asked for anew on each call instead of kept, because a test may purge the manager midway and
    // needs the fresh one afterwards.
    CCDownloadManager* manager() { return CCDownloadManager::shareDownloadManager(); }
    std::string base() const { return server.url("/res"); }
    // The "res/" prefix matches base(). A failed ASSERT_TRUE here leaves only this method; the
    // test itself goes on, marked as failed.
    void serve(const std::string& name, const std::string& body) {
        ASSERT_TRUE(served.write("res/" + name, body));
    }
    std::string local(const std::string& name) const { return writable.path() + name; }

    testsupport::ScopedWritableDir writable;
    testsupport::TempDir served;
    FixtureHttpServer server;
};

TEST_F(UpdateDownloadManager, TwoRequestsForOneNameShareOneTransfer) {
    serve("Images/Card/a.png", "card");
    RecordingSink first;
    RecordingSink second;

    EXPECT_TRUE(manager()->requestAsyLoad("Images/Card/a.png", base(), &first));
    // The second request joins the entry already made for the name, so the file count stays at 1,
    // though each sink is held for itself.
    EXPECT_TRUE(manager()->requestAsyLoad("Images/Card/a.png", base(), &second));
    EXPECT_EQ(1, first.holds);
    EXPECT_EQ(1u, manager()->getFileCount());

    ASSERT_TRUE(pumpManager(manager(), [&] { return first.ended() && second.ended(); }));

    EXPECT_EQ(1u, server.requestCount("/res/Images/Card/a.png"));
    for (RecordingSink* sink : {&first, &second}) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<std::string>{"file " + local("Images/Card/a.png"), "loaded"}), sink->events);
        EXPECT_EQ(100, sink->lastProgress());
        EXPECT_EQ(0, sink->holds);
        EXPECT_EQ(1, sink->released);
    }
    EXPECT_EQ("card", writable.dir().read("Images/Card/a.png"));
    EXPECT_EQ(0u, manager()->getTaskCount());
    EXPECT_EQ(0u, manager()->getFileCount());
}

TEST_F(UpdateDownloadManager, ListProgressCountsFinishedFiles) {
    const std::vector<std::string> names = {"l/1.bin", "l/2.bin", "l/3.bin", "l/4.bin"};
    for (const std::string& name : names)
        serve(name, std::string(4096, 'p'));
    // Only the first answers at once; the others wait for their headers.
    server.setDefaultDelay(FixtureHttpServer::kMaxDelayMs);
    // The setting for one path overrides the default, so the other three stay unanswered at the
    // check below.
    server.setDelay("/res/l/1.bin", 0);
    RecordingSink sink;

    EXPECT_TRUE(manager()->requestAsyLoadList(names, base(), &sink));
    ASSERT_TRUE(pumpManager(manager(), [&] { return !sink.files.empty(); }));

    // One of four files is done: 1 / 4 = 25 percent.
    EXPECT_EQ(25, sink.lastProgress());
    EXPECT_FALSE(sink.ended());
    server.releaseDelays();
    ASSERT_TRUE(pumpManager(manager(), [&] { return sink.ended(); }));

    EXPECT_EQ(4u, sink.files.size());
    EXPECT_EQ(100, sink.lastProgress());
    EXPECT_EQ(std::vector<bool>{true}, sink.loaded);
    for (int percent : sink.progress) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(0, sink.holds);
}

// A file still arriving counts with the share received so far; a file that
// failed, however much of it came, counts as a whole, so the percentage
// gives the files done (the download screens show it as "n / count").
TEST_F(UpdateDownloadManager, ListProgressWhileAFileArrivesAndAfterFailedFiles) {
    const std::vector<std::string> names = {"l/1.bin", "l/2.bin", "l/3.bin", "l/4.bin"};
    for (const std::string& name : names)
        serve(name, std::string(4000, 'p'));
    // Each file gets its own state: 1.bin is partly here, 2.bin and 3.bin fail in different ways,
    // and 4.bin falls under the default delay.
    server.setDefaultDelay(FixtureHttpServer::kMaxDelayMs);
    server.setPause("/res/l/1.bin", 1000);  // a quarter of it, then it waits
    server.setCutOff("/res/l/2.bin", 100);  // the connection ends early
    server.setStatus("/res/l/3.bin", 404);
    RecordingSink sink;

    // The shares add up to 6.25 + 25 + 25 = 56.25, reported as the whole number 56.
    EXPECT_TRUE(manager()->requestAsyLoadList(names, base(), &sink));
    // 1.bin: 0.25 x 25; 2.bin and 3.bin: 25 each; 4.bin waits.
    ASSERT_TRUE(pumpManager(manager(), [&] { return sink.failedFiles.size() == 2 && sink.lastProgress() == 56; }))
        << "progress " << sink.lastProgress() << ", failed " << sink.failedFiles.size();
    EXPECT_TRUE(sink.files.empty());
    EXPECT_FALSE(sink.ended());

    server.releaseDelays();
    ASSERT_TRUE(pumpManager(manager(), [&] { return sink.ended(); }));
    // The transfers run side by side: any order.
    std::sort(sink.files.begin(), sink.files.end());
    std::sort(sink.failedFiles.begin(), sink.failedFiles.end());
    EXPECT_EQ((std::vector<std::string>{local("l/1.bin"), local("l/4.bin")}), sink.files);
    EXPECT_EQ((std::vector<std::string>{local("l/2.bin"), local("l/3.bin")}), sink.failedFiles);
    EXPECT_EQ(100, sink.lastProgress());
    // The pause split the body in two; the file must still hold all 4000 bytes.
    EXPECT_EQ(std::string(4000, 'p'), writable.dir().read("l/1.bin"));
}

// Every file is reported on its own; the request ends with false because
// not everything arrived.
TEST_F(UpdateDownloadManager, FailingFilesEndTheRequestWithFalse) {
    struct Case {
        const char* what;
        std::vector<std::string> present;
        std::size_t failures;
    };
    const std::vector<std::string> names = {"f/1.bin", "f/2.bin", "f/3.bin", "f/4.bin"};
    // The order matters: files served for a case stay on the server, so the case with none has to
    // come first.
    const Case cases[] = {
        {"all missing", {}, 4},
        {"one missing", {"f/1.bin", "f/2.bin", "f/4.bin"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : c.present)
            serve(name, "here");
        RecordingSink sink;
        manager()->requestAsyLoadList(names, base(), &sink);
        ASSERT_TRUE(pumpManager(manager(), [&] { return sink.ended(); }));

        EXPECT_EQ(c.failures, sink.failedFiles.size());
        // Loaded and failed files add up to the four names, here 0 + 4 and then 3 + 1.
        EXPECT_EQ(4 - c.failures, sink.files.size());
        EXPECT_EQ(std::vector<bool>{false}, sink.loaded);
        EXPECT_EQ("loaded-failed", sink.events.back());
        EXPECT_EQ(0, sink.holds);
        if (c.failures == 1) {
            EXPECT_EQ(std::vector<std::string>{local("f/3.bin")}, sink.failedFiles);
        }
    }
}

TEST_F(UpdateDownloadManager, AFailedTransferIsTriedOnceMore) {
    serve("flaky.bin", "second time lucky");
    // The pushed answer serves one request only, so the retry gets the real file; the status set
    // for broken.bin stays for both tries.
    server.pushAnswer("/res/flaky.bin", FixtureHttpServer::Answer::withStatus(500));
    serve("broken.bin", "never");
    server.setStatus("/res/broken.bin", 503);
    RecordingSink flaky;
    RecordingSink broken;

    manager()->requestAsyLoad("flaky.bin", base(), &flaky);
    manager()->requestAsyLoad("broken.bin", base(), &broken);
    ASSERT_TRUE(pumpManager(manager(), [&] { return flaky.ended() && broken.ended(); }));

    EXPECT_EQ(2u, server.requestCount("/res/flaky.bin"));
    EXPECT_EQ(std::vector<std::string>{local("flaky.bin")}, flaky.files);
    EXPECT_EQ("second time lucky", writable.dir().read("flaky.bin"));
    EXPECT_EQ(2u, server.requestCount("/res/broken.bin"));
    // Two failed tries make one report: the first failure stays inside the manager.
    EXPECT_EQ(std::vector<std::string>{local("broken.bin")}, broken.failedFiles);
    EXPECT_EQ(std::vector<bool>{false}, broken.loaded);
}

TEST_F(UpdateDownloadManager, CancelAllDropsQueuedTransfersAndGivesHoldsBack) {
    server.setDefaultDelay(FixtureHttpServer::kMaxDelayMs);
    // Sized before the loop and never grown, since the requests are given the addresses of the
    // elements.
    std::vector<RecordingSink> sinks(5);
    for (int i = 0; i < 5; ++i) {
        std::string name = "c/" + std::to_string(i) + ".bin";
        serve(name, "c");
        manager()->requestAsyLoad(name, base(), &sinks[static_cast<std::size_t>(i)]);
    }
    // Three workers: three transfers run, two wait in the queue.
    ASSERT_TRUE(server.waitForRequests(3));
    // Waiting for three requests first makes the split certain: three entries belong to running
    // transfers and two to queued ones.
    EXPECT_EQ(5u, manager()->getFileCount());

    manager()->cancelAll();

    // Tasks go at once, while entries stay as long as a worker is still on them.
    EXPECT_EQ(0u, manager()->getTaskCount());
    EXPECT_EQ(3u, manager()->getFileCount());  // the running ones end on their own
    for (const RecordingSink& sink : sinks) {
        EXPECT_EQ(0, sink.holds);
        EXPECT_EQ(1, sink.released);
        EXPECT_TRUE(sink.events.empty());
        EXPECT_TRUE(sink.progress.empty());
    }
    server.releaseDelays();
    ASSERT_TRUE(server.waitForAnswered(3));
    ASSERT_TRUE(pumpManager(manager(), [&] { return manager()->getFileCount() == 0; }));
    // Still 3: the two queued transfers never reached the server.
    EXPECT_EQ(3u, server.requestCount());
    for (const RecordingSink& sink : sinks)
        EXPECT_TRUE(sink.events.empty());
}

TEST_F(UpdateDownloadManager, SinksMayRequestOrCancelFromTheirCallbacks) {
    serve("v/11.zip", "eleven");
    serve("v/12.zip", "twelve");
    serve("x/1.bin", "1");
    serve("x/2.bin", "2");
    RecordingSink chained;
    RecordingSink next;
    // As the update flow does: the end of one package asks for the next one.
    chained.onLoadedHook = [&](bool) { manager()->requestAsyLoad("v/12.zip", base(), &next); };
    RecordingSink canceller;
    // This cancel hits the manager while it is reporting to this very request, which thus vanishes
    // during its own callback.
    canceller.onFileHook = [&](const std::string&) { manager()->cancelAll(); };

    manager()->requestAsyLoad("v/11.zip", base(), &chained);
    // Waiting for next rather than chained covers both packages, since next is requested only when
    // chained ends.
    ASSERT_TRUE(pumpManager(manager(), [&] { return next.ended(); }));
    EXPECT_EQ(std::vector<bool>{true}, chained.loaded);
    EXPECT_EQ(std::vector<std::string>{local("v/12.zip")}, next.files);
    EXPECT_EQ(0, next.holds);

    manager()->requestAsyLoadList({"x/1.bin", "x/2.bin"}, base(), &canceller);
    ASSERT_TRUE(pumpManager(manager(), [&] { return !canceller.events.empty(); }));
    // The cancel came from inside the callback: the other file's transfer
    // still ends and its entry goes, and nothing of it reaches the sink.
    ASSERT_TRUE(pumpManager(manager(), [&] { return manager()->getFileCount() == 0; }));
    // One file event and no "loaded" event: a cancelled request is not told its end.
    EXPECT_EQ(1u, canceller.events.size());
    EXPECT_EQ(0, canceller.holds);
    EXPECT_EQ(0u, manager()->getTaskCount());
}

TEST_F(UpdateDownloadManager, SyncLoadReportsZeroProgressAndTheOutcome) {
    serve("serverlist.xml", std::string(20000, 's'));
    RecordingSink sink;

    EXPECT_TRUE(manager()->requestSyncLoad("serverlist.xml", base(), &sink));
    EXPECT_EQ(std::string(20000, 's'), writable.dir().read("serverlist.xml"));
    EXPECT_EQ(std::vector<bool>{true}, sink.loaded);
    EXPECT_FALSE(sink.progress.empty());
    for (int percent : sink.progress)
        EXPECT_EQ(0, percent);
    // holds is takes minus returns and released counts returns, so the sum is the number of takes:
    // a synchronous load does not hold its sink.
    EXPECT_EQ(0, sink.holds + sink.released);

    EXPECT_TRUE(manager()->requestSyncLoad("serverlist.xml", base(), nullptr));
    EXPECT_FALSE(manager()->requestSyncLoad("update.xml", base(), nullptr));
    RecordingSink failed;
    // The failure reaches both the return value and the sink; without a sink, as in the call
    // before, the return value alone tells.
    EXPECT_FALSE(manager()->requestSyncLoad("update.xml", base(), &failed));
    EXPECT_EQ(std::vector<bool>{false}, failed.loaded);
    // Synchronous loads start no worker and keep no entry.
    EXPECT_EQ(0u, manager()->getFileCount());
}

TEST_F(UpdateDownloadManager, FileBaseAddressesWork) {
    ASSERT_TRUE(served.write("update/serverlist.xml", "<list/>"));
    const std::string fileBase = "file://" + served.path() + "/update";
    EXPECT_TRUE(manager()->requestSyncLoad("serverlist.xml", fileBase, nullptr));
    EXPECT_EQ("<list/>", writable.dir().read("serverlist.xml"));

    RecordingSink sink;
    manager()->requestAsyLoad("serverlist.xml", fileBase, &sink);
    ASSERT_TRUE(pumpManager(manager(), [&] { return sink.ended(); }));
    EXPECT_EQ(std::vector<bool>{true}, sink.loaded);
}

TEST_F(UpdateDownloadManager, UrlAndStoragePath) {
    struct Case {
        std::string name;
        std::string base;
        std::string url;
        std::string folder;
    };
    // The folder is the name's part up to its last slash. A full address as the name needs no base
    // and gets an empty folder, so v11.zip lands at the top of the writable directory.
    const Case cases[] = {
        {"Images/Card/a.png", "http://patch.invalid/res", "http://patch.invalid/res/Images/Card/a.png",
         "Images/Card/"},
        {"a.png", "http://patch.invalid/res", "http://patch.invalid/res/a.png", ""},
        {"http://patch.invalid/pkg/v11.zip", "", "http://patch.invalid/pkg/v11.zip", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that an output left unset, the empty folder included, is noticed.
        std::string url = "stale";
        std::string folder = "stale";
        EXPECT_TRUE(CCDownloadManager::getUrlAndStoragePath(c.name, c.base, url, folder)) << c.name;
        EXPECT_EQ(c.url, url);
        EXPECT_EQ(c.folder, folder);
    }
}

// Names that would put a file outside the writable directory are refused:
// nothing is fetched or written and the request ends with false.
TEST_F(UpdateDownloadManager, NamesLeavingTheWritableDirectoryAreRefused) {
    // Backslashes count as separators, and for a full address the last part is judged, here "..".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../evil.bin", base()},
        {"Images/../../evil.bin", base()},
        {"/tmp/evil.bin", base()},
        {"Images\\..\\..\\evil.bin", base()},
        {"http://patch.invalid/pkg/..", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::string url;
        std::string folder;
        eng::LogCapture log;
        EXPECT_FALSE(CCDownloadManager::getUrlAndStoragePath(c.first, c.second, url, folder));
        EXPECT_TRUE(log.contains("refusing download name " + c.first));

        EXPECT_FALSE(manager()->requestSyncLoad(c.first, c.second, nullptr));
        RecordingSink sink;
        // The asynchronous call still returns true for a refused name; the refusal arrives through
        // the sink as false, with progress at 100 because the refused file counts as done.
        EXPECT_TRUE(manager()->requestAsyLoad(c.first, c.second, &sink));
        ASSERT_TRUE(pumpManager(manager(), [&] { return sink.ended(); }));
        EXPECT_EQ(std::vector<bool>{false}, sink.loaded);
        EXPECT_EQ(100, sink.lastProgress());
        EXPECT_EQ(0, sink.holds);
    }
    serve("good.bin", "good");
    RecordingSink mixed;
    manager()->requestAsyLoadList({"../evil.bin", "good.bin"}, base(), &mixed);
    ASSERT_TRUE(pumpManager(manager(), [&] { return mixed.ended(); }));
    // A refused name does not hold up the rest of its list, yet makes the whole request end with
    // false.
    EXPECT_EQ(std::vector<std::string>{local("good.bin")}, mixed.files);
    EXPECT_EQ(std::vector<bool>{false}, mixed.loaded);

    // The one request is for good.bin, so no refused name reached the server in the passes above.
    EXPECT_EQ(1u, server.requestCount());
    EXPECT_EQ(std::vector<std::string>{"good.bin"}, writable.dir().list());
}

// Destroying the manager with transfers running and queued stops and joins
// the workers; the sinks get their holds back.
TEST_F(UpdateDownloadManager, PurgeWithTransfersUnderWay) {
    server.setDefaultDelay(FixtureHttpServer::kMaxDelayMs);
    std::vector<RecordingSink> sinks(4);
    for (std::size_t i = 0; i < sinks.size(); ++i) {
        std::string name = "p/" + std::to_string(i) + ".bin";
        serve(name, "p");
        // With three workers, the fourth transfer stays queued, so the purge meets both kinds.
        manager()->requestAsyLoad(name, base(), &sinks[i]);
    }
    ASSERT_TRUE(server.waitForRequests(3));

    // Purging before the delays are released catches the transfers while the server still keeps
    // them waiting.
    CCDownloadManager::purgeSharedManager();
    server.releaseDelays();

    for (const RecordingSink& sink : sinks) {
        EXPECT_EQ(0, sink.holds);
        EXPECT_TRUE(sink.events.empty());
    }
    // A fresh manager works as before.
    serve("after.bin", "after");
    RecordingSink after;
    manager()->requestAsyLoad("after.bin", base(), &after);
    ASSERT_TRUE(pumpManager(manager(), [&] { return after.ended(); }));
    EXPECT_EQ(std::vector<bool>{true}, after.loaded);
}

}  // namespace
