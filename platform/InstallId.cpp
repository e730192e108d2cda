/*
 * Reads the install's identifier from its file, or makes and stores one when the file is absent or
 * its content does not pass isId. An id is handed out only once it is on disk, so that a later
 * start finds the same one.
 */
#include "platform/InstallId.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace InstallId {

const char* const kFile = "device_id";

bool isId(const std::string& text) {
    if (text.size() != 32) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string make() {
    static const char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    // Each draw gives up to eight digits, lowest four bits first: 0x2f adds 'f', then '2', then
    // six '0's. Four draws fill the 32 characters.
    while (id.size() < 32) {
        unsigned int bits = source();
        for (int i = 0; i < 8 && id.size() < 32; ++i, bits >>= 4)
            id += kDigits[bits & 0xf];
    }
    return id;
}

std::optional<std::string> kept(const std::string& where) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string folder = where.empty() ? files->getWritablePath() : where;
    if (folder.empty() || folder.back() != '/') folder += '/';
    const std::string path = folder + kFile;

    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string stored = text.str();
        // Space around the id is dropped before the check, so a file that ends in a newline still
        // counts.
        while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
            stored.pop_back();
        std::size_t begin = 0;
        while (begin < stored.size() && std::isspace(static_cast<unsigned char>(stored[begin])))
            ++begin;
        stored.erase(0, begin);
        if (isId(stored)) return stored;
        eng::log("InstallId: %s holds no id, making a new one", path.c_str());
    }
    std::string id = make();
    // The folder has to exist before the write. If either step fails the new id is discarded,
    // because the next call would make a different one.
    if (!files->createDirectories(folder) || !files->writeFileAtomically(path, id)) {
        eng::log("InstallId: cannot keep an id in %s", path.c_str());
        return std::nullopt;
    }
    return id;
}

}  // namespace InstallId
