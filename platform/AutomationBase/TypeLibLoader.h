// The type library of the object model ("QZCoreAuto.tlb"), reduced to what
// the class registrations ask of it: the class identifier of a coclass by
// name. Loader 1 serves the class information, loader 0 the dispatch
// interfaces; both read the same library.
//
// On this platform the library is built in: a coclass's identifier is derived
// from the library identifier and the class name, so it is stable across
// builds and processes.
#pragma once

#include <optional>

#include "COM/Unknown.h"
#include "Strings/QvoString.h"

namespace QvoComponent {

enum class TypeKind { Coclass = 5 };

// Identifier of the library itself.
const GUID& AutomationTypeLibraryId();
// The identifier of the named type of that kind; none for an empty name.
std::optional<GUID> FindTypeIdentifier(const QvoString& name, TypeKind kind);

template <int Which>
class CAppTypeLibLoader {
public:
    // Loads (once) and answers the identifier of a coclass; TYPE_E_ELEMENTNOTFOUND
    // when the library has no such class.
    static HRESULT GetCoclassId(const wchar_t* className, CLSID* clsid) {
        if (!clsid) return E_POINTER;
        *clsid = GUID{};
        if (!className) return E_INVALIDARG;
        std::optional<GUID> id = FindTypeIdentifier(className, TypeKind::Coclass);
        if (!id) return TYPE_E_ELEMENTNOTFOUND;
        *clsid = *id;
        return S_OK;
    }
};

}  // namespace QvoComponent
