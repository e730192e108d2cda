/*
 * Runs each account request as an HTTP GET on its own thread and brings the outcome back to the
 * main thread. start() puts a Job in jobs_; the worker downloads and parses the answer, then posts
 * a task that reaches finish(), which takes the job off the list, joins the thread and calls done.
 * The posted task holds only a weak reference, so a job dropped from jobs_ never reports.
 * abandonAll() relies on this to discard everything at the owner's or the director's end.
 */
#include "Platform/AccountRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "Update/Httpdownload.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

// The worker writes result without a lock; the main thread reads it only in finish(), after the
// join.
struct AccountRequests::Job {
    explicit Job(const std::string& url) : download(url, "", false) {}
    Httpdownload download;
    std::string logName;
    Done done;
    Result result;
    std::thread thread;
};

namespace {

// A code is a JSON integer within the int range, or a text that is wholly one (an optional sign, then
// digits, nothing else).
bool readCode(const nlohmann::json& value, int& code) {
    // nlohmann counts unsigned numbers as integers too, so this test must come first: a value
    // above the int64 range would otherwise wrap in the signed branch and could pass as a small
    // number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT_MAX)) return false;
        code = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) return false;
        code = static_cast<int>(number);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    // Index of the first digit: 1 for "-5", 0 for "5". Empty text and a lone sign both leave it
    // equal to the size and are refused next.
    std::size_t digits = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (digits == text.size()) return false;
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
    code = static_cast<int>(number);
    return true;
}

}  // namespace

AccountRequests::Result AccountRequests::parse(const std::string& body) {
    Result result;
    result.outcome = Outcome::Malformed;
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return result;
    auto code = answer.find("Code");
    if (code == answer.end() || !readCode(*code, result.code)) {
        result.code = 0;
        return result;
    }
    auto message = answer.find("msg");
    if (message != answer.end() && message->is_string()) result.message = message->get<std::string>();
    result.outcome = Outcome::Answered;
    return result;
}

AccountRequests::~AccountRequests() {
    abandonAll();
    if (eng::Director* director = eng::Director::peekInstance()) director->removeHooks(this);
}

// The list is emptied first, so an outcome already queued finds no job to finish. All downloads
// are told to abort before the first join, so the waits overlap instead of adding up.
void AccountRequests::abandonAll() {
    std::vector<std::shared_ptr<Job>> jobs;
    jobs.swap(jobs_);
    for (const std::shared_ptr<Job>& job : jobs)
        job->download.abort();
    for (const std::shared_ptr<Job>& job : jobs) {
        if (job->thread.joinable()) job->thread.join();
        eng::log("account request %s: abandoned at the end", job->logName.c_str());
    }
}

void AccountRequests::start(const std::string& url, const std::string& logName, Done done) {
    Httpdownload::initLibrary();
    auto job = std::make_shared<Job>(url);
    job->logName = logName;
    job->done = std::move(done);
    job->download.setTimeout(timeoutMs_);
    job->download.setLogName(logName);
    jobs_.push_back(job);
    std::weak_ptr<Job> weak = job;
    eng::Director* director = eng::Director::getInstance();
    // The director's end (and so its purge) stops and joins the running requests: no thread posts
    // to a director that is gone.
    director->removeHooks(this);
    director->addEndHook(this, [this] { abandonAll(); });
    job->thread = std::thread([this, weak, director] {
        std::shared_ptr<Job> running = weak.lock();
        if (!running) return;
        if (running->download.start(nullptr)) {
            running->result = parse(running->download.getText());
            running->result.body = running->download.getText();
        } else {
            running->result = Result();
        }
        if (running->download.isAborted()) return;
        // The owner joins this thread before it goes, so `this` outlives the task's queueing; the
        // task itself checks that the job is still kept.
        director->runOnMainThread([this, weak] {
            if (std::shared_ptr<Job> finished = weak.lock()) finish(finished);
        });
    });
}

// The caller's shared pointer keeps the job alive past the erase. done comes last, when the job is
// already out of jobs_, so it may start another request and running() no longer counts this one.
void AccountRequests::finish(const std::shared_ptr<Job>& job) {
    auto it = std::find(jobs_.begin(), jobs_.end(), job);
    if (it == jobs_.end()) return;
    jobs_.erase(it);
    if (job->thread.joinable()) job->thread.join();
    if (job->result.outcome == Outcome::Failed) eng::log("account request %s: no answer", job->logName.c_str());
    if (job->done) job->done(job->result);
}
