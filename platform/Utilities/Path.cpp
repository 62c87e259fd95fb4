#include "Utilities/Path.h"

#include <unistd.h>

#include <climits>
#include <vector>

#include "Utilities/UserFolders.h"

namespace SystemIO {

namespace {
size_t LastSeparator(const QvoString& path) {
    for (size_t i = path.length(); i > 0; --i)
        if (Path::IsSeparator(path[i - 1])) return i - 1;
    return QvoString::npos;
}
}  // namespace

bool Path::Split(const QvoString& path, QvoString& folder, QvoString& name) {
    if (path.empty()) return false;
    const size_t sep = LastSeparator(path);
    if (sep == path.length() - 1) return false;
    if (sep == QvoString::npos) {
        folder = QvoString();
        name = path;
        return true;
    }
    folder = sep == 0 ? QvoString(L"/") : path.Left(sep);
    name = path.Mid(sep + 1);
    return true;
}

QvoString Path::GetFolderName(const QvoString& path) {
    QvoString folder, name;
    if (!Split(path, folder, name)) return path;
    return folder;
}

QvoString Path::GetFileName(const QvoString& path) {
    QvoString folder, name;
    if (!Split(path, folder, name)) return QvoString();
    return name;
}

QvoString Path::GetExtension(const QvoString& path) {
    const QvoString name = GetFileName(path);
    const size_t dot = name.ReverseFind(L'.');
    if (dot == QvoString::npos || dot == 0) return QvoString();
    return name.Mid(dot);
}

QvoString Path::Combine(const QvoString& folder, const QvoString& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    if (IsSeparator(name[0])) return name;
    return AddBackslash(folder) + name;
}

QvoString Path::AddBackslash(const QvoString& path) {
    if (!path.empty() && IsSeparator(path[path.length() - 1])) return path;
    return path + L'/';
}

QvoString Path::Canonicalize(const QvoString& path) {
    if (path.empty()) return path;
    const bool absolute = IsSeparator(path[0]);
    std::vector<QvoString> parts;
    for (const QvoString& part : path.Tokenize(L"/\\")) {
        if (part == L".") continue;
        if (part == L"..") {
            if (!parts.empty() && !(parts.back() == L"..")) parts.pop_back();
            else if (!absolute) parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    QvoString result = absolute ? QvoString(L"/") : QvoString();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) result += L'/';
        result += parts[i];
    }
    if (result.empty()) result = L".";
    return result;
}

QvoString Path::GetCurrentFolder() {
    std::vector<char> buffer(PATH_MAX);
    if (!::getcwd(buffer.data(), buffer.size())) return QvoString();
    return QvoString::FromUtf8(buffer.data());
}

QvoString Path::GetTempFolder() {
    const QvoString cache = UserFolders::Cache();
    if (cache.empty()) return QvoString();
    const QvoString temp = Combine(cache, L"tmp");
    return UserFolders::EnsurePrivate(temp) ? temp : QvoString();
}

}  // namespace SystemIO
