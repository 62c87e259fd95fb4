/*
 * Ties one drawing model to its transaction manager, views, title and path, and registers itself
 * with the application only for lookups and removal. ResetDrawing is the place where a model is
 * installed, and the manager is rebuilt with it because it points into that model. Many queries
 * work without a model or an application and then give a neutral answer. A document's life ends in
 * OnCloseDocument, which deletes it.
 */
#include "DocEngine/CDrawlibDoc.h"

#include <algorithm>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NudgeSettings.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// The colon counts as a separator too, so "C:logo.pat" gives "logo.pat". A path without separators
// is returned whole.
QvoString FileNameOf(const QvoString& path) {
    size_t cut = path.view().find_last_of(L"/\\:");
    return cut == std::wstring_view::npos ? path : path.Mid(cut + 1);
}

bool TitleInUse(const QvoString& title, const CDrawlibDoc* except) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    if (!app) return false;
    for (CDrawlibDoc* document : app->GetDocumentList())
        if (document != except && document->GetTitle().CompareNoCase(title) == 0) return true;
    return false;
}

}  // namespace

CDrawlibDoc::CDrawlibDoc() : m_treeMgr(this) {}

// The transaction manager holds a pointer to the model and so must go before it. Removal from the
// application is repeated here for documents destroyed without OnCloseDocument; a second removal
// does nothing.
CDrawlibDoc::~CDrawlibDoc() {
    UnlockFile();
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->RemoveDocument(this);
    m_transactions.reset();
    m_model.reset();
}

// The old manager goes before the old model it points to. With a null model the document is left
// with neither, which the other methods allow for. Otherwise the listener, observer and user are
// attached afresh, since those of the old pair went with it.
void CDrawlibDoc::ResetDrawing(std::unique_ptr<CDrawModel> model) {
    m_transactions.reset();
    m_model = std::move(model);
    if (!m_model) return;
    m_model->SetListener(this);
    m_transactions = std::make_unique<CTransactionMgr>(this, m_model.get());
    if (ObservesCommittedChanges()) m_transactions->AddObserver(this);
    m_transactions->SetTransactionMgrUser(GetTransactionMgrUser());
}

WNodeHandle CDrawlibDoc::GetRootNode() const { return m_model ? m_model->GetRoot() : WNodeHandle(); }

// Walks the tree below the root and stops at the first object or group. Nodes of other types do
// not count, so a drawing made up of those alone is reported as empty.
bool CDrawlibDoc::HasAnyObject() const {
    if (!m_model) return false;
    WNodeHandle root = m_model->GetRoot();
    for (WNodeHandle node = m_model->GetFirstChild(root); node; node = m_model->GetNextInTree(node, root)) {
        TreeNodeType type = m_model->GetData(node)->treeType;
        if (type == TREE_OBJECT || type == TREE_GROUP) return true;
    }
    return false;
}

int CDrawlibDoc::GetSelectionCount() const { return m_model ? m_model->GetSelectionCount() : 0; }

bool CDrawlibDoc::IsActive() const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app && app->GetActiveDocument() == this;
}

int CDrawlibDoc::PopDocumentState() {
    // An empty stack answers 0, which a caller cannot tell from a stored state of 0.
    if (m_stateStack.empty()) return 0;
    int state = m_stateStack.back();
    m_stateStack.pop_back();
    return state;
}

void CDrawlibDoc::SetPathName(const QvoString& path, bool) {
    m_pathName = path;
    // Clearing the path keeps the title the document already had.
    if (!path.IsEmpty()) m_title = FileNameOf(path);
}

void CDrawlibDoc::SetTitle(const QvoString& title) { m_title = title; }

void CDrawlibDoc::SetModifiedFlag(bool modified) { m_modified = modified; }

// The document's own title does not count as taken. If others use "Drawing" and "drawing2", the
// result is "Drawing3", as case is ignored and numbering starts at 2.
QvoString CDrawlibDoc::GetUniqueDocTitle(const QvoString& title) const {
    if (!TitleInUse(title, this)) return title;
    for (int n = 2;; ++n) {
        QvoString candidate = title + QvoString::Format(L"%d", n);
        if (!TitleInUse(candidate, this)) return candidate;
    }
}

bool CDrawlibDoc::OnNewDocument() {
    ResetDrawing(std::make_unique<CDrawModel>());
    m_fileLoaded = true;
    m_modified = false;
    return true;
}

bool CDrawlibDoc::OnOpenDocument(const QvoString& path) {
    // Any result other than WIO_OK leaves the document marked as not loaded.
    m_fileLoaded = WIOReadTuzmarFile(this, path) == WIO_OK;
    return m_fileLoaded;
}

// The document must have been created with new, and the caller must not touch it afterwards.
// Leaving the application first clears its active view if this document was active, so no pointer
// to a destroyed view remains there. The views then go while the document is still whole.
void CDrawlibDoc::OnCloseDocument() {
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->RemoveDocument(this);
    m_views.clear();
    delete this;
}

CDrawlibView* CDrawlibDoc::AddView(std::unique_ptr<CDrawlibView> view) {
    if (!view) return nullptr;
    view->SetDocument(this);
    m_views.push_back(std::move(view));
    return m_views.back().get();
}

CDrawlibView* CDrawlibDoc::GetActiveView() const {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibView* active = app ? app->GetActiveView() : nullptr;
    // The application's active view may belong to another document, in which case this one offers
    // its first view.
    if (active && active->GetDocument() == this) return active;
    return GetFirstView();
}

IntAncPropMgr* CDrawlibDoc::GetIntAncPropMgr() {
    if (!m_anchors) {
        CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
        // With an application, its override decides which manager is made. If it answers null,
        // nothing is stored and the next call asks again.
        m_anchors = app ? app->CreateIntAncPropMgr(this) : std::make_unique<IntAncPropMgr>(this);
    }
    return m_anchors.get();
}

void CDrawlibDoc::RemoveView(CDrawlibView* view) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // The application must let go of the view before the erase below destroys it.
    if (app && app->GetActiveView() == view) app->SetActiveView(nullptr);
    std::erase_if(m_views, [view](const std::unique_ptr<CDrawlibView>& held) { return held.get() == view; });
}

int CDrawlibDoc::GetNudgeOffset() const {
    return DrawingIntValue(m_model.get(), NudgeSettingNames::kNudge, m_nudgeOffset);
}

int CDrawlibDoc::GetSuperNudgeMultiple() const {
    return DrawingIntValue(m_model.get(), NudgeSettingNames::kSuperNudgeMultiple, m_superNudgeMultiple);
}

int CDrawlibDoc::GetMicroNudgeDivisor() const {
    return DrawingIntValue(m_model.get(), NudgeSettingNames::kMicroNudgeDivisor, m_microNudgeDivisor);
}

void CDrawlibDoc::SetDocumentInfo(const NativeDocumentInfo& info) {
    m_keywords = info.keywords;
    m_notes = info.notes;
    m_author = info.author;
    m_subject = info.subject;
}

void CDrawlibDoc::ShowGuideLayer(bool show) {
    m_guidelinesVisible = show;
    if (m_model) m_model->ShowGuidelines(show);
}

bool CDrawlibDoc::IsPatternDocument() const {
    // Only the text after the last dot counts, in any case: "tile.PAT" qualifies, while
    // "tile.pat.bak" and a name without a dot do not.
    const size_t dot = m_pathName.ReverseFind(L'.');
    return dot != QvoString::npos && m_pathName.Mid(dot + 1).EqualsNoCase(L"pat");
}
