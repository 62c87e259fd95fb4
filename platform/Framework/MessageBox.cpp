/*
 * Answers message boxes, file dialogs, text prompts and modal dialogs from the script's answer
 * queue instead of a screen. Each call takes at most one answer from AnswerQueue, checks whether
 * its kind fits, prints a line with the outcome and returns it. The order of calls must therefore
 * match the order of queued answers: an answer that does not fit is used up, reported, and the
 * cancel result stands. ModalDialog::Run alone has a further source, the script lines that
 * HeadlessFramework runs inside the dialog.
 */
#include "Framework/MessageBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/HeadlessFramework.h"

namespace Framework {

namespace {

const wchar_t* ButtonName(int id) {
    switch (id) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Cancel";
    case IDABORT: return L"Abort";
    case IDRETRY: return L"Retry";
    case IDIGNORE: return L"Ignore";
    case IDYES: return L"Yes";
    case IDNO: return L"No";
    }
    return L"?";
}

// The button an answer presses in a box of that type, or 0 when it has none.
int ButtonFor(AnswerKind kind, UINT type) {
    // The low four bits of the type choose the buttons and the next four the icon, so 0x24 is
    // MB_YESNO with MB_ICONQUESTION and gives 4 here.
    UINT buttons = type & 0x0F;
    switch (kind) {
    case AnswerKind::Ok: return buttons == MB_OK || buttons == MB_OKCANCEL ? IDOK : 0;
    case AnswerKind::Cancel:
        return buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL || buttons == MB_RETRYCANCEL ? IDCANCEL : 0;
    case AnswerKind::Yes: return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : 0;
    case AnswerKind::No: return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : 0;
    case AnswerKind::File:
    case AnswerKind::Menu:
    case AnswerKind::Text: return 0;
    }
    return 0;
}

const wchar_t* KindLabel(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONERROR: return L"error";
    case MB_ICONQUESTION: return L"question";
    case MB_ICONWARNING: return L"warning";
    case MB_ICONINFORMATION: return L"information";
    }
    return L"message";
}

// What a question without a queued answer says after the answer it took.
constexpr const wchar_t* kNoAnswer = L" (no answer queued)";

bool AskFile(const wchar_t* label, const QvoString& title, QvoString& path,
             const std::vector<int>* controls = nullptr, FileDialog::CheckChanges* changes = nullptr) {
    std::optional<Answer> answer = AnswerQueue::Take();
    QvoString line = QvoString(L"[") + label + L"] " + title;
    // The path is written only on this branch; after a cancel the caller's value is unchanged.
    if (answer && answer->kind == AnswerKind::File && !answer->path.empty()) {
        path = answer->path;
        QvoString states;
        if (controls && changes) {
            changes->clear();
            for (const auto& [id, state] : answer->checks) {
                // Only the dialog's own control ids count; the others are neither passed on nor
                // printed. Repeated clicks on one id are all kept in order, so the last one gives
                // its final state.
                if (std::find(controls->begin(), controls->end(), id) == controls->end()) continue;
                changes->emplace_back(id, state);
                states += L" check " + QvoString::FromUtf8(std::to_string(id)) + (state ? L"=1" : L"=0");
            }
        }
        PrintLine(line + L" -> " + path + states);
        return true;
    }
    // A file answer with an empty path also ends here and cancels.
    if (answer) PrintLine(QvoString(L"(answer \"") + AnswerKindName(answer->kind) + L"\" does not fit a file dialog)");
    PrintLine(line + L" -> Cancel" + (answer ? L"" : kNoAnswer));
    return false;
}

}  // namespace

int MessageBoxW::CancelAnswer(UINT type) {
    switch (type & 0x0F) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    // ButtonFor finds no button for this box whatever the answer, so Show returns IDABORT for it
    // every time.
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
    }
}

int MessageBoxW::Show(const QvoString& text, const QvoString& caption, UINT type, const QvoString&) {
    std::optional<Answer> answer = AnswerQueue::Take();
    int result = CancelAnswer(type);
    if (answer) {
        // Button ids start at 1, so 0 can mean "does not fit"; the result then stays the cancel
        // answer set above.
        if (int button = ButtonFor(answer->kind, type))
            result = button;
        else
            PrintLine(QvoString(L"(answer \"") + AnswerKindName(answer->kind) + L"\" does not fit this box)");
    }
    QvoString line = QvoString(L"[") + KindLabel(type) + L"] ";
    if (!caption.empty()) line += caption + L": ";
    line += text;
    // A box with one button asks nothing: only a choice says it went unanswered.
    const bool choice = (type & 0x0F) != MB_OK;
    // The suffix depends on whether an answer was taken, not on whether it fitted: a misfit has
    // already printed its own line.
    PrintLine(line + L" -> " + ButtonName(result) + (answer || !choice ? L"" : kNoAnswer));
    return result;
}

void ModalDialog::End(const QvoString& name, bool ok) { HeadlessFramework::Instance().EndDialog(name, ok); }

bool FileDialog::AskOpenFile(const QvoString& title, QvoString& path) { return AskFile(L"open file", title, path); }
bool FileDialog::AskSaveFile(const QvoString& title, QvoString& path) { return AskFile(L"save file", title, path); }
bool FileDialog::AskSaveFile(const QvoString& title, QvoString& path, const std::vector<int>& controls,
                             CheckChanges& changes) {
    // AskFile clears the list only when it accepts a path, so without this a cancelled dialog
    // would leave the caller with old changes.
    changes.clear();
    return AskFile(L"save file", title, path, &controls, &changes);
}

bool ModalDialog::Run(const QvoString& name, IDataSource* source) {
    std::optional<Answer> answer = AnswerQueue::Take();
    // A queued answer takes precedence over script lines. An empty result means there were no
    // lines to run, and the dialog is then cancelled below as unanswered.
    if (!answer && source)
        if (const std::optional<bool> result = HeadlessFramework::Instance().RunDialogLines(name, source)) return *result;
    const bool confirmed = answer && (answer->kind == AnswerKind::Ok || answer->kind == AnswerKind::Yes);
    if (answer && !confirmed && answer->kind != AnswerKind::Cancel && answer->kind != AnswerKind::No)
        PrintLine(QvoString(L"(answer \"") + AnswerKindName(answer->kind) + L"\" does not fit a dialog)");
    PrintLine(QvoString(L"[dialog] ") + name + (confirmed ? L" -> OK" : L" -> Cancel") + (answer ? L"" : kNoAnswer));
    return confirmed;
}

bool TextPrompt::Ask(const QvoString& title, const std::vector<QvoString>& choices, QvoString& text) {
    QvoString line = L"[text] " + title;
    // Title "Style" with choices "A" and "B" prints as "[text] Style: A, B".
    for (size_t i = 0; i < choices.size(); ++i) line += (i ? L", " : L": ") + choices[i];
    std::optional<Answer> answer = AnswerQueue::Take();
    // The text is taken as it is: it may be empty and is not checked against the choices.
    if (answer && answer->kind == AnswerKind::Text) {
        text = answer->path;
        PrintLine(line + L" -> " + text);
        return true;
    }
    if (answer) PrintLine(QvoString(L"(answer \"") + AnswerKindName(answer->kind) + L"\" does not fit a text dialog)");
    PrintLine(line + L" -> Cancel" + (answer ? L"" : kNoAnswer));
    return false;
}

}  // namespace Framework

