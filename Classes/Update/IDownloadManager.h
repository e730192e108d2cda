/*
 * Interface for requesting files by name and base, synchronously or asynchronously, singly or as a
 * list; outcomes go to an ILoadSink, for asynchronous requests during update().
 */
#pragma once

#include <string>
#include <vector>

class ILoadSink;

class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    virtual bool requestSyncLoad(const std::string& name, const std::string& base, ILoadSink* sink) = 0;
    virtual bool requestAsyLoad(const std::string& name, const std::string& base, ILoadSink* sink) = 0;
    virtual bool requestAsyLoadList(const std::vector<std::string>& names, const std::string& base,
                                    ILoadSink* sink) = 0;
    virtual void update() = 0;
    virtual void cancelAll() = 0;
};
