#include "services/Clipboard/PaintImageServer.h"

#include "Utilities/File.h"
#include "Win32/Registry.h"

namespace {

// A registry default value read into a buffer of `bytes` bytes, as the
// server's entries are sized.
bool ReadDefault(const QvoString& subKey, size_t bytes, QvoString& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    DWORD type = 0;
    const LSTATUS status =
        RegQueryValueExW(key, L"", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    value = QvoString(buffer.data());
    return !value.IsEmpty();
}

bool IsRelative(const QvoString& path) {
    if (path.IsEmpty()) return true;
    // A quote left at the front (arguments behind the closing one) is no
    // relative name: such a path goes to the existence check.
    if (path[0] == L'/' || path[0] == L'\\' || path[0] == L'"') return false;
    // A drive letter ("C:...").
    return !(path.GetLength() >= 2 && path[1] == L':');
}

struct PaintImageState {
    bool available = false;
    QvoString formatName;
};

const PaintImageState& State() {
    static const PaintImageState state = [] {
        PaintImageState s;
        s.available = ProbePaintImageServer();
        if (s.available) s.formatName = L"BRM";
        return s;
    }();
    return state;
}

}  // namespace

bool ProbePaintImageServer() {
    QvoString progId, clsid, server;
    if (!ReadDefault(L".BRM", 256, progId)) return false;
    if (!ReadDefault(progId + L"\\CLSID", 160, clsid)) return false;
    if (!ReadDefault(QvoString(L"CLSID\\") + clsid + L"\\LocalServer32", 1040, server)) return false;
    const size_t length = server.GetLength();
    if (length >= 2 && server[0] == L'"' && server[length - 1] == L'"') server = server.Mid(1, length - 2);
    if (IsRelative(server)) return true;
    return SystemIO::File::Exists(server);
}

bool IsPaintImageServerAvailable() { return State().available; }

const QvoString& GetPaintImageFormatName() { return State().formatName; }
