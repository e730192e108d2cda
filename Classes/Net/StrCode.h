#pragma once

#include <string>

// Text helpers for server text: the server sends EUC-JP, the client holds UTF-8.
// Code set names are iconv's ("utf-8", "euc-jp"; case does not matter).

// Converts s in place from code set `from` to `to`. 0 on success, -1 when the
// converter cannot be opened or the text does not convert (s is then unchanged).
// The result ends at its first zero byte.
int StrCodeTraslate(std::string& s, const char* to, const char* from);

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
