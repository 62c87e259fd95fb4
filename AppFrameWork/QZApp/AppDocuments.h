// The application's documents: making new ones (blank, from the New
// Document dialog, from a template), opening files (native, imported or
// converted, or already open), saving all modified ones before the end, and
// what a change to one of them tells the application. Each creation and
// opening runs with application events held and deep freeze on, both
// restored on every way out.
#pragma once

#include "Strings/QvoString.h"

class DrawStateMachine;
class WNodeHandle;
class WQZApp;
class WQZDoc;
struct ColorConversionOptions;

class AppDocuments {
public:
    explicit AppDocuments(WQZApp& app) noexcept : m_app(app) {}
    AppDocuments(const AppDocuments&) = delete;
    AppDocuments& operator=(const AppDocuments&) = delete;

    WQZDoc* CreateDocumentObject();
    WQZDoc* CreateDocument(const QvoString& path, const QvoString& viewGuid, bool quiet);
    WQZDoc* CreateBlankDocument();
    WQZDoc* CreateNewDocument(bool record, bool dialog, const QvoString& viewGuid, const QvoString& templatePath);
    void NewDocumentFromDialog(const QvoString& viewGuid, const QvoString& templatePath);
    void OnFileNew();
    void OnNewFromTemplate();
    void OnFileOpen();
    WQZDoc* OpenDocumentFile(const QvoString& path, int fileTypeIndex, const ColorConversionOptions* options,
                             const QvoString& viewGuid, bool quiet);
    WQZDoc* OpenFileAsNewDocument(const QvoString& path, const QvoString& title, const ColorConversionOptions* options);
    bool OpenFileDirect(const QvoString& path, int openFlag, bool quiet);
    bool SaveAllModified();
    WQZDoc* FindOrActivateOpenDocument(const QvoString& path);
    // The active view's document view is left: its tool is kept for the next one.
    void OnDocumentViewDeactivate();
    void NotifyDocumentStateProperties(DrawStateMachine* stateMachine);
    void OnDocumentNodeChanged(WQZDoc* document, WNodeHandle node);
    const QvoString& GetSavedTool() const noexcept { return m_savedTool; }

private:
    WQZDoc* OpenFileByImport(const QvoString& path, int fileTypeIndex, const ColorConversionOptions* options,
                             const QvoString& viewGuid);
    WQZDoc* OpenFileByConversion(const QvoString& path, const ColorConversionOptions* options, const QvoString& viewGuid);
    void SwitchToDefaultToolState();
    void CloseActiveInPlaceItem();

    WQZApp& m_app;
    QvoString m_savedTool;
};
