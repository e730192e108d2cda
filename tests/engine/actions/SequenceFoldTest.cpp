/*
 * Builds one list of parts twice, as explicit nested pairs and through Sequence::create, then
 * drives both through identical progress values and requires identical results. In the
 * parameterized tests the parts are probes that append text to a log, so comparing two string
 * vectors checks which part was called, in what order and with what exact float. Each side has its
 * own parts and its own log. The last test uses real movement actions and compares node positions
 * instead of logs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

// A list of actions given to Sequence::create runs as the nested two-part
// sequences of its left fold would: every start, update (to the bit) and stop
// of every part comes in the same order.
namespace {

using namespace eng;

using Log = std::vector<std::string>;

// Turns the float's representation into text, so values one rounding step apart, or 0.0 and -0.0,
// do not compare equal. For example, 0.5f becomes "1056964608". memcpy reads the bytes without
// breaking the aliasing rules.
std::string bits(float t) {
    uint32_t u = 0;
    std::memcpy(&u, &t, sizeof u);
    return std::to_string(u);
}

// An action of kind Base that logs its starts, updates and stops.
template <typename Base>
class Probe : public Base {
public:
    Probe(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
    void startWithTarget(Node* target) override {
        Base::startWithTarget(target);
        log_->push_back(name_ + " start");
    }
    // Base::update is not called: a probe's update only records the progress it was given.
    void update(float t) override { log_->push_back(name_ + " update " + bits(t)); }
    void stop() override {
        log_->push_back(name_ + " stop");
        Base::stop();
    }

private:
    std::string name_;
    // Borrowed, not owned: the vector must still exist whenever the probe is started, updated or
    // stopped.
    Log* log_;
};

FiniteTimeAction* probeInterval(float duration, const std::string& name, Log* log) {
    auto* probe = new Probe<ActionInterval>(name, log);
    probe->initWithDuration(duration);
    // Hands the reference from new to the pool, so callers get a pointer they must not release.
    probe->autorelease();
    return probe;
}

FiniteTimeAction* probeInstant(const std::string& name, Log* log) {
    auto* probe = new Probe<ActionInstant>(name, log);
    probe->autorelease();
    return probe;
}

// Part i of a list: a duration, or an instant action for a negative one.
std::vector<FiniteTimeAction*> makeParts(const std::vector<float>& durations, Log* log) {
    std::vector<FiniteTimeAction*> parts;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        // The name depends on the index alone, so two lists made from the same durations log under
        // the same names and their logs can be compared.
        const std::string name = "p" + std::to_string(i);
        // The test is strict, so 0.0f still makes an interval, one of no length. The durations
        // {-1, 0.5f} give an instant p0 and an interval p1.
        parts.push_back(durations[i] < 0.0f ? probeInstant(name, log)
                                            : probeInterval(durations[i], name, log));
    }
    return parts;
}

// Builds the reference by hand: p0, p1, p2, p3 become (((p0, p1), p2), p3). The list must hold at
// least one part, since parts[0] is read unchecked.
Sequence* nestedFold(const std::vector<FiniteTimeAction*>& parts) {
    // A pair needs two actions, so a lone part is joined with a delay of no length, which adds
    // nothing to the duration.
    if (parts.size() == 1) return Sequence::createWithTwoActions(parts[0], DelayTime::create(0.0f));
    Sequence* result = Sequence::createWithTwoActions(parts[0], parts[1]);
    for (std::size_t i = 2; i < parts.size(); ++i)
        result = Sequence::createWithTwoActions(result, parts[i]);
    return result;
}

Sequence* listed(const std::vector<FiniteTimeAction*>& parts) {
    Array* array = Array::create();
    for (FiniteTimeAction* part : parts)
        array->addObject(part);
    return Sequence::create(array);
}

struct FoldCase {
    const char* name;
    std::vector<float> durations;  // negative: an instant part
};

class EngineSequenceFold : public testsupport::EngineFixture,
                           public ::testing::WithParamInterface<FoldCase> {};

// Runs both sequences through the same progress values and compares what
// their parts saw.
void drive(Sequence* sequence, Node* node, const std::vector<float>& progress) {
    sequence->startWithTarget(node);
    for (float t : progress)
        sequence->update(t);
    sequence->stop();
    // Started again, as RepeatForever does, and run to the end.
    sequence->startWithTarget(node);
    sequence->update(0.5f);
    sequence->update(1.0f);
    sequence->stop();
    // Started again while running.
    sequence->startWithTarget(node);
    // The second start comes with no stop before it, and 0.3 is then repeated, so state kept from
    // the interrupted run would show up in the log.
    sequence->update(0.3f);
    sequence->startWithTarget(node);
    sequence->update(0.3f);
    sequence->update(0.9f);
    sequence->stop();
}

TEST_P(EngineSequenceFold, ListRunsLikeTheNestedFold) {
    const FoldCase& c = GetParam();
    Node* node = Node::create();
    // The fixed seed gives every run the same progress values, so a failing round can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(0.0f, 1.0f);
    for (int round = 0; round < 20; ++round) {
        // Forwards in small steps, big jumps, back in time, the ends.
        std::vector<float> progress;
        float t = 0.0f;
        for (int i = 0; i < 12; ++i) {
            // Even rounds step by up to 0.1 and odd rounds by up to 0.5. The clamp keeps progress
            // within range: 0.9 plus 0.3 gives 1.0, and later steps then repeat 1.0.
            t = std::min(1.0f, t + anywhere(random) * (round % 2 == 0 ? 0.1f : 0.5f));
            progress.push_back(t);
        }
        for (int i = 0; i < 6; ++i)
            progress.push_back(anywhere(random));
        progress.push_back(0.0f);
        progress.push_back(1.0f);
        progress.push_back(0.0f);

        Log nestedLog, listedLog;
        Sequence* nested = nestedFold(makeParts(c.durations, &nestedLog));
        Sequence* flat = listed(makeParts(c.durations, &listedLog));
        ASSERT_NE(nested, nullptr);
        ASSERT_NE(flat, nullptr);
        // Compared exactly, so the durations must also be summed with the same rounding as in the
        // nested pairs.
        EXPECT_EQ(flat->getDuration(), nested->getDuration());
        drive(nested, node, progress);
        drive(flat, node, progress);
        ASSERT_EQ(listedLog, nestedLog) << "round " << round;
    }
}

TEST_P(EngineSequenceFold, CopyAndReverseRunLikeTheNestedFold) {
    const FoldCase& c = GetParam();
    Node* node = Node::create();
    const std::vector<float> progress = {0.1f, 0.35f, 0.8f, 0.2f, 1.0f};
    Log nestedLog, listedLog;
    Sequence* nested = nestedFold(makeParts(c.durations, &nestedLog));
    Sequence* flat = listed(makeParts(c.durations, &listedLog));

    Action* nestedCopy = nested->copy();
    Action* flatCopy = flat->copy();
    ASSERT_NE(flatCopy, nullptr);
    drive(static_cast<Sequence*>(nestedCopy), node, progress);
    drive(static_cast<Sequence*>(flatCopy), node, progress);
    EXPECT_EQ(listedLog, nestedLog);
    // copy() returns a reference the caller owns, unlike the pooled sequences above, so both
    // copies are released here.
    nestedCopy->release();
    flatCopy->release();

    // Interval probes have no reverse: both give up alike (instant ones reverse
    // to copies).
    EXPECT_EQ(flat->reverse() == nullptr, nested->reverse() == nullptr);
}

// The lambda uses each case's name as the test name suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EngineLists, EngineSequenceFold,
    ::testing::Values(FoldCase{"one", {0.5f}}, FoldCase{"two", {0.5f, 0.25f}},
                      FoldCase{"three", {0.5f, 0.25f, 0.5f}},
                      FoldCase{"four_with_instants", {-1, 0.5f, -1, 0.25f}},
                      FoldCase{"five", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
                      FoldCase{"nine_mixed", {0.3f, -1, 0.0f, 0.7f, -1, -1, 0.2f, 0.0f, 0.4f}},
                      FoldCase{"all_instant", {-1, -1, -1, -1, -1, -1}},
                      FoldCase{"zero_lengths", {0.0f, 0.0f, 0.5f, 0.0f, 0.0f}},
                      FoldCase{"below_the_time_slack", {1e-7f, 1e-7f, -1, 1e-7f, 1e-7f, 1e-7f}},
                      FoldCase{"eight_equal",
                               {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f}}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

class EngineSequenceFoldReverse : public testsupport::EngineFixture {};

// A reversed list moves its node exactly as the reversed nested fold does.
TEST_F(EngineSequenceFoldReverse, ReversedListMovesLikeTheReversedNestedFold) {
    // A lambda rather than one shared vector, so that each sequence gets its own fresh actions.
    auto parts = [] {
        return std::vector<FiniteTimeAction*>{
            MoveBy::create(0.3f, Point(10.0f, 0.0f)), DelayTime::create(0.1f),
            MoveBy::create(0.2f, Point(0.0f, 7.0f)),  Place::create(Point(1.0f, 2.0f)),
            MoveBy::create(0.4f, Point(-3.0f, 5.0f)), MoveBy::create(0.1f, Point(2.0f, 2.0f))};
    };
    Sequence* nested = nestedFold(parts())->reverse();
    Sequence* flat = listed(parts())->reverse();
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(flat, nullptr);
    // Each sequence moves its own node, as the movements of one would otherwise change the
    // positions read for the other.
    Node* a = Node::create();
    Node* b = Node::create();
    nested->startWithTarget(a);
    flat->startWithTarget(b);
    // The durations add up to 1.1, and after reversal the instant Place comes 0.5 in, at progress
    // of about 0.45. The step from 0.21 to 0.6 therefore crosses it, 0.3 goes back before it and
    // 0.9 crosses it again.
    for (float t : {0.05f, 0.2f, 0.21f, 0.6f, 0.3f, 0.9f, 1.0f}) {
        nested->update(t);
        flat->update(t);
        EXPECT_EQ(bits(b->getPosition().x), bits(a->getPosition().x)) << t;
        EXPECT_EQ(bits(b->getPosition().y), bits(a->getPosition().y)) << t;
    }
}

}  // namespace
