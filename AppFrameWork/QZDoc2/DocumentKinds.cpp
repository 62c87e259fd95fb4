/*
 * Looks up document kinds in the header's table and matches file names to patterns, falling back
 * to kind 1 when the installation names no default.
 */
#include "AppFrameWork/QZDoc2/DocumentKinds.h"

#include "Config/Settings.h"
#include "Utilities/File.h"
#include "Win32/Guid.h"
#include "Utilities/Path.h"

int GetDefaultDocumentKind() {
    static const std::optional<GUID> id = GuidFromString(kDefaultKindInterfaceId);
    if (!id) return 1;
    auto* kinds = static_cast<const IDefaultDocumentKind*>(ApplicationInfo::Settings::GetInstance().FindInterface(*id));
    return kinds ? kinds->GetDefaultDocumentKind() : 1;
}

// Kind 4 has two rows, so it gives "pxat", never "pxe".
QvoString GetKindExtension(int kind) {
    for (const DocumentKind& row : kDocumentKinds)
        if (row.kind == kind) return QvoString(row.extension);
    return QvoString();
}

QvoString GetNativeExtension() {
    QvoString extension = GetKindExtension(GetDefaultDocumentKind());
    // A default kind missing from the table, say 9, falls back to the first row, giving ".pxa".
    if (extension.IsEmpty()) extension = kDocumentKinds.front().extension;
    return L"." + extension;
}

bool DoesFileTypeMatch(const QvoString& path, const QvoString& pattern) {
    return SystemIO::File::MatchesPattern(pattern.ToLower(), SystemIO::Path::GetFileName(path).ToLower());
}
