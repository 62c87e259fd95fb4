/*
 * Runs on-canvas text editing through one session held in a file-wide pointer. Begin ends the
 * session before it, then creates the next and shows its link indicators and ruler markers; End
 * clears the indicators, refreshes the markers and removes a text that was made for the session
 * and left empty. Changes made through Edit each get a transaction of their own. The text stays in
 * the draw model: the session keeps no copy and looks it up through the frame's handle at each
 * use.
 */
#include "StateMachine/TextEditing/OnCanvasEditSession.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/TextRulerMarkers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "TransientDraw/ObjectMgr.h"

namespace {
std::unique_ptr<TextEditSession> s_session;
}  // namespace

bool IsCurrentEditTextFrame(const CDrawlibDoc* document, const WNodeHandle* frame) {
    const TextEditSession* session = TextEditSession::Current();
    if (!session || !document || &session->Document() != document) return false;
    return !frame || *frame == session->Frame();
}

WNodeHandle GetCurrentEditTextFrame(const CDrawlibDoc* document) {
    return IsCurrentEditTextFrame(document) ? TextEditSession::Current()->Frame() : WNodeHandle();
}

TextEditSession* TextEditSession::Current() { return s_session.get(); }

TextEditSession* TextEditSession::Begin(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, size_t caret,
                                        bool created) {
    End();
    s_session.reset(new TextEditSession(view, document, frame, caret, created));
    BuildLinkIndicators(view, frame);
    RefreshRulerTextMarkers(view);
    return s_session.get();
}

void TextEditSession::End() {
    if (!s_session) return;
    // Moved out first, so Current() is already null while the cleanup runs. The session itself
    // lives until End returns, as its view is still needed for the last step.
    std::unique_ptr<TextEditSession> ending = std::move(s_session);
    ending->DeleteIfEmpty();
    ClearLinkIndicators();
    RefreshRulerTextMarkers(ending->View());
}

TextEditSession::TextEditSession(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, size_t caret,
                                 bool created)
    : m_view(view), m_document(document), m_frame(frame), m_selection{caret, caret}, m_created(created),
      m_feedback(std::make_unique<TextCaretFeedback>(*this)) {
    if (auto manager = m_view.GetTransientObjectMgr()) manager->RegisterObject(m_feedback.get());
}

TextEditSession::~TextEditSession() {
    // The manager was given a raw pointer, so the feedback is unregistered before the member is
    // destroyed.
    if (auto manager = m_view.GetTransientObjectMgr()) manager->UnregisterObject(m_feedback.get());
}

const TextContent* TextEditSession::Content() const {
    const CDrawModel* model = m_document.GetDrawModel();
    const NodeData* data = model ? model->GetData(m_frame) : nullptr;
    return data && data->geometry.text.IsSet() ? &data->geometry.text.get() : nullptr;
}

TextSelection TextEditSession::Selection() const {
    const TextContent* content = Content();
    // The stored selection may lie past the text's end, for example after an undo shortens it, so
    // it is fitted to the present length on reading.
    return ClampSelection(m_selection, content ? content->text.length() : 0);
}

void TextEditSession::SetSelection(TextSelection selection) {
    m_selection = selection;
    m_feedback->Update();
    RefreshRulerTextMarkers(m_view);
}

bool TextEditSession::Edit(const wchar_t* name, const std::function<bool(TextContent&, TextSelection&)>& change) {
    CDrawModel* model = m_document.GetDrawModel();
    const NodeData* current = model ? model->GetData(m_frame) : nullptr;
    if (!current || !current->geometry.text.IsSet()) return false;
    NodeData changed = *current;
    TextSelection selection = Selection();
    // The change works on copies and before a transaction exists, so returning false leaves the
    // text and selection as they were. With the caret at 3, a change inserting two characters
    // would move the copied selection to 5, which is adopted only after the model has taken the
    // data.
    if (!change(changed.geometry.text.edit(), selection)) return false;
    TRANSACTION* transaction = TRACreateTransaction(&m_document, TransactionKind::kTextEdit, name);
    if (!transaction) return false;
    if (!model->SetData(m_frame, changed)) {
        TRACancelTransaction(transaction);
        return false;
    }
    TRALogTransaction(transaction);
    SetSelection(selection);
    return true;
}

void TextEditSession::DeleteIfEmpty() {
    const TextContent* content = Content();
    // A text that existed before the session is kept even when emptied.
    if (!m_created || !content || !content->text.empty()) return;
    // The text made for this session and left empty goes, as one step.
    TRANSACTION* transaction = TRACreateTransaction(&m_document, TransactionKind::kDelete, L"Delete Empty Text");
    if (!transaction) return;
    if (m_document.GetDrawModel()->DeleteNode(m_frame)) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
}
