// Message boxes and file dialogs of the headless framework: each is printed
// and answered from the answer queue; without a fitting answer it takes its
// cancel answer (Cancel, No for Yes/No boxes, OK for boxes with OK only).
#pragma once

#include <utility>
#include <vector>

#include "Strings/QvoString.h"

class IDataSource;
#include "Win32/Types.h"

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_RETRYCANCEL = 0x05;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

namespace Framework {

class MessageBoxW {
public:
    // type: buttons (MB_OK...) and icon (MB_ICON...); suppressionKey names
    // the warning whose "do not show again" box the dialog would carry.
    // Returns IDOK, IDCANCEL, IDYES, IDNO...
    static int Show(const QvoString& text, const QvoString& caption = QvoString(), UINT type = MB_OK,
                    const QvoString& suppressionKey = QvoString());
    // The answer a box of that type takes when nobody answers.
    static int CancelAnswer(UINT type);
};

class FileDialog {
public:
    // True with the queued "answer file <path>"; false (cancelled) otherwise.
    static bool AskOpenFile(const QvoString& title, QvoString& path);
    static bool AskSaveFile(const QvoString& title, QvoString& path);
    // A save dialog with check boxes (control ids): the answer's clicks on
    // them, in the order written (ids the dialog lacks are ignored).
    using CheckChanges = std::vector<std::pair<int, bool>>;
    static bool AskSaveFile(const QvoString& title, QvoString& path, const std::vector<int>& controls,
                            CheckChanges& changes);
};

// A dialog where the user types or picks a text: printed with its choices
// and answered by a queued "answer text <text>"; anything else cancels.
class TextPrompt {
public:
    static bool Ask(const QvoString& title, const std::vector<QvoString>& choices, QvoString& text);
};

// A modal dialog of the XML-described user interface: printed, and
// confirmed by a queued "answer ok" (or "yes"); anything else cancels. A
// dialog bound to a data source that finds no queued answer takes the
// script's following lines instead, in its own data context, until its
// closing command (End) or an "answer ok|cancel" line closes it.
class ModalDialog {
public:
    static bool Run(const QvoString& name, IDataSource* source = nullptr);
    // The dialog's closing command (its OK or Cancel): closes the innermost
    // dialog of that name that runs script lines; nothing when none does.
    static void End(const QvoString& name, bool ok);
};

}  // namespace Framework
