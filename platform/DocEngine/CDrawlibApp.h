// The document engine's base of the application: the list of open
// documents, the active document and view, the engines' start and stop, the
// full-screen-preview flag, the macro recorder and automation event firing.
// The program's application derives from it and overrides what it needs.
#pragma once

#include <memory>
#include <vector>

#include "DocEngine/CorporateAuthInfo.h"
#include "DocEngine/WAppPrefs.h"
#include "DocUtil/FormatDialog.h"
#include "Strings/QvoString.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"

class CDrawlibDoc;
class CDrawlibView;
class IDrawMacroRecorder;
class IntAncPropMgr;
// The records of the text callbacks (DocEngine/TextCallbacks.h).
struct TextRectVisibleParams;
struct TextEraseBackgroundParams;
struct TextCreatePortParams;
struct TextUrlIndexParams;

class CDrawlibApp {
public:
    CDrawlibApp();
    virtual ~CDrawlibApp();
    CDrawlibApp(const CDrawlibApp&) = delete;
    CDrawlibApp& operator=(const CDrawlibApp&) = delete;

    // The application object while one exists, else null.
    static CDrawlibApp* GetDrawlibApp() noexcept;
    // The value formats the application's documents show their data in.
    FMTFormatTable* GetFormatTable() const { return FMTGetProcessFormatTable(); }

    // Interface lookup by identifier; the base knows none and answers null.
    virtual void* FindInterfaceByIID(const GUID& iid);

    // Documents. The list holds every open document in the order added; the
    // documents own themselves (see CDrawlibDoc::OnCloseDocument).
    virtual const std::vector<CDrawlibDoc*>& GetDocumentList() const { return m_documents; }
    virtual void AddDocument(CDrawlibDoc* document);
    // Takes the document out of the list; when it was active, no document
    // (and no view of it) stays active.
    virtual void RemoveDocument(CDrawlibDoc* document);
    // The open document with this path name (compared without case), or null.
    virtual CDrawlibDoc* GetDocument(const QvoString& pathName) const;
    bool HasDocument(const CDrawlibDoc* document) const;
    virtual void UserDocumentListChanged() {}

    virtual CDrawlibDoc* GetActiveDocument() const { return m_activeDocument; }
    virtual CDrawlibView* GetActiveView() const { return m_activeView; }
    virtual void SetActiveDocument(CDrawlibDoc* document);
    // Makes the view active and its document the active document.
    virtual void SetActiveView(CDrawlibView* view);

    // Life of the engines. OnStartUp starts them (false on failure);
    // ShutdownDrawlibEngines stops them and may be called more than once.
    virtual bool OnStartUp();
    virtual void OnFrameShow() {}
    virtual void OnFrameHide() {}
    virtual void OnPreShutDown() {}
    virtual void OnShutDown();
    virtual void ShutdownDrawlibEngines();
    bool AreDrawlibEnginesRunning() const noexcept { return m_enginesRunning; }
    // Runs after the derived object is complete.
    virtual void PostConstruct() {}

    // Data contexts the engine keeps until it may dispose of them.
    virtual void DeleteGarbageDataContexts() {}
    virtual bool PendingDisposeDataContext(const void* context) const;

    virtual bool GetFullScreenPreview() const { return m_fullScreenPreview; }
    virtual void SetFullScreenPreview(bool on) { m_fullScreenPreview = on; }

    // The macro recorder's statement writer while recording, else null.
    virtual IDrawMacroRecorder* GetMacroRecorder() const { return m_macroRecorder; }
    void SetMacroRecorder(IDrawMacroRecorder* recorder) noexcept { m_macroRecorder = recorder; }

    // While a macro runs with optimisation on, node events and docker
    // messages are held back.
    virtual bool GetVBAOptimization() const { return m_vbaOptimization; }
    virtual void SetVBAOptimization(bool on) { m_vbaOptimization = on; }

    // Automation events of the application and of a document. The base has
    // no automation object and fires nothing: it answers 0 (the query forms
    // answer false: nobody objected).
    virtual long FireEvent(long eventId, const std::vector<QvoUtils::Any>& arguments);
    virtual long FireDocEvent(CDrawlibDoc* document, long eventId, const std::vector<QvoUtils::Any>& arguments);
    virtual bool FireQueryEvent(long eventId, const std::vector<QvoUtils::Any>& arguments);
    virtual bool FireQueryDocEvent(CDrawlibDoc* document, long eventId, const std::vector<QvoUtils::Any>& arguments);

    // The engine's application preferences.
    virtual WAppPrefs& GetAppPrefs() { return m_appPrefs; }

    // Text layout and drawing ask the application through these; each takes
    // its record (null: false) and writes its answer into it. The base has
    // no views, ports or links: every rectangle is visible, nothing is
    // painted, no port is made and no URL gets an index.
    virtual bool TextIsRectVisible(TextRectVisibleParams* params);
    virtual bool TextEraseBackground(TextEraseBackgroundParams* params);
    virtual bool TextCreatePort(TextCreatePortParams* params);
    virtual bool TextGetUrlIndex(TextUrlIndexParams* params);

    // A document's internet anchor manager, made when the document first
    // needs it; null when none can be made.
    virtual std::unique_ptr<IntAncPropMgr> CreateIntAncPropMgr(CDrawlibDoc* document);

    // The native file format written by default.
    virtual int GetDefaultFileFormat() const { return m_defaultFileFormat; }
    void SetDefaultFileFormat(int format) noexcept { m_defaultFileFormat = format; }

    // The corporate user signed in, or null; setting replaces (null clears).
    CorporateAuthInfo* GetCorporateAuthInfo() const noexcept { return m_corporateAuthInfo.get(); }
    void SetCorporateAuthInfo(std::unique_ptr<CorporateAuthInfo> info) { m_corporateAuthInfo = std::move(info); }

private:
    std::vector<CDrawlibDoc*> m_documents;
    CDrawlibDoc* m_activeDocument = nullptr;
    CDrawlibView* m_activeView = nullptr;
    IDrawMacroRecorder* m_macroRecorder = nullptr;
    bool m_enginesRunning = false;
    bool m_fullScreenPreview = false;
    bool m_vbaOptimization = false;
    WAppPrefs m_appPrefs;
    int m_defaultFileFormat = 0x703;
    std::unique_ptr<CorporateAuthInfo> m_corporateAuthInfo;
};
