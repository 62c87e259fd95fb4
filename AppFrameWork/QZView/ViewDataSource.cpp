/*
 * Serves one view of a document to data binding: values are read on demand from the document or
 * from a few stored strings and GUIDs, and a change is pushed out by naming the property to
 * NotifyPropertyChanged. Construction fills the property table with getters, setters and commands;
 * InitEventMap ties events to handlers that announce derived properties or refresh the view. The
 * document pointer is borrowed and may be null, so getters then fall back to empty values or 0.
 * CreateDocumentViewDS puts a configured object together.
 */
#include "AppFrameWork/QZView/ViewDataSource.h"

#include "Binding/PropertyDelegates.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/TextFormatter/TextFormatterSource.h"

namespace {

// Zero doubles as the failure value: a non-digit, an overflow and an empty text give the same
// result as "0".
unsigned ParseUnsigned(const QvoString& text) {
    unsigned value = 0;
    for (size_t i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        if (c < L'0' || c > L'9') return 0;
        unsigned next = value * 10 + unsigned(c - L'0');
        // Unsigned arithmetic wraps, so dividing back finds the old value only if nothing was
        // lost. With 32 bits, 429496729 followed by 6 wraps to 0, and 0 / 10 differs from
        // 429496729.
        if (next / 10 != value) return 0;  // overflow
        value = next;
    }
    return value;
}

}  // namespace

// "preview-120-80" splits into three parts and gives kind 1, 120 by 80. An unknown first word
// leaves everything 0; a known word with more or fewer parts keeps its kind but has zero sizes.
ImageRequestKey ParseImageRequestKey(const QvoString& key) {
    std::vector<QvoString> parts;
    size_t start = 0;
    for (;;) {
        size_t dash = key.Find(L'-', start);
        // The tail is stored even when no dash is found, so there is at least one part and
        // parts[0] below is valid for an empty key too.
        if (dash == QvoString::npos) {
            parts.push_back(key.Mid(start));
            break;
        }
        parts.push_back(key.Mid(start, dash - start));
        start = dash + 1;
    }
    ImageRequestKey request;
    if (parts[0] == L"preview")
        request.kind = 1;
    else if (parts[0] == L"snapshot")
        request.kind = 2;
    else
        return request;
    if (parts.size() == 3) {
        request.width = ParseUnsigned(parts[1]);
        request.height = ParseUnsigned(parts[2]);
    }
    return request;
}

ViewDS::ViewDS() : AppEventListener(true) { RegisterProperties(); }

// Lets go of the automation object while the other members and the base classes still exist.
ViewDS::~ViewDS() { m_automation.reset(); }

// The names registered here are the ones passed to NotifyPropertyChanged further down, so a rename
// has to be made in both places.
void ViewDS::RegisterProperties() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    Binding::AddProperty<IDataContext*>(table, L"DataContext",
                                        Binding::Getter<IDataContext*>::FromMember(this, &ViewDS::GetDataContextProperty),
                                        {});
    // Registered with a getter alone: the GUID is set from code through SetViewGuid, while
    // ViewHostGuid below also takes a setter.
    AddGuidProperty(table, this, L"ViewGuid", &ViewDS::GetViewGuid);
    AddAnyProperty(table, this, L"Document", &ViewDS::GetDocument, &ViewDS::PutDocument);
    AddIntGetter(table, this, L"DocumentModified", &ViewDS::GetDocumentModified);
    AddStringGetter(table, this, L"DocumentFilePath", &ViewDS::GetDocumentFilePath);
    AddAnyProperty(table, this, L"ViewDS", &ViewDS::GetViewDS, &ViewDS::PutViewDS);
    AddGuidProperty(table, this, L"ViewHostGuid", &ViewDS::GetViewHostGuid, &ViewDS::PutViewHostGuid);
    Binding::AddProperty<NoCacheImageList>(
        table, L"PreviewImages", Binding::Getter<NoCacheImageList>::FromMember(this, &ViewDS::GetPreviewImages), {});
    AddStringGetter(table, this, L"ViewTitle", &ViewDS::GetViewTitle);
    AddStringGetter(table, this, L"ModifiedViewTitle", &ViewDS::GetModifiedViewTitle);
    AddStringGetter(table, this, L"ViewDetails", &ViewDS::GetViewDetails);
    AddIntGetter(table, this, L"UpgradeTextFormatterVisible", &ViewDS::GetUpgradeTextFormatterVisible);
    AddIntGetter(table, this, L"DocUsesOldFormatter", &ViewDS::GetDocUsesOldFormatter);
    RegisterDispatchAccessors(table, this, L"AutomationObject", &ViewDS::GetAutomationObject);

    RegisterCommand(table, L"OnViewClose", this, &ViewDS::OnViewClose);
    RegisterCommand(table, L"OnViewActivate", this, &ViewDS::OnViewActivate);
    RegisterCommand(table, L"QueryPreventClose", this, &ViewDS::QueryPreventClose);
    RegisterCommand(table, L"QueryCanClose", this, &ViewDS::QueryCanClose);
    RegisterCommand(table, L"RemoveTextFormatterPopup", this, &ViewDS::RemoveTextFormatterPopup);
}

void ViewDS::InitEventMap() {
    EventRegister0<ViewDS>::Create(*this, L"TransactionChange", this, &ViewDS::OnTransactionChange);
    // The event carries the new flag, but the handler ignores it; GetDocumentModified asks the
    // document afresh.
    EventRegister1<ViewDS, bool>::Create(*this, L"DocModifiedFlagChange", this, &ViewDS::OnDocModifiedFlagChange);
    EventRegister0<ViewDS>::Create(*this, L"DocumentPathNameChange", this, &ViewDS::OnDocumentPathNameChange);
    EventRegister0<ViewDS>::Create(*this, L"CM_SPOTCOLORMODIFIED", this, &ViewDS::OnSpotColorModified);
    AddDataListener(L"CustomizationDS", L"PageMatColor",
                    DataListener::Handler::FromMember(this, &ViewDS::OnPageMatColorChange));
}

void ViewDS::SetViewTitle(const QvoString& title) {
    if (title == m_viewTitle) return;
    m_viewTitle = title;
    NotifyPropertyChanged(L"ViewTitle");
}

// Unlike SetViewTitle, this announces the property even when the GUID is the same as before.
void ViewDS::SetViewGuid(const WCmnUI_Guid& guid) {
    m_viewGuid = guid;
    NotifyPropertyChanged(L"ViewGuid");
}

// Without a document the result is an empty Any, not an Any that holds a null pointer.
QvoUtils::Any ViewDS::GetDocument() {
    return m_document ? QvoUtils::Any(m_document) : QvoUtils::Any();
}

// Binding a value re-announces the property; the view's document never changes through it.
void ViewDS::PutDocument(const QvoUtils::Any&) { NotifyPropertyChanged(L"Document"); }

int ViewDS::GetDocumentModified() { return m_document && m_document->IsModified() ? 1 : 0; }

QvoString ViewDS::GetDocumentFilePath() { return m_document ? m_document->GetPathName() : QvoString(); }

QvoUtils::Any ViewDS::GetViewDS() { return QvoUtils::Any(this); }

void ViewDS::PutViewDS(const QvoUtils::Any&) { NotifyPropertyChanged(L"ViewDS"); }

void ViewDS::PutViewHostGuid(const WCmnUI_Guid& guid) {
    if (guid == m_viewHostGuid) return;
    m_viewHostGuid = guid;
    NotifyPropertyChanged(L"ViewHostGuid");
}

// The star goes on a copy: a stored "Report" reads as "Report*" while the document is modified,
// and SetViewTitle keeps comparing against the plain text.
QvoString ViewDS::GetViewTitle() {
    QvoString title = m_viewTitle;
    if (GetDocumentModified()) title += L"*";
    return title;
}

// Reading this property has a side effect: the details are refreshed first, which can announce
// "ViewDetails" in the middle of the read.
QvoString ViewDS::GetModifiedViewTitle() {
    RefreshViewDetails();
    return GetViewTitle();
}

// Prefers the path and falls back to the title while the path is empty, so a modified, pathless
// "Untitled1" gives "Untitled1*". Without a document the last details stay as they were.
void ViewDS::RefreshViewDetails() {
    if (!m_document) return;
    QvoString details = m_document->GetPathName();
    if (details.IsEmpty()) details = m_document->GetTitle();
    if (m_document->IsModified()) details += L"*";
    if (details == m_viewDetails) return;
    // Stored before the announcement, so that a listener reading ViewDetails in response gets the
    // new text.
    m_viewDetails = details;
    NotifyPropertyChanged(L"ViewDetails");
}

int ViewDS::GetDocUsesOldFormatter() {
    return m_document && m_document->GetTextFormatterId() < kCurrentTextFormatterId ? 1 : 0;
}

// Two conditions must hold: the document uses the old formatter, and its upgrade prompt is still
// listed as visible.
int ViewDS::GetUpgradeTextFormatterVisible() {
    if (!m_document || !GetDocUsesOldFormatter()) return 0;
    return WTextFormatterDS::UpgradePrompts().IsVisible(m_document) ? 1 : 0;
}

// The prompt is removed before the announcement, so a binding that reads the property again sees
// the outcome.
void ViewDS::RemoveTextFormatterPopup() {
    if (m_document) WTextFormatterDS::UpgradePrompts().Remove(m_document);
    NotifyPropertyChanged(L"UpgradeTextFormatterVisible");
}

// Listeners hear "CloseView" before the document is asked to close, so they run ahead of the
// closing. The broadcast goes out even without a document.
void ViewDS::OnViewClose() {
    IAppEventBroadcaster::GetInstance().NotifyListeners<IDataSource*>(L"CloseView", this);
    if (m_document) m_document->CloseView(m_viewGuid);
}

void ViewDS::OnViewActivate() {
    if (m_document) m_document->ActivateView(m_viewGuid);
}

// The command returns nothing, so the answer is left in m_lastCloseAnswer for LastCloseAnswer to
// report. A view without a document may close.
void ViewDS::QueryCanClose() { m_lastCloseAnswer = !m_document || m_document->CanCloseView(m_viewGuid); }

// Stores the same answer as QueryCanClose, with the same sense: true still means that the view may
// close.
void ViewDS::QueryPreventClose() { QueryCanClose(); }

// One string names two properties, separated by a comma.
void ViewDS::OnTransactionChange() { NotifyPropertyChanged(L"UpgradeTextFormatterVisible,DocUsesOldFormatter"); }

void ViewDS::OnDocModifiedFlagChange(bool) { NotifyPropertyChanged(L"DocumentModified"); }

void ViewDS::OnDocumentPathNameChange() { NotifyPropertyChanged(L"DocumentFilePath"); }

void ViewDS::OnSpotColorModified() {
    if (m_document) m_document->RefreshView(m_viewGuid);
}

void ViewDS::OnPageMatColorChange() { OnSpotColorModified(); }

QvoString ViewDataSourceContextName(bool viewHostFlag) {
    QvoString name = ViewDS::GetRegisteredName();
    if (viewHostFlag) name += L",sdiView,view";
    return name;
}

std::unique_ptr<ViewDS> CreateDocumentViewDS(IViewDataSourceDocument* document, const WCmnUI_Guid& viewGuid,
                                             IDataSourceProvider* viewContextProvider) {
    if (viewGuid == GUID_NULL) return nullptr;
    auto ds = std::make_unique<ViewDS>();
    // Both base classes have a function of this name, so each call must be qualified; each base is
    // given the same provider.
    ds->DataSourceImpl::SetDataSourceProvider(viewContextProvider);
    ds->DataListener::SetDataSourceProvider(viewContextProvider);
    ds->SetDocument(document);
    if (document) ds->SetViewTitle(document->GetTitle());
    ds->SetViewGuid(viewGuid);
    return ds;
}
