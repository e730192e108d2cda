#include <gtest/gtest.h>

#include <string>

#include "Update/Httpdownload.h"
#include "Update/HttpdownloadSink.h"
#include "engine/base/Log.h"
#include "support/FixtureHttpServer.h"
#include "support/TempDir.h"

namespace {

using testsupport::FixtureHttpServer;

// Records what a download tells its sink; a list of outcomes shows a missing or a repeated end
// call, which a single flag would hide.
class TransferSink : public HttpdownloadSink {
public:
    void onProgress(Httpdownload* download) override {
        ++progressCalls;
        // The count is read from the download itself, so the last call leaves the final size here.
        lastReceived = download->getReceived();
    }
    void onLoaded(bool succeeded) override { outcomes.push_back(succeeded); }

    int progressCalls = 0;
    double lastReceived = 0;
    std::vector<bool> outcomes;
};

class UpdateDownloadHttp : public ::testing::Test {
protected:
    // server takes served's path, so served must stay declared before it: members are built in
    // declaration order, whatever this list says.
    UpdateDownloadHttp() : server(served.path()) {}

    testsupport::ScopedWritableDir writable;
    testsupport::TempDir served;
    FixtureHttpServer server;
};

TEST_F(UpdateDownloadHttp, FileTransferLandsUnderTheFolderAndReportsToItsSink) {
    std::string body(100000, 'x');
    ASSERT_TRUE(served.write("pkg/Images/Card/a.png", body));
    Httpdownload download(server.url("/pkg/Images/Card/a.png"), "Images/Card/", true);
    TransferSink sink;

    EXPECT_TRUE(download.start(&sink));

    EXPECT_EQ(writable.path() + "Images/Card/a.png", download.getPath());
    EXPECT_EQ(body, writable.dir().read("Images/Card/a.png"));
    EXPECT_EQ(std::vector<std::string>{"a.png"}, writable.dir().list("Images/Card"));  // no ".bak" left
    EXPECT_TRUE(download.isSucceeded());
    EXPECT_EQ(std::vector<bool>{true}, sink.outcomes);
    EXPECT_GT(sink.progressCalls, 0);
    EXPECT_EQ(100000.0, sink.lastReceived);
    EXPECT_EQ(100000.0, download.getTotal());

    auto requests = server.requests();
    // One successful transfer costs exactly one request.
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET", requests[0].method);
    EXPECT_EQ("/pkg/Images/Card/a.png", requests[0].path);
}

// A failed transfer never touches the file already at the path, whatever the
// way it fails, and leaves no temporary file behind.
TEST_F(UpdateDownloadHttp, FailedFileTransferKeepsTheEarlierFileWhole) {
    struct Case {
        const char* what;
        FixtureHttpServer::Answer answer;
    };
    FixtureHttpServer::Answer cut;
    // The body stops after 1000 of its 5000 bytes.
    cut.cutAfter = 1000;
    const Case cases[] = {
        {"404", FixtureHttpServer::Answer::withStatus(404)},
        {"500", FixtureHttpServer::Answer::withStatus(500)},
        {"cut-off body", cut},
        {"204 without body", FixtureHttpServer::Answer::withStatus(204)},
    };
    ASSERT_TRUE(served.write("f.bin", std::string(5000, 'n')));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew in each pass so that every way of failing meets an earlier file.
        ASSERT_TRUE(writable.dir().write("f.bin", "old and whole"));
        server.setAnswer("/f.bin", c.answer);
        Httpdownload download(server.url("/f.bin"), "", true);
        TransferSink sink;
        eng::LogCapture log;

        EXPECT_FALSE(download.start(&sink));

        EXPECT_FALSE(download.isSucceeded());
        EXPECT_EQ(std::vector<bool>{false}, sink.outcomes);
        EXPECT_EQ("old and whole", writable.dir().read("f.bin"));
        EXPECT_EQ(std::vector<std::string>{"f.bin"}, writable.dir().list());
        EXPECT_TRUE(log.contains("error when download package " + server.url("/f.bin")));
    }
}

TEST_F(UpdateDownloadHttp, TextTransferSucceedsOnlyOnA2xxStatus) {
    struct Case {
        int status;
        bool succeeds;
    };
    // Both 200 and 201 pass; the 302 fails like the error statuses even though the answer carries
    // the same body.
    const Case cases[] = {{200, true}, {201, true}, {404, false}, {500, false}, {302, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FixtureHttpServer::Answer answer =
            FixtureHttpServer::Answer::withText(R"({"Code":"1"})", "application/json");
        answer.status = c.status;
        // The answer is registered under the path alone; the server splits off the query, as the
        // request checks below show.
        server.setAnswer("/ClientAPI.aspx", answer);
        Httpdownload download(server.url("/ClientAPI.aspx?ActType=3&siteid=1"), "", false);
        TransferSink sink;

        EXPECT_EQ(c.succeeds, download.start(&sink));

        EXPECT_EQ(c.succeeds, download.isSucceeded());
        // A refused answer hands no page to the caller.
        EXPECT_EQ(c.succeeds ? R"({"Code":"1"})" : "", download.getText());
        EXPECT_EQ(std::vector<bool>{c.succeeds}, sink.outcomes);
    }
    auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ("/ClientAPI.aspx", requests[0].path);
    EXPECT_EQ("ActType=3&siteid=1", requests[0].query);
    // A text transfer writes nothing.
    EXPECT_TRUE(writable.dir().list().empty());
}

TEST_F(UpdateDownloadHttp, FileAddressesWorkWithoutAStatus) {
    ASSERT_TRUE(served.write("remote/serverlist.xml", "<servers/>"));
    const std::string base = "file://" + served.path() + "/remote/";

    Httpdownload text(base + "serverlist.xml", "", false);
    // A null sink is accepted; the result is then read from the download or the return value.
    EXPECT_TRUE(text.start(nullptr));
    EXPECT_EQ("<servers/>", text.getText());

    Httpdownload file(base + "serverlist.xml", "", true);
    EXPECT_TRUE(file.start(nullptr));
    EXPECT_EQ("<servers/>", writable.dir().read("serverlist.xml"));

    Httpdownload missing(base + "update.xml", "", true);
    EXPECT_FALSE(missing.start(nullptr));
    EXPECT_FALSE(missing.isSucceeded());
    // The failed transfer leaves neither update.xml nor a temporary file.
    EXPECT_EQ(std::vector<std::string>{"serverlist.xml"}, writable.dir().list());
}

TEST_F(UpdateDownloadHttp, AddressWithoutASlashTransfersNothing) {
    for (bool toFile : {true, false}) {
        Httpdownload download("serverlist.xml", "", toFile);
        TransferSink sink;
        EXPECT_FALSE(download.start(&sink));
        // The download ends before a transfer begins, so not even a false outcome is reported.
        EXPECT_TRUE(sink.outcomes.empty());
    }
    EXPECT_TRUE(writable.dir().list().empty());
}

// A local name that would leave the writable directory is refused before
// anything is fetched or written.
TEST_F(UpdateDownloadHttp, FileTransferRefusesToLeaveTheWritableDirectory) {
    ASSERT_TRUE(served.write("x.bin", "payload"));
    struct Case {
        std::string url;
        std::string folder;
    };
    // The folder and the address's last part form the local name. "Images/../../" goes down one
    // level and up two, ending one above the writable directory; "/.." gives the name "..", and
    // "/" gives an empty one.
    const Case cases[] = {
        {server.url("/x.bin"), "../"},
        {server.url("/x.bin"), "Images/../../"},
        {server.url("/.."), ""},
        {server.url("/"), ""},
    };
    testsupport::TempDir outside;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " into " + c.folder);
        Httpdownload download(c.url, c.folder, true);
        TransferSink sink;
        eng::LogCapture log;
        EXPECT_FALSE(download.start(&sink));
        EXPECT_TRUE(sink.outcomes.empty());
        EXPECT_TRUE(log.contains("refusing to download " + c.url));
    }
    // Counted after all passes, so a single request from any case would show.
    EXPECT_EQ(0u, server.requestCount());
    EXPECT_TRUE(writable.dir().list().empty());
}

TEST_F(UpdateDownloadHttp, MissingFolderChainIsMade) {
    ASSERT_TRUE(served.write("a/b/c/d.txt", "deep"));
    // The writable directory starts empty, so the levels a, b and c all have to be made.
    Httpdownload download(server.url("/a/b/c/d.txt"), "a/b/c/", true);
    EXPECT_TRUE(download.start(nullptr));
    EXPECT_EQ("deep", writable.dir().read("a/b/c/d.txt"));
}

}  // namespace
