// The edit-text dialog: the characters of one text object edited in a text
// box instead of on the canvas. Headless it is a modal dialog bound to its
// data source ("TextEditDialog set Text ..." then "answer ok", or its own
// OnOK and OnCancel); "\n" in the value written starts a paragraph.
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

class CTextEditDialog : public DataSource<CTextEditDialog> {
public:
    static const wchar_t* GetRegisteredName() { return L"TextEditDialog"; }
    // Runs the dialog in place of the modal loop (tests); true accepts.
    using DialogRunner = std::function<bool(CTextEditDialog&)>;
    static void SetDialogRunner(DialogRunner runner);

    explicit CTextEditDialog(const QvoString& text = QvoString());

    QvoString GetText() { return m_text; }
    void SetText(const QvoString& text);
    void OnOK();
    void OnCancel();
    // Shows the dialog; true when it was accepted.
    bool Run();
    const QvoString& Text() const { return m_text; }

private:
    void BuildTable();
    QvoString m_text;
};

// Opens the dialog on the text object `node`: 1 when it ran, 0 when it did
// not open (one is open already, or the node holds no text). Accepted
// changes are one undo step; a text emptied in the dialog goes (an
// artistic text), as does a new text (`created`) whose dialog was
// cancelled unless `keep` holds.
int OpenEditTextDialog(CDrawlibDoc& document, const WNodeHandle& node, bool created, bool keep);
