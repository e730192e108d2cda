#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>

class HttpdownloadSink;

// One HTTP (or file://) transfer over libcurl's easy interface, run on the
// calling thread. A file transfer writes to path + ".bak" and renames it to
// path only after success, so a failed transfer never leaves a partial file.
// A text transfer collects the body; it fails when libcurl reports an error or
// an http(s) answer has a status outside 2xx. File transfers need status 200.
// Certificates and host names are verified.
//
// A worker thread runs start() and then setDone(); the main thread reads the
// outcome once isDone() is true (done is published with release ordering).
// getTotal()/getReceived() may be read at any time.
class Httpdownload {
public:
    // libcurl's global set-up, once per process; safe to call again.
    static void initLibrary();
    // directory = writable path + folder; nothing is transferred yet.
    Httpdownload(const std::string& url, const std::string& folder, bool toFile);
    ~Httpdownload();
    Httpdownload(const Httpdownload&) = delete;
    Httpdownload& operator=(const Httpdownload&) = delete;

    // Blocks until the transfer ends; true on success. False at once when the
    // url has no "/" (or, for a file, when the local name would leave the
    // writable directory). The sink may be null.
    bool start(HttpdownloadSink* sink);

    // libcurl's write callback: the bytes taken.
    std::size_t onDownload(const char* data, std::size_t size, std::size_t count);
    // libcurl's progress callback: 0 lets the transfer go on.
    int onProgress(double total, double received, double uploadTotal, double uploaded);

    const std::string& getUrl() const { return url_; }
    // Ends in '/'.
    const std::string& getDirectory() const { return directory_; }
    // The file name: the url's text after its last "/".
    const std::string& getFileName() const { return name_; }
    // directory + file name: where a file transfer lands.
    const std::string& getPath() const { return path_; }
    bool isToFile() const { return toFile_; }
    // The body of a text transfer (empty after a failure).
    const std::string& getText() const { return text_; }

    double getTotal() const { return total_.load(std::memory_order_relaxed); }
    double getReceived() const { return received_.load(std::memory_order_relaxed); }
    bool isSucceeded() const { return succeeded_; }
    // Set by the thread that ran the last attempt, after everything else.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    void setDone() { done_.store(true, std::memory_order_release); }

    // Makes a running or later transfer stop as soon as libcurl reports
    // progress (used when the download manager shuts down). Any thread.
    void abort() { aborted_.store(true, std::memory_order_relaxed); }
    bool isAborted() const { return aborted_.load(std::memory_order_relaxed); }

    // A limit for the whole transfer in milliseconds; 0 (the default) is none.
    // Set before start().
    void setTimeout(long milliseconds) { timeoutMs_ = milliseconds; }
    // A limit for the connection phase in milliseconds; 0 (the default) is
    // libcurl's own. Set before start().
    void setConnectTimeout(long milliseconds) { connectTimeoutMs_ = milliseconds; }
    // Log lines name the transfer by this text instead of its url (for urls
    // that carry secrets). Set before start().
    void setLogName(const std::string& name) { logName_ = name; }

private:
    bool downloadFile();
    bool downloadString();
    // Runs the transfer on a prepared handle; false on a libcurl error or a
    // refused status.
    bool perform(void* curl, bool anySuccessStatus);
    void closeFile();
    // The url, or the log name when one is set.
    const char* shownName() const { return logName_.empty() ? url_.c_str() : logName_.c_str(); }

    std::string url_;
    std::string directory_;
    bool toFile_;
    std::FILE* file_;
    std::string text_;
    HttpdownloadSink* sink_;
    std::atomic<double> total_;
    std::atomic<double> received_;
    std::atomic<bool> done_;
    bool succeeded_;
    std::string name_;
    std::string path_;
    bool pathSafe_;
    std::atomic<bool> aborted_;
    long timeoutMs_ = 0;
    long connectTimeoutMs_ = 0;
    std::string logName_;
};
