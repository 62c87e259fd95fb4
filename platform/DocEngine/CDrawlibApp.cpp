/*
 * Keeps the list of open documents together with the active document and view, and provides
 * default behaviour for a derived application. Documents are held by plain pointer and delete
 * themselves on closing, which calls back into RemoveDocument. The active pair is kept consistent
 * by the setters and by removal.
 */
#include "DocEngine/CDrawlibApp.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/TextCallbacks.h"
#include "Utilities/CallJournal.h"

namespace {
CDrawlibApp* g_application = nullptr;
}

// The first application object becomes the global one, and a later one does not displace it.
CDrawlibApp::CDrawlibApp() {
    if (!g_application) g_application = this;
}

// Each close deletes the document and takes it off the list, which is what ends the loop. The
// global pointer is cleared last because closing documents find the application through it.
// Virtual calls made here no longer reach a derived class.
CDrawlibApp::~CDrawlibApp() {
    // Documents still open when the application goes are closed with it.
    while (!m_documents.empty()) m_documents.back()->OnCloseDocument();
    ShutdownDrawlibEngines();
    if (g_application == this) g_application = nullptr;
}

CDrawlibApp* CDrawlibApp::GetDrawlibApp() noexcept { return g_application; }

void* CDrawlibApp::FindInterfaceByIID(const GUID&) { return nullptr; }

void CDrawlibApp::AddDocument(CDrawlibDoc* document) {
    if (!document || HasDocument(document)) return;
    m_documents.push_back(document);
    UserDocumentListChanged();
}

// A closing document arrives here twice, from OnCloseDocument and from its destructor. The second
// call finds nothing and sends no further notification.
void CDrawlibApp::RemoveDocument(CDrawlibDoc* document) {
    auto it = std::find(m_documents.begin(), m_documents.end(), document);
    if (it == m_documents.end()) return;
    m_documents.erase(it);
    if (m_activeDocument == document) {
        m_activeDocument = nullptr;
        m_activeView = nullptr;
    }
    UserDocumentListChanged();
}

CDrawlibDoc* CDrawlibApp::GetDocument(const QvoString& pathName) const {
    // Documents not yet saved have an empty path, and an empty request must not match one of them.
    if (pathName.IsEmpty()) return nullptr;
    for (CDrawlibDoc* document : m_documents)
        if (document->GetPathName().CompareNoCase(pathName) == 0) return document;
    return nullptr;
}

bool CDrawlibApp::HasDocument(const CDrawlibDoc* document) const {
    return std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end();
}

// Null clears the active document, and a document not on the list is ignored. The active view is
// dropped unless it belongs to the new document.
void CDrawlibApp::SetActiveDocument(CDrawlibDoc* document) {
    if (document && !HasDocument(document)) return;
    m_activeDocument = document;
    if (m_activeView && m_activeView->GetDocument() != document) m_activeView = nullptr;
}

// Passing null clears only the view and leaves the active document in place. A view without a
// document is accepted and makes the active document null.
void CDrawlibApp::SetActiveView(CDrawlibView* view) {
    if (view && view->GetDocument() && !HasDocument(view->GetDocument())) return;
    m_activeView = view;
    if (view) m_activeDocument = view->GetDocument();
}

bool CDrawlibApp::OnStartUp() {
    QvoUtils::JournalStep("CDrawlibApp::OnStartUp");
    if (QvoUtils::FailurePoint("CDrawlibApp::OnStartUp")) return false;
    m_enginesRunning = true;
    return true;
}

void CDrawlibApp::OnShutDown() { QvoUtils::JournalStep("CDrawlibApp::OnShutDown"); }

void CDrawlibApp::ShutdownDrawlibEngines() {
    // The flag lets the engines be stopped explicitly and again by the destructor, with only the
    // first call taking effect.
    if (!m_enginesRunning) return;
    QvoUtils::JournalStep("CDrawlibApp::ShutdownDrawlibEngines");
    m_enginesRunning = false;
}

bool CDrawlibApp::PendingDisposeDataContext(const void*) const { return false; }

long CDrawlibApp::FireEvent(long, const std::vector<QvoUtils::Any>&) { return 0; }
long CDrawlibApp::FireDocEvent(CDrawlibDoc*, long, const std::vector<QvoUtils::Any>&) { return 0; }
bool CDrawlibApp::FireQueryEvent(long, const std::vector<QvoUtils::Any>&) { return false; }
bool CDrawlibApp::FireQueryDocEvent(CDrawlibDoc*, long, const std::vector<QvoUtils::Any>&) { return false; }

bool CDrawlibApp::TextIsRectVisible(TextRectVisibleParams* params) {
    if (!params) return false;
    params->visible = true;
    return true;
}

bool CDrawlibApp::TextEraseBackground(TextEraseBackgroundParams*) { return false; }
bool CDrawlibApp::TextCreatePort(TextCreatePortParams*) { return false; }
bool CDrawlibApp::TextGetUrlIndex(TextUrlIndexParams*) { return false; }

std::unique_ptr<IntAncPropMgr> CDrawlibApp::CreateIntAncPropMgr(CDrawlibDoc* document) {
    return std::make_unique<IntAncPropMgr>(document);
}
