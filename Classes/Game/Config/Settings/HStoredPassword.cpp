#include "Game/Config/Settings/HStoredPassword.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr const char kPrefix[] = "s1:";
constexpr size_t kPrefixLength = sizeof(kPrefix) - 1;

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) eng::log("stored password: the cipher library did not start");
    return ready;
}

bool readKey(const std::string& path, unsigned char (&key)[crypto_secretbox_KEYBYTES]) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              info.st_size == static_cast<off_t>(crypto_secretbox_KEYBYTES);
    if (ok) {
        // A key left readable by others is narrowed to its owner.
        if ((info.st_mode & 077) != 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
            eng::log("stored password: cannot narrow the key file's permissions");
        size_t got = 0;
        while (got < sizeof(key)) {
            const ssize_t n = ::read(fd, key + got, sizeof(key) - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ok = got == sizeof(key);
    }
    ::close(fd);
    if (!ok) sodium_memzero(key, sizeof(key));
    return ok;
}

// A new key, written beside the old place and renamed over it, so a reader sees a whole key or none.
bool makeKey(const std::string& path, unsigned char (&key)[crypto_secretbox_KEYBYTES]) {
    randombytes_buf(key, sizeof(key));
    const std::string temp = path + ".new";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        eng::log("stored password: cannot create the key file (%s)", std::strerror(errno));
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t put = 0;
    while (ok && put < sizeof(key)) {
        const ssize_t n = ::write(fd, key + put, sizeof(key) - put);
        if (n <= 0) ok = false;
        else put += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        sodium_memzero(key, sizeof(key));
        eng::log("stored password: cannot write the key file");
    }
    return ok;
}

}  // namespace

std::string HStoredPassword::keyFilePath() {
    return eng::FileUtils::getInstance()->getWritablePath() + kKeyFileName;
}

std::string HStoredPassword::seal(const std::string& password) {
    if (!sodiumReady()) return {};
    unsigned char key[crypto_secretbox_KEYBYTES];
    const std::string path = keyFilePath();
    if (!readKey(path, key) && !makeKey(path, key)) return {};
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(password.data()),
                          password.size(), nonce, key);
    sodium_memzero(key, sizeof(key));
    std::string hex(box.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
    hex.pop_back();
    return kPrefix + hex;
}

bool HStoredPassword::open(const std::string& stored, std::string& password) {
    password.clear();
    if (stored.compare(0, kPrefixLength, kPrefix) != 0) return false;
    const std::string hex = stored.substr(kPrefixLength);
    std::vector<unsigned char> box(hex.size() / 2 + 1);
    size_t length = 0;
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length * 2 != hex.size() || length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return false;
    if (!sodiumReady()) return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!readKey(keyFilePath(), key)) return false;
    const unsigned char* nonce = box.data();
    const size_t sealedLength = length - crypto_secretbox_NONCEBYTES;
    std::vector<unsigned char> plain(sealedLength - crypto_secretbox_MACBYTES + 1);
    const bool ok = crypto_secretbox_open_easy(plain.data(), nonce + crypto_secretbox_NONCEBYTES, sealedLength,
                                               nonce, key) == 0;
    sodium_memzero(key, sizeof(key));
    if (ok) password.assign(reinterpret_cast<const char*>(plain.data()), sealedLength - crypto_secretbox_MACBYTES);
    sodium_memzero(plain.data(), plain.size());
    return ok;
}

std::string HStoredPassword::read() {
    const std::string stored = eng::UserDefault::getInstance()->getStringForKey(kSettingKey);
    if (stored.empty()) return {};
    std::string password;
    if (!open(stored, password)) {
        eng::log("stored password: the stored value cannot be opened; it reads as empty");
        return {};
    }
    return password;
}

bool HStoredPassword::write(const std::string& password) {
    if (password.empty()) {
        eng::UserDefault::getInstance()->setStringForKey(kSettingKey, std::string());
        return true;
    }
    const std::string sealed = seal(password);
    if (sealed.empty()) {
        eng::log("stored password: not stored");
        return false;
    }
    eng::UserDefault::getInstance()->setStringForKey(kSettingKey, sealed);
    return true;
}
