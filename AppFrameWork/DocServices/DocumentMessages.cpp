#include "AppFrameWork/DocServices/DocumentMessages.h"

#include "ResourceLib/Resources.h"

namespace DocumentMessages {

QvoString Get(const Text& text) {
    if (text.resourceKey[0] != L'\0') {
        QvoString localised = Framework::Resources::GetString(text.resourceKey);
        if (!localised.IsEmpty()) return localised;
    }
    return QvoString(text.english);
}

QvoString Format(const Text& text, const QvoString& argument) {
    // Resource texts are not trusted as printf formats: the first
    // placeholder ("%ls", "%s" or "%1") is replaced, nothing else is read.
    QvoString result = Get(text);
    for (const wchar_t* placeholder : {L"%ls", L"%s", L"%1"}) {
        size_t at = result.Find(placeholder);
        if (at == QvoString::npos) continue;
        return result.Left(at) + argument + result.Mid(at + std::wstring_view(placeholder).size());
    }
    return result;
}

}  // namespace DocumentMessages
