/*
 * Offers the registry calls on top of a JSON document that is loaded anew for each operation that
 * touches keys or values. A key handle stands for a root name and a list of path parts, kept in a
 * table in memory; Resolve turns a handle and subkey into such a path, and the functions then walk
 * the document along it inside an action passed to WithRegistry. That function takes the locks,
 * parses the file, runs the action and writes the document back when the action reports a change.
 * The table's lock and the file's lock are never held together, because handles are resolved
 * before an action starts and made after it ends.
 */
#include "Win32/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "Utilities/File.h"
#include "Utilities/Json.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

using nlohmann::json;

namespace {

// What a handle stands for: a place, not a node. The key may be deleted while the handle is open,
// so each operation has to look for the node again.
struct OpenKey {
    QvoString root;
    std::vector<QvoString> path;
};

struct KeyTable {
    std::mutex lock;
    std::map<HKEY, OpenKey> keys;
    // Grows with each handle and is never wound back, so a closed handle is not given out again
    // and later use of it is answered with ERROR_INVALID_HANDLE. Starting above zero keeps new
    // handles distinct from null.
    uintptr_t next = 0x1000;
};

// The table is never destroyed, so registry calls made from static destructors still find it.
KeyTable& Keys() {
    static KeyTable* table = new KeyTable();
    return *table;
}

// Serves both as the test for a predefined root, null meaning any other handle, and as the name of
// that root's member in the document.
const wchar_t* RootName(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return L"HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER) return L"HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return L"HKEY_LOCAL_MACHINE";
    return nullptr;
}

std::vector<QvoString> SplitKeyPath(const wchar_t* subKey) {
    std::vector<QvoString> parts;
    if (!subKey) return parts;
    for (const QvoString& part : QvoString(subKey).Tokenize(L"\\/")) parts.push_back(part);
    return parts;
}

// Joins the handle's path and the subkey without looking at the file, so success does not mean the
// key exists. With a handle on HKEY_CURRENT_USER\Software, the subkey App\Run gives the parts
// Software, App, Run; a null subkey gives the handle's own key.
bool Resolve(HKEY key, const wchar_t* subKey, OpenKey& out) {
    if (const wchar_t* root = RootName(key)) {
        out.root = root;
        out.path.clear();
    } else {
        KeyTable& t = Keys();
        std::lock_guard guard(t.lock);
        auto it = t.keys.find(key);
        if (it == t.keys.end()) return false;
        // Copied while the lock is held, so another thread closing the handle cannot invalidate
        // the result.
        out = it->second;
    }
    for (const QvoString& part : SplitKeyPath(subKey)) out.path.push_back(part);
    return true;
}

HKEY NewHandle(const OpenKey& key) {
    KeyTable& t = Keys();
    std::lock_guard guard(t.lock);
    HKEY handle = reinterpret_cast<HKEY>(t.next);
    t.next += 8;
    t.keys.emplace(handle, key);
    return handle;
}

json NewNode(const QvoString& name) {
    return json{{"name", name.ToUtf8()}, {"keys", json::array()}, {"values", json::array()}};
}

bool SameName(const json& node, const std::string& name) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return false;
    return QvoString::FromUtf8(node["name"].get<std::string>()).EqualsNoCase(QvoString::FromUtf8(name).view());
}

// The first subkey whose name matches without letter case, or a new one appended at the end, which
// keeps creation order for enumeration. The pointer leads into the array and is good only until
// that array changes.
json* Child(json& node, const QvoString& name, bool create) {
    // A node without subkeys may lack the array. Adding it during a read alters only the copy in
    // memory, which is then dropped.
    if (!node.contains("keys") || !node["keys"].is_array()) node["keys"] = json::array();
    std::string utf8 = name.ToUtf8();
    for (json& child : node["keys"])
        if (SameName(child, utf8)) return &child;
    if (!create) return nullptr;
    node["keys"].push_back(NewNode(name));
    return &node["keys"].back();
}

// Walks from the root to the key, answering null at the first missing part unless it may create.
// `created` is set when at least one path part was added; adding the root's own member does not
// set it, so merely opening a bare root through RegCreateKeyExW causes no write.
json* Navigate(json& doc, const OpenKey& key, bool create, bool* created = nullptr) {
    std::string root = key.root.ToUtf8();
    if (!doc.contains(root)) {
        if (!create) return nullptr;
        doc[root] = NewNode(key.root);
    }
    json* node = &doc[root];
    for (const QvoString& part : key.path) {
        // Looked up first without creating, since Child does not tell a found node from a new one.
        json* child = Child(*node, part, false);
        if (!child) {
            if (!create) return nullptr;
            child = Child(*node, part, true);
            if (created) *created = true;
        }
        node = child;
    }
    return node;
}

// A null value name is replaced in the same way as in RegSetValueExW, so a value stored with null
// is found with null. The array ensured here is the one RegSetValueExW appends to.
json* FindValue(json& node, const wchar_t* valueName) {
    if (!node.contains("values") || !node["values"].is_array()) node["values"] = json::array();
    std::string name = QvoString(valueName ? valueName : L"").ToUtf8();
    for (json& value : node["values"])
        if (SameName(value, name)) return &value;
    return nullptr;
}

// How deep keys may lie below a root; deeper files are damaged.
constexpr int kMaxKeyDepth = 64;

// A file's node: an object with a text name, its subkeys and its values
// (objects with a text name and an optional type number) in arrays.
bool IsRegistryNode(const json& node, int depth) {
    // Tested before going deeper, which bounds the recursion. The root node has depth 0, so a node
    // at depth 64 passes and one at 65 makes the file invalid.
    if (depth > kMaxKeyDepth || !node.is_object()) return false;
    if (!node.contains("name") || !node["name"].is_string()) return false;
    if (node.contains("values")) {
        if (!node["values"].is_array()) return false;
        for (const json& value : node["values"]) {
            if (!value.is_object() || !value.contains("name") || !value["name"].is_string()) return false;
            // A negative, fractional or too large type rejects the whole file. The data itself is
            // not checked here; ValueBytes copes with data that does not fit its type.
            if (value.contains("type") &&
                (!value["type"].is_number_unsigned() || value["type"].get<uint64_t>() > UINT32_MAX))
                return false;
        }
    }
    if (node.contains("keys")) {
        if (!node["keys"].is_array()) return false;
        for (const json& child : node["keys"])
            if (!IsRegistryNode(child, depth + 1)) return false;
    }
    return true;
}

bool IsRegistryFile(const json& doc) {
    if (!doc.is_object()) return false;
    for (const auto& [root, node] : doc.items())
        if (!IsRegistryNode(node, 0)) return false;
    return true;
}

// A number of the file as an unsigned value of at most `largest`; 0 for
// anything else.
uint64_t StoredNumber(const json& data, uint64_t largest) {
    // Negative numbers, fractions and texts all end here.
    if (!data.is_number_unsigned()) return 0;
    const uint64_t value = data.get<uint64_t>();
    // Too large a number becomes 0 instead of being cut down: 4294967297 stored as a REG_DWORD
    // reads as 0, not as 1.
    return value <= largest ? value : 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Value data as bytes of the caller's view.
std::vector<BYTE> ValueBytes(const json& value, DWORD& type) {
    // A value without a type counts as REG_NONE and takes the hexadecimal branch below.
    type = DWORD(value.contains("type") ? StoredNumber(value["type"], UINT32_MAX) : REG_NONE);
    std::vector<BYTE> bytes;
    auto appendText = [&](const std::string& utf8) {
        QvoString text = QvoString::FromUtf8(utf8);
        const BYTE* p = reinterpret_cast<const BYTE*>(text.c_str());
        // The terminator is counted in. Where wchar_t has 4 bytes, "abc" gives (3 + 1) * 4 = 16
        // bytes.
        bytes.insert(bytes.end(), p, p + (text.length() + 1) * sizeof(wchar_t));
    };
    // The conditional yields a temporary copy, which the reference keeps alive to the end of the
    // function. Missing data is a JSON null, which the branches read as zero or as no content.
    const json& data = value.contains("data") ? value["data"] : json();
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        appendText(data.is_string() ? data.get<std::string>() : std::string());
        break;
    case REG_MULTI_SZ:
        // Each text item brings its own terminator; items of other kinds are left out.
        if (data.is_array())
            for (const json& item : data)
                if (item.is_string()) appendText(item.get<std::string>());
        appendText("");
        break;
    case REG_DWORD: {
        uint32_t v = uint32_t(StoredNumber(data, UINT32_MAX));
        bytes.resize(4);
        // Copied in the machine's byte order, matching how ValueData reads the number back.
        std::memcpy(bytes.data(), &v, 4);
        break;
    }
    case REG_QWORD: {
        uint64_t v = StoredNumber(data, UINT64_MAX);
        bytes.resize(8);
        std::memcpy(bytes.data(), &v, 8);
        break;
    }
    default: {
        std::string hex = data.is_string() ? data.get<std::string>() : std::string();
        // Up to the first pair that is not two hexadecimal digits.
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            // "0aff" gives the bytes 10 and 255. In "0a1" the last digit has no partner, so only
            // the byte 10 results.
            const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) break;
            bytes.push_back(static_cast<BYTE>(high * 16 + low));
        }
    }
    }
    return bytes;
}

// The reverse of ValueBytes: turns the caller's bytes into the JSON form for the type. Types
// without a case of their own, REG_BINARY among them, are kept as hexadecimal text, so their bytes
// survive unchanged.
json ValueData(DWORD type, const BYTE* data, DWORD size) {
    auto textAt = [&](size_t offset, size_t& next) {
        std::wstring text;
        // Whole characters only; leftover bytes are ignored. Reading stops at the terminator or at
        // this count, so text without a terminator is accepted.
        size_t count = size / sizeof(wchar_t);
        const wchar_t* w = reinterpret_cast<const wchar_t*>(data);
        size_t i = offset;
        for (; i < count && w[i] != L'\0'; ++i) text.push_back(w[i]);
        // Steps over the terminator to the next item. Without a terminator it lies beyond the
        // count, which ends the caller's loop.
        next = i + 1;
        return QvoString(text).ToUtf8();
    };
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        size_t next = 0;
        return data ? json(textAt(0, next)) : json("");
    }
    case REG_MULTI_SZ: {
        json list = json::array();
        size_t count = data ? size / sizeof(wchar_t) : 0;
        // For the units a, 0, b, 0, 0 the count is 5: "a" is read at 0, "b" at 2, and the empty
        // item at 4 ends the list. An empty item in the middle therefore drops whatever follows
        // it.
        for (size_t i = 0; i < count;) {
            size_t next = 0;
            std::string item = textAt(i, next);
            if (item.empty()) break;
            list.push_back(item);
            i = next;
        }
        return list;
    }
    case REG_DWORD: {
        uint32_t v = 0;
        // At most four bytes are taken, and a shorter buffer leaves the remaining bytes zero.
        if (data) std::memcpy(&v, data, std::min<DWORD>(size, 4));
        return json(v);
    }
    case REG_QWORD: {
        uint64_t v = 0;
        if (data) std::memcpy(&v, data, std::min<DWORD>(size, 8));
        return json(v);
    }
    default: {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (DWORD i = 0; data && i < size; ++i) {
            hex.push_back(digits[data[i] >> 4]);
            hex.push_back(digits[data[i] & 15]);
        }
        return json(hex);
    }
    }
}

// Keeps the threads of this process apart, while the file lock does so between processes. The
// mutex is not recursive, so an action must not call a registry function that itself enters
// WithRegistry: it would wait for its own thread.
std::mutex& ProcessLock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}

// Runs the action on the parsed file under the inter-process lock; a change
// is written back when the action reports one.
LSTATUS WithRegistry(bool write, const std::function<LSTATUS(json&, bool& changed)>& action) {
    std::lock_guard processGuard(ProcessLock());
    QvoString path = QvoWin32::RegistryFilePath();
    if (path.empty()) return ERROR_CANTWRITE;
    // The lock lies on a file of its own, so it holds even when the registry file does not exist
    // yet or is moved aside.
    std::string lockPath = (path + L".lock").ToUtf8();
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A reader that cannot open the lock file reports the key as missing, a writer that nothing
    // can be written.
    if (fd < 0) return write ? ERROR_CANTWRITE : ERROR_FILE_NOT_FOUND;
    ::flock(fd, write ? LOCK_EX : LOCK_SH);
    std::string bytes;
    json doc = json::object();
    bool broken = false;
    if (SystemIO::File::ReadAll(path, bytes) && !bytes.empty()) {
        doc = Json::Parse(bytes);
        if (doc.is_discarded() || !IsRegistryFile(doc)) {
            // Remembered rather than acted on: readers see an empty registry, and only a change
            // that is about to be saved moves the file aside.
            broken = true;
            doc = json::object();
        }
    }
    bool changed = false;
    LSTATUS status = ERROR_SUCCESS;
    // A JSON error inside an action becomes a status, so the lock is still released below and a
    // half-made change is not saved.
    try {
        status = action(doc, changed);
    } catch (const json::exception& error) {
        std::fprintf(stderr, "registry: %s could not be used: %s\n", path.ToUtf8().c_str(), error.what());
        status = write ? ERROR_CANTWRITE : ERROR_FILE_NOT_FOUND;
    }
    if (write && changed && status == ERROR_SUCCESS) {
        if (broken) {
            // Must come before the write, and its failure cancels the write, or the damaged file's
            // content would be lost.
            const QvoString aside = SystemIO::File::SetAside(path, L".broken");
            if (aside.empty()) {
                std::fprintf(stderr, "registry: %s is not a registry file and could not be set aside; left as it is\n",
                             path.ToUtf8().c_str());
                status = ERROR_CANTWRITE;
            } else {
                std::fprintf(stderr, "registry: %s was not a registry file; kept as %s, a new one started\n",
                             path.ToUtf8().c_str(), aside.ToUtf8().c_str());
            }
        }
        // Invalid UTF-8 is replaced rather than thrown on; an exception here would be outside the
        // try block and skip the unlocking below.
        if (status == ERROR_SUCCESS &&
            !SystemIO::File::WriteAtomic(path, doc.dump(1, ' ', false, json::error_handler_t::replace)))
            status = ERROR_CANTWRITE;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return status;
}

// Null data asks for the size alone. A buffer of 2 bytes for a 4-byte value receives nothing, and
// *size becomes 4 with ERROR_MORE_DATA.
LSTATUS CopyOut(const std::vector<BYTE>& bytes, BYTE* data, DWORD* size) {
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(bytes.size());
    if (data && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data && needed) std::memcpy(data, bytes.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

// The length means different things on the way in and out. "Run" needs a capacity of at least 4,
// terminator included; success reports 3, without it, while a capacity of 3 reports 4 with
// ERROR_MORE_DATA.
LSTATUS CopyName(const std::string& utf8, LPWSTR name, DWORD* nameLength) {
    QvoString text = QvoString::FromUtf8(utf8);
    if (!name || !nameLength) return ERROR_INVALID_PARAMETER;
    if (*nameLength <= text.length()) {
        *nameLength = static_cast<DWORD>(text.length() + 1);
        return ERROR_MORE_DATA;
    }
    std::wmemcpy(name, text.c_str(), text.length() + 1);
    *nameLength = static_cast<DWORD>(text.length());
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenKey target;
    if (!Resolve(key, subKey, target)) return ERROR_INVALID_HANDLE;
    LSTATUS status = WithRegistry(false, [&](json& doc, bool&) {
        // A root opens even when the file has no entry for it yet.
        return Navigate(doc, target, false) || target.path.empty() ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (status == ERROR_SUCCESS) *result = NewHandle(target);
    return status;
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, HKEY* result,
                        DWORD* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenKey target;
    if (!Resolve(key, subKey, target)) return ERROR_INVALID_HANDLE;
    bool created = false;
    LSTATUS status = WithRegistry(true, [&](json& doc, bool& changed) {
        Navigate(doc, target, true, &created);
        // Opening a key that already exists leaves the file unwritten, though the exclusive lock
        // was taken.
        changed = created;
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) return status;
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(target);
    return ERROR_SUCCESS;
}

// Forgets the handle only; the file is not touched. Roots are not in the table and close with
// success any number of times, while closing another handle twice gives ERROR_INVALID_HANDLE.
LSTATUS RegCloseKey(HKEY key) {
    if (RootName(key)) return ERROR_SUCCESS;
    KeyTable& t = Keys();
    std::lock_guard guard(t.lock);
    return t.keys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    OpenKey target;
    if (!Resolve(key, nullptr, target)) return ERROR_INVALID_HANDLE;
    return WithRegistry(false, [&](json& doc, bool&) {
        json* node = Navigate(doc, target, false);
        json* value = node ? FindValue(*node, valueName) : nullptr;
        if (!value) return ERROR_FILE_NOT_FOUND;
        DWORD valueType = REG_NONE;
        std::vector<BYTE> bytes = ValueBytes(*value, valueType);
        // Set before the copy, so the caller learns the type even when the buffer is too small.
        if (type) *type = valueType;
        return CopyOut(bytes, data, size);
    });
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    OpenKey target;
    if (!Resolve(key, nullptr, target)) return ERROR_INVALID_HANDLE;
    return WithRegistry(true, [&](json& doc, bool& changed) {
        // Creates what is missing, so setting a value through a handle whose key was deleted
        // meanwhile brings the key back.
        json* node = Navigate(doc, target, true);
        json entry{{"name", QvoString(valueName ? valueName : L"").ToUtf8()},
                   {"type", type},
                   {"data", ValueData(type, data, size)}};
        if (json* value = FindValue(*node, valueName)) {
            // An overwritten value keeps the spelling it was first stored with, whatever letter
            // case the caller used.
            entry["name"] = (*value)["name"];
            *value = entry;
        } else {
            (*node)["values"].push_back(entry);
        }
        changed = true;
        return ERROR_SUCCESS;
    });
}

// The index is a position in the array as the file holds it at this call. Deleting subkey 0 moves
// subkey 1 into its place, so a caller that deletes while counting upwards skips keys. A key that
// no longer exists simply ends the enumeration.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD*, LPWSTR, DWORD*, void*) {
    OpenKey target;
    if (!Resolve(key, nullptr, target)) return ERROR_INVALID_HANDLE;
    return WithRegistry(false, [&](json& doc, bool&) {
        json* node = Navigate(doc, target, false);
        if (!node || !node->contains("keys") || index >= (*node)["keys"].size()) return ERROR_NO_MORE_ITEMS;
        return CopyName((*node)["keys"][index].value("name", std::string()), name, nameLength);
    });
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                      DWORD* size) {
    OpenKey target;
    if (!Resolve(key, nullptr, target)) return ERROR_INVALID_HANDLE;
    return WithRegistry(false, [&](json& doc, bool&) {
        json* node = Navigate(doc, target, false);
        if (!node || !node->contains("values") || index >= (*node)["values"].size()) return ERROR_NO_MORE_ITEMS;
        const json& value = (*node)["values"][index];
        // The name goes first; when it does not fit, type and data stay untouched. When only the
        // data does not fit, nameLength already holds the name's length without terminator, so the
        // caller must set the capacity again before retrying.
        LSTATUS status = CopyName(value.value("name", std::string()), name, nameLength);
        if (status != ERROR_SUCCESS) return status;
        DWORD valueType = REG_NONE;
        std::vector<BYTE> bytes = ValueBytes(value, valueType);
        if (type) *type = valueType;
        return CopyOut(bytes, data, size);
    });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    OpenKey target;
    if (!Resolve(key, nullptr, target)) return ERROR_INVALID_HANDLE;
    return WithRegistry(true, [&](json& doc, bool& changed) {
        json* node = Navigate(doc, target, false);
        if (!node) return ERROR_FILE_NOT_FOUND;
        json* value = FindValue(*node, valueName);
        if (!value) return ERROR_FILE_NOT_FOUND;
        json& values = (*node)["values"];
        // Finds the position by address, because erasing needs an index. After the erase the next
        // value moves to that address, but the loop has already gone past it, so just one value is
        // removed.
        for (size_t i = 0; i < values.size(); ++i)
            if (&values[i] == value) values.erase(i);
        changed = true;
        return ERROR_SUCCESS;
    });
}

namespace {

// Removes the node from its parent's array, so for Software\App\Run it walks to Software\App and
// looks there for Run. A null subkey deletes the handle's own key. Open handles to a deleted key
// stay in the table, and reading a value through them gives ERROR_FILE_NOT_FOUND.
LSTATUS DeleteKey(HKEY key, LPCWSTR subKey, bool tree) {
    OpenKey target;
    if (!Resolve(key, subKey, target)) return ERROR_INVALID_HANDLE;
    if (target.path.empty()) return ERROR_ACCESS_DENIED;  // a root stays
    OpenKey parent = target;
    parent.path.pop_back();
    std::string leaf = target.path.back().ToUtf8();
    return WithRegistry(true, [&](json& doc, bool& changed) {
        json* node = Navigate(doc, parent, false);
        if (!node || !node->contains("keys")) return ERROR_FILE_NOT_FOUND;
        json& keys = (*node)["keys"];
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!SameName(keys[i], leaf)) continue;
            if (!tree && keys[i].contains("keys") && !keys[i]["keys"].empty()) return ERROR_ACCESS_DENIED;
            // Subkeys and values are nested in the node, so they go with it; no walk through the
            // tree is needed.
            keys.erase(i);
            changed = true;
            return ERROR_SUCCESS;
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

}  // namespace

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) { return DeleteKey(key, subKey, false); }
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) { return DeleteKey(key, subKey, true); }

namespace QvoWin32 {

// Empty when there is no configuration folder, which makes WithRegistry give up before it opens
// anything.
QvoString RegistryFilePath() {
    QvoString folder = SystemIO::UserFolders::Config();
    return folder.empty() ? QvoString() : SystemIO::Path::Combine(folder, L"registry.json");
}

// "hkey_current_user\Software\App" gives HKEY_CURRENT_USER and "Software\App". Only a backslash
// ends the root name here, although SplitKeyPath also accepts "/". For an unknown root, `root` is
// left alone but subKey has already been set.
bool SplitRegistryPath(const QvoString& path, HKEY& root, QvoString& subKey) {
    size_t sep = path.Find(L'\\');
    QvoString rootName = sep == QvoString::npos ? path : path.Left(sep);
    subKey = sep == QvoString::npos ? QvoString() : path.Mid(sep + 1);
    for (HKEY candidate : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        if (rootName.EqualsNoCase(RootName(candidate))) {
            root = candidate;
            return true;
        }
    return false;
}

// Asks for type and size first, then reads into a buffer of that size. If the value grows between
// the two calls, the second reports ERROR_MORE_DATA and the result is false; `value` changes only
// on success.
bool RegReadString(HKEY root, const QvoString& subKey, const QvoString& valueName, QvoString& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0, size = 0;
    bool ok = RegQueryValueExW(key, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              (type == REG_SZ || type == REG_EXPAND_SZ);
    if (ok) {
        // One unit more than the data needs, so the text is terminated even if the stored bytes
        // are not.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        ok = RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                              &size) == ERROR_SUCCESS;
        if (ok) value = QvoString(buffer.data());
    }
    RegCloseKey(key);
    return ok;
}

// Creates the key when it is missing. The size passed on includes the terminator, so "abc" counts
// as 4 units.
bool RegWriteString(HKEY root, const QvoString& subKey, const QvoString& valueName, const QvoString& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = RegSetValueExW(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.length() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

}  // namespace QvoWin32
