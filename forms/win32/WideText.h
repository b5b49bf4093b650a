/*
 * Converts text between UTF-8 and UTF-16 with two Win32 calls each way: the first, given no
 * buffer, returns the needed length, and the second fills a string of exactly that size.
 */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace forms {

// The program's texts are UTF-8; the wide Win32 API's are UTF-16.
inline std::wstring toWide(std::string_view text)
{
    // Empty input returns early because the conversion calls treat a zero source length as an
    // error.
    if (text.empty())
        return {};
    // Passing an explicit size means no terminating null is counted, so the result holds only the
    // text.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

inline std::string fromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    // The two trailing null arguments are required to be null for CP_UTF8.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
        nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
        nullptr);
    return narrow;
}

} // namespace forms
