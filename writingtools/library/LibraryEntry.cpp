// The library's export and its interface.
#include "LibraryObjects.h"

namespace WtLib {

namespace {

// Empty until SetPaths runs, so the host calls that before a tool looks for its languages here.
std::string g_dataFolder;

std::string WideToUtf8(const wchar_t* text) {
    std::u16string units;
    // A null text gives an empty string.
    for (; text && *text; ++text) units.push_back(*text <= 0xFFFF ? static_cast<char16_t>(*text) : u'\uFFFD');
    return ToUtf8(units);
}

class LiInterface final : public ILiInterface {
public:
    // Only the third argument is kept; the others are ignored.
    HRESULT SetPaths(const wchar_t*, const wchar_t*, const wchar_t* dataFolder, const wchar_t*) override {
        g_dataFolder = WideToUtf8(dataFolder);
        return S_OK;
    }
    HRESULT GetClassObject(const CLSID& classId, const IID& interfaceId, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Each object is stored as its interface type, which is the type the caller has to cast
        // the void pointer back to.
        if (classId == CLSID_WtToolRegistry && interfaceId == IID_WtToolRegistry) *object = NewToolRegistry();
        else if (classId == CLSID_WtToolManager && interfaceId == IID_WtToolManager) *object = NewToolManager();
        else if (classId == CLSID_WtToolManager && interfaceId == IID_WtService) {
            // New objects start with one reference; the shared service gets an AddRef to match the
            // caller's Release.
            Service()->AddRef();
            *object = Service();
        } else return CLASS_E_CLASSNOTAVAILABLE;
        return *object ? S_OK : E_OUTOFMEMORY;
    }
};

}  // namespace

const std::string& DataFolder() { return g_dataFolder; }

}  // namespace WtLib

// C linkage keeps the name unmangled, so the host can find it by its text.
extern "C" __attribute__((visibility("default"))) ILiInterface* GetLiInterface() {
    static WtLib::LiInterface instance;
    return &instance;
}
