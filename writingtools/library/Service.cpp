// The service: the tools' own characters are UTF-16 code units, so the
// conversion copies units up to the terminator within the room given.
#include <cstring>

#include "LibraryObjects.h"

namespace WtLib {

namespace {

// Has no state and no count: the one static object serves every caller, and Release never deletes
// it.
class ServiceObject final : public IWtService {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override {
        // No AddRef is needed on the pointer handed out, as nothing is counted.
        if (!object) return E_POINTER;
        *object = iid == IID_WtService || iid == IID_IUnknown ? static_cast<IWtService*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    // Succeeds and leaves the code as it is, so the host gets its own dialect code back.
    uint32_t ConvertLanguageCode(uint16_t*) override { return WtResult::kOk; }
    uint32_t Convert(uint32_t targetCode, void** destination, uint32_t sourceCode, const void* source,
                     uint32_t* size, uint32_t, uint32_t, uint32_t, uint32_t* status) override {
        // The status is the caller's sign of success: 2 from here on, and 1 only after the copy.
        if (!status) return WtResult::kFailed;
        *status = 2;
        const bool known = (targetCode == kWtCodeToolChars && sourceCode == kWtCodeUtf16) ||
                           (targetCode == kWtCodeUtf16 && sourceCode == kWtCodeToolChars);
        // At least 2 bytes are required, or the room worked out below would wrap around.
        if (!known || !destination || !*destination || !source || !size || *size < 2) return WtResult::kFailed;
        const auto* from = static_cast<const char16_t*>(source);
        auto* to = static_cast<char16_t*>(*destination);
        // Counted in units, less one for the terminator: 8 bytes give room for 3, so "abc" fits
        // and "abcd" fails.
        const size_t room = *size / 2 - 1;
        size_t count = 0;
        while (from[count] && count < room) ++count;
        // Fails before anything is written, so the destination and the size stay as they were.
        if (from[count]) return WtResult::kFailed;  // no room for all of it
        std::memcpy(to, from, count * 2);
        // The size then reports the bytes used with the terminator, 8 for "abc".
        to[count] = 0;
        *size = static_cast<uint32_t>((count + 1) * 2);
        *status = 1;
        return WtResult::kOk;
    }
    uint32_t Reserved4() override { return WtResult::kUnsupported; }
    uint32_t Reserved5() override { return WtResult::kUnsupported; }
    uint32_t Reserved6() override { return WtResult::kUnsupported; }
    uint32_t Reserved7() override { return WtResult::kUnsupported; }
    uint32_t Reserved8() override { return WtResult::kUnsupported; }
    uint32_t Reserved9() override { return WtResult::kUnsupported; }
    uint32_t Reserved10() override { return WtResult::kUnsupported; }
};

}  // namespace

// Made on the first call and shared by later ones.
IWtService* Service() {
    static ServiceObject service;
    return &service;
}

}  // namespace WtLib
