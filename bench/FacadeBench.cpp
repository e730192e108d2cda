#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace {

constexpr int kReceivers = 50;

// Both receivers do the same small work per call.
class CountingMediator : public mvc::Mediator {
public:
    explicit CountingMediator(const std::string& name, const std::string& interest)
        : Mediator(name), interest_(interest) {}

    std::vector<std::string> listNotificationInterests() override { return {interest_}; }
    void handleNotification(mvc::Notification* note) override {
        sum_ += reinterpret_cast<std::uintptr_t>(note->getBody());
        benchmark::DoNotOptimize(sum_);
    }

private:
    std::string interest_;
    std::uintptr_t sum_ = 0;
};

class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void handle(void* body) = 0;
};

class CountingReceiver : public Receiver {
public:
    // Out of line, as a mediator's handler is: the compiler sees every class
    // here and would otherwise inline the call.
    __attribute__((noinline)) void handle(void* body) override {
        sum_ += reinterpret_cast<std::uintptr_t>(body);
        benchmark::DoNotOptimize(sum_);
    }

private:
    std::uintptr_t sum_ = 0;
};

// One notification name (longer than the short-string buffer) heard by 50 mediators.
void BM_FacadeSendTo50Mediators(benchmark::State& state) {
    mvc::Facade::destroyInstance();
    mvc::Facade* facade = mvc::Facade::getInstance();
    const std::string name = "REV_CMD_ROOT_THING_MAIN_ACTION";
    for (int i = 0; i < kReceivers; ++i) {
        facade->registerMediator(new CountingMediator("BenchMediator" + std::to_string(i), name));
    }
    int body = 0;
    for (auto _ : state) {
        facade->sendNotification(name, &body);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kReceivers);
    mvc::Facade::destroyInstance();
}
BENCHMARK(BM_FacadeSendTo50Mediators);

// The floor: the same 50 handlers called directly through base pointers.
void BM_Direct50VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Receiver>> owners;
    std::vector<Receiver*> receivers;
    for (int i = 0; i < kReceivers; ++i) {
        owners.push_back(std::make_unique<CountingReceiver>());
        receivers.push_back(owners.back().get());
    }
    int body = 0;
    void* bodyPointer = &body;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bodyPointer);
        for (Receiver* receiver : receivers)
            receiver->handle(bodyPointer);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kReceivers);
}
BENCHMARK(BM_Direct50VirtualCalls);

}  // namespace
