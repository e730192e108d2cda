/*
 * Fetches one url into a file or a string through a libcurl easy handle that lives for a single
 * attempt. start() chooses downloadFile() or downloadString(); both create the handle, pass it to
 * perform() and clean it up before telling the sink. While perform() blocks, libcurl calls back
 * through two free functions into onDownload() and onProgress() of the same object, and an open
 * file_ decides where the body goes. The sink hears onLoaded only once perform() has run; earlier
 * failures show just in the return value of start().
 */
#include "Update/Httpdownload.h"

#include <curl/curl.h>
#include <strings.h>

#include <mutex>

#include "Update/FileHelpers.h"
#include "Update/HttpdownloadSink.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// libcurl takes plain function pointers, so the object travels as the CURLOPT_WRITEDATA pointer
// and is cast back here.
std::size_t writeCallback(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<Httpdownload*>(self)->onDownload(data, size, count);
}

int progressCallback(void* self, curl_off_t total, curl_off_t received, curl_off_t uploadTotal,
                     curl_off_t uploaded) {
    return static_cast<Httpdownload*>(self)->onProgress(
        static_cast<double>(total), static_cast<double>(received), static_cast<double>(uploadTotal),
        static_cast<double>(uploaded));
}

// Ignores case, since libcurl may report the scheme in capitals; a null scheme counts as not http.
bool isHttpScheme(const char* scheme) {
    return scheme && (strcasecmp(scheme, "http") == 0 || strcasecmp(scheme, "https") == 0);
}

}  // namespace

// libcurl's (and its TLS library's) global set-up runs on the thread that
// creates transfers (the main thread), not on a worker thread that exits later.
void Httpdownload::initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Httpdownload::Httpdownload(const std::string& url, const std::string& folder, bool toFile)
    : url_(url),
      directory_(eng::FileUtils::getInstance()->getWritablePath() + folder),
      toFile_(toFile),
      file_(nullptr),
      sink_(nullptr),
      total_(0.0),
      received_(0.0),
      done_(false),
      succeeded_(false),
      pathSafe_(false),
      aborted_(false) {
    initLibrary();
    std::size_t slash = url_.rfind('/');
    if (slash != std::string::npos) name_ = url_.substr(slash + 1);
    // Joined as plain text, so the folder must bring its own trailing "/": "pack" and "a.zip"
    // would give "packa.zip".
    path_ = directory_ + name_;
    // The local file must stay inside the writable directory.
    pathSafe_ = !name_.empty() && name_ != "." && isSafeRelativePath(folder + name_);
}

Httpdownload::~Httpdownload() {
    closeFile();
}

bool Httpdownload::start(HttpdownloadSink* sink) {
    sink_ = sink;
    if (url_.rfind('/') == std::string::npos) return false;
    if (!toFile_) return downloadString();
    if (!pathSafe_) {
        eng::log("refusing to download %s into %s", url_.c_str(), path_.c_str());
        return false;
    }
    return downloadFile();
}

std::size_t Httpdownload::onDownload(const char* data, std::size_t size, std::size_t count) {
    std::size_t bytes = size * count;
    // A short count makes libcurl end the transfer with a write error: if 4096 of 16384 bytes fit
    // on a full disk, perform() returns false.
    if (file_) return std::fwrite(data, 1, bytes, file_);
    text_.append(data, bytes);
    return bytes;
}

int Httpdownload::onProgress(double total, double received, double uploadTotal, double uploaded) {
    (void)uploadTotal;
    (void)uploaded;
    total_.store(total, std::memory_order_relaxed);
    received_.store(received, std::memory_order_relaxed);
    if (sink_) sink_->onProgress(this);
    // Any value but 0 makes curl_easy_perform return an error, which is how abort() reaches a
    // running transfer.
    return isAborted() ? 1 : 0;
}

bool Httpdownload::perform(void* handle, bool anySuccessStatus) {
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // Keeps libcurl from using signals for timeouts, which matters because transfers also run on
    // worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Progress calls are off by default; without this neither the counters nor abort() would work
    // during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (timeoutMs_ > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs_);
    if (connectTimeoutMs_ > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    total_.store(0.0, std::memory_order_relaxed);
    received_.store(0.0, std::memory_order_relaxed);

    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OPERATION_TIMEDOUT) eng::log("download %s: timed out", shownName());
    if (result != CURLE_OK) return false;
    // Only http(s) answers carry a status; file:// succeeds when it was read.
    char* scheme = nullptr;
    curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
    if (!isHttpScheme(scheme)) return true;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A 204 is a success for a text but a failure for a file, whose body would otherwise replace
    // the existing one.
    return anySuccessStatus ? (status >= 200 && status < 300) : status == 200;
}

bool Httpdownload::downloadFile() {
    CURL* curl = curl_easy_init();
    if (!curl) return false;

    std::string directory = directory_;
    if (!createDirectory(directory) && !createFullDirector(directory)) {
        curl_easy_cleanup(curl);
        return false;
    }
    // Sits beside the target, so the later rename stays within one directory.
    const std::string temporary = path_ + ".bak";
    file_ = std::fopen(temporary.c_str(), "wb");
    if (!file_) {
        eng::log("can not create file %s", temporary.c_str());
        curl_easy_cleanup(curl);
        return false;
    }

    bool ok = perform(curl, false);
    curl_easy_cleanup(curl);
    // A file that cannot be flushed is as incomplete as a cut-off body.
    if (std::fclose(file_) != 0) ok = false;
    // Cleared so that the destructor's closeFile() does not close the same stream twice.
    file_ = nullptr;
    // rename replaces the old file in one step, so it stays whole until then.
    if (ok && !renameFile(temporary, path_)) ok = false;
    if (!ok) {
        if (!isAborted()) eng::log("error when download package %s", shownName());
        deleteFile(temporary);
        if (sink_) sink_->onLoaded(false);
        return false;
    }
    succeeded_ = true;
    if (sink_) sink_->onLoaded(true);
    return true;
}

bool Httpdownload::downloadString() {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    // onDownload() appends, so a repeated start() would otherwise add to the earlier body.
    text_.clear();
    bool ok = perform(curl, true);
    curl_easy_cleanup(curl);
    if (!ok) {
        if (!isAborted()) eng::log("error when download text %s", shownName());
        // The status is checked after the body has arrived, so a 404 page may already be collected
        // here.
        text_.clear();
    }
    succeeded_ = ok;
    if (sink_) sink_->onLoaded(ok);
    return ok;
}

void Httpdownload::closeFile() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}
