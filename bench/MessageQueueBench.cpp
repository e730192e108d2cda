/*
 * Times the message queue proxy by passing it groups of identical battle messages, and compares
 * that with sending the same messages straight through the facade. The facade is a global
 * instance, so both benchmarks rebuild it with setUp before their loop and destroy it after. In
 * both, the receiving mediator reads a short from the message to keep the work real.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/base/AutoreleasePool.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace {

constexpr int kGroupSize = 20;

class BattleReceiver : public mvc::Mediator {
public:
    BattleReceiver() : Mediator("BenchBattleReceiver") {}
    std::vector<std::string> listNotificationInterests() override { return {"REV_CMD_ROOT_BATTLEMGR"}; }
    void handleNotification(mvc::Notification* note) override {
        auto* buffer = static_cast<ByteArray*>(note->getBody());
        sum_ += static_cast<std::uint32_t>(buffer->readUnsignedShort());
        benchmark::DoNotOptimize(sum_);
    }

private:
    std::uint32_t sum_ = 0;
};

// A battle message at its sub id: sub 3 and a 12-byte body.
std::vector<char> battleMessage() {
    // Two bytes of sub id and twelve of body make 14. The id is stored low byte first, so 3, 0
    // stands for 3.
    std::vector<char> bytes(14, '\x01');
    bytes[0] = 3;
    bytes[1] = 0;
    return bytes;
}

void setUp() {
    // Dropping the old instance first clears whatever an earlier benchmark registered, so a
    // message is not also heard by a leftover receiver.
    mvc::Facade::destroyInstance();
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->registerProxy(new HSocketProxy());  // no connection: acknowledgements go nowhere
    facade->registerProxy(new HMessageQueueProxy());
    facade->registerMediator(new BattleReceiver());
}

// Groups of 20 battle messages held, copied, played back and dispatched.
void BM_MessageQueueGroupOf20(benchmark::State& state) {
    setUp();
    auto* queue =
        static_cast<HMessageQueueProxy*>(mvc::Facade::getInstance()->retrieveProxy(HMessageQueueProxy::NAME));
    std::vector<char> bytes = battleMessage();
    int index = 0;
    for (auto _ : state) {
        queue->messageBegin(++index);
        for (int i = 0; i < kGroupSize; ++i) {
            // This object dies at the end of each pass, before messageEnd, so later playback
            // cannot rest on a pointer to it.
            ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), false);
            queue->pushMessage(16, &buffer);
        }
        queue->messageEnd();
        // No frame loop runs here to empty the pool, so autoreleased objects would otherwise pile
        // up from iteration to iteration.
        eng::AutoreleasePool::getInstance()->drain();
    }
    // Counting 20 items per iteration gives a rate per message, as in the floor.
    state.SetItemsProcessed(state.iterations() * kGroupSize);
    mvc::Facade::destroyInstance();
}
BENCHMARK(BM_MessageQueueGroupOf20);

// Floor: the same messages copied and dispatched at once, without a queue.
void BM_MessageQueueFloorCopyAndDispatch20(benchmark::State& state) {
    setUp();
    mvc::Facade* facade = mvc::Facade::getInstance();
    std::vector<char> bytes = battleMessage();
    for (auto _ : state) {
        for (int i = 0; i < kGroupSize; ++i) {
            ByteArray copy(bytes.data(), static_cast<int>(bytes.size()), true);
            facade->sendNotification("REV_CMD_ROOT_BATTLEMGR", &copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * kGroupSize);
    mvc::Facade::destroyInstance();
}
BENCHMARK(BM_MessageQueueFloorCopyAndDispatch20);

}  // namespace
