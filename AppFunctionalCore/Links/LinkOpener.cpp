#include "AppFunctionalCore/Links/LinkOpener.h"

#include <cwctype>

#include "AppFunctionalCore/Links/LinkEntries.h"
#include "Framework/MessageBox.h"
#include "Framework/WebBrowser.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr const wchar_t* kConfirmOpenFile = L"5d0f7c31-2a8e-4f0b-9a6c-7e31b8d4c2a9";

bool HasScheme(const QvoString& text, const wchar_t* scheme) {
    const QvoString prefix(scheme);
    return text.length() >= prefix.length() && text.Left(prefix.length()).EqualsNoCase(prefix);
}

// Text before a colon that comes before any slash, as a scheme is written.
bool HasOtherScheme(const QvoString& text) {
    const size_t colon = text.Find(L':');
    if (colon == QvoString::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i)
        if (!std::iswalnum(text[i]) && text[i] != L'+' && text[i] != L'-' && text[i] != L'.') return false;
    return true;
}

}  // namespace

QvoString LinkOpenAddress(std::int32_t kind, const QvoString& name) {
    const QvoString text = name.Trimmed();
    if (text.IsEmpty()) return {};
    switch (kind) {
        case kLinkHttp:
        case kLinkHttps:
            if (HasScheme(text, L"http://") || HasScheme(text, L"https://")) return text;
            // Unknown schemes are listed as web links too: they open as nothing else.
            return HasOtherScheme(text) ? QvoString() : QvoString(L"http://") + text;
        case kLinkFtp:
            if (HasScheme(text, L"ftp://")) return text;
            return HasOtherScheme(text) ? QvoString() : QvoString(L"ftp://") + text;
        case kLinkMail: return HasScheme(text, L"mailto:") ? text : QvoString();
        case kLinkFile:
            if (HasScheme(text, L"file:///")) return text;
            return HasScheme(text, L"file://") || text[0] != L'/' ? QvoString() : QvoString(L"file://") + text;
        case kLinkBitmapFile:
        case kLinkOle: return text[0] == L'/' ? QvoString(L"file://") + text : QvoString();
        default: return {};
    }
}

bool OpenLinkTarget(std::int32_t kind, const QvoString& name) {
    const QvoString address = LinkOpenAddress(kind, name);
    if (address.IsEmpty()) return false;
    if (kind == kLinkHttp || kind == kLinkHttps) return Framework::WebBrowser::Launch(address);
    if (kind == kLinkFile || kind == kLinkBitmapFile || kind == kLinkOle) {
        const QvoString question = Framework::Resources::GetString(kConfirmOpenFile) + L"\n" + name;
        if (Framework::MessageBoxW::Show(question, QvoString(), MB_YESNO | MB_ICONQUESTION) != IDYES) return true;
    }
    return Framework::WebBrowser::OpenWithDesktop(address);
}
