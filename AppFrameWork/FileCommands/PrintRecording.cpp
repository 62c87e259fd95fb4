/*
 * Turns the difference between two sets of print settings into macro statements on one settings
 * variable, and writes the print call. The variable is created first because the assignments refer
 * to it by name, and a recording closes with StatementCompleted.
 */
#include "AppFrameWork/FileCommands/PrintRecording.h"

#include "DocEngine/IDrawMacroRecorder.h"

namespace {

constexpr const wchar_t* kVariable = L"prnSettings";

// Inner quotation marks are doubled so that they do not end the macro string: a"b becomes "a""b".
QvoString Quoted(const QvoString& text) {
    QvoString quoted = L"\"";
    for (wchar_t ch : text.view()) quoted += ch == L'"' ? QvoString(L"\"\"") : QvoString(std::wstring(1, ch));
    return quoted + L"\"";
}

// Pages 1, 3 and 4 give "1,3,4"; consecutive pages are not joined into a range.
QvoString PageRangeText(const std::vector<int>& pages) {
    QvoString text;
    for (int page : pages) text += (text.IsEmpty() ? L"" : L",") + QvoString::Format(L"%d", page);
    return text;
}

}  // namespace

bool RecordPrintSettings(CDrawlibDoc* document, IDrawMacroRecorder* recorder, const PrintSettingsRecord* before,
                         const PrintSettingsRecord* after) {
    if (!document || !recorder || !before || !after) return false;
    recorder->CreateStructure(L"ActiveDocument.PrintSettings", kVariable, L"PrintSettings");
    // An empty printer stands for print to file, which the PrintToFile assignment below expresses
    // instead.
    if (before->printer != after->printer && !after->printer.IsEmpty()) {
        recorder->BeginStatement();
        recorder->MethodName(QvoString(kVariable) + L".SelectPrinter");
        recorder->BeginArgumentList();
        recorder->StringArgument(Quoted(after->printer));
        recorder->EndStatement();
    }
    if (before->copies != after->copies)
        recorder->AssignMember(kVariable, L"Copies", QvoString::Format(L"%d", after->copies));
    // True is repeated for every print to a file, False is written only on the change from a file
    // to a printer.
    if (before->PrintsToFile() != after->PrintsToFile() || after->PrintsToFile())
        recorder->AssignMember(kVariable, L"PrintToFile", after->PrintsToFile() ? L"True" : L"False");
    if (after->PrintsToFile()) recorder->AssignMember(kVariable, L"FileName", Quoted(after->file));
    // The print range: 0 the document, 3 a list of pages.
    if (before->pages.empty() != after->pages.empty())
        recorder->AssignMember(kVariable, L"PrintRange", after->pages.empty() ? L"0" : L"3");
    // Written even when the list is unchanged, unlike PrintRange, which appears only when
    // switching between all pages and a list.
    if (!after->pages.empty()) recorder->AssignMember(kVariable, L"PageRange", Quoted(PageRangeText(after->pages)));
    recorder->StatementCompleted(document);
    return true;
}

void RecordPrintColorProof(CDrawlibDoc* document, IDrawMacroRecorder* recorder, const ProofColorSettings*) {
    if (!document || !recorder) return;
    // No proof-colour settings reach a print yet: the plain print call.
    recorder->BeginStatement();
    recorder->MethodName(L"PrintOut");
    recorder->EndStatement();
    recorder->StatementCompleted(document);
}
