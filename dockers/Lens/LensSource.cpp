/*
 * Serves the lens docker as a data source kept in a document's data context. Setters change fields
 * and mark m_previewDirty; UpdatePreview then refreshes the view and, with auto-apply on, calls
 * ApplyEffect, where DefineLensRecord turns the fields into a lens record. RefreshFromDocument
 * goes the other way and reads the selected object's lens into the same fields. m_shownKind is the
 * kind whose box is open, m_kindInForce the one applied. Rates live twice, as shown in m_rates and
 * m_magnify and in record units in m_recordRate. InitializeOnce must run before the fields mean
 * anything.
 */
#include "dockers/Lens/LensSource.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"
#include "CommonUtil/Units.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LensCalls.h"
#include "Framework/DataContext.h"
#include "Help/HelpUtils.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "Raster/RIPImage.h"
#include "datasources/DataSourcePropertyTable.h"
#include "dockers/Lens/LensPreviewImage.h"
#include "snapping/SwatchItems.h"

namespace {

DataSourceFactory<WLensDS> s_wLensDSFactory(DataContextNames::SdiDoc, ExistingLookup::Yes);

// More objects than this, selected or held by the selection, are not given a lens at once.
constexpr int kMostLensObjects = 201;
constexpr const wchar_t* kTooManyObjectsKey = L"b9c2bf0a-9986-479c-ac95-697c07f5a76f";
constexpr const wchar_t* kLensOnSpotKey = L"5d0c6e3a-8b1f-4c27-9e44-71a2f3c90b18";

// The index is the palette type, which is also the tint mode less 8 when a colour map is read from
// an object; the two numberings must stay in step.
const wchar_t* const kPaletteNames[] = {L"LENS_PALETTE_DIRECT", L"LENS_PALETTE_FORWARD_RAINBOW",
                                        L"LENS_PALETTE_REVERSE_RAINBOW"};

int Round(double value) { return static_cast<int>(Math::RoundHalfAway(value)); }

}  // namespace

std::uint32_t& WLensDS::LastDefaultsKind() {
    // Shared by the dockers of every document.
    static std::uint32_t kind = 255;
    return kind;
}

WLensDS::WLensDS() : AppEventListener(true), m_xml(WXmlDoc::FromText(L"<WLensDS/>")) {
    // The smallest int lies outside the rate ranges; InitializeOnce puts the real starting values
    // in.
    m_rates.fill(static_cast<int>(0x80000000u));
    // The lambda reads m_colors when it is called, so a swatch can follow later colour changes.
    m_swatches[0] = std::make_shared<SwatchImageList>([this] { return m_colors[0]; });
    m_swatches[1] = std::make_shared<SwatchImageList>([this] { return m_colors[1]; });
    AddPostConstructCallback([this] { BuildTable(); });
}

WLensDS::~WLensDS() {
    // A view-point state still running ends first, on the view it runs on
    // (the document may be going: nothing is looked up again).
    if (m_stateActive && m_view)
        if (IDrawStateMachine* machine = m_view->GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, nullptr);
    SetPreviewRaster(nullptr);
}

WLensDS* WLensDS::FromView(IDrawViewComponent* view) {
    return view ? FromDocument(view->GetDrawlibDocument()) : nullptr;
}

// Asks the document's own data context for its WLensDS, which is created on the first request, and
// notes the document in it. Null when the document is no WQZDoc or has no such context.
WLensDS* WLensDS::FromDocument(CDrawlibDoc* document) {
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    auto* context = qzDocument ? dynamic_cast<Framework::DataContext*>(qzDocument->GetOwnDataContext()) : nullptr;
    if (!context) return nullptr;
    IDataSource* source = context->GetOrCreateDataSource(Binding::RegisteredNameOf<WLensDS>());
    auto* lens = source ? dynamic_cast<WLensDS*>(source->GetDataSourceBase()) : nullptr;
    if (lens) lens->m_document = document;
    return lens;
}

void WLensDS::InitEventMap() {
    EventRegister0<WLensDS>::Create(*this, L"SelectionChange", this, &WLensDS::OnSelectionChange);
    EventRegister0<WLensDS>::Create(*this, L"AppIdle", this, &WLensDS::OnAppIdle);
    EventRegister0<WLensDS>::Create(*this, L"RefreshLensDocker", this, &WLensDS::RefreshFromDocument);
}

void WLensDS::BuildTable() {
    BuildLensTable();
    BuildViewpointTable();
}

void WLensDS::BuildLensTable() {
    namespace P = DataSourcePropertyTable;
    using Self = WLensDS;
    auto& t = Table();
    P::RegisterDoubleAccessors(t, L"ColorRatePercent", Binding::Getter<double>::FromMember(this, &Self::GetColorRatePercent),
                               Binding::Setter<double>::FromMember(this, &Self::PutColorRatePercent));
    P::RegisterXmlNodeAccessors(t, L"EffectSelected", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetEffectSelected),
                                Binding::Setter<WXmlNode>::FromMember(this, &Self::PutEffectSelected));
    P::RegisterXmlNodeAccessors(t, L"LensEffectList", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetLensEffectList));

    // Check boxes: some also enable a colour picker; most change the lens.
    struct Check {
        const wchar_t* name;
        int* value;
        int* alsoEnable;
        const wchar_t* announce;
        bool dirty;
    };
    const Check checks[] = {
        {L"CheckOutline", &m_checkOutline, &m_enableColorPicker1, L"CheckOutline,EnableColorPicker1", true},
        {L"CheckFill", &m_checkFill, &m_enableColorPicker2, L"CheckFill,EnableColorPicker2", true},
        {L"CheckFrozen", &m_checkFrozen, nullptr, L"CheckFrozen", true},
        {L"RemoveFace", &m_removeFace, nullptr, L"RemoveFace", true},
        {L"EnableCheckViewpoint", &m_enableCheckViewpoint, nullptr, L"EnableCheckViewpoint", false},
        {L"EnableColorPicker1", &m_enableColorPicker1, nullptr, L"EnableColorPicker1", false},
        {L"EnableColorPicker2", &m_enableColorPicker2, nullptr, L"EnableColorPicker2", false},
        {L"EnableXEdit", &m_enableXEdit, nullptr, L"EnableXEdit", false},
        {L"EnableYEdit", &m_enableYEdit, nullptr, L"EnableYEdit", false},
        {L"EnableApply", &m_enableApply, nullptr, L"EnableApply", false},
        {L"EnableCheckFrozen", &m_enableCheckFrozen, nullptr, L"EnableCheckFrozen", false},
        {L"EnableRemoveFace", &m_enableRemoveFace, nullptr, L"EnableRemoveFace", false},
        {L"EnableDocker", &m_enableDocker, nullptr, L"EnableDocker", false},
    };
    for (const Check& c : checks) {
        // The closures outlive this function and its checks array, so they copy what they need
        // from the entry; the pointers lead to members of this object and hold as long as it does.
        P::RegisterFunctions<int>(t, c.name, std::function<int()>([v = c.value] { return *v; }),
                                  std::function<void(const int&)>([this, c](const int& value) {
                                      if (*c.value == value) return;
                                      *c.value = value;
                                      if (c.alsoEnable) *c.alsoEnable = value;
                                      NotifyPropertyChanged(c.announce);
                                      // The mark is picked up by OnAppIdle at the latest, so
                                      // several changes before the next idle can share one update.
                                      if (c.dirty) m_previewDirty = true;
                                  }));
    }
    P::RegisterFunctions<int>(t, L"CheckAutoApply", std::function<int()>([this] { return m_checkAutoApply; }),
                              std::function<void(const int&)>([this](const int& value) {
                                  if (m_checkAutoApply == value) return;
                                  m_checkAutoApply = value;
                                  if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) app->GetAppPrefs().SetLensAutoApply(value != 0);
                                  RecomputeEnableApply(false);
                                  NotifyPropertyChanged(L"CheckAutoApply,EnableApply");
                              }));
    P::AddAnyProperty(t, this, L"SelectedColorFirst", &Self::GetSelectedColorFirst, &Self::PutSelectedColorFirst);
    P::AddAnyProperty(t, this, L"SelectedColorSecond", &Self::GetSelectedColorSecond, &Self::PutSelectedColorSecond);
    for (int which = 0; which < 2; ++which) {
        P::RegisterFunctions<IDataContext*>(t, which ? L"SelectionContextItemSecond" : L"SelectionContextItemFirst",
                                            std::function<IDataContext*()>([this, which]() -> IDataContext* {
                                                ConnectPicker(which);
                                                return m_pickers[which] ? m_pickers[which]->GetDataContext() : nullptr;
                                            }));
        P::RegisterFunctions<Framework::ImageList>(t, which ? L"ColorSecondImageList" : L"ColorFirstImageList",
                                      std::function<Framework::ImageList()>([this, which] { return m_swatches[which]; }));
        P::RegisterFunctions<WXmlNode>(t, which ? L"SelectedColorItemSecond" : L"SelectedColorItemFirst",
                                    std::function<WXmlNode()>([this, which] { return NewSwatchItem(m_colors[which]); }));
    }
    P::RegisterStringAccessors(t, L"CurrentColorPaletteType",
                               Binding::Getter<QvoString>::FromMember(this, &Self::GetCurrentColorPaletteType),
                               Binding::Setter<QvoString>::FromMember(this, &Self::PutCurrentColorPaletteType));
    // The range belongs to the shown kind, so it changes with m_shownKind without a notice of its
    // own; the "*" notices cover it.
    P::RegisterFunctions<double>(t, L"RateMin", std::function<double()>([this] {
                                   const LensKinds::KindInfo* info = LensKinds::Find(m_shownKind);
                                   return info ? info->rateMin : 0.0;
                               }));
    P::RegisterFunctions<double>(t, L"RateMax", std::function<double()>([this] {
                                   const LensKinds::KindInfo* info = LensKinds::Find(m_shownKind);
                                   return info ? info->rateMax : 0.0;
                               }));
    P::RegisterStringAccessors(t, L"PreffixBrightenMagnify", Binding::Getter<QvoString>::FromMember(this, &Self::GetPrefix));
    P::RegisterStringAccessors(t, L"SuffixBrightenMagnify", Binding::Getter<QvoString>::FromMember(this, &Self::GetSuffix));
    // The settings boxes, each true while its kind is shown.
    struct Box {
        const wchar_t* name;
        std::initializer_list<std::uint32_t> kinds;
    };
    // The grouping repeats the box column of the table in LensKinds and the cases of
    // NotifyEffectBox; a kind moved to another box must move in all three.
    const Box boxes[] = {{L"ShowEmptyBox", {0, 7, 12}},     {L"ShowBrightenBox", {1, 5, 6}},
                         {L"ShowMagnifyBox", {8}},          {L"ShowColorTransparencyBox", {2, 3, 10}},
                         {L"ShowCustomColorMapBox", {4}},   {L"ShowTintedGrayscaleBox", {9}},
                         {L"ShowWireframeBox", {11}}};
    for (const Box& box : boxes) {
        // An initializer_list does not own its elements, so the closure gets a vector that lives
        // with it.
        std::vector<std::uint32_t> kinds(box.kinds);
        P::RegisterFunctions<int>(t, box.name, std::function<int()>([this, kinds] {
                                    return std::find(kinds.begin(), kinds.end(), m_shownKind) != kinds.end() ? 1 : 0;
                                }));
    }
    P::RegisterFunctions<int>(t, L"ShowEditViewpointBox", std::function<int()>([this] {
                                return m_editState == 2 || m_shownKind == LensKinds::kViewpoint ? 1 : 0;
                            }));
    P::RegisterListItemAccessors(t, L"ItemPreview", Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetItemPreview));
    P::RegisterCommand(t, L"ApplyEffect", this, &Self::ApplyEffect);
    P::RegisterCommand(t, L"CustomColorMap", this, &Self::SwapColors);
    P::RegisterCommand(t, L"OnDockerClose", this, &Self::OnDockerClose);
    P::RegisterCommand(t, L"OnHelp", this, &Self::OnHelp);
}

void WLensDS::CacheDocumentAndView() {
    auto* context = dynamic_cast<Framework::DataContext*>(GetDataContext());
    // A docker bound to a document's context: the document owning it.
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp(); app && context && !m_document)
        for (CDrawlibDoc* document : app->GetDocumentList())
            if (auto* qz = dynamic_cast<WQZDoc*>(document); qz && qz->GetOwnDataContext() == context) m_document = document;
    // Dropped first and looked up again on each call, so a view that has closed is not kept; with
    // no active view the first one serves. m_document, once set, is not searched for again.
    m_view = nullptr;
    if (m_document)
        if (CDrawlibView* active = m_document->GetActiveView() ? m_document->GetActiveView() : m_document->GetFirstView())
            m_view = dynamic_cast<IDrawViewComponent*>(active);
}

IDrawViewComponent* WLensDS::CachedView() {
    CacheDocumentAndView();
    return m_view;
}

bool WLensDS::HasValidSelection() {
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    return model && model->GetSelectionCount() > 0;
}

void WLensDS::RecomputeEnableApply(bool announce) {
    CacheDocumentAndView();
    // Apply is for manual use: it needs a selection and auto-apply off. CacheDocumentAndView comes
    // first because HasValidSelection reads m_document.
    m_enableApply = HasValidSelection() && !m_checkAutoApply ? 1 : 0;
    if (announce) NotifyPropertyChanged(L"EnableApply");
}

// ---- first use, events ----

void WLensDS::InitializeOnce() {
    if (m_initialized) return;
    // Set before the work, because RefreshFromDocument below comes back here through IsDockerBound
    // and would otherwise recurse without end. OnDockerClose clears it, so the next use starts
    // afresh.
    m_initialized = true;
    m_visibleViewpointEdit = 0;
    m_selectionChanged = m_editingStarted = m_stateActive = false;
    m_checkViewpoint = 0;
    m_editState = 0;
    m_shownKind = m_kindInForce = 0;
    m_recordRate = 500;
    m_paletteType = 0;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    m_checkAutoApply = app && app->GetAppPrefs().GetLensAutoApply() ? 1 : 0;
    m_previewDirty = true;
    RecomputeEnableApply(false);
    m_checkFrozen = 0;
    m_refreshGuard = false;
    m_colors[0] = MakeRgbColorSpec(0, 0, 0);
    m_colors[1] = MakeRgbColorSpec(255, 255, 255);
    m_previewBase = MakeCmykColorSpec(0, 0, 0, 0);
    // The order is that of the RateSlot enum, not of the kind numbers: kinds 1, 6, 2, 3, 10 and 5.
    // So the 0 is for kind 6 and the 100 for kind 5.
    m_rates = {50, 0, 50, 50, 50, 100};
    m_enableColorPicker1 = m_enableColorPicker2 = m_checkOutline = m_checkFill = 1;
    m_magnify = 2.0;
    CenterLensViewPoint(m_document, this);
    SetViewpoint(m_viewpoint);
    m_defaultPoint = m_viewpoint;
    UpdateControlStates(true);
    NotifyPropertyChanged(L"ShowEmptyBox");
    SetLensTypeDefaults();
    LoadRatesFromRecord();
    m_editPending = false;
    m_enableCheckFrozen = m_enableCheckViewpoint = m_enableRemoveFace = m_kindInForce != 0 ? 1 : 0;
    RefreshFromDocument();
    BuildLensPreview(m_document, this);
    UpdatePreview();
    NotifyPropertyChanged(L"ItemPreview,EnableCheckFrozen,EnableCheckViewpoint,EnableRemoveFace,EnableApply");
    // Left until after the refresh, which may have read the object's colours, since a new picker
    // starts with what m_colors holds.
    ConnectPicker(0);
    ConnectPicker(1);
}

void WLensDS::ConnectPicker(int which) {
    if (m_pickers[which]) return;
    m_pickers[which] = std::make_unique<ColorSelectionHelper>();
    if (colorUI::IColorSelector* selector = m_pickers[which]->GetSelector()) {
        // Given its colour before the handler is connected, so this first change is not reported
        // back as a choice by the user.
        selector->SetColor(m_colors[which]);
        m_pickers[which]->Connect([this, which](colorUI::IColorSelector& picked, colorUI::Property property) {
            if (property == colorUI::Property::Color) PutSelectedColor(which, QvoUtils::Any(picked.GetColor()));
        });
    }
}

// More than a question: it also starts the data source up on first use. The flag is set when
// GetLensEffectList hands out the list, so the handlers that ask here go no further before that.
bool WLensDS::IsDockerBound() {
    InitializeOnce();
    return m_listBound;
}

void WLensDS::OnSelectionChange() {
    if (!IsDockerBound()) return;
    ResetPreviewImage();
    UpdatePreview();
    const int before = m_enableApply;
    RecomputeEnableApply(false);
    if (before != m_enableApply) NotifyPropertyChanged(L"EnableApply");
}

void WLensDS::OnAppIdle() {
    if (m_previewDirty) UpdatePreview();
    NotifyPropertyChanged(L"ItemPreview");
}

void WLensDS::RefreshFromDocument() {
    if (!IsDockerBound()) return;
    CacheDocumentAndView();
    if (CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr) {
        std::vector<WNodeHandle> selection = model->GetSelection();
        if (selection != m_lastSelection) m_lastSelection = std::move(selection), m_selectionChanged = true;
    } else if (m_previewRaster) {
        SetPreviewRaster(nullptr);
        ResetPreviewImage();
    }
    if (m_refreshGuard) return;
    // Reading the lens announces properties and may auto-apply, and either can lead back here. A
    // nested call still notes the selection but does not start a second read.
    m_refreshGuard = true;
    if (ReadLensFromSelection()) ResetPreviewImage();
    UpdateFreezeEnable();
    m_refreshGuard = false;
}

// Fills the docker's fields from the first selected object; the others in the selection are not
// looked at. The selection is compared with the last one, the lens is copied from the node, its
// kind and settings are translated, and then the dependent controls, rates and preview follow.
// True means the preview image has to be reset.
bool WLensDS::ReadLensFromSelection() {
    bool changed = false;
    const std::uint32_t remembered = m_kindInForce;
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    const WNodeHandle first = model ? model->GetFirstSelected() : WNodeHandle();
    const bool selectionMoved = first != m_lastFirstSelected;
    if (selectionMoved) m_lastFirstSelected = first, m_editPending = false, changed = true;
    // Edits not yet applied win over the document while the same object stays first in the
    // selection. A different first object has just dropped them, one line up.
    if (m_editPending) return false;
    // The docker is disabled while its fields change and enabled again at the end; without a draw
    // model it stays disabled.
    if (m_enableDocker) m_enableDocker = 0, NotifyPropertyChanged(L"EnableDocker");
    if (!model) return false;
    KBN_LENS lens;
    lens.kind = 255;
    const NodeData* data = first ? model->GetData(first) : nullptr;
    if (data && LNS_HasLensProperties(*data)) LNS_CopyLensFromSpNode(*data, lens);
    bool result = false, viewpointTaken = false;
    if (lens.kind == 255 || lens.kind == LENS_TRANSPARENCY) {
        // No lens of the docker's: the object's uniform fill is offered as the first colour.
        if (data && data->fill.kind == FILL_UNIFORM && !(data->fill.color == m_colors[0])) m_colors[0] = data->fill.color, changed = true;
        result = first ? true : changed;
        if (selectionMoved) {
            m_checkOutline = m_enableColorPicker1 = m_checkFill = m_enableColorPicker2 = 1;
            m_visibleViewpointEdit = m_checkViewpoint = m_checkFrozen = m_removeFace = 0;
            // m_kindInForce is left as it was here; UpdatePreview copies the shown kind into it.
            m_shownKind = 0;
        }
    } else {
        switch (lens.kind) {
        case LENS_TINT: {
            // The inverse of LensKinds::TintMode: mode 7 is kind 6, and the three palette modes 8
            // to 10 are all kind 4. A mode not listed leaves m_kindInForce unchanged.
            static const std::map<int, std::uint32_t> kKindOfMode{{0, 10}, {1, 3}, {2, 2}, {3, 7}, {4, 1}, {5, 9},
                                                                  {7, 6},  {8, 4}, {9, 4}, {10, 4}};
            const auto found = kKindOfMode.find(lens.subKind);
            if (found != kKindOfMode.end()) m_kindInForce = found->second;
            const int mode = lens.subKind;
            // The remaining listed modes, 3, 4 and 7, belong to kinds defined without a colour, so
            // the docker's first colour is kept.
            if (mode == 0 || mode == 1 || mode == 2 || mode == 5 || (mode >= 8 && mode <= 10)) m_colors[0] = lens.color1;
            if (mode >= 8 && mode <= 10) {
                m_colors[1] = lens.color2;
                m_paletteType = mode - 8;
                m_previewDirty = true;
            }
            // Read as a signed 16-bit number so that negative rates survive: 65036 becomes -500,
            // which is -50 percent.
            m_recordRate = static_cast<std::int16_t>(lens.rate);
            break;
        }
        case LENS_MAGNIFY:
            m_recordRate = static_cast<std::int16_t>(lens.rate);
            // A record rate of 10 means a factor of 1.0, which is kind 12; any other is kind 8,
            // such as 20 for 2.0.
            m_kindInForce = m_recordRate == 10 ? 12 : 8;
            break;
        case LENS_FISHEYE:
            m_kindInForce = 5;
            m_recordRate = static_cast<std::int16_t>(lens.rate);
            break;
        case LENS_WIREFRAME:
            m_kindInForce = 11;
            SetCheckWithPicker(m_checkOutline, m_enableColorPicker1, lens.outlineMode == 2, L"CheckOutline,EnableColorPicker1");
            SetCheckWithPicker(m_checkFill, m_enableColorPicker2, lens.fillMode == 2, L"CheckFill,EnableColorPicker2");
            m_colors[0] = lens.color1, m_colors[1] = lens.color2;
            break;
        default: break;
        }
        m_checkFrozen = lens.frozen ? 1 : 0;
        if (m_kindInForce != remembered) {
            m_shownKind = m_kindInForce > 11 ? 0 : m_kindInForce;
            NotifyPropertyChanged(L"EffectSelected");
            // These calls also put the rates of both kinds back to their defaults. The object's
            // own rate survives in m_recordRate, and LoadRatesFromRecord below must run after them
            // to bring it back.
            NotifyEffectBox(m_shownKind);
            NotifyEffectBox(remembered);
            if (m_editingStarted) {
                if (m_shownKind == LensKinds::kViewpoint) NotifyPropertyChanged(L"XYUnits");
                SetViewpointEditing(true);
            } else {
                UpdateControlStates(true);
                if (m_shownKind == LensKinds::kViewpoint) NotifyPropertyChanged(L"XYUnits");
                if (m_editState != 0) NotifyPropertyChanged(L"ShowEditViewpointBox");
                else m_shownKind = m_kindInForce, NotifyEffectBox(m_shownKind);
            }
        }
        result = true;
        if (lens.viewpointOn) {
            m_viewpoint = {double(lens.viewpointX), double(lens.viewpointY)};
            SetViewpoint(m_viewpoint);
            m_defaultPoint = m_viewpoint;
            SetViewpointEditing(true);
            EnableViewpointControls();
            viewpointTaken = true;
        }
    }
    // m_enableApply has to be settled before UpdateColorPickerEnables, which hands it to the
    // pickers.
    RecomputeEnableApply(true);
    LoadRatesFromRecord();
    UpdateColorPickerEnables();
    // The object's own view point, when it has one, must not be overwritten by the centre.
    if (!viewpointTaken) {
        CenterLensViewPoint(m_document, this);
        SetViewpoint(m_viewpoint);
        m_defaultPoint = m_viewpoint;
    }
    if (result || changed) {
        ResetPreviewImage();
        UpdatePreview();
    }
    m_enableDocker = 1;
    NotifyPropertyChanged(L"*");
    return result;
}

void WLensDS::SetCheckWithPicker(int& check, int& enable, int value, const wchar_t* announce) {
    if (check == value) return;
    check = enable = value;
    NotifyPropertyChanged(announce);
    m_previewDirty = true;
}

// ---- kinds ----

WXmlNode WLensDS::BuildEffectList() {
    // Each call appends a new Container, which is why GetLensEffectList keeps the result. The
    // enumValue attribute carries the kind's number and is what the selection is later matched by;
    // the guid is new each time.
    WXmlNode list = m_xml.GetRootElement().AppendChild(L"Container");
    for (std::uint32_t kind = 0; kind < LensKinds::kCount; ++kind) {
        WXmlNode item = list.AppendChild(L"itemData");
        item.SetAttribute(L"type", L"statusText");
        item.SetAttribute(L"guid", NewGuidText());
        item.SetAttribute(L"text", Framework::Resources::GetString(LensKinds::Find(kind)->captionKey));
        item.SetAttribute(L"enumValue", QvoString(std::to_wstring(kind)));
    }
    return list;
}

WXmlNode WLensDS::GetLensEffectList() {
    InitializeOnce();
    m_listBound = true;
    if (m_list && m_list.GetFirstChild()) return m_list.Clone();
    m_list = BuildEffectList();
    NotifyPropertyChanged(L"EffectSelected");
    return m_list.Clone();
}

WXmlNode WLensDS::GetEffectSelected() {
    if (!m_list) return WXmlNode();
    // The view-point box has no list item, so the kind in force is looked up instead.
    const std::uint32_t kind = m_shownKind == LensKinds::kViewpoint ? m_kindInForce : m_shownKind;
    const WXmlNode item = m_list.SelectSingleNode(QvoString::Format(L"itemData[@enumValue='%u']", kind));
    return item ? item.Clone() : WXmlNode();
}

void WLensDS::PutEffectSelected(const WXmlNode& item) {
    if (!item || !item.HasAttribute(L"enumValue")) return;
    const QvoString text = item.GetAttribute(L"enumValue");
    wchar_t* end = nullptr;
    const long long read = std::wcstoll(text.c_str(), &end, 10);
    // Text with no number gives 0. A -1 becomes 4294967295 as unsigned, so the one test below
    // turns it into 0 too, just like 13.
    auto value = static_cast<std::uint32_t>(end == text.c_str() ? 0 : read);
    if (value > 12) value = 0;
    // With the view-point box open, or the same kind chosen again, the shown kind and the rates
    // stay; the choice is just recorded as the kind in force.
    if (m_shownKind == LensKinds::kViewpoint || m_shownKind == value) {
        m_kindInForce = value;
        NotifyPropertyChanged(L"EffectSelected");
        return;
    }
    const std::uint32_t oldShown = m_shownKind;
    const std::uint32_t oldInForce = m_kindInForce;
    m_shownKind = value;
    // From here on ReadLensFromSelection keeps off these fields until the lens is applied or
    // another object comes first in the selection.
    m_editPending = m_previewDirty = true;
    NotifyPropertyChanged(L"EffectSelected");
    m_enableCheckViewpoint = m_enableCheckFrozen = oldInForce != 0 ? 1 : 0;
    NotifyPropertyChanged(L"EnableCheckFrozen,EnableCheckViewpoint");
    m_enableRemoveFace = value == 0 || value == 5 || value == 8 || value == 12 ? 0 : 1;
    NotifyPropertyChanged(L"EnableRemoveFace");
    // Both boxes are announced, as one may open and the other close. The calls also reset both
    // kinds' rates: going from 8 to 12 sets m_magnify to 1.0 and then to 2.0, and
    // LoadRatesFromRecord below makes it 1.0 again.
    NotifyEffectBox(value);
    NotifyEffectBox(oldShown);
    if (value < LensKinds::kViewpoint && value != m_kindInForce) {
        m_kindInForce = value;
        if (m_stateActive) EndViewpointState();
        ShowViewpointBox(false);
        // The order matters: the new kind's default goes into m_recordRate and is then converted
        // to the shown rate. Loading first would read the old kind's units, such as a fish-eye's
        // 100 as a factor of 10.0.
        SetLensTypeDefaults();
        LoadRatesFromRecord();
        UpdateColorPickerEnables();
        if (m_editingStarted) {
            if (m_shownKind == LensKinds::kViewpoint) NotifyPropertyChanged(L"XYUnits");
            SetViewpointEditing(true);
        } else {
            UpdateControlStates(true);
            ShowViewpointBox(false);
        }
    }
    ResetPreviewImage();
    UpdatePreview();
    NotifyPropertyChanged(L"*");
}

// Announces the box of a kind and, for kinds with a rate, also puts that rate back to its default.
// A caller that wants to keep a rate must load it from m_recordRate afterwards.
void WLensDS::NotifyEffectBox(std::uint32_t kind) {
    switch (kind) {
    case 0:
    case 7: NotifyPropertyChanged(L"ShowEmptyBox"); break;
    case 1:
    case 5:
    case 6:
        NotifyPropertyChanged(L"ShowBrightenBox");
        ResetKindRate(kind);
        NotifyPropertyChanged(L"ColorRatePercent");
        break;
    case 2:
    case 3:
    case 10:
        ResetKindRate(kind);
        NotifyPropertyChanged(L"ShowColorTransparencyBox,ColorRatePercent");
        break;
    case 4: NotifyPropertyChanged(L"ShowCustomColorMapBox"); break;
    case 8:
        m_magnify = 2.0;
        NotifyPropertyChanged(L"ShowMagnifyBox,ColorRatePercent");
        break;
    case 9: NotifyPropertyChanged(L"ShowTintedGrayscaleBox"); break;
    case 11: NotifyPropertyChanged(L"ShowWireframeBox"); break;
    case 12: m_magnify = 1.0; break;
    case 13: NotifyPropertyChanged(L"ShowEditViewpointBox"); break;
    default: break;
    }
}

// ---- rates ----

int* WLensDS::RateSlot(LensKinds::RateSlot slot) {
    // Null for kNoRate, which is -1, and for the two magnify slots, 6 and 7, which are no part of
    // m_rates; the factor is held in m_magnify.
    return slot >= LensKinds::kRate1 && slot <= LensKinds::kRate5 ? &m_rates[slot] : nullptr;
}

void WLensDS::ResetKindRate(std::uint32_t kind) {
    switch (kind) {
    case 1: case 2: case 3: case 10: *RateSlot(LensKinds::Find(kind)->slot) = 50; break;
    case 5: m_rates[LensKinds::kRate5] = 100; break;
    case 6: m_rates[LensKinds::kRate6] = 0; break;
    case 8: m_magnify = 2.0; break;
    case 12: m_magnify = 1.0; break;
    default: break;
    }
}

// Despite the name the value is a factor for the magnify kinds, 2.0 for twice the size, and a
// percentage for the others. Kinds without a rate give 0.
double WLensDS::GetColorRatePercent() {
    const LensKinds::KindInfo* info = LensKinds::Find(m_shownKind);
    if (!info) return 0.0;
    if (info->slot == LensKinds::kMagnify) return m_magnify;
    if (info->slot == LensKinds::kFixedMagnify) return 1.0;
    const int* slot = RateSlot(info->slot);
    return slot ? double(*slot) : 0.0;
}

void WLensDS::PutColorRatePercent(const double& value) {
    m_editPending = true;
    // NaN must not get through, since clamp would hand it on and it has no int value. Kinds 4, 7
    // and 9 pass this test but have no slot, so nothing is stored for them.
    if (std::isfinite(value) && m_shownKind >= 1 && m_shownKind <= 10) {
        // Example: 150 for kind 1 is stored as 100, and 0.05 for kind 8 as 0.1.
        const LensKinds::KindInfo* info = LensKinds::Find(m_shownKind);
        // A script may pass any number: it is kept within the box's range.
        const double inRange = std::clamp(value, info->rateMin, info->rateMax);
        bool stored = true;
        if (info->slot == LensKinds::kMagnify) m_magnify = inRange;
        else if (int* slot = RateSlot(info->slot)) *slot = Round(inRange);
        else stored = false;
        if (stored) {
            NotifyPropertyChanged(L"ColorRatePercent");
            m_previewDirty = true;
            StoreRateIntoRecord();
        }
    }
    ResetPreviewImage();
    UpdatePreview();
    NotifyPropertyChanged(L"*");
}

// Turns the shown rate into record units: tenths of a percent for the tints, plain percent for
// fish-eye, tenths of a factor for magnify. Kind 10 is stored reversed, so 30 percent becomes (100
// - 30) * 10 = 700, and a factor of 2.5 becomes 25. Kinds without an adjustable rate get the
// type's default, if there is one.
void WLensDS::StoreRateIntoRecord() {
    switch (m_kindInForce) {
    case 1: m_recordRate = m_rates[LensKinds::kRate1] * 10; break;
    case 2: m_recordRate = m_rates[LensKinds::kRate2] * 10; break;
    case 3: m_recordRate = m_rates[LensKinds::kRate3] * 10; break;
    case 6: m_recordRate = m_rates[LensKinds::kRate6] * 10; break;
    case 5: m_recordRate = m_rates[LensKinds::kRate5]; break;
    case 8: m_recordRate = Round(m_magnify * 10); break;
    case 10: m_recordRate = (100 - m_rates[LensKinds::kRate10]) * 10; break;
    default: SetLensTypeDefaults(); break;
    }
}

// The inverse of StoreRateIntoRecord: for kind 10 a record rate of 700 gives 100 - 70 = 30. The
// integer divisions drop tenths of a percent, so 505 shows as 50 for kind 1.
void WLensDS::LoadRatesFromRecord() {
    switch (m_kindInForce) {
    case 1: m_rates[LensKinds::kRate1] = m_recordRate / 10; break;
    case 2: m_rates[LensKinds::kRate2] = m_recordRate / 10; break;
    case 3: m_rates[LensKinds::kRate3] = m_recordRate / 10; break;
    case 6: m_rates[LensKinds::kRate6] = m_recordRate / 10; break;
    case 5: m_rates[LensKinds::kRate5] = m_recordRate; break;
    case 8: m_magnify = m_recordRate / 10.0; break;
    case 10: m_rates[LensKinds::kRate10] = 100 - m_recordRate / 10; break;
    case 12: m_magnify = 1.0; break;
    default: break;
    }
    NotifyPropertyChanged(L"ColorRatePercent");
}

void WLensDS::SetLensTypeDefaults() {
    // The free function of the same name works on a record, so the kind and rate are passed in and
    // the rate is taken back; kinds it does not list keep the rate they had.
    LensRecord record{static_cast<int>(m_kindInForce), m_recordRate};
    ::SetLensTypeDefaults(record);
    m_recordRate = record.rate;
}

QvoString WLensDS::GetPrefix() {
    const wchar_t* key = LensKinds::PrefixKey(m_shownKind);
    return *key ? Framework::Resources::GetString(key) : QvoString();
}

QvoString WLensDS::GetSuffix() {
    const QvoString key = LensKinds::SuffixKey(m_shownKind);
    return key.IsEmpty() || key == L"x" ? key : Framework::Resources::GetString(key);
}

// ---- colours ----

QvoUtils::Any WLensDS::GetSelectedColorFirst() { return QvoUtils::Any(m_colors[0]); }
QvoUtils::Any WLensDS::GetSelectedColorSecond() { return QvoUtils::Any(m_colors[1]); }
void WLensDS::PutSelectedColorFirst(const QvoUtils::Any& value) { PutSelectedColor(0, value); }
void WLensDS::PutSelectedColorSecond(const QvoUtils::Any& value) { PutSelectedColor(1, value); }

void WLensDS::PutSelectedColor(int which, const QvoUtils::Any& value) {
    const CLR_COLORSPEC* colour = QvoUtils::any_cast<CLR_COLORSPEC>(&value);
    if (!colour || *colour == m_colors[which]) return;
    // Stored before the picker is told: the picker's handler calls this method again, and that
    // call ends at the comparison above.
    m_colors[which] = *colour;
    if (m_pickers[which])
        if (colorUI::IColorSelector* selector = m_pickers[which]->GetSelector()) selector->SetColor(*colour);
    NotifyPropertyChanged(which ? L"SelectedColorSecond,SelectedColorItemSecond" : L"SelectedColorFirst,SelectedColorItemFirst");
    m_previewDirty = true;
    ResetPreviewImage();
    UpdatePreview();
}

void WLensDS::SwapColors() {
    m_editPending = true;
    std::swap(m_colors[0], m_colors[1]);
    NotifyPropertyChanged(L"SelectedColorFirst,SelectedColorItemFirst");
    NotifyPropertyChanged(L"SelectedColorSecond,SelectedColorItemSecond");
    m_previewDirty = true;
    ResetPreviewImage();
    UpdatePreview();
}

QvoString WLensDS::GetCurrentColorPaletteType() {
    return kPaletteNames[m_paletteType == 1 || m_paletteType == 2 ? m_paletteType : 0];
}

void WLensDS::PutCurrentColorPaletteType(const QvoString& text) {
    // Text that matches none of the names leaves -1, which GetCurrentColorPaletteType reports as
    // direct and which the lens record also gets as direct.
    int type = -1;
    for (int i = 0; i < 3; ++i)
        if (text.CompareNoCase(kPaletteNames[i]) == 0) type = i;
    if (type == m_paletteType) return;
    m_editPending = m_previewDirty = true;
    m_paletteType = type;
    ResetPreviewImage();
    UpdatePreview();
    NotifyPropertyChanged(L"CurrentColorPaletteType");
}

void WLensDS::UpdateColorPickerEnables() {
    // The wireframe kind ties each picker to its own check box; the others use m_enableApply,
    // which must be up to date by now.
    if (m_kindInForce == 11) m_enableColorPicker1 = m_checkOutline, m_enableColorPicker2 = m_checkFill;
    else m_enableColorPicker1 = m_enableColorPicker2 = m_enableApply;
    NotifyPropertyChanged(L"EnableColorPicker1,EnableColorPicker2");
}

void WLensDS::UpdateFreezeEnable() {
    if (m_kindInForce == 0) {
        m_enableCheckFrozen = 0;
    } else {
        m_enableCheckFrozen = 1;
        // Only objects that draw a shape can be frozen.
        if (CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr)
            for (const WNodeHandle& node : model->GetSelection()) {
                const NodeData* data = model->GetData(node);
                if (!data || data->treeType != TREE_OBJECT || data->objectType == OBJ_GUIDELINE) m_enableCheckFrozen = 0;
            }
    }
    NotifyPropertyChanged(L"EnableCheckFrozen");
}

// ---- the lens record, preview and applying ----

bool WLensDS::DefineLensRecord(KBN_LENS& lens) {
    CacheDocumentAndView();
    // On false the record is left untouched. Kinds 0 and 13 have no record: 0 is applied by
    // clearing the lens.
    if (!m_document || m_kindInForce < 1 || m_kindInForce > 12) return false;
    const CLR_COLORSPEC& c1 = m_colors[0];
    const CLR_COLORSPEC& c2 = m_colors[1];
    const int mode = LensKinds::TintMode(m_kindInForce, m_paletteType);
    switch (m_kindInForce) {
    case 1: case 6: LENSDefineTintLens(lens, m_recordRate, mode, nullptr, m_document); break;
    case 7: LENSDefineTintLens(lens, 0, mode, nullptr, m_document); break;
    case 9: LENSDefineTintLens(lens, 0, mode, &c1, m_document); break;
    case 2: case 3: case 10: LENSDefineTintLens(lens, m_recordRate, mode, &c1, m_document); break;
    case 4: LENSDefineTintLensFor6(lens, 0, mode, c1, c2, m_document); break;
    case 5: LENSDefineFisheyeLens(lens, m_recordRate, m_document); break;
    case 8:
    case 12:
        // A rate of 0 is replaced by the kind's default factor, 2.0 for kind 8 and 1.0 for kind
        // 12, and the change stays in m_recordRate.
        if (m_recordRate == 0) m_recordRate = m_kindInForce == 8 ? 20 : 10;
        LENSDefineMagnifyLens(lens, m_recordRate, m_document);
        break;
    case 11: LENSDefineWireframeLens(lens, m_checkOutline ? 2 : 1, c1, m_checkFill ? 2 : 1, c2, m_document); break;
    default: break;
    }
    // The view point, the freeze and the face.
    if (m_checkViewpoint) LENSSetViewpoint(lens, true, Round(m_viewpoint.x), Round(m_viewpoint.y));
    else LENSSetViewpoint(lens, false, 0, 0);
    LENSSetFreeze(lens, m_checkFrozen != 0);
    LENSSetFace(lens, m_removeFace == 0);
    return true;
}

// Brings the kind in force and the bound view up to date after a change, then applies the lens
// when auto-apply is on. Returns early when neither a new selection nor a changed setting is
// flagged.
void WLensDS::UpdatePreview() {
    CacheDocumentAndView();
    if (!m_document) return;
    const bool wasDirty = m_previewDirty;
    if (!m_selectionChanged && !m_previewDirty) return;
    // Number 13 is left out, so opening the view-point box does not replace the lens kind.
    if (m_shownKind != LensKinds::kViewpoint && m_shownKind <= 12) m_kindInForce = m_shownKind;
    KBN_LENS lens;
    if (m_kindInForce != 0) DefineLensRecord(lens);
    // Cleared before the notices, so that a change made in answer to them marks the preview anew
    // and is not lost.
    m_previewDirty = false;
    NotifyPropertyChanged(L"*");
    // Tests the mark as it was on entry, since it has been cleared by now. An update due to
    // m_selectionChanged alone applies nothing.
    if (wasDirty && m_checkAutoApply) {
        const bool saved = m_previewDirty;
        m_autoApplying = true;
        if (HasValidSelection()) ApplyEffect();
        // Marks made while ApplyEffect ran are dropped, or an automatic apply could call for
        // another one.
        m_previewDirty = saved;
        m_autoApplying = false;
    }
}

void WLensDS::ApplyEffect() {
    // The fields now count as applied, so a later refresh may read them back from the object.
    m_editPending = false;
    NotifyPropertyChanged(L"CheckFrozen,RemoveFace");
    // DefineLensRecord below reads m_recordRate, so the shown rate is converted first.
    StoreRateIntoRecord();
    CacheDocumentAndView();
    CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    int contained = 0;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // The two counts are tested apart: 150 selected objects with a contained total of 150 pass,
    // while 202 on either side stops the whole apply.
    for (const WNodeHandle& node : selection) contained += CountContainedObjects(*model, node);
    if (static_cast<int>(selection.size()) > kMostLensObjects || contained > kMostLensObjects) {
        QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(kTooManyObjectsKey));
        return;
    }
    if (selection.empty()) return;
    // Tints and maps cannot change a spot colour, only its process look: the user is told.
    const NodeData* first = model->GetData(selection.front());
    const bool tinting = m_kindInForce == 0 || m_kindInForce == 2 || m_kindInForce == 3 || m_kindInForce == 4 ||
                         m_kindInForce == 6 || m_kindInForce == 7;
    // Looks at the first object alone, and not if it already has a lens. This is just a notice:
    // the lens is applied all the same.
    if (tinting && first && !LNS_HasLensProperties(*first) && !OBJCheckLensSpot(m_document, selection.front(), nullptr))
        QvoComponent::MessageMgr::ShowWarning(Framework::Resources::GetString(kLensOnSpotKey));
    if (m_kindInForce >= 1 && m_kindInForce <= 12) {
        KBN_LENS lens;
        DefineLensRecord(lens);
        LogLens(&lens);
    } else if (m_kindInForce == 0) {
        LogLensClear(m_document);
    }
}

bool WLensDS::LogLens(const KBN_LENS* lens) {
    if (!m_document) return false;
    // A null lens means removal and counts as success; false means there was no document.
    if (!lens) return LogLensClear(m_document), true;
    KBN_LENS record;
    record = *lens;
    LogLensSet(m_document, 0, record);
    return true;
}

// Just clears the flag; the next InitializeOnce then sets kind, colours and rates back to their
// starting values before it reads the selection.
void WLensDS::OnDockerClose() { m_initialized = false; }

void WLensDS::OnHelp() { UTLShowHelp(L"IDDH_LR_LENS_DOCKER"); }

// ---- defaults and centring ----

void SetLensTypeDefaults(LensRecord& lens) {
    // Rates in record units, matching the shown defaults in ResetKindRate: 500 is 50 percent, also
    // for the reversed kind 10, while 20 is a factor of 2.0 and 10 one of 1.0. Both places must
    // change together.
    switch (lens.type) {
    case 1:
    case 2:
    case 3:
    case 10: lens.rate = 500; break;
    case 5: lens.rate = 100; break;
    case 6: lens.rate = 0; break;
    case 8: lens.rate = 20; break;
    case 12: lens.rate = 10; break;
    default: break;
    }
}
