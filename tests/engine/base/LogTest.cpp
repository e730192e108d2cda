/*
 * Checks that a LogCapture keeps the lines logged during its life, also when captures are nested
 * or several threads log at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace {

TEST(EngineLog, CaptureRecordsLinesWhileAlive) {
    eng::log("before any capture");
    {
        eng::LogCapture outer;
        eng::log("value %d", 5);
        {
            // An inner capture does not take lines away from the outer one, which also gets
            // "nested line" and so ends with three.
            eng::LogCapture inner;
            eng::log("nested %s", "line");
            EXPECT_EQ(inner.count(), 1u);
            EXPECT_TRUE(inner.contains("nested line"));
            EXPECT_FALSE(inner.contains("value"));
        }
        // Long enough to expose a fixed-size formatting buffer.
        eng::log("%s", std::string(5000, 'y').c_str());
        ASSERT_EQ(outer.count(), 3u);
        std::vector<std::string> lines = outer.lines();
        EXPECT_EQ(lines[0], "value 5");
        EXPECT_EQ(lines[1], "nested line");
        EXPECT_EQ(lines[2].size(), 5000u);
        EXPECT_FALSE(outer.contains("before"));
        outer.clear();
        EXPECT_EQ(outer.count(), 0u);
    }
}

TEST(EngineLog, LinesFromManyThreadsAreAllKept) {
    eng::LogCapture capture;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                eng::log("worker %d line %d", t, i);
        });
    }
    // The count is final only after every worker has finished: 8 threads times 200 lines make
    // 1600.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(capture.count(), 1600u);
    EXPECT_TRUE(capture.contains("worker 7 line 199"));
}

}  // namespace
