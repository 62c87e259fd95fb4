/*
 * Keeps the colour selector and the selection in step both ways, and binds the palette manager's
 * members to names. Inward, selection events and the tools' colour announcements pass MayRefresh
 * and end in Refresh, which re-reads the selection and sets the selector. Outward, selector
 * changes go through OnSelectorChanged to the base class, which applies them. m_commitImmediately
 * and m_selectedObjectProperty together decide which part receives a colour and whether it is
 * committed. Both property tables are filled in post-construct callbacks rather than in the
 * constructors.
 */
#include "dockers/ColorDocker/ColorDockerSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/ColorSteps.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "ToolBase/PaletteFromDocument.h"
#include "Framework/DataContext.h"
#include "datasources/DataSourcePropertyTable.h"
#include "dockers/ColorDocker/ColorDockerPreferences.h"
#include "dockers/ColorDocker/ToolSelectionSources.h"

namespace {

DataSourceFactory<ColorDockerDS> s_colorDockerDSFactory(DataContextNames::Frame);
DataSourceFactory<PaletteManagerDockerDS> s_paletteManagerDockerDSFactory(DataContextNames::Frame);

// Looks the document up afresh on every call; the result is null without an application object.
CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

}  // namespace

ColorDockerDS::ColorDockerDS()
    : AppEventListener(true), m_defaultFillColor(DefaultDockerFillColor()),
      m_defaultOutlineColor(DefaultDockerOutlineColor()) {
    if (colorUI::IColorSelector* selector = GetSelector()) {
        selector->SetColor(m_defaultFillColor);
        selector->SetSecondColor(m_defaultOutlineColor);
        // Connected only after both starting colours are set, so setting them does not reach
        // OnSelectorChanged through this handler and get applied as a picked colour.
        Connect([this](colorUI::IColorSelector& s, colorUI::Property p) { OnSelectorChanged(s, p); });
        // The handlers capture nothing and look up the document when they run, so they act on the
        // document active then, not the one active at construction.
        selector->SetActionHandlers(ColorSelectorHandlerMap{
            {kActionNoFill, [] { SetFillToNone(ActiveDocument()); }},
            {kActionDefaultOutline, [] {
                 if (CDrawlibDoc* document = ActiveDocument()) PresetPen(document, kFirstOutlinePreset);
             }},
        });
    }
    // The order matters: the table comes first and the refresh last, so "EnableFillAndOutline" is
    // already registered when Refresh announces it.
    AddPostConstructCallback([this] {
        BuildTable();
        WatchToolSources();
        if (MayRefresh()) Refresh(false);
    });
}

namespace {

// A Framework::DataContext creates a source that is not there yet; any other context can only find
// an existing one. Callers must expect null, which also results when the source found is not a T.
template <typename T>
T* ToolSource(IDataContext* context) {
    IDataSource* source = nullptr;
    if (auto* framework = dynamic_cast<Framework::DataContext*>(context))
        source = framework->GetOrCreateDataSource(T::GetRegisteredName());
    else if (context)
        source = context->FindDataSource(T::GetRegisteredName());
    return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
}

}  // namespace

void ColorDockerDS::WatchToolSources() {
    const auto handler = DataListener::Handler::FromMember(this, &ColorDockerDS::OnToolColorChanged);
    m_toolListener.AddDataListener(WFillDataSource::GetRegisteredName(), WFillDataSource::kProperty, handler);
    m_toolListener.AddDataListener(WOutlineDataSource::GetRegisteredName(), WOutlineDataSource::kProperty, handler);
    // Touching the sources at once makes a context that can create them do so now, without waiting
    // for a first colour change.
    TouchToolSources();
}

// Asks both tools for their current item, as their watchers do; the docker
// needs only the announcements, so the answers are dropped.
void ColorDockerDS::TouchToolSources() {
    IDataContext* context = DataSource<ColorDockerDS>::GetDataContext();
    if (WFillDataSource* fill = ToolSource<WFillDataSource>(context)) (void)fill->GetGeneratedUniqueItem();
    if (WOutlineDataSource* outline = ToolSource<WOutlineDataSource>(context)) (void)outline->GetGeneratedUniqueItem();
}

// Tool announcements pass the same gate as selection changes, so the selector is left alone while
// the docker ends a temporary transaction or keeps the selection box hidden. The sources are
// touched even then.
void ColorDockerDS::OnToolColorChanged() {
    TouchToolSources();
    if (MayRefresh()) Refresh(false);
}

// When the fill source exists its answer stands, even an empty one, and it goes by the active
// document. The base class is asked with `document` only when there is no source.
std::optional<Fill> ColorDockerDS::GetToolFill(const CDrawlibDoc& document) {
    if (WFillDataSource* fill = ToolSource<WFillDataSource>(DataSource<ColorDockerDS>::GetDataContext()))
        return fill->GetFill();
    return BaseColorDocker::GetToolFill(document);
}

void ColorDockerDS::BuildTable() {
    namespace P = DataSourcePropertyTable;
    auto& table = DataSource<ColorDockerDS>::Table();
    P::RegisterStringAccessors(
        table, L"SelectedObjectProperty",
        Binding::Getter<QvoString>::FromMember(this, &ColorDockerDS::GetSelectedObjectPropertyValue),
        Binding::Setter<QvoString>::FromMember(this, &ColorDockerDS::PutSelectedObjectPropertyValue));
    P::RegisterIntAccessors(table, L"CommitImmediately",
                            Binding::Getter<int>::FromMember(this, &ColorDockerDS::GetCommitImmediatelyValue),
                            Binding::Setter<int>::FromMember(this, &ColorDockerDS::PutCommitImmediately));
    // Registered without a setter: the value follows HasSelection, and Refresh announces it.
    P::RegisterIntAccessors(table, L"EnableFillAndOutline",
                            Binding::Getter<int>::FromMember(this, &ColorDockerDS::GetEnableFillAndOutline));
}

void ColorDockerDS::InitEventMap() {
    EventRegister0<ColorDockerDS>::Create(*this, L"SelectionChange", this, &ColorDockerDS::OnSelectionChange);
}

void ColorDockerDS::OnSelectionChange() {
    if (!MayRefresh()) return;
    Refresh(false);
}

// An empty m_selectedObjectProperty matches neither name, so the selector keeps its colour and
// only the enabled state is announced. The same happens when the named part has no colour to show.
void ColorDockerDS::Refresh(bool second) {
    BaseColorDocker::UpdateFromSelection();
    if (colorUI::IColorSelector* selector = GetSelector()) {
        const std::optional<CLR_COLORSPEC>* shown = nullptr;
        if (m_selectedObjectProperty == L"FillColor" && GetFillColor()) shown = &GetFillColor();
        else if (m_selectedObjectProperty == L"OutlineColor" && GetOutlineColor()) shown = &GetOutlineColor();
        if (shown) {
            if (second) selector->SetSecondColor(**shown);
            else selector->SetColor(**shown);
        }
    }
    NotifyPropertyChanged(L"EnableFillAndOutline");
    // Cleared last, so a refreshing flag raised earlier in the refresh still holds while the
    // selector is set and listeners are told.
    EndRefresh();
}

// Text other than the two part names applies nothing.
void ColorDockerDS::ApplyToPart(const QvoString& part, const CLR_COLORSPEC& colour, bool committed) {
    if (part == L"FillColor") ApplyFillColor(colour, committed);
    else if (part == L"OutlineColor") ApplyOutlineColor(colour, committed);
}

// Color commits only in commit-immediately mode, while ColorChanging previews whenever a part is
// named. The two apply requests commit to the fill whatever the mode or part: with "OutlineColor"
// chosen, ColorChanging previews the outline, but ApplyColor still changes the fill.
void ColorDockerDS::OnSelectorChanged(colorUI::IColorSelector& selector, colorUI::Property property) {
    switch (property) {
    case colorUI::Property::Color:
        if (m_commitImmediately) ApplyToPart(m_selectedObjectProperty, selector.GetColor(), true);
        break;
    case colorUI::Property::ColorChanging:
        if (!m_selectedObjectProperty.IsEmpty()) ApplyToPart(m_selectedObjectProperty, selector.GetColor(), false);
        break;
    case colorUI::Property::ApplySecondColor: ApplyFillColor(selector.GetSecondColor(), true); break;
    case colorUI::Property::ApplyColor: ApplyFillColor(selector.GetColor(), true); break;
    }
}

void ColorDockerDS::PutSelectedObjectProperty(const QvoString& property) {
    // Outside commit-immediately mode this method leaves the stored value alone, so with it empty,
    // writing "FillColor" twice passes this test both times and applies the colour twice. In that
    // mode the second write does nothing.
    if (property == m_selectedObjectProperty) return;
    if (m_commitImmediately) {
        m_selectedObjectProperty = property;
        // The newly named part's colour becomes the selector's second colour, so the main colour
        // the user has picked is not replaced by the switch.
        if (MayRefresh()) Refresh(true);
    } else if (colorUI::IColorSelector* selector = GetSelector()) {
        // Copied before it is applied, so the second colour set below is the colour applied, even
        // if applying it changes the selector.
        const CLR_COLORSPEC colour = selector->GetColor();
        ApplyToPart(property, colour, true);
        selector->SetSecondColor(colour);
    }
    // Sent in both modes. After a one-time apply, listeners read back the unchanged value, so the
    // part just written does not stay chosen.
    NotifyPropertyChanged(L"SelectedObjectProperty");
}

// A nonzero value turns the mode on and starts with the fill; 0 turns it off and clears the part.
// Values are compared exactly, so writing 2 over 1 counts as a change and sets "OutlineColor" back
// to "FillColor". Nothing is refreshed here, so the selector keeps its colour until the next
// refresh.
void ColorDockerDS::PutCommitImmediately(const int& value) {
    if (value == m_commitImmediately) return;
    m_commitImmediately = value;
    m_selectedObjectProperty = value ? QvoString(L"FillColor") : QvoString();
    NotifyPropertyChanged(L"CommitImmediately,SelectedObjectProperty");
}

namespace {

// The document of the active view; none without a view or document.
const CDrawlibDoc* ActiveViewDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // An active view of another type fails the cast and counts as having no document.
    const WQZView* view = app ? dynamic_cast<const WQZView*>(app->GetActiveView()) : nullptr;
    return view ? view->GetDocument() : nullptr;
}

}  // namespace

PaletteManagerDockerDS::PaletteManagerDockerDS() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void PaletteManagerDockerDS::InitEventMap() {
    using Self = PaletteManagerDockerDS;
    EventRegister0<Self>::Create(*this, L"ShowPalette", this, &Self::UpdateCheckedList);
    EventRegister0<Self>::Create(*this, L"HidePalette", this, &Self::UpdateCheckedList);
    EventRegister0<Self>::Create(*this, L"UpdatePalette", this, &Self::RefreshTree);
}

// This and CreatePaletteFromDocument differ only in the flag they pass: true for the selected
// objects, false for the whole document. Without a document both return an empty list.
std::vector<CLR_COLORSPEC> PaletteManagerDockerDS::CreatePaletteFromSelectedObjects() {
    const CDrawlibDoc* document = ActiveViewDocument();
    return document ? DRWOSPCreateNewPaletteFrom(document, true) : std::vector<CLR_COLORSPEC>();
}

std::vector<CLR_COLORSPEC> PaletteManagerDockerDS::CreatePaletteFromDocument() {
    const CDrawlibDoc* document = ActiveViewDocument();
    return document ? DRWOSPCreateNewPaletteFrom(document, false) : std::vector<CLR_COLORSPEC>();
}

// The bound members belong to the base class Lib, hence FromMember<Lib>, while the table is the
// one of this derived source.
void PaletteManagerDockerDS::BuildTable() {
    namespace P = DataSourcePropertyTable;
    using Self = PaletteManagerDockerDS;
    using Lib = WCuiColorPaletteManagerDS;
    auto& table = DataSource<Self>::Table();
    // A null `put` registers an empty setter, which makes the property read-only; ItemTree is the
    // one node bound that way.
    auto node = [&](const wchar_t* name, WXmlNode (Lib::*get)(), void (Lib::*put)(const WXmlNode&)) {
        P::RegisterXmlNodeAccessors(table, name, Binding::Getter<WXmlNode>::FromMember<Lib>(this, get),
                                    put ? Binding::Setter<WXmlNode>::FromMember<Lib>(this, put) : Binding::Setter<WXmlNode>());
    };
    node(L"ItemTree", &Lib::GetItemTree, nullptr);
    node(L"CheckedTreeItems", &Lib::GetCheckedTreeItems, &Lib::SetCheckedTreeItems);
    node(L"CurrentNode", &Lib::GetCurrentNode, &Lib::SetCurrentNode);
    node(L"CurrentHotItem", &Lib::GetCurrentHotItem, &Lib::SetCurrentHotItem);
    P::RegisterStringAccessors(table, L"NewItemName", Binding::Getter<QvoString>::FromMember<Lib>(this, &Lib::GetNewItemName),
                               Binding::Setter<QvoString>::FromMember<Lib>(this, &Lib::SetNewItemName));
    P::RegisterStringAccessors(table, L"RenameItem", Binding::Getter<QvoString>::FromMember<Lib>(this, &Lib::GetRenameItem),
                               Binding::Setter<QvoString>::FromMember<Lib>(this, &Lib::SetRenameItem));
    P::RegisterStringAccessors(table, L"TreeItemMenu", Binding::Getter<QvoString>::FromMember<Lib>(this, &Lib::GetTreeItemMenu));
    // Flags get no setter, so bound controls can read these enable states but not write them.
    auto flag = [&](const wchar_t* name, int (Lib::*get)()) {
        P::RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember<Lib>(this, get));
    };
    flag(L"ModifyEnable", &Lib::GetModifyEnable);
    flag(L"NewFolderEnable", &Lib::GetNewFolderEnable);
    flag(L"EditPaletteEnable", &Lib::GetEditPaletteEnable);
    flag(L"PasteEnable", &Lib::GetPasteEnable);
    // Writing drag data hands it to the manager; reading gives an empty drag.
    auto drop = [&](const wchar_t* name, void (Lib::*put)(const Framework::DropDataPtr&)) {
        Binding::AddProperty<Framework::DropDataPtr>(
            table, name, Binding::Getter<Framework::DropDataPtr>::FromMember<Lib>(this, &Lib::GetNullDrag),
            Binding::Setter<Framework::DropDataPtr>::FromMember<Lib>(this, put));
    };
    drop(L"OnDragEnter", &Lib::OnDragEnter);
    drop(L"OnDragOver", &Lib::OnDragOver);
    drop(L"OnDrop", &Lib::OnDrop);
    // The text is the name that bindings use and need not match the method: "Cut" runs OnCut. A
    // further command without arguments needs only another row.
    const std::pair<const wchar_t*, void (Lib::*)()> commands[] = {
        {L"NewEmptyPalette", &Lib::OnNewEmptyPalette}, {L"NewSelectedObjectsPalette", &Lib::OnNewSelectedObjectsPalette},
        {L"NewFromDocumentPalette", &Lib::OnNewFromDocumentPalette}, {L"OpenPalette", &Lib::OnOpenPalette},
        {L"OpenPaletteEditor", &Lib::OnOpenPaletteEditor}, {L"CreateNewFolder", &Lib::OnCreateNewFolder},
        {L"Flyout", &Lib::OnFlyout}, {L"Delete", &Lib::OnDelete}, {L"Cut", &Lib::OnCut}, {L"Copy", &Lib::OnCopy},
        {L"Paste", &Lib::OnPaste}, {L"Rename", &Lib::OnRename}, {L"OnBeginDrag", &Lib::OnBeginDrag},
        {L"OnDragLeave", &Lib::OnDragLeave}, {L"OnDeleteItem", &Lib::OnDeleteItem},
    };
    for (const auto& [name, command] : commands) P::RegisterCommand(table, name, static_cast<Lib*>(this), command);
}
