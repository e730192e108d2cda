#include "Platform/AccountRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "Update/Httpdownload.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

struct AccountRequests::Job {
    explicit Job(const std::string& url) : download(url, "", false) {}
    Httpdownload download;
    std::string logName;
    Done done;
    Result result;
    std::thread thread;
};

namespace {

bool readCode(const nlohmann::json& value, int& code) {
    if (value.is_number_integer()) {
        code = value.get<int>();
        return true;
    }
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (text.empty()) return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || number < -2147483647L - 1 || number > 2147483647L) return false;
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
    for (const std::shared_ptr<Job>& job : jobs_)
        job->download.abort();
    for (const std::shared_ptr<Job>& job : jobs_) {
        if (job->thread.joinable()) job->thread.join();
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
    job->thread = std::thread([this, weak, director] {
        std::shared_ptr<Job> running = weak.lock();
        if (!running) return;
        if (running->download.start(nullptr)) {
            running->result = parse(running->download.getText());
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

void AccountRequests::finish(const std::shared_ptr<Job>& job) {
    auto it = std::find(jobs_.begin(), jobs_.end(), job);
    if (it == jobs_.end()) return;
    jobs_.erase(it);
    if (job->thread.joinable()) job->thread.join();
    if (job->result.outcome == Outcome::Failed) eng::log("account request %s: no answer", job->logName.c_str());
    if (job->done) job->done(job->result);
}
