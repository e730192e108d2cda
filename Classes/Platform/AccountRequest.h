#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The account interface's requests: each is one HTTP GET on a thread of its
// own with a time-out, whose outcome is handed to the main thread. The owner
// keeps the running requests; destroying it, or the director's end, stops and
// joins them, and their outcomes are dropped.
class AccountRequests {
public:
    enum class Outcome {
        Answered,   // a JSON object with "Code"
        Malformed,  // an answer, but not a JSON object with "Code"
        Failed,     // no answer: connection refused or dropped, time-out, HTTP error
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        int code = 0;         // 0 unless Answered
        std::string message;  // "msg", when the answer has one
        std::string body;     // the answer as it came (empty when Failed)
    };
    using Done = std::function<void(const Result&)>;

    static constexpr long kDefaultTimeoutMs = 15000;

    AccountRequests() = default;
    ~AccountRequests();
    AccountRequests(const AccountRequests&) = delete;
    AccountRequests& operator=(const AccountRequests&) = delete;

    // Starts a GET of url; done runs on the main thread in a later frame.
    // logName stands for the url in log lines (the url may hold a password).
    void start(const std::string& url, const std::string& logName, Done done);
    void setTimeout(long milliseconds) { timeoutMs_ = milliseconds; }
    std::size_t running() const { return jobs_.size(); }

    // The outcome of an answer body.
    static Result parse(const std::string& body);

private:
    struct Job;
    void finish(const std::shared_ptr<Job>& job);
    void abandonAll();

    long timeoutMs_ = kDefaultTimeoutMs;
    std::vector<std::shared_ptr<Job>> jobs_;
};
