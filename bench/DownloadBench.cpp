/*
 * Times fetching one set of files over loopback in two ways: as a single list request through the
 * download manager, and one after the other through a plain libcurl handle. Both benchmarks share
 * one lazily built fixture that holds the served folder, the file names, the base URL and the
 * writable folder. It is made before either timed loop starts, so neither measures its cost. Both
 * report the same byte count per iteration, which makes their throughput directly comparable.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Update/CCDownloadManager.h"
#include "Update/ILoadSink.h"
#include "engine/platform/FileUtils.h"
#include "support/FixtureHttpServer.h"

namespace {

constexpr int kFiles = 40;
constexpr std::size_t kFileBytes = 64 * 1024;

// mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a string
// literal. A failure gives an empty string.
std::string makeTempDir() {
    char pattern[] = "/tmp/vuld-bench-XXXXXX";
    return ::mkdtemp(pattern) ? std::string(pattern) : std::string();
}

// Forty files of 64 KiB served over loopback; the downloads land in a
// writable folder of their own. Both folders go when the run ends.
struct Setup {
    Setup() : served(makeTempDir()), writable(makeTempDir()) {
        std::string bytes(kFileBytes, '\0');
        // The low byte of the product alone would repeat every 256 bytes; the shifted index
        // changes every 128 bytes and breaks that. At index 128, 16768 ^ 1 is 16769, stored as
        // 0x81.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 131) ^ (i >> 7));
        std::filesystem::create_directories(served + "/res/bench");
        for (int i = 0; i < kFiles; ++i) {
            std::string name = "bench/" + std::to_string(i) + ".bin";
            names.push_back(name);
            // The temporary stream closes at the end of the statement, so each file is complete on
            // disk before the server is made.
            std::ofstream(served + "/res/" + name, std::ios::binary) << bytes;
        }
        server = std::make_unique<testsupport::FixtureHttpServer>(served);
        base = server->url("/res");
        eng::FileUtils::getInstance()->setWritablePath(writable + "/");
    }
    ~Setup() {
        // The manager goes first, while the server and folders it works with still exist. The
        // error_code overloads below report a failed removal without throwing out of the
        // destructor.
        CCDownloadManager::purgeSharedManager();
        server.reset();
        std::error_code error;
        std::filesystem::remove_all(served, error);
        std::filesystem::remove_all(writable, error);
    }

    std::string served;
    std::string writable;
    std::vector<std::string> names;
    std::unique_ptr<testsupport::FixtureHttpServer> server;
    std::string base;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// onLoaded ends the benchmark's wait, while the per-file count lets it check that every file was
// announced. The fields are plain, not atomic, so the callbacks must come on the thread that polls
// them.
class CountingSink : public ILoadSink {
public:
    void onProgress(int) override {}
    void onLoaded(bool succeeded) override {
        ended = true;
        ok = succeeded;
    }
    void onFileLoaded(const std::string&) override { ++files; }
    void onFileLoadedFailed(const std::string&) override {}
    void aquire() override {}
    void unaquire() override {}

    bool ended = false;
    bool ok = false;
    int files = 0;
};

// The forty files as one list request through the manager's three workers,
// with the frame pump called until the request ends.
void BM_ManagerFortyFiles(benchmark::State& state) {
    Setup& s = setup();
    CCDownloadManager* manager = CCDownloadManager::shareDownloadManager();
    for (auto _ : state) {
        CountingSink sink;
        manager->requestAsyLoadList(s.names, s.base, &sink);
        // The sink is on the stack and must outlive the request, so the loop leaves only after
        // onLoaded.
        while (!sink.ended) {
            manager->update();
            std::this_thread::yield();
        }
        if (!sink.ok || sink.files != kFiles) state.SkipWithError("a file did not arrive");
    }
    // 40 files of 65 536 bytes make 2 621 440 bytes per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles *
                            static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_ManagerFortyFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// libcurl expects the number of bytes taken and treats any other count as a write error. It passes
// a size of 1, so fwrite's item count is that number.
std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

// Floor: the same files one after the other with one plain libcurl handle,
// each written to its file.
void BM_PlainCurlFortyFiles(benchmark::State& state) {
    Setup& s = setup();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    for (auto _ : state) {
        for (const std::string& name : s.names) {
            // The index is the distance from the vector's first element, which works only because
            // name is a reference into it: the third file goes to plain-2.bin.
            std::string path = s.writable + "/plain-" + std::to_string(&name - s.names.data()) + ".bin";
            std::FILE* file = std::fopen(path.c_str(), "wb");
            // libcurl copies string options, so the temporary URL may die after this call.
            curl_easy_setopt(curl, CURLOPT_URL, (s.base + "/" + name).c_str());
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
            CURLcode result = curl_easy_perform(curl);
            std::fclose(file);
            if (result != CURLE_OK) state.SkipWithError("a file did not arrive");
        }
    }
    curl_easy_cleanup(curl);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles *
                            static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_PlainCurlFortyFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
