/*
 * Carries out the text tool's commands, largely by checking the arguments and passing them to free
 * functions that do the work. The fitted-text glyph is the one piece of state: ShowFittedTextGlyph
 * makes it, registers it with the view's feedback manager and moves it, RemoveGlyph undoes that,
 * and the hit test goes through GlyphView to learn whether its view is still there. The hit test
 * does not change the highlight; the caller sets that with SetFittedTextGlyphHot.
 */
#include "AppFrameWork/Commands/TextCommandObject.h"

#include <cmath>

#include "AppFrameWork/Commands/FittedTextGlyph.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "DocEngine/DrawModel.h"
#include "TransientDraw/ObjectMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextEditStateProc.h"
#include "StateMachine/TextEditing/TextFrameHitTest.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "services/TextOperations/TextOperations.h"
#include "text/EditTextDialog.h"
#include "text/FontSizeSteps.h"
#include "text/SpellAssist.h"

namespace {

// True for a node of this document that is of a text type and has its text data set; a null
// document or unknown node gives false.
bool IsTextOf(CDrawlibDoc* document, const WNodeHandle& text) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(text) : nullptr;
    return data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet();
}

WNodeHandle CreateText(CDrawlibDoc* document, ObjectType type, const DocumentRect& box) {
    // A NaN or infinite edge is refused before anything is created.
    for (const double edge : {box.left, box.top, box.right, box.bottom})
        if (!std::isfinite(edge)) return {};
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetActiveLayer().IsNull()) return {};
    return CreateNewText(*document, model->GetActiveLayer(), type, box);
}

}  // namespace

int CDrawTextCommands::OpenEditTextDialog(CDrawlibDoc* document, const WNodeHandle& text, bool created, bool keep) {
    // The leading :: reaches the free function; without it the name would find this method.
    return document ? ::OpenEditTextDialog(*document, text, created, keep) : 0;
}

int CDrawTextCommands::StepTextSize(CDrawlibDoc* document, unsigned step) {
    return document ? StepSelectedTextSize(*document, step) : 0;
}

int CDrawTextCommands::BeginOnscreenEditing(CDrawlibDoc* document, const WNodeHandle& text, size_t caret) {
    WQZDoc* owner = dynamic_cast<WQZDoc*>(document);
    WQZView* view = owner ? owner->GetFirstQZView() : nullptr;
    if (!view || !IsTextOf(document, text)) return 0;
    return TextEditSession::Begin(*view, *document, text, caret, false) ? 1 : 0;
}

int CDrawTextCommands::EndOnscreenEditing(const WNodeHandle* text) {
    const TextEditSession* session = TextEditSession::Current();
    // A null `text` matches whichever session is open; otherwise the session must be on that very
    // frame.
    if (!session || (text && session->Frame() != *text)) return 0;
    TextEditSession::End();
    return 1;
}

int CDrawTextCommands::LogTextEdit(CDrawlibDoc* document, const WNodeHandle& object, QvoUtils::Any& edit) {
    return PickAndLogTextEditTransaction(document, object, edit) ? 1 : 0;
}

WNodeHandle CDrawTextCommands::HitTestTextFrames(WQZView* view, const WNodeHandle& text, DevicePoint point) {
    return view ? ::HitTestTextFrames(*view, text, point) : WNodeHandle();
}

int CDrawTextCommands::IsPointInTextFrame(WQZView* view, const WNodeHandle& frame, DevicePoint point) {
    return view && ::IsPointInTextFrame(*view, frame, point) ? 1 : 0;
}

WNodeHandle CDrawTextCommands::FindTextFrameAtPoint(WQZView* view, DevicePoint point) {
    return view ? ::FindTextFrameAtPoint(*view, point) : WNodeHandle();
}

std::optional<CharAttributes> CDrawTextCommands::GetTextFontInfo(CDrawlibDoc* document, const WNodeHandle& text) {
    if (!document) return std::nullopt;
    return ::GetTextFontInfo(*document, text);
}

bool CDrawTextCommands::AcceptsParagraphFrameCode(CDrawlibDoc* document, const WNodeHandle* object, int code) {
    if (!document || !object || !IsTextOf(document, *object)) return false;
    // IsTextOf has proved that the model and the node exist, so neither is tested again.
    if (document->GetDrawModel()->GetData(*object)->objectType != OBJ_PARAGRAPH_TEXT) return false;
    return code == 2 || code == 6;
}

WNodeHandle CDrawTextCommands::CreateArtisticText(CDrawlibDoc* document, double x, double y) {
    // The box is a single point, as artistic text is given a start but no size.
    return CreateText(document, OBJ_ARTISTIC_TEXT, DocumentRect{x, y, x, y});
}

WNodeHandle CDrawTextCommands::CreateParagraphText(CDrawlibDoc* document, double x, double y, double width,
                                                   double height) {
    // Written so that NaN is refused too; an infinite size passes here and is stopped by
    // CreateText.
    if (!(width > 0) || !(height > 0)) return {};
    // y grows upwards, so the given point is the lower left corner: (10, 20) with size 100 by 50
    // gives left 10, top 70, right 110, bottom 20.
    return CreateText(document, OBJ_PARAGRAPH_TEXT, DocumentRect{x, y + height, x + width, y});
}

TextStatistics CDrawTextCommands::CollectStatistics(CDrawlibDoc* document) {
    return document ? CollectTextStatistics(*document) : TextStatistics{};
}

bool CDrawTextCommands::RunTextEditStateProc(IDrawState& state, const IDrawState::StateMessage& message) {
    return TextEditStateProc(state, message);
}

TextDistortReference CDrawTextCommands::GetDistortReference(const WNodeHandle& text, int handle, double factor,
                                                            bool otherAxis) {
    return GetTextDistortReference(text, handle, factor, otherAxis);
}

int CDrawTextCommands::IsSpellAssistMarkupShown(CDrawlibDoc* document) {
    return document && IsSpellAssistActive(*document) && ::IsSpellAssistMarkupShown() ? 1 : 0;
}

// Both are defined here because the unique_ptr needs the complete FittedTextGlyph, which the
// header merely declares.
CDrawTextCommands::CDrawTextCommands() = default;
CDrawTextCommands::~CDrawTextCommands() = default;

// m_glyphView is a bare pointer that may outlast its view, so other methods ask here rather than
// follow it.
WQZView* CDrawTextCommands::GlyphView() const {
    // A view that goes takes its feedback manager along, which lets go of the glyph.
    return m_glyph && m_glyph->GetManager() ? m_glyphView : nullptr;
}

void CDrawTextCommands::RemoveGlyph() {
    // The manager was given a bare pointer, so the glyph is unregistered before it is freed.
    if (m_glyph && m_glyph->GetManager()) m_glyph->GetManager()->UnregisterObject(m_glyph.get());
    m_glyph.reset();
    m_glyphView = nullptr;
}

bool CDrawTextCommands::ShowFittedTextGlyph(WQZView* view) {
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    if (!info || document->GetDrawModel()->GetSelectionCount() != 1 || !info->IsFittedTextSelection()) return false;
    // Also true when the glyph's view has gone: GlyphView is then null, and the stale glyph is
    // replaced.
    if (m_glyph && GlyphView() != view) RemoveGlyph();
    // A glyph already in this view is reused and keeps its shape.
    if (!m_glyph) {
        const std::shared_ptr<Transient::IObjectMgr> manager = view->GetTransientObjectMgr();
        if (!manager) return false;
        m_glyph = std::make_unique<FittedTextGlyph>();
        m_glyph->SetShape(FittedTextGlyph::kOrdinary);
        m_glyphView = view;
        manager->RegisterObject(m_glyph.get());
    }
    const std::optional<Transient::LPoint> start =
        FittedTextStart(*document->GetDrawModel(), info->GetFittedText(), info->GetFittedTextPath());
    if (!start) return false;
    m_glyph->SetPosition(*start);
    m_glyph->SetForceDirty(true);
    return true;
}

bool CDrawTextCommands::HideFittedTextGlyph(WQZView* view) {
    if (!view || !m_glyph) return false;
    // Read before RemoveGlyph clears it. A glyph whose view has gone is freed too, but counts as
    // not shown.
    const bool shown = GlyphView() != nullptr;
    RemoveGlyph();
    return shown;
}

bool CDrawTextCommands::IsPointOverFittedTextGlyph(DevicePoint point) {
    WQZView* view = GlyphView();
    if (!view) return false;
    const Transient::LPoint at = m_glyph->GetPosition();
    const DevicePoint centre = view->GetZoom().DocumentToDevice({at.x, at.y});
    // Matches the square that Display draws, whatever the zoom: with the centre at 100, 96 and 104
    // hit and 105 misses.
    return std::abs(point.x - centre.x) <= FittedTextGlyph::kHalfSize &&
           std::abs(point.y - centre.y) <= FittedTextGlyph::kHalfSize;
}

void CDrawTextCommands::SetFittedTextGlyphHot(bool hot) {
    if (m_glyph) m_glyph->SetShape(hot ? FittedTextGlyph::kHot : FittedTextGlyph::kOrdinary);
}
