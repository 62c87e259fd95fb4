// The text commands handed to the tool libraries: the text tool reaches the
// edit-text dialog, on-screen editing, the frames under the pointer, new
// texts and the text statistics through them.
#pragma once

#include <memory>
#include <optional>

#include "AppFrameWork/QZView/WQZZoomManager.h"
#include "DocEngine/DrawText.h"
#include "DocEngine/WNodeHandle.h"
#include "StateMachine/TextEditing/TextObjectOperations.h"
#include "ToolBase/IDrawState.h"
#include "Utilities/Any.h"
#include "text/TextStatistics.h"

class CDrawlibDoc;
class FittedTextGlyph;
class WQZView;

class IQZTextCommands {
public:
    virtual ~IQZTextCommands() = default;
    // The edit-text dialog on a text: 1 when it ran (see OpenEditTextDialog).
    virtual int OpenEditTextDialog(CDrawlibDoc* document, const WNodeHandle& text, bool created, bool keep) = 0;
    // One font-size step of the selected text by a step command (33655 to
    // 33658); the number of texts changed.
    virtual int StepTextSize(CDrawlibDoc* document, unsigned step) = 0;
    // On-screen editing of a text in the document's first view, the caret at
    // `caret`; 1 when it began.
    virtual int BeginOnscreenEditing(CDrawlibDoc* document, const WNodeHandle& text, size_t caret) = 0;
    // Ends on-screen editing of `text` (of any text without one); 1 when one ended.
    virtual int EndOnscreenEditing(const WNodeHandle* text) = 0;
    // Picks the object and logs the held edit on it (one undo step).
    virtual int LogTextEdit(CDrawlibDoc* document, const WNodeHandle& object, QvoUtils::Any& edit) = 0;
    virtual WNodeHandle HitTestTextFrames(WQZView* view, const WNodeHandle& text, DevicePoint point) = 0;
    virtual int IsPointInTextFrame(WQZView* view, const WNodeHandle& frame, DevicePoint point) = 0;
    virtual WNodeHandle FindTextFrameAtPoint(WQZView* view, DevicePoint point) = 0;
    virtual std::optional<CharAttributes> GetTextFontInfo(CDrawlibDoc* document, const WNodeHandle& text) = 0;
    // Whether a paragraph frame takes a frame code: 2 and 6 (its
    // horizontal codes; frames are never vertical here). False for anything
    // but paragraph text.
    virtual bool AcceptsParagraphFrameCode(CDrawlibDoc* document, const WNodeHandle* object, int code) = 0;
    // A new, empty text selected alone on the active layer: artistic text
    // starting at (x, y), paragraph text in the frame from (x, y) of the size.
    virtual WNodeHandle CreateArtisticText(CDrawlibDoc* document, double x, double y) = 0;
    virtual WNodeHandle CreateParagraphText(CDrawlibDoc* document, double x, double y, double width, double height) = 0;
    virtual TextStatistics CollectStatistics(CDrawlibDoc* document) = 0;
    // The on-screen editing states' message handling.
    virtual bool RunTextEditStateProc(IDrawState& state, const IDrawState::StateMessage& message) = 0;
    // Text is never dragged and dropped within the edited text here.
    virtual bool IsTextDragAndDropActive() = 0;
    virtual TextDistortReference GetDistortReference(const WNodeHandle& text, int handle, double factor,
                                                     bool otherAxis) = 0;
    // Whether misspelt words of the document's edited text are underlined.
    virtual int IsSpellAssistMarkupShown(CDrawlibDoc* document) = 0;
    // The handle at the start of the one selected text fitted to a path,
    // shown in one view at a time (showing it in another moves it there);
    // false when it is not shown.
    virtual bool ShowFittedTextGlyph(WQZView* view) = 0;
    virtual bool HideFittedTextGlyph(WQZView* view) = 0;
    // Whether the point of the glyph's view lies on it; false without one.
    virtual bool IsPointOverFittedTextGlyph(DevicePoint point) = 0;
    virtual void SetFittedTextGlyphHot(bool hot) = 0;
};

class CDrawTextCommands final : public IQZTextCommands {
public:
    int OpenEditTextDialog(CDrawlibDoc* document, const WNodeHandle& text, bool created, bool keep) override;
    int StepTextSize(CDrawlibDoc* document, unsigned step) override;
    int BeginOnscreenEditing(CDrawlibDoc* document, const WNodeHandle& text, size_t caret) override;
    int EndOnscreenEditing(const WNodeHandle* text) override;
    int LogTextEdit(CDrawlibDoc* document, const WNodeHandle& object, QvoUtils::Any& edit) override;
    WNodeHandle HitTestTextFrames(WQZView* view, const WNodeHandle& text, DevicePoint point) override;
    int IsPointInTextFrame(WQZView* view, const WNodeHandle& frame, DevicePoint point) override;
    WNodeHandle FindTextFrameAtPoint(WQZView* view, DevicePoint point) override;
    std::optional<CharAttributes> GetTextFontInfo(CDrawlibDoc* document, const WNodeHandle& text) override;
    bool AcceptsParagraphFrameCode(CDrawlibDoc* document, const WNodeHandle* object, int code) override;
    WNodeHandle CreateArtisticText(CDrawlibDoc* document, double x, double y) override;
    WNodeHandle CreateParagraphText(CDrawlibDoc* document, double x, double y, double width, double height) override;
    TextStatistics CollectStatistics(CDrawlibDoc* document) override;
    bool RunTextEditStateProc(IDrawState& state, const IDrawState::StateMessage& message) override;
    bool IsTextDragAndDropActive() override { return false; }
    TextDistortReference GetDistortReference(const WNodeHandle& text, int handle, double factor,
                                             bool otherAxis) override;
    int IsSpellAssistMarkupShown(CDrawlibDoc* document) override;
    bool ShowFittedTextGlyph(WQZView* view) override;
    bool HideFittedTextGlyph(WQZView* view) override;
    bool IsPointOverFittedTextGlyph(DevicePoint point) override;
    void SetFittedTextGlyphHot(bool hot) override;

    CDrawTextCommands();
    ~CDrawTextCommands() override;

private:
    // The glyph's view, or null once the view (and its feedback) went.
    WQZView* GlyphView() const;
    void RemoveGlyph();

    std::unique_ptr<FittedTextGlyph> m_glyph;
    WQZView* m_glyphView = nullptr;
};
