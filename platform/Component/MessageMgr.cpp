#include "Component/MessageMgr.h"

namespace QvoComponent {

void MessageMgr::ShowError(const QvoString& text, const QvoString& caption) {
    Framework::MessageBoxW::Show(text, caption, MB_OK | MB_ICONERROR);
}

void MessageMgr::ShowWarning(const QvoString& text, const QvoString& caption) {
    Framework::MessageBoxW::Show(text, caption, MB_OK | MB_ICONWARNING);
}

void MessageMgr::ShowInformation(const QvoString& text, const QvoString& caption) {
    Framework::MessageBoxW::Show(text, caption, MB_OK | MB_ICONINFORMATION);
}

int MessageMgr::ShowConfirmation(const QvoString& text, UINT type) {
    return Framework::MessageBoxW::Show(text, QvoString(), type);
}

}  // namespace QvoComponent
