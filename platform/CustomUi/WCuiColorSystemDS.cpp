/*
 * Holds what the colour-profile dialog is told and what it answers. The owner calls Init, sets
 * contexts and object flags, asks WantsToShowDialog and runs DoModal; the dialog reports through
 * SetChoice. The runner is shared by all instances.
 */
#include "CustomUi/WCuiColorSystemDS.h"

#include "Framework/MessageBox.h"

namespace {

WCuiColorSystemDS::DialogRunner& Runner() {
    static WCuiColorSystemDS::DialogRunner runner;
    return runner;
}

}  // namespace

void WCuiColorSystemDS::SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

void WCuiColorSystemDS::Init() {
    m_ok = false;
    m_rgb = m_cmyk = m_gray = false;
}

void WCuiColorSystemDS::SetDocumentContext(const ColorContext& context) {
    // Both choices restart from the document's context, so calling this after SetChoice discards
    // the choice.
    m_document = context;
    m_chosenDocument = context;
    m_chosenIncoming = context;
}

bool WCuiColorSystemDS::WantsToShowDialog() const {
    if (m_dialogMode == 0) return false;
    if (m_dialogMode == 3) return true;
    // Modes other than 0 and 3 compare profiles only for models in use: a differing CMYK profile
    // does not count while only RGB objects exist.
    return (m_rgb && m_source.rgbProfile != m_document.rgbProfile) ||
           (m_cmyk && m_source.cmykProfile != m_document.cmykProfile) ||
           (m_gray && m_source.grayProfile != m_document.grayProfile);
}

bool WCuiColorSystemDS::DoModal() {
    m_ok = Runner() ? Runner()(*this) : Framework::ModalDialog::Run(L"ColorProfileDialog");
    return m_ok;
}

void WCuiColorSystemDS::SetChoice(const ColorContext& documentContext, const ColorContext& incomingContext) {
    m_chosenDocument = documentContext;
    m_chosenIncoming = incomingContext;
    // Called after both contexts are stored, since the delegate takes no arguments and has to read
    // them through the getters.
    if (m_preview) m_preview();
}

bool WCuiColorSystemDS::UnpackageColorContexts(const QvoString& packed, ColorContext& first, ColorContext& second) {
    std::wstring_view text = packed.view();
    size_t cut = text.find(L'\n');
    if (cut == std::wstring_view::npos) return false;
    // Unpacked into locals, so the outputs stay unchanged unless both halves read.
    ColorContext a, b;
    if (!ColorContext::Unpackage(QvoString(std::wstring(text.substr(0, cut)).c_str()), a) ||
        !ColorContext::Unpackage(QvoString(std::wstring(text.substr(cut + 1)).c_str()), b))
        return false;
    first = a;
    second = b;
    return true;
}

QvoString WCuiColorSystemDS::PackageColorContexts(const ColorContext& first, const ColorContext& second) {
    return first.Package() + L"\n" + second.Package();
}
