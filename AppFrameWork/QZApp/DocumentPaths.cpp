/*
 * Looks up loaded documents by path and uses that lookup, together with the disk, to find a path
 * nobody occupies.
 */
#include "AppFrameWork/QZApp/DocumentPaths.h"

#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"
#include "Utilities/File.h"

IDrawDocComponent* FindOpenDocument(const QvoString& path) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app) return nullptr;
    auto* document = dynamic_cast<WQZDoc*>(app->GetDocument(path));
    return document && document->DidFileLoad() ? document : nullptr;
}

void MakeUniqueDocumentPath(QvoString& path) {
    size_t separator = path.view().find_last_of(L"/\\:");
    // For "C:\d\a.b" the last separator is at 4, so the folder is "C:\d\" and the name "a.b";
    // without a separator the folder is empty.
    size_t nameStart = separator == std::wstring_view::npos ? 0 : separator + 1;
    QvoString folder = path.Left(nameStart);
    QvoString name = path.Mid(nameStart);
    size_t dot = name.ReverseFind(L'.');
    // The folder is already cut off, so a dot in a folder name cannot be taken for the extension.
    if (dot != QvoString::npos) name = name.Left(dot);
    const QvoString extension = GetNativeExtension();

    QvoString candidate = folder + name + extension;
    for (int n = 1; SystemIO::File::Exists(candidate) || FindOpenDocument(candidate); ++n)
        candidate = folder + name + QvoString::Format(L"_%d", n) + extension;
    path = candidate;
}
