// "WDocumentViewDS": one per view of a document. The framework's view tabs,
// window list and title bars read the view's title, details, modified state,
// path and previews through it, and close and activate the view with it.
#pragma once

#include <memory>

#include "Framework/Events/AppEventListener.h"
#include "Binding/DataListener.h"
#include "Binding/DataSourceImpl.h"
#include "DocEngine/TextFormatterId.h"
#include "Utilities/Any.h"
#include "datasources/PropertyValueTypes.h"

// What the view data source needs of the document that owns the view.
class IViewDataSourceDocument {
public:
    virtual ~IViewDataSourceDocument() = default;
    virtual QvoString GetTitle() const = 0;
    virtual QvoString GetPathName() const = 0;
    virtual bool IsModified() const = 0;
    // Documents whose formatter identifier is below kCurrentTextFormatterId use the old formatter.
    virtual int GetTextFormatterId() const = 0;
    virtual void CloseView(const WCmnUI_Guid& viewGuid) = 0;
    virtual void ActivateView(const WCmnUI_Guid& viewGuid) = 0;
    // True when the document may close the view now.
    virtual bool CanCloseView(const WCmnUI_Guid& viewGuid) const = 0;
    virtual void RefreshView(const WCmnUI_Guid& viewGuid) = 0;
};

// The identifier under which the view context files its view data source.
inline constexpr const wchar_t* kViewDataSourceId = L"ab303a90-464d-5191-423f-613c4d1dcb2c";

// The preview images of a view; kept uncached, refilled on request.
struct NoCacheImageList {
    bool operator==(const NoCacheImageList&) const = default;
};

// An image request of the preview list: "preview-W-H", "snapshot-W-H" ...
struct ImageRequestKey {
    int kind = 0;  // 1 preview, 2 snapshot, 0 anything else
    unsigned width = 0;
    unsigned height = 0;
};
ImageRequestKey ParseImageRequestKey(const QvoString& key);

class ViewDS : public DataSource<ViewDS>, public AppEventListener, public DataListener {
public:
    static const wchar_t* GetRegisteredName() { return L"WDocumentViewDS"; }

    ViewDS();
    ~ViewDS() override;

    void SetDocument(IViewDataSourceDocument* document) { m_document = document; }
    IViewDataSourceDocument* GetDocumentObject() const noexcept { return m_document; }
    // Announces "ViewTitle" when the title changes.
    void SetViewTitle(const QvoString& title);
    void SetViewGuid(const WCmnUI_Guid& guid);
    void SetAutomationObject(IDispatch* object) { m_automation = QvoUtils::comlike_ptr<IDispatch>(object); }

    // Properties
    IDataContext* GetDataContextProperty() { return GetDataContext(); }
    WCmnUI_Guid GetViewGuid() { return m_viewGuid; }
    QvoUtils::Any GetDocument();
    void PutDocument(const QvoUtils::Any&);
    int GetDocumentModified();
    QvoString GetDocumentFilePath();
    QvoUtils::Any GetViewDS();
    void PutViewDS(const QvoUtils::Any&);
    WCmnUI_Guid GetViewHostGuid() { return m_viewHostGuid; }
    void PutViewHostGuid(const WCmnUI_Guid& guid);
    NoCacheImageList GetPreviewImages() { return m_previewImages; }
    QvoString GetViewTitle();
    QvoString GetModifiedViewTitle();
    QvoString GetViewDetails() { return m_viewDetails; }
    int GetUpgradeTextFormatterVisible();
    int GetDocUsesOldFormatter();
    QvoUtils::comlike_ptr<IDispatch> GetAutomationObject() { return m_automation; }

    // Commands
    void OnViewClose();
    void OnViewActivate();
    void QueryPreventClose();
    void QueryCanClose();
    void RemoveTextFormatterPopup();
    // The answer of the last close query (true: the view may close).
    bool LastCloseAnswer() const noexcept { return m_lastCloseAnswer; }

    // Stores the details text, announcing "ViewDetails" when it changed.
    void RefreshViewDetails();

    void InitEventMap() override;

private:
    void RegisterProperties();
    void OnTransactionChange();
    void OnDocModifiedFlagChange(bool modified);
    void OnDocumentPathNameChange();
    void OnSpotColorModified();
    void OnPageMatColorChange();

    IViewDataSourceDocument* m_document = nullptr;
    WCmnUI_Guid m_viewGuid{};
    WCmnUI_Guid m_viewHostGuid{};
    QvoString m_viewTitle;
    QvoString m_viewDetails;
    QvoUtils::comlike_ptr<IDispatch> m_automation;
    NoCacheImageList m_previewImages;
    bool m_lastCloseAnswer = true;
};

// The registered name of the view context: with the context owner's view-host flag set,
// the view is also the framework's "sdiView".
QvoString ViewDataSourceContextName(bool viewHostFlag);

// Made by the document for each view it opens; none when the view GUID is empty.
// TODO: the view context (view class "WQZView", filed under kViewDataSourceId) comes from the
// document's data context once the view object publishes it; the caller gives its provider here.
std::unique_ptr<ViewDS> CreateDocumentViewDS(IViewDataSourceDocument* document, const WCmnUI_Guid& viewGuid,
                                             IDataSourceProvider* viewContextProvider);
