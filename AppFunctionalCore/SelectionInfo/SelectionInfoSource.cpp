/*
 * Serves facts about a document's selection as read-only bound properties, driven by the table
 * kFacts, whose rows give a property's name, how it is kept and how it is read. Registration turns
 * a row into an integer property whose getter knows only the row's index, so a property read goes
 * through the getter to Read, and from there to the kept value or to the analysis. Application
 * events arrive through InitEventMap and start a full or a partial refresh, which recomputes kept
 * values and announces property names. Refreshes find their facts by name, so the names in kFacts,
 * in kFullRefresh and in the event reactions have to agree.
 */
#include "AppFunctionalCore/SelectionInfo/SelectionInfoSource.h"

#include <cwchar>
#include <iterator>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"

namespace {

DataSourceFactory<SelectionInfoDatasource> s_selectionInfoDatasourceFactory(DataContextNames::SdiDoc, ExistingLookup::Yes);

// The choice decides both how Read answers and how RefreshFrom announces. Cached compares with the
// old value before notifying, Live notifies without computing anything, and Constant needs no
// reader because Read returns before it would call one.
enum class Keep { Cached, Live, Constant };
using Reader = int (*)(IDrawSelectionInfo&);

}  // namespace

struct SelectionInfoDatasource::Fact {
    // Serves as the bound property name and as the key IndexOf searches by, so a rename must also
    // reach kFullRefresh and the literals in the event reactions.
    const wchar_t* name;
    Keep keep;
    // Null in a Constant row. Read and RefreshKept call it without a test, so a Cached or Live row
    // must have one.
    Reader read;
};

namespace {

// One name gives both the property string and the analysis method, so QZ_FACT(IsEditingText,
// Cached) yields L"IsEditingText" and a reader that calls s.IsEditingText(). The cast turns a bool
// into 0 or 1. Rows that combine calls, or whose name is not a method to call, are written out by
// hand.
#define QZ_FACT(name, keep) {L## #name, Keep::keep, [](IDrawSelectionInfo& s) { return int(s.name()); }}

// In the order the properties are registered.
const SelectionInfoDatasource::Fact kFacts[] = {
    {L"NumSelected", Keep::Cached, [](IDrawSelectionInfo& s) { return s.GetSelectedCount(); }},
    {L"AnyObjectSelected", Keep::Cached, [](IDrawSelectionInfo& s) { return int(s.GetSelectedCount() > 0); }},
    QZ_FACT(AnyTextSelected, Cached),
    QZ_FACT(AnyGuidelinesSelected, Cached),
    QZ_FACT(AnyLockedObjectsSelected, Cached),
    QZ_FACT(AnySelectedIsCurves, Cached),
    QZ_FACT(AnySelectedIsVector, Cached),
    QZ_FACT(AnySelectedIsArtisticText, Cached),
    QZ_FACT(AnySelectedIsBulkText, Cached),
    QZ_FACT(AnySelectedIsBitmap, Cached),
    {L"AnySelectedIsRollOver", Keep::Cached,
     [](IDrawSelectionInfo& s) { return int(s.GetSelectedCount() > 0 && s.IsFirstRollOver()); }},
    QZ_FACT(AnySelectedCanConvertToCurves, Live),
    QZ_FACT(AnySelectedCanTransform, Live),
    QZ_FACT(AnySelectedIsClone, Cached),
    QZ_FACT(AnySelectedContainsLens, Cached),
    QZ_FACT(AnySelectedIsExternalBitmap, Cached),
    QZ_FACT(AnySelectedUsingDeviceNColor, Live),
    QZ_FACT(AnySelectedIsUngroupableGroup, Cached),
    // Not in the bound table of old; the console's checks of a selection ask it.
    QZ_FACT(AnySelectedIsGroup, Cached),
    QZ_FACT(AnySelectedClosedSubpaths, Cached),
    QZ_FACT(AnySelectedIsSymmetry, Cached),
    QZ_FACT(AreAllSelectedAreSameType, Cached),
    QZ_FACT(AreSelectedNodesFromDiffGroups, Cached),
    QZ_FACT(IsEditingText, Cached),
    {L"IsEditTextUIEnabled", Keep::Constant, nullptr},
    QZ_FACT(IsEditingRollOver, Cached),
    QZ_FACT(IsEditingCradletContents, Cached),
    QZ_FACT(IsEnableCopyPerspective, Live),
    QZ_FACT(IsEnableCopyEnvelope, Live),
    QZ_FACT(IsEnableCopyBlend, Live),
    QZ_FACT(IsEnableCopyExtrude, Live),
    QZ_FACT(IsEnableCopyContour, Live),
    QZ_FACT(IsEnableCopyLens, Live),
    QZ_FACT(IsEnableCopyCradlet, Live),
    QZ_FACT(IsEnableCopyTween, Live),
    QZ_FACT(IsEnableCopyDropShadow, Live),
    QZ_FACT(IsEnableCopyDistortion, Live),
    QZ_FACT(IsEnableCloneExtrude, Live),
    QZ_FACT(IsEnableCloneDropShadow, Live),
    QZ_FACT(IsEnableCloneBlend, Live),
    QZ_FACT(IsEnableCloneContour, Live),
    QZ_FACT(IsEnableObjectLocking, Live),
    QZ_FACT(IsEnableObjectUnlocking, Live),
    QZ_FACT(IsEnableHideObject, Live),
    QZ_FACT(IsEnableShowObject, Live),
    QZ_FACT(IsActiveLayerEditable, Live),
    QZ_FACT(IsSelectedNodeEditableBitmap, Live),
    QZ_FACT(IsEnableEditBitmap, Live),
    QZ_FACT(IsEnableOutlineToObject, Live),
    QZ_FACT(IsValidURLSelection, Live),
    QZ_FACT(IsValidSimplify, Live),
    QZ_FACT(IsValidFrontMinusBack, Live),
    QZ_FACT(IsValidBackMinusFront, Live),
    QZ_FACT(IsValidWeld, Live),
    QZ_FACT(IsValidWeldTarget, Live),
    QZ_FACT(IsValidTrim, Live),
    QZ_FACT(IsValidTrimTarget, Live),
    QZ_FACT(IsValidIntersect, Live),
    QZ_FACT(IsValidIntersectTarget, Live),
    QZ_FACT(IsValidBlendSelection, Live),
    QZ_FACT(IsValidExtrudeSelection, Live),
    QZ_FACT(IsValidBevelSelection, Live),
    QZ_FACT(IsValidContourSelection, Live),
    QZ_FACT(IsValidCropBitmapSelection, Live),
    QZ_FACT(IsValidCombine, Live),
};

#undef QZ_FACT

// The order of a full refresh: names of facts, and null for the scale pair.
const wchar_t* const kFullRefresh[] = {
    L"NumSelected", L"AnyObjectSelected", L"AnyTextSelected", L"AnyGuidelinesSelected",
    L"AnyLockedObjectsSelected", L"AnySelectedIsCurves", L"AnySelectedIsVector", L"AnySelectedIsArtisticText",
    L"AnySelectedIsBulkText", L"AnySelectedIsBitmap", L"AnySelectedIsRollOver", L"AnySelectedCanConvertToCurves",
    L"AnySelectedCanTransform", L"AnySelectedIsClone", L"AnySelectedContainsLens", L"AnySelectedIsExternalBitmap",
    L"AnySelectedUsingDeviceNColor", L"AnySelectedIsUngroupableGroup", L"AnySelectedIsGroup", L"AreAllSelectedAreSameType",
    L"AreSelectedNodesFromDiffGroups", L"IsEditingText", L"IsEditingRollOver", nullptr, L"IsEditingCradletContents",
    L"AnySelectedIsSymmetry", L"IsEnableCopyPerspective", L"IsEnableCopyEnvelope", L"IsEnableCopyBlend",
    L"IsEnableCopyExtrude", L"IsEnableCopyContour", L"IsEnableCopyLens", L"IsEnableCopyCradlet", L"IsEnableCopyTween",
    L"IsEnableCopyDropShadow", L"IsEnableCopyDistortion", L"IsEnableCloneExtrude", L"IsEnableCloneDropShadow",
    L"IsEnableCloneBlend", L"IsEnableCloneContour", L"IsEnableObjectLocking", L"IsEnableObjectUnlocking",
    L"IsEnableHideObject", L"IsEnableShowObject", L"IsEnableEditBitmap", L"IsEnableOutlineToObject",
    L"IsValidURLSelection", L"IsValidSimplify", L"IsValidFrontMinusBack", L"IsValidBackMinusFront", L"IsValidWeld",
    L"IsValidWeldTarget", L"IsValidTrim", L"IsValidTrimTarget", L"IsValidIntersect", L"IsValidIntersectTarget",
    L"IsValidBlendSelection", L"IsValidExtrudeSelection", L"IsValidBevelSelection", L"IsValidContourSelection",
    L"IsValidCropBitmapSelection", L"IsValidCombine", L"AnySelectedClosedSubpaths",
};

// Also the not-found result of IndexOf, since it is one past the last valid index.
constexpr size_t kFactCount = std::size(kFacts);

}  // namespace

// Binds one property's getter to its place in the table.
struct SelectionInfoDatasource::Getter {
    // Not owned. The source holds this Getter in m_getters, so the pointer is good for as long as
    // the Getter exists.
    const SelectionInfoDatasource* owner;
    size_t index;
    int Get() { return owner->Read(index); }
};

// Kept values start at 0, so the first refresh announces only those cached facts whose value is
// not 0.
SelectionInfoDatasource::SelectionInfoDatasource() : AppEventListener(true), m_kept(kFactCount, 0) {
    RegisterProperties();
    // A source bound after the selection changed starts from the current one.
    AddPostConstructCallback([this] { FullRefresh(); });
}

// Defined here, where Getter is a complete type. The header only declares it, and the unique_ptr
// elements of m_getters could not be destroyed from there.
SelectionInfoDatasource::~SelectionInfoDatasource() = default;

void SelectionInfoDatasource::RegisterProperties() {
    auto& table = Table();
    for (size_t i = 0; i < kFactCount; ++i) {
        // Each Getter has its own allocation, so the address handed to the binding below stays the
        // same when the vector grows.
        m_getters.push_back(std::make_unique<Getter>(Getter{this, i}));
        Binding::AddProperty<int>(table, kFacts[i].name, Binding::Getter<int>::FromMember(m_getters.back().get(), &Getter::Get),
                                  Binding::Setter<int>());
        // The scale pair follows the editing states, as the table lists it.
        if (std::wcscmp(kFacts[i].name, L"IsEditingRollOver") == 0) {
            // The scales are doubles and so stand outside the integer table. They are read
            // straight from m_scaleX and m_scaleY, which AnnounceScale fills.
            Binding::AddProperty<double>(table, L"ObjectScaleX",
                                         Binding::Getter<double>::FromMember(this, &SelectionInfoDatasource::GetScaleX),
                                         Binding::Setter<double>());
            Binding::AddProperty<double>(table, L"ObjectScaleY",
                                         Binding::Getter<double>::FromMember(this, &SelectionInfoDatasource::GetScaleY),
                                         Binding::Setter<double>());
        }
    }
}

// The first two events redo the whole list, the other three renew only a few properties.
// ActiveViewChange matters because each reaction is skipped while another document is active, so
// this is where a source catches up once its own document is active again.
void SelectionInfoDatasource::InitEventMap() {
    using Self = SelectionInfoDatasource;
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
    EventRegister0<Self>::Create(*this, L"ActiveViewChange", this, &Self::OnActiveViewChange);
    EventRegister0<Self>::Create(*this, L"BaseStateChange", this, &Self::OnBaseStateChange);
    EventRegister0<Self>::Create(*this, L"ObjectTransformed", this, &Self::OnObjectTransformed);
    EventRegister0<Self>::Create(*this, L"CurveEditedChange", this, &Self::OnCurveEditedChange);
}

// Null when the application is not a WQZApp, when no data context is attached, or when the
// application finds no document for the context.
CDrawlibDoc* SelectionInfoDatasource::ServedDocument() const {
    auto* app = dynamic_cast<WQZApp*>(CDrawlibApp::GetDrawlibApp());
    IDataContext* context = GetDataContext();
    return app && context ? app->GetDocumentOfContext(context) : nullptr;
}

IDrawSelectionInfo* SelectionInfoDatasource::Analysis() const {
    auto* document = dynamic_cast<WQZDoc*>(ServedDocument());
    return document ? document->GetSelectionInfo() : nullptr;
}

// Only pointers are compared. With no served document and no active one both sides are null and
// the answer is true, so a refresh then runs without an analysis and sets the kept facts back to
// 0.
bool SelectionInfoDatasource::ServedIsActive() const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return ServedDocument() == (app ? app->GetActiveDocument() : nullptr);
}

// A cached fact can lag behind, because m_kept is not renewed while another document is active. A
// live fact asks the served document's analysis even then, and reads 0 when there is none.
int SelectionInfoDatasource::Read(size_t index) const {
    const Fact& fact = kFacts[index];
    if (fact.keep == Keep::Cached) return m_kept[index];
    // The one constant: editing text is always offered.
    if (fact.keep == Keep::Constant) return 1;
    IDrawSelectionInfo* info = Analysis();
    return info ? fact.read(*info) : 0;
}

// Callers use the result as an index straight away, so a name passed in must stand in kFacts.
size_t SelectionInfoDatasource::IndexOf(const wchar_t* name) const {
    for (size_t i = 0; i < kFactCount; ++i)
        if (std::wcscmp(kFacts[i].name, name) == 0) return i;
    return kFactCount;
}

void SelectionInfoDatasource::RefreshKept(size_t index, IDrawSelectionInfo* info) {
    const int value = info ? kFacts[index].read(*info) : 0;
    if (value == m_kept[index]) return;
    // Stored before the notification, so that a listener reading the property back at once gets
    // the new value. When the selection grows from 1 object to 3, NumSelected becomes 3 and is
    // announced, while AnyObjectSelected stays at 1 and is not.
    m_kept[index] = value;
    NotifyPropertyChanged(kFacts[index].name);
}

void SelectionInfoDatasource::AnnounceScale(IDrawSelectionInfo* info) {
    // The defaults cover a missing analysis. Nothing is compared with the old scale, so both names
    // go out even when neither value changed.
    m_scaleX = m_scaleY = 1.0;
    if (info) info->GetObjectScale(m_scaleX, m_scaleY);
    NotifyPropertyChanged(L"ObjectScaleX,ObjectScaleY");
}

void SelectionInfoDatasource::FullRefresh() {
    if (ServedIsActive()) RefreshFrom(Analysis());
}

void SelectionInfoDatasource::RefreshFrom(IDrawSelectionInfo* info) {
    for (const wchar_t* name : kFullRefresh) {
        if (!name) {
            AnnounceScale(info);
            continue;
        }
        const size_t index = IndexOf(name);
        // A live fact has no stored value to compare with, so only its name goes out, and its
        // reader runs when a listener asks for the value.
        if (kFacts[index].keep == Keep::Cached) RefreshKept(index, info);
        else NotifyPropertyChanged(name);
    }
}

void SelectionInfoDatasource::OnBaseStateChange() {
    if (!ServedIsActive()) return;
    IDrawSelectionInfo* info = Analysis();
    RefreshKept(IndexOf(L"IsEditingText"), info);
    RefreshKept(IndexOf(L"IsEditingRollOver"), info);
    // The full refresh does not list this property, so this reaction is the one place in the class
    // that announces it.
    NotifyPropertyChanged(L"IsActiveLayerEditable");
}

void SelectionInfoDatasource::OnObjectTransformed() {
    if (ServedIsActive()) AnnounceScale(Analysis());
}

// The fact is live, so announcing its name is enough to have its listeners read it again.
void SelectionInfoDatasource::OnCurveEditedChange() {
    if (ServedIsActive()) NotifyPropertyChanged(L"IsValidCropBitmapSelection");
}
