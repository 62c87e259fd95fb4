// The apply-to-default-styles dialog's data source: which default style
// sets of a document a change of object properties goes into. Headless
// the dialog is modal and bound to it ("ApplyToDefaultStylesDS set Check1 1"
// then "answer ok"); with the question switched off ("DoNotShow") the
// default styles the selection follows are taken without asking.
#pragma once

#include <functional>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

class ApplyToDefaultStylesDS : public DataSource<ApplyToDefaultStylesDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"ApplyToDefaultStylesDS"; }
    static const wchar_t* DialogName() { return L"f3d4ff63-5fb0-6bb5-466f-bfb4f0bf8a12"; }
    static constexpr size_t kCheckBoxes = 9;
    // Runs the dialog in place of the modal loop (tests).
    using DialogRunner = std::function<void(ApplyToDefaultStylesDS&)>;
    static void SetDialogRunner(DialogRunner runner);

    ApplyToDefaultStylesDS();

    // The default style sets of the document the change goes into (for
    // text, those with a character sub-style); empty without a document or
    // when the user cancels (then "StyleDefaultsChange" follows on idle).
    std::vector<QvoString> OnStyleDefaultsChange(std::vector<QvoString>& result, CDrawlibDoc* document, bool text);

    size_t EntryCount() const noexcept { return m_entries.size(); }
    int IsCheckVisible(size_t n) const { return n < m_entries.size(); }
    QvoString GetCheckCaption(size_t n) const;
    int GetCheck(size_t n) const { return n < m_entries.size() && m_entries[n].checked; }
    void SetCheck(size_t n, int value);
    int GetDoNotShow();
    void SetDoNotShow(const int& value);
    int IsOkEnabled();
    void OnOK();
    void OnCancel();

private:
    struct Entry {
        QvoString name;
        bool checked = false;
    };
    void BuildTable();
    std::vector<Entry> m_entries;
    bool m_cancelled = false;
};
