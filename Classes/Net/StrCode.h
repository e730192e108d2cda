#pragma once

#include <cstddef>
#include <string>

// Text helpers for server text: the server sends EUC-JP, the client holds UTF-8.
// Code set names are iconv's ("utf-8", "euc-jp"; case does not matter).

// Converts s in place from code set `from` to `to`. 0 on success, -1 when the
// converter cannot be opened or the text does not convert (s is then unchanged).
// The result ends at its first zero byte.
int StrCodeTraslate(std::string& s, const char* to, const char* from);

// The text of `length` bytes at `text` converted as StrCodeTraslate does, or
// the bytes as they stand when that fails. EUC-JP to UTF-8 goes through a
// table made from iconv's own answers; what the table does not hold is handed
// to iconv, so the result is always iconv's.
std::string StrCodeConverted(const char* text, std::size_t length, const char* to, const char* from);

// The table's part of StrCodeConverted alone: true when the text converted
// into `out` (`room` bytes; `size` of them used); false when StrCodeConverted
// has to decide. Lets a caller do other work before it copies the result.
bool StrCodeConvertShort(const char* text, std::size_t length, const char* to, const char* from, char* out,
                         std::size_t room, std::size_t& size);

// 1 when the bytes pass the narrow UTF-8 test (two-byte sequences only with the
// lead bytes C2 and C3, three-byte sequences, no four-byte ones), else 0. A
// sequence cut off by the end of the data passes when the bytes it has are
// right.
int isUTF8(const char* bytes, int count);

// Leaves s alone and returns 1 when isUTF8 accepts it; otherwise converts it
// from EUC-JP to UTF-8 and returns the StrCodeTraslate result.
int TraslateToUTF8(std::string& s);

// A copy of `text` passed through TraslateToUTF8 ("" for null).
std::string TraslateUTF8_GBK(const char* text);

// A copy of `text`, unchanged ("" for null). Request text goes out as the client holds it.
std::string TraslateGBK_UTF8(const char* text);

// isUTF8 of s; s is not changed.
int TraslateToGBK(const std::string& s);
