#pragma once

#include <string>
#include <type_traits>

// The user-visible texts, looked up by key in "LocalizedString.plist" (read through the file search paths
// on first use and kept until reset). Main thread only.
class HLocalizedStringGetter {
public:
    // The text under `key`; "" for a missing key, a null key, a value that is not a string, or when the
    // file cannot be read (the file is then not read again until reset). The characters stay valid until
    // the end of the frame in which reset is next called, and for missing keys for the whole run.
    static const char* getStringByKey(const char* key);

    // Drops the loaded texts; the next lookup reads the file again. Harmless when nothing is loaded.
    static void reset();

    // The text under `key` used as a printf format for `args` (ints, longs, long longs, doubles and
    // C strings; a null C string prints as ""). A text whose conversions do not take the arguments one for
    // one - count and kind, no %n, no '*' or positional arguments, no width or precision of more than 3
    // digits, no length modifier but "hh", "h", "l" and "ll" - is not used as a format: the result is the
    // text as it stands followed by the arguments, each after a space, and one log line is written.
    template <typename... Args>
    static std::string formatByKey(const char* key, Args... args) {
        static const char kinds[] = {kindOf<Args>()..., '\0'};
        return formatChecked(getStringByKey(key), kinds, passed(args)...);
    }

    // True when `format` takes arguments of exactly these kinds, in order: 'i' int (and smaller),
    // 'l' long, 'L' long long, 'f' double, 's' C string.
    static bool formatFits(const char* format, const char* kinds);

    // `format` filled with the arguments when it fits `kinds`, else the safe form described above.
    static std::string formatChecked(const char* format, const char* kinds, ...);

private:
    HLocalizedStringGetter() = delete;

    template <typename T>
    static constexpr char kindOf() {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return 's';
        } else if constexpr (std::is_floating_point_v<U>) {
            return 'f';
        } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
            static_assert(sizeof(U) <= sizeof(long long), "integer too wide for a format");
            if constexpr (sizeof(U) <= sizeof(int)) return 'i';
            else if constexpr (sizeof(U) == sizeof(long) && !std::is_same_v<U, long long> &&
                               !std::is_same_v<U, unsigned long long>) return 'l';
            else return 'L';
        } else {
            static_assert(std::is_arithmetic_v<U>, "only numbers and C strings can fill a text");
            return '?';
        }
    }

    template <typename T>
    static auto passed(T value) {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return static_cast<const char*>(value ? value : "");
        } else if constexpr (std::is_floating_point_v<U>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_enum_v<U>) {
            return static_cast<int>(value);
        } else if constexpr (sizeof(U) <= sizeof(int)) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }
};
