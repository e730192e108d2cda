#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/String.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

namespace gameconfig {

// A data centre over a fixture database (the shipped SQL, then `sql`), made and Created as the program
// does (or only made, for table tests that need nothing Create reads), with a fresh folder as the only
// search path (write files there before Create to have them read). The destructor releases the centre,
// drains the pool and restores the search paths.
class DataCentre {
public:
    explicit DataCentre(const std::string& sql, bool create = true) : db_(sql) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files->getSearchPaths();
        files->setSearchPaths({folder_.path()});
        files->purgeCachedEntries();
        centre_ = new ConfigDataCenter();
        if (create) centre_->Create();
    }
    ~DataCentre() {
        centre_->release();
        eng::AutoreleasePool::getInstance()->drain();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        eng::FileUtils::getInstance()->purgeCachedEntries();
    }
    DataCentre(const DataCentre&) = delete;
    DataCentre& operator=(const DataCentre&) = delete;

    ConfigDataCenter* operator->() const { return centre_; }
    ConfigDataCenter* centre() const { return centre_; }
    testsupport::TestDatabase& db() { return db_; }
    const testsupport::TempDir& folder() const { return folder_; }

private:
    testsupport::TempDir folder_;
    testsupport::TestDatabase db_;
    ConfigDataCenter* centre_ = nullptr;
    std::vector<std::string> savedSearchPaths_;
};

// The texts of an array of strings, in order ("<array>" for a nested array, "<?>" for anything else).
std::vector<std::string> texts(const eng::Array* array);
// The text of a string; "<null>" for null.
std::string text(const eng::String* value);

}  // namespace gameconfig
