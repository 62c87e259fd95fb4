// The lens docker's view point: its edits, its edit state and the
// view-point drawing states it starts and ends.
#include <cmath>
#include <optional>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "StateMachine/States/LensStates.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Raster/RIPImage.h"
#include "datasources/DataSourcePropertyTable.h"
#include "dockers/Lens/LensPreviewImage.h"
#include "dockers/Lens/LensSource.h"

namespace {

// GetEditEndCaption returns this text while the edit state is 1, and the next one while it is 2.
constexpr const wchar_t* kEditStartCaptionKey = L"bfcfa2d0-803d-e39b-4327-9da9d07dbde7";
constexpr const wchar_t* kEditEndCaptionKey = L"f7ccdab0-36c4-74ba-48a0-3edaf225daeb";
constexpr double kEditLimit = 352321536.0;
constexpr double kDefaultPixelResolution = 11811024.0;  // 300 dots per inch

// Null for a null document and for one that is not a WQZDoc, so each caller needs a fallback of
// its own.
const CDocPrefs* Prefs(CDrawlibDoc* document) {
    auto* qz = dynamic_cast<WQZDoc*>(document);
    return qz ? &qz->GetDocPrefs() : nullptr;
}

// One feedback handle is current for the whole process, not one per document. The provider is
// borrowed: it must outlive its use here or be replaced by null.
ILensFeedbackProvider* s_feedbackProvider = nullptr;
bool s_feedbackFlag = false;
void* s_feedbackHandle = nullptr;

// A feedback handle still current at exit goes back to its provider.
struct FeedbackAtExit {
    // Runs during static destruction, so a provider that is still set must still exist then; with
    // a null provider or no handle nothing happens.
    ~FeedbackAtExit() {
        if (s_feedbackHandle && s_feedbackProvider) s_feedbackProvider->ReleaseFeedback(s_feedbackHandle, s_feedbackFlag);
    }
} s_feedbackAtExit;

}  // namespace

// The callbacks registered here hold `this` or pointers to its members, so the table must not be
// used after the source is gone. One loop serves both axes, with axis 0 as X and 1 as Y.
void WLensDS::BuildViewpointTable() {
    namespace P = DataSourcePropertyTable;
    using Self = WLensDS;
    auto& t = Table();
    for (int axis = 0; axis < 2; ++axis) {
        double* spinner = axis ? &m_spinnerY : &m_spinnerX;
        const wchar_t* name = axis ? L"SpinnerYEdit" : L"SpinnerXEdit";
        P::RegisterFunctions<double>(t, name, std::function<double()>([spinner] { return *spinner; }),
                                   std::function<void(const double&)>([this, spinner, name](const double& value) {
                                       // NaN compares unequal even to itself, so without the
                                       // finite test it would count as a change each time.
                                       // Refusing an equal value also stops a notification from
                                       // echoing back as a new edit.
                                       if (!std::isfinite(value) || *spinner == value) return;
                                       *spinner = value;
                                       // The view point itself may still be the old one after
                                       // this: SyncViewpointIcon recomputes it only while the
                                       // view-point state is active. Otherwise it waits for
                                       // ComputeViewpointFromEdits.
                                       m_editsTyped = true;
                                       NotifyPropertyChanged(name);
                                       SyncViewpointIcon();
                                       m_previewDirty = true;
                                   }));
        P::RegisterFunctions<double>(t, axis ? L"YEditMin" : L"XEditMin",
                                   std::function<double()>([this] { return GetEditLimit(-1); }));
        P::RegisterFunctions<double>(t, axis ? L"YEditMax" : L"XEditMax",
                                   std::function<double()>([this] { return GetEditLimit(1); }));
        P::RegisterFunctions<double>(t, axis ? L"YPixelResolution" : L"XPixelResolution", std::function<double()>([this, axis] {
                                       const CDocPrefs* prefs = Prefs(m_document);
                                       if (!prefs) return kDefaultPixelResolution;
                                       return axis ? prefs->GetResolutionY() : prefs->GetResolutionX();
                                   }));
        // The axes can have different units, but XYUnits takes its text from the horizontal one.
        // Unit 1 is the fallback in both places.
        P::RegisterFunctions<int>(t, axis ? L"YRulerUnits" : L"XRulerUnits", std::function<int()>([this, axis] {
                                    const CDocPrefs* prefs = Prefs(m_document);
                                    if (!prefs) return 1;
                                    return axis ? prefs->GetVerticalUnit() : prefs->GetUnit();
                                }));
    }
    P::RegisterFunctions<int>(t, L"CheckViewpoint", std::function<int()>([this] { return m_checkViewpoint; }),
                              std::function<void(const int&)>([this](const int& value) { SetCheckViewpoint(value); }));
    P::RegisterFunctions<int>(t, L"VisibleViewpointEdit", std::function<int()>([this] { return m_visibleViewpointEdit; }),
                              std::function<void(const int&)>([this](const int& value) { SetViewpointEditing(value); }));
    // A value too large for int turns negative in the cast, and SetDecimalPlaces then ignores it.
    P::RegisterFunctions<unsigned>(t, L"XYDecimalPlaces", std::function<unsigned()>([this] { return m_decimalPlaces; }),
                             std::function<void(const unsigned&)>([this](const unsigned& value) {
                                 SetDecimalPlaces(static_cast<int>(value));
                             }));
    P::RegisterStringAccessors(t, L"EditEndCaption", Binding::Getter<QvoString>::FromMember(this, &Self::GetEditEndCaption));
    // Only kind 0 disables the edit; the starting value 0x80000000 and the view-point box (13)
    // both give 1.
    P::RegisterFunctions<int>(t, L"EnableViewpointEdit", std::function<int()>([this] { return m_shownKind != 0 ? 1 : 0; }));
    P::RegisterStringAccessors(t, L"XYUnits", Binding::Getter<QvoString>::FromMember(this, &Self::GetXYUnits));
    // The canvas's view-point state.
    P::RegisterFunctions<int>(t, L"ViewPointActive", std::function<int()>([this] { return m_stateActive ? 1 : 0; }));
    P::RegisterFunctions<int>(t, L"ViewPointMode", std::function<int()>([this] { return static_cast<int>(m_editState); }));
    P::RegisterCommand(t, L"OnEditViewPoint", this, &Self::OnEditViewPoint);
}

// `sign` is -1 for the minimum and 1 for the maximum, so the range is symmetric about zero. It
// depends on the document's drawing scale, with 1.0 used when there are no preferences.
double WLensDS::GetEditLimit(double sign) {
    const CDocPrefs* prefs = Prefs(m_document);
    return UNITConvertUnitToBase(6, prefs ? prefs->GetDrawingScale() : 1.0, sign * kEditLimit);
}

QvoString WLensDS::GetXYUnits() {
    const CDocPrefs* prefs = Prefs(m_document);
    return UNITGetUnitAsString(prefs ? prefs->GetUnit() : 1, 4);
}

QvoString WLensDS::GetEditEndCaption() {
    if (m_editState == 1) return Framework::Resources::GetString(kEditStartCaptionKey);
    if (m_editState == 2) return Framework::Resources::GetString(kEditEndCaptionKey);
    return QvoString();
}

// Writes the edits directly instead of through their property setters, so the point does not count
// as typed. With the page origin at x 500, a point at x 1500 shows 1000. The cast drops a
// fraction, and the offset must fit 32 bits.
void WLensDS::SetViewpoint(DocumentPoint point) {
    m_viewpoint = point;
    NotifyPropertyChanged(L"XEditMin,XEditMax");
    m_spinnerX = static_cast<std::int32_t>(point.x - m_pageOrigin.x);
    NotifyPropertyChanged(L"YEditMin,YEditMax");
    m_spinnerY = static_cast<std::int32_t>(point.y - m_pageOrigin.y);
    NotifyPropertyChanged(L"SpinnerXEdit,SpinnerYEdit");
    // Needs both edits filled in already: while the state is active this recomputes m_viewpoint
    // from them, so a fraction dropped above is lost from the stored point too.
    SyncViewpointIcon();
    if (m_editPending) m_previewDirty = true;
    NotifyPropertyChanged(L"XYDecimalPlaces,XPixelResolution,YPixelResolution,XYUnits");
}

// An edit of -2.5 with the origin at 100 rounds to -3 and gives 97. The typed flag is left as it
// is; callers clear it through SetEditingViewpoint.
void WLensDS::ComputeViewpointFromEdits() {
    m_viewpoint = {Math::RoundHalfAway(m_spinnerX) + m_pageOrigin.x, Math::RoundHalfAway(m_spinnerY) + m_pageOrigin.y};
}

void WLensDS::SyncViewpointIcon() {
    IDrawViewComponent* view = CachedView();
    if (!view || !m_stateActive) return;
    // The first call runs while m_viewpoint still holds the old point and the second once it holds
    // the new one, so the computation has to stay between them.
    CStateLensViewPoint::ShowIcon(view, true);
    ComputeViewpointFromEdits();
    CStateLensViewPoint::ShowIcon(view, true);
}

// Zero in both edits means the ruler origin, not the document's zero point. With the state active,
// the view point moves there at once through SyncViewpointIcon.
void WLensDS::ResetViewpointEdits(bool reset) {
    if (reset) {
        m_spinnerX = m_spinnerY = 0.0;
        NotifyPropertyChanged(L"XEditMin,YEditMin,SpinnerXEdit,SpinnerYEdit");
        SyncViewpointIcon();
        m_previewDirty = true;
    }
    NotifyPropertyChanged(L"XYDecimalPlaces,XPixelResolution,YPixelResolution");
    NotifyPropertyChanged(L"XRulerUnits,YRulerUnits,XYUnits");
}

void WLensDS::SetViewpointStateActive(bool active) {
    if (active == m_stateActive) return;
    m_stateActive = active;
    if (!active) m_editingStarted = false;
    NotifyPropertyChanged(L"ViewPointActive");
}

// Negative counts are dropped before the unsigned comparison, where they would otherwise look like
// huge values.
void WLensDS::SetDecimalPlaces(int places) {
    if (places < 0 || static_cast<std::uint32_t>(places) == m_decimalPlaces) return;
    m_decimalPlaces = static_cast<std::uint32_t>(places);
    NotifyPropertyChanged(L"XYDecimalPlaces");
}

// Switching on raises edit state 0 to 1 but leaves 1 and 2 alone, so a call during a running edit
// does not restart it. Switching off forces state 0 and also clears the view-point check box.
void WLensDS::SetViewpointEditing(int on) {
    if (m_visibleViewpointEdit != on) {
        m_visibleViewpointEdit = on;
        NotifyPropertyChanged(L"VisibleViewpointEdit");
    }
    if (!on) {
        m_editState = 0;
    } else if (m_editState == 0) {
        m_editState = 1;
        NotifyPropertyChanged(L"EditEndCaption");
    }
    if (m_visibleViewpointEdit == 0) {
        m_checkViewpoint = 0;
        NotifyPropertyChanged(L"CheckViewpoint");
    }
}

// Sets the check box field directly. SetSelectedEffect calls this, and SetCheckViewpoint would
// call SetSelectedEffect again in the middle of its work.
void WLensDS::EnableViewpointControls() {
    m_enableXEdit = m_enableYEdit = m_checkViewpoint = m_visibleViewpointEdit = 1;
    NotifyPropertyChanged(L"EnableXEdit,EnableYEdit,CheckViewpoint,VisibleViewpointEdit");
}

void WLensDS::ShowViewpointBox(bool on) {
    if (m_shownKind == LensKinds::kViewpoint) NotifyPropertyChanged(L"XYUnits");
    if (on) {
        SetViewpointEditing(true);
        return;
    }
    // Turning the box off returns to the kind in force only when no edit is on (state 0); in
    // states 1 and 2 the shown kind stays and the box is merely announced again.
    if (m_editState == 0) {
        m_shownKind = m_kindInForce;
        NotifyEffectBox(m_kindInForce);
    } else {
        NotifyPropertyChanged(L"ShowEditViewpointBox");
    }
}

// `full` also refreshes what depends on the kind in force: the enables and the remove-face option.
// The rate defaults or the view-point edits are handled on every call.
void WLensDS::UpdateControlStates(bool full) {
    if (full) {
        NotifyPropertyChanged(L"PreffixBrightenMagnify,SuffixBrightenMagnify");
        m_enableCheckViewpoint = m_kindInForce != 0 && m_shownKind != 0 ? 1 : 0;
        NotifyPropertyChanged(L"EnableViewpointEdit");
        UpdateFreezeEnable();
        const std::uint32_t k = m_kindInForce;
        // These kinds do not offer the option, so its value is cleared along with its enable and a
        // tick from an earlier kind does not carry over.
        if (k == 0 || k == 5 || k == 8 || k == 12) {
            m_enableRemoveFace = m_removeFace = 0;
            NotifyPropertyChanged(L"RemoveFace,EnableRemoveFace");
        } else {
            m_enableRemoveFace = 1;
            NotifyPropertyChanged(L"EnableRemoveFace");
        }
    }
    if (m_shownKind != LensKinds::kViewpoint) {
        const std::uint32_t k = m_kindInForce;
        if (k == 1 || k == 2 || k == 3 || k == 5 || k == 6 || k == 8 || k == 10)
            NotifyPropertyChanged(L"PreffixBrightenMagnify,SuffixBrightenMagnify");
        // Defaults load only when the kind differs from the last one loaded, so repeated calls
        // keep a rate the user has set. The remembered kind is static and therefore shared by the
        // sources of all documents.
        if (LastDefaultsKind() != k) {
            LastDefaultsKind() = k;
            // Kinds 4, 7, 9 and 11 get no rate reset; they are still remembered, so going from 5
            // to 4 and back to 5 loads the defaults of 5 again.
            if (k >= 1 && k <= 12 && k != 4 && k != 7 && k != 9 && k != 11) {
                ResetKindRate(k);
                NotifyPropertyChanged(L"RateMin,RateMax,ColorRatePercent");
            }
        }
    } else {
        ResetViewpointEdits(true);
    }
    // Also covers the view-point branch, so closing that box does not by itself reload the
    // defaults of the same kind.
    LastDefaultsKind() = m_kindInForce;
}

void WLensDS::EndViewpointState() {
    IDrawViewComponent* view = CachedView();
    IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
    // Sent while m_stateActive is still set, since that flag tells whether there is a state to
    // leave. The flag is cleared afterwards even if the state has already done so.
    if (machine && m_stateActive) machine->SendStateMessage(SM_EXIT, 0, 0, nullptr);
    SetViewpointStateActive(false);
    // SetViewpointStateActive returns early when the flag was already off, and would then leave
    // this one set.
    m_editingStarted = false;
    // Comes after the flag is cleared, so SyncViewpointIcon returns early and the saved point is
    // restored without showing the icon again.
    SetViewpoint(m_defaultPoint);
}

// A value outside 0 to 2 keeps the current state but still runs the switch below. Passing 1 starts
// an edit, 2 ends one, and 0 only marks the preview dirty.
void WLensDS::SetSelectedEffect(int editState) {
    if (editState >= 0 && editState <= 2) m_editState = static_cast<std::uint32_t>(editState);
    SetSelectedEffect();
}

// Works as a toggle between edit states 1 and 2; in state 0 it does nothing beyond marking the
// preview dirty.
void WLensDS::SetSelectedEffect() {
    m_previewDirty = true;
    if (m_editState == 1) {
        m_editState = 2;
        NotifyPropertyChanged(L"EditEndCaption");
        IDrawViewComponent* view = CachedView();
        IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
        // An active state is not pushed a second time; only the docker's side is then brought up
        // to date.
        if (!m_stateActive && machine) {
            machine->EnterState(StateIds::kPick, 0, 0);
            machine->PushState(CStateLensViewPoint::kStateId, 0, 0, SM_ENTER);
            m_editingStarted = true;
            EnableViewpointControls();
            if (m_shownKind == LensKinds::kViewpoint) NotifyPropertyChanged(L"XYUnits");
            SetViewpointEditing(true);
            SetViewpoint(m_viewpoint);
            // Saved after SetViewpoint, which may have rounded the point, so that
            // EndViewpointState returns to the point the edits showed at the start.
            m_defaultPoint = m_viewpoint;
        }
        if (m_shownKind != LensKinds::kViewpoint) {
            // Must run before the shown kind becomes 13. The bound keeps the starting value
            // 0x80000000 from being taken for a lens kind.
            if (m_shownKind <= 12) m_kindInForce = m_shownKind;
            m_shownKind = LensKinds::kViewpoint;
        }
        NotifyPropertyChanged(L"ShowEditViewpointBox");
        NotifyEffectBox(m_kindInForce);
        // The edits follow the check box: it is 1 if the state was started just above, but may be
        // 0 if the state was already active.
        m_enableXEdit = m_enableYEdit = m_visibleViewpointEdit = m_checkViewpoint;
        NotifyPropertyChanged(L"EnableXEdit,EnableYEdit,XYUnits,VisibleViewpointEdit");
    } else if (m_editState == 2) {
        // Ends the edit in the docker only: the box of the kind in force comes back, while the
        // drawing state gets no exit message here and m_stateActive is unchanged.
        m_editState = 1;
        NotifyPropertyChanged(L"EditEndCaption");
        m_shownKind = m_kindInForce;
        if (m_shownKind != LensKinds::kViewpoint) NotifyPropertyChanged(L"EffectSelected");
        if (const LensKinds::KindInfo* info = LensKinds::Find(m_shownKind)) NotifyPropertyChanged(info->box);
        NotifyPropertyChanged(L"ShowEditViewpointBox");
        UpdateColorPickerEnables();
    }
}

// Ticking the box starts an edit at once: the edit state goes from 0 to 1 here and from 1 to 2 in
// the closing SetSelectedEffect. Clearing it leaves the drawing state, sets state 0 and brings
// back the kind in force if the view-point box was shown.
void WLensDS::SetCheckViewpoint(int value) {
    if (value != m_checkViewpoint) {
        m_checkViewpoint = value;
        NotifyPropertyChanged(L"CheckViewpoint");
        if (value) {
            SetViewpointEditing(true);
            if (m_editState != 1) m_editState = 1, NotifyPropertyChanged(L"EditEndCaption");
        } else {
            if (m_stateActive) {
                IDrawViewComponent* view = CachedView();
                // The view may belong to a document with another source, so the exit message goes
                // out only if that source has an active state as well.
                WLensDS* viewLens = view ? FromView(view) : nullptr;
                IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
                if (viewLens && viewLens->m_stateActive && machine) machine->SendStateMessage(SM_EXIT, 0, 0, nullptr);
            }
            SetViewpointEditing(false);
            if (m_editState != 0) m_editState = 0, NotifyPropertyChanged(L"EditEndCaption");
            if (m_shownKind == LensKinds::kViewpoint) {
                m_shownKind = m_kindInForce;
                NotifyEffectBox(m_kindInForce);
                NotifyPropertyChanged(L"ShowEditViewpointBox");
            }
        }
        m_previewDirty = true;
    }
    // Also catches a state that is active although the box was already off, when the block above
    // is skipped.
    if (!value && m_stateActive) EndViewpointState();
    SetSelectedEffect();
}

void WLensDS::OnEditViewPoint() {
    // Keeps a repeated command from stacking a second view-point state.
    if (m_stateActive) return;
    if (IDrawStateMachine* machine = CachedView() ? m_view->GetDrawStateMachine() : nullptr)
        machine->PushState(CStateLensViewPoint::kStateId, 0, 0, SM_ENTER);
    else
        StateMachine::PushState(CStateLensViewPoint::kStateId);
}

// Makes a new image object instead of altering the old one, which lives on for as long as someone
// else shares it.
void WLensDS::ResetPreviewImage() {
    m_previewImage = std::make_shared<WLensEffectPreviewImage>(this);
    NotifyPropertyChanged(L"ItemPreview");
}

WCmnUI_ListItem WLensDS::GetItemPreview() {
    WCmnUI_ListItem item;
    item.image = m_previewImage;
    item.data = 1;
    return item;
}

// Takes ownership of `image` and destroys the previous one; null just releases it. The equality
// test keeps the image from being destroyed when it is passed in again.
void WLensDS::SetPreviewRaster(RIPImage* image) {
    if (image == m_previewRaster) return;
    if (m_previewRaster) RIPDestroyImage(m_previewRaster);
    m_previewRaster = image;
}

// Returns 0 and changes nothing without a model or a lens source.
int CenterLensViewPoint(CDrawlibDoc* document, WLensDS* lens) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !lens) return 0;
    const ZoomPoint origin = PageOrigin(*model, model->GetActivePage());
    // Has to precede SetViewpoint, which shows the point relative to this origin.
    lens->SetPageOrigin({origin.x, origin.y});
    const std::optional<Math::Rect> box =
        model->GetSelectionCount() > 0 ? ObjectDrawnBounds(*model, model->GetFirstSelected()) : std::nullopt;
    // Edges 100 and 401 give 250.5, cut to 250; truncation is towards zero, so -250.5 becomes
    // -250. Without a box the point equals the origin and both edits show 0.
    lens->SetViewpoint(box ? DocumentPoint{std::trunc((box->left + box->right) / 2), std::trunc((box->top + box->bottom) / 2)}
                           : DocumentPoint{origin.x, origin.y});
    return 1;
}

// A release goes to whichever provider is set at that moment, with this flag, so a handle made
// current earlier is returned to the new provider.
void SetLensFeedbackProvider(ILensFeedbackProvider* provider, bool flag) {
    s_feedbackProvider = provider;
    s_feedbackFlag = flag;
}

void SetLensViewpointFeedback(void*, void* handle) {
    void* previous = s_feedbackHandle;
    // The new handle is stored before the old one is released, so a provider that asks for the
    // current handle during the release does not get the one being given up. Null leaves no handle
    // current.
    s_feedbackHandle = handle;
    if (previous && s_feedbackProvider) s_feedbackProvider->ReleaseFeedback(previous, s_feedbackFlag);
}

void* GetLensViewpointFeedback() { return s_feedbackHandle; }
