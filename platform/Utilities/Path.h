// Path texts: splitting, combining, the current and temporary folders.
//
// Paths are wide texts; "/" separates folders. A "\" written by code that
// still thinks in the original platform's terms is accepted as a separator
// when splitting.
#pragma once

#include "Strings/QvoString.h"

namespace SystemIO {

class Path {
public:
    // Splits at the last separator: "/a/b.txt" gives "/a" and "b.txt"; a path
    // without separator gives an empty folder. False for an empty path or one
    // that ends in a separator (no file name).
    static bool Split(const QvoString& path, QvoString& folder, QvoString& name);
    static QvoString GetFolderName(const QvoString& path);
    static QvoString GetFileName(const QvoString& path);
    // The extension with its dot (".ini"), or empty.
    static QvoString GetExtension(const QvoString& path);
    // Joins with exactly one separator; an absolute second part wins.
    static QvoString Combine(const QvoString& folder, const QvoString& name);
    static QvoString Append(const QvoString& folder, const QvoString& name) { return Combine(folder, name); }
    // Ends the text in a separator unless it already ends in one.
    static QvoString AddBackslash(const QvoString& path);
    // Removes "." parts and resolves ".." lexically (no file-system access).
    static QvoString Canonicalize(const QvoString& path);
    static QvoString GetCurrentFolder();
    // The per-user temporary folder (created when missing).
    static QvoString GetTempFolder();
    static bool IsSeparator(wchar_t ch) noexcept { return ch == L'/' || ch == L'\\'; }
};

}  // namespace SystemIO
