// The message manager: errors, warnings and questions shown to the user
// through the framework's message boxes.
#pragma once

#include "Framework/MessageBox.h"
#include "Strings/QvoString.h"

namespace QvoComponent {

class MessageMgr {
public:
    static void ShowError(const QvoString& text, const QvoString& caption = QvoString());
    static void ShowWarning(const QvoString& text, const QvoString& caption = QvoString());
    static void ShowInformation(const QvoString& text, const QvoString& caption = QvoString());
    // A question; type gives the buttons and icon (MB_YESNO | MB_ICONQUESTION
    // is 36). Returns the button pressed (IDYES, IDNO, IDCANCEL...).
    static int ShowConfirmation(const QvoString& text, UINT type = MB_YESNO | MB_ICONQUESTION);
    // The question text made with QvoString::Format from the format and arguments.
    template <typename... Args>
    static int FormatAndShowConfirmation(const QvoString& format, Args... args) {
        return ShowConfirmation(QvoString::Format(format.c_str(), args...));
    }
};

}  // namespace QvoComponent
