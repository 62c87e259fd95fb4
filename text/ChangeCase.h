// Changing the case of the selected text: the selected characters of the
// text edited on screen (all of it without a selection), or else every
// selected text object whole, as one undo step. The change-case dialog
// asks the case first: headless it is a modal dialog bound to its data
// source ("ChangeCaseDialog set Case 2" then "answer ok").
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "TextEngine/TextCase.h"

class CDrawlibDoc;

// Whether the document has text to change: text edited on screen, or a
// selected text object.
bool CanChangeSelectedTextCase(CDrawlibDoc& document);
// True when a character changed (one step "Change Case").
bool ChangeSelectedTextCase(CDrawlibDoc& document, TextCase textCase);

class WChangeCaseDS : public DataSource<WChangeCaseDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"ChangeCaseDialog"; }
    // Runs the dialog in place of the modal loop (tests); true accepts.
    using DialogRunner = std::function<bool(WChangeCaseDS&)>;
    static void SetDialogRunner(DialogRunner runner);

    WChangeCaseDS();
    // 0 sentence, 1 lower, 2 upper, 3 title, 4 toggle; other values are refused.
    int GetCase() { return int(m_case); }
    void SetCase(const int& value);
    void OnOK();
    void OnCancel();
    // Shows the dialog; true when it was confirmed.
    bool Run();
    TextCase Case() const { return m_case; }

private:
    void BuildTable();
    TextCase m_case = TextCase::Sentence;
};

// Asks the case, then changes the selected text to it; false when the
// dialog was cancelled or nothing changed.
bool RunChangeCaseDialog(CDrawlibDoc& document);
