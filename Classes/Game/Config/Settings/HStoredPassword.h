#pragma once

#include <string>

// The account password in stored settings ("LOGINPASSWORD"), sealed with an authenticated cipher
// (XSalsa20-Poly1305) under a random key made once per install. The key lives in the writable folder
// in "login.key", readable by the owner only. A stored value that does not open (another key, an old
// clear text, damage) reads as empty with a log line. The password itself is never logged.
class HStoredPassword {
public:
    static constexpr const char* kSettingKey = "LOGINPASSWORD";
    static constexpr const char* kKeyFileName = "login.key";

    // The stored password, or empty.
    static std::string read();
    // Seals and stores the password; an empty password is stored as an empty value. False (and nothing
    // stored) when no key can be made or kept.
    static bool write(const std::string& password);

    // Where the key file is, from the current writable path.
    static std::string keyFilePath();

    // The stored form of a password under the install's key ("s1:" and hex of nonce and sealed bytes);
    // empty when no key can be had.
    static std::string seal(const std::string& password);
    // False when the text is not a sealed value of this install's key.
    static bool open(const std::string& stored, std::string& password);
};
