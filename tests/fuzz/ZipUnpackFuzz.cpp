// Update packages. The first byte picks raw bytes as the archive, or a well-formed archive whose
// entry names, contents and sizes come from the input. Nothing may land outside the package folder
// and the archive itself is never overwritten.
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Update/FileHelpers.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Entries from the input: a length byte, that many name bytes, a length byte, that many content bytes.
bool writeArchive(const std::string& path, const std::uint8_t* data, std::size_t size) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    std::size_t at = 0;
    while (at < size) {
        std::size_t nameLength = data[at++] % 48;
        std::string name(reinterpret_cast<const char*>(data + at), std::min(nameLength, size - at));
        at += name.size();
        std::size_t contentLength = at < size ? data[at++] : 0;
        std::string content(reinterpret_cast<const char*>(data + at), std::min(contentLength, size - at));
        at += content.size();
        if (name.find('\0') != std::string::npos) name.resize(name.find('\0'));
        if (name.empty()) continue;
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  content.size() % 2 ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK)
            break;
        if (!content.empty()) zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    return zipClose(zip, nullptr) == ZIP_OK;
}

}  // namespace

VULD_FUZZ_TARGET(ZipUnpack) {
    if (size == 0) return 0;
    eng::LogCapture quiet;
    testsupport::TempDir root;
    root.makeDir("pkg");
    root.write("outside.txt", "keep");
    const std::string archive = root.file("pkg/update.zip");
    bool written = data[0] % 2 == 0
                       ? root.write("pkg/update.zip", std::string(reinterpret_cast<const char*>(data + 1), size - 1))
                       : writeArchive(archive, data + 1, size - 1);
    if (!written) return 0;
    const std::string archiveBytes = root.read("pkg/update.zip");

    unCompress(archive);

    // Beside pkg/ only what was there before.
    for (const fs::directory_entry& entry : fs::directory_iterator(root.path())) {
        const std::string name = entry.path().filename().string();
        VULD_FUZZ_CHECK(ZipUnpack, name == "pkg" || name == "outside.txt");
    }
    VULD_FUZZ_CHECK(ZipUnpack, root.read("outside.txt") == "keep");
    VULD_FUZZ_CHECK(ZipUnpack, root.read("pkg/update.zip") == archiveBytes);
    return 0;
}
