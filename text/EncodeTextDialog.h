// The encode-text dialog: mends a text object whose characters came in
// through the wrong encoding. The text is written back to the bytes it had
// in "FromEncoding" and read again in "ToEncoding" (ICU names or aliases).
// Headless it is a modal dialog bound to its data source ("WEncodeTextDS set
// ToEncoding UTF-8" then "answer ok"); "Preview" shows the result, "Error"
// why the conversion is refused.
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

class WEncodeTextDS : public DataSource<WEncodeTextDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"WEncodeTextDS"; }
    // Runs the dialog in place of the modal loop (tests); true accepts.
    using DialogRunner = std::function<bool(WEncodeTextDS&)>;
    static void SetDialogRunner(DialogRunner runner);

    explicit WEncodeTextDS(const QvoString& text = QvoString());

    QvoString GetFromEncoding() { return m_from; }
    void SetFromEncoding(const QvoString& name) { m_from = name; }
    QvoString GetToEncoding() { return m_to; }
    void SetToEncoding(const QvoString& name) { m_to = name; }
    QvoString GetPreview();
    QvoString GetError();
    void OnOK();
    void OnCancel();
    // Shows the dialog; true when it was confirmed.
    bool Run();

    // The converted text; false with `error` set when it is refused.
    bool Convert(QvoString& converted, QvoString& error) const;

private:
    void BuildTable();
    QvoString m_text;
    QvoString m_from = L"windows-1252";
    QvoString m_to = L"UTF-8";
};

// Opens the dialog on the text object `node`: 0 when it holds no text, else
// nonzero. A confirmed conversion that changes the text is one undo step
// (text edit); a refused one shows its error and changes nothing.
int ShowEncodeTextDialog(CDrawlibDoc& document, const WNodeHandle& node);
