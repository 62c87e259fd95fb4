// The colour-settings data source of the colour-profile dialog: what the
// document tells it (source and document contexts, the colour models in
// use), the choice the user makes, and the modal run of the dialog.
#pragma once

#include <functional>

#include "Colour/ColorContext.h"

class WCuiColorSystemDS {
public:
    // Runs the dialog and answers OK (true) or Cancel; may make choices
    // (SetChoice) while it runs. Replaceable for tests and the console.
    using DialogRunner = std::function<bool(WCuiColorSystemDS&)>;
    static void SetDialogRunner(DialogRunner runner);

    void SetDialogMode(int mode) noexcept { m_dialogMode = mode; }
    int GetDialogMode() const noexcept { return m_dialogMode; }
    void Init();
    void SetObjectsExist(bool rgb, bool cmyk, bool gray) noexcept { m_rgb = rgb, m_cmyk = cmyk, m_gray = gray; }
    bool RgbObjectsExist() const noexcept { return m_rgb; }
    bool CmykObjectsExist() const noexcept { return m_cmyk; }
    bool GrayObjectsExist() const noexcept { return m_gray; }

    void SetSourceContext(const ColorContext& context) { m_source = context; }
    // The document's current context; the choice starts from it.
    void SetDocumentContext(const ColorContext& context);
    void SetDocumentFileName(const QvoString& name) { m_fileName = name; }
    const QvoString& GetDocumentFileName() const noexcept { return m_fileName; }
    const ColorContext& GetSourceContext() const noexcept { return m_source; }
    const ColorContext& GetDocumentContext() const noexcept { return m_document; }

    // The dialog is worth showing for the document's own settings, and when
    // the source's profiles differ from the document's for a colour model
    // that the objects use.
    bool WantsToShowDialog() const;
    bool DoModal();
    bool IsOk() const noexcept { return m_ok; }

    // The user's choice: the document's new context and the context of the
    // incoming objects. Each choice is previewed through the delegate.
    void SetChoice(const ColorContext& documentContext, const ColorContext& incomingContext);
    const ColorContext& GetChosenDocumentContext() const noexcept { return m_chosenDocument; }
    const ColorContext& GetChosenIncomingContext() const noexcept { return m_chosenIncoming; }
    void SetPreviewDelegate(std::function<void()> preview) { m_preview = std::move(preview); }
    void ClearSourceProfileNames() { m_source.ClearProfiles(); }

    // Two contexts packaged by the engine as one text ("<a>\n<b>").
    static bool UnpackageColorContexts(const QvoString& packed, ColorContext& first, ColorContext& second);
    static QvoString PackageColorContexts(const ColorContext& first, const ColorContext& second);

private:
    int m_dialogMode = 0;
    bool m_rgb = false, m_cmyk = false, m_gray = false;
    bool m_ok = false;
    QvoString m_fileName;
    ColorContext m_source, m_document, m_chosenDocument, m_chosenIncoming;
    std::function<void()> m_preview;
};
