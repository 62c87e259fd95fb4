// The application's document members: each forwards to its documents part.
#include "AppFrameWork/QZApp/AppDocuments.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/WNodeHandle.h"

WQZDoc* WQZApp::CreateDocumentObject() { return m_documents->CreateDocumentObject(); }

WQZDoc* WQZApp::CreateDocument(const QvoString& path, const QvoString& viewGuid, bool quiet) {
    return m_documents->CreateDocument(path, viewGuid, quiet);
}

WQZDoc* WQZApp::CreateBlankDocument() { return m_documents->CreateBlankDocument(); }

WQZDoc* WQZApp::CreateNewDocument(bool record, bool dialog, const QvoString& viewGuid, const QvoString& templatePath) {
    return m_documents->CreateNewDocument(record, dialog, viewGuid, templatePath);
}

void WQZApp::NewDocumentFromDialog(const QvoString& viewGuid, const QvoString& templatePath) {
    m_documents->NewDocumentFromDialog(viewGuid, templatePath);
}

void WQZApp::OnFileNew() { m_documents->OnFileNew(); }

void WQZApp::OnNewFromTemplate() { m_documents->OnNewFromTemplate(); }

void WQZApp::OnFileOpen() { m_documents->OnFileOpen(); }

WQZDoc* WQZApp::OpenDocumentFile(const QvoString& path, int fileTypeIndex, const ColorConversionOptions* options,
                                 const QvoString& viewGuid, bool quiet) {
    return m_documents->OpenDocumentFile(path, fileTypeIndex, options, viewGuid, quiet);
}

WQZDoc* WQZApp::OpenFileAsNewDocument(const QvoString& path, const QvoString& title,
                                      const ColorConversionOptions* options) {
    return m_documents->OpenFileAsNewDocument(path, title, options);
}

bool WQZApp::OpenFileDirect(const QvoString& path, int openFlag, bool quiet) {
    return m_documents->OpenFileDirect(path, openFlag, quiet);
}

bool WQZApp::SaveAllModified() { return m_documents->SaveAllModified(); }

WQZDoc* WQZApp::FindOrActivateOpenDocument(const QvoString& path) {
    return m_documents->FindOrActivateOpenDocument(path);
}

void WQZApp::OnDocumentViewDeactivate() { m_documents->OnDocumentViewDeactivate(); }

void WQZApp::NotifyDocumentStateProperties(DrawStateMachine* stateMachine) {
    m_documents->NotifyDocumentStateProperties(stateMachine);
}

void WQZApp::OnDocumentNodeChanged(WQZDoc* document, WNodeHandle node) {
    m_documents->OnDocumentNodeChanged(document, node);
}

const QvoString& WQZApp::GetSavedTool() const noexcept { return m_documents->GetSavedTool(); }
