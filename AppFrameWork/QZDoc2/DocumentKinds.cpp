#include "AppFrameWork/QZDoc2/DocumentKinds.h"

#include "Utilities/File.h"
#include "Utilities/Path.h"

int GetDefaultDocumentKind() {
    // INTEGRATE: ask the installation settings' default-kind interface
    // (ApplicationInfo::Settings) once the configuration layer offers it.
    return 1;
}

QvoString GetKindExtension(int kind) {
    for (const DocumentKind& row : kDocumentKinds)
        if (row.kind == kind) return QvoString(row.extension);
    return QvoString();
}

QvoString GetNativeExtension() {
    QvoString extension = GetKindExtension(GetDefaultDocumentKind());
    if (extension.IsEmpty()) extension = kDocumentKinds.front().extension;
    return L"." + extension;
}

bool DoesFileTypeMatch(const QvoString& path, const QvoString& pattern) {
    return SystemIO::File::MatchesPattern(pattern.ToLower(), SystemIO::Path::GetFileName(path).ToLower());
}
