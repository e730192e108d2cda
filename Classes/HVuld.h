#pragma once

class CCDownloadManager;
class HSocketService;
class HSqlLite;

// Root of the services that talk to the outside: the socket service, the
// database handle and the download manager. Its owner deletes what it made.
class HVuld {
public:
    HVuld() = default;
    virtual ~HVuld() = default;
    HVuld(const HVuld&) = delete;
    HVuld& operator=(const HVuld&) = delete;

    // Creates the socket service and the database handle, takes the shared
    // download manager and reads the application configuration; false when
    // the configuration cannot be read.
    virtual bool init();
    // Pumps the socket service, then the download manager.
    void update();

    HSocketService* getSocketService() const { return socketService_; }
    HSqlLite* getSqlLite() const { return sqlLite_; }
    CCDownloadManager* getDownloadMgr() const { return downloadMgr_; }

private:
    HSocketService* socketService_ = nullptr;
    HSqlLite* sqlLite_ = nullptr;
    CCDownloadManager* downloadMgr_ = nullptr;
};
