// The document kinds of the program: kind number, file extension and the
// engine's format id. The first row whose kind matches wins.
#pragma once

#include <array>

#include "Strings/QvoString.h"

struct DocumentKind {
    int kind;
    const wchar_t* extension;
    int formatId;
};

inline constexpr std::array<DocumentKind, 7> kDocumentKinds = {{
    {1, L"pxa", 0x703},
    {2, L"vtl", 0x70D},
    {3, L"zfk", 0x70A},
    {4, L"pxat", 0x708},
    {4, L"pxe", 0x708},
    {5, L"hvq", 0x712},
    {6, L"pat", 0x709},
}};

// The installation's default-kind interface, found through
// ApplicationInfo::Settings by kDefaultKindInterfaceId.
class IDefaultDocumentKind {
public:
    virtual ~IDefaultDocumentKind() = default;
    virtual int GetDefaultDocumentKind() const = 0;
};
inline constexpr const wchar_t* kDefaultKindInterfaceId = L"{D017D252-5201-A4BC-45FA-90C478DF34F2}";

// The kind new documents are saved as (1 unless the installation says otherwise).
int GetDefaultDocumentKind();
// The extension of the default kind, with its dot: ".pxa".
QvoString GetNativeExtension();
// The extension of a kind (without dot), or empty for an unknown kind.
QvoString GetKindExtension(int kind);

// The file pattern of the exchange format.
inline constexpr const wchar_t* kExchangeFilePattern = L"*.ywl";

// True when the file name matches the pattern; letter case is ignored.
bool DoesFileTypeMatch(const QvoString& path, const QvoString& pattern);
