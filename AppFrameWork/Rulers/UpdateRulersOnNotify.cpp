/*
 * Writes ruler settings into a document's preferences and brings its views up to date.
 * ApplyRulerSettings compares the flagged values with the stored ones, gathers the outcome in
 * "changed" and "full", and notifies once at the end. RefreshViews takes that event and acts only
 * when the document is the active one. The event names the document by the address of its
 * IDrawDocComponent base, so sender and receiver must both cast to that base.
 */
#include "AppFrameWork/Rulers/UpdateRulersOnNotify.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Utilities/CallJournal.h"

namespace {

constexpr const wchar_t* kUpdateRulers = L"UpdateRulers";

// The cast comes before the conversion to an integer because a base's address can differ from that
// of the whole object; without it the comparison in RefreshViews could fail for the same document.
std::uint64_t EventValueOf(WQZDoc* document) {
    return reinterpret_cast<std::uint64_t>(static_cast<IDrawDocComponent*>(document));
}

// Writes `value` over `slot`; true when it differed.
template <typename T>
bool Store(T& slot, const T& value) {
    if (slot == value) return false;
    slot = value;
    return true;
}

}  // namespace

UpdateRulersOnNotify& UpdateRulersOnNotify::Create() {
    static UpdateRulersOnNotify instance;  // thread-safe creation, destroyed at exit
    return instance;
}

void UpdateRulersOnNotify::InitEventMap() {
    EventRegister0<UpdateRulersOnNotify>::Create(*this, L"AppShuttingDown", this,
                                                 &UpdateRulersOnNotify::OnAppShuttingDown);
    // The two event values are the document and the full flag, in the order in which
    // ApplyRulerSettings sends them.
    EventRegister2<UpdateRulersOnNotify, std::uint64_t, bool>::Create(*this, kUpdateRulers, this,
                                                                     &UpdateRulersOnNotify::RefreshViews);
}

void UpdateRulersOnNotify::OnAppShuttingDown() { QvoUtils::JournalStep("UpdateRulersOnNotify::OnAppShuttingDown"); }

void UpdateRulersOnNotify::ApplyRulerSettings(WQZDoc* document, const RulerSettingsRecord& record) {
    if (!document) return;
    CDocPrefs& prefs = document->GetDocPrefs();
    auto& hub = IAppEventBroadcaster::GetInstance();
    // The event stays disabled from here to the EnableEvent at the end, so an early return must
    // not be added in between.
    hub.DisableEvent(kUpdateRulers);
    bool changed = false, full = false;
    const auto unitChange = [&](int before, int after) {
        if (before == after) return;
        changed = true;
        // Pixel rulers count in another grid: everything is laid out anew.
        if (before == UNIT_PIXELS || after == UNIT_PIXELS) full = true;
    };
    if (record.flags & kRulerHorizontalUnit) {
        // The old unit has to be read before SetUnit overwrites it, or no change would be seen.
        unitChange(prefs.GetUnit(), record.horizontalUnit);
        prefs.SetUnit(record.horizontalUnit);
        // The nudge unit follows the horizontal unit only, and only when the preferences ask for
        // it.
        if (prefs.GetNudgeFollowsUnit()) prefs.SetNudgeUnit16(static_cast<short>(record.horizontalUnit));
    }
    if (record.flags & kRulerVerticalUnit) {
        unitChange(prefs.GetVerticalUnit(), record.verticalUnit);
        prefs.SetVerticalUnit(record.verticalUnit);
    }
    if (record.flags & kRulerDrawingScale && prefs.GetDrawingScale() != record.drawingScale) {
        prefs.SetDrawingScale(record.drawingScale);
        changed = true;
    }
    CDocPrefs::RulerValues values = prefs.GetRulerValues();
    bool ticks = false;
    if (record.flags & kRulerTicksHorizontal) ticks |= Store(values.ticksHorizontal, int(record.ticksHorizontal));
    // The |= operator runs Store even when ticks is already true; with a short-circuiting || the
    // vertical value would be lost whenever the horizontal one had changed.
    if (record.flags & kRulerTicksVertical) ticks |= Store(values.ticksVertical, int(record.ticksVertical));
    full |= ticks;
    changed |= ticks;
    // The scale lengths set "changed" but not "full", so on their own they lead to the lighter
    // refresh.
    if (record.flags & kRulerScalePageLength) changed |= Store(values.scalePageLength, record.scalePageLength);
    if (record.flags & kRulerScaleWorldLength) changed |= Store(values.scaleWorldLength, record.scaleWorldLength);
    prefs.SetRulerValues(values);
    if (record.flags & (kRulerOriginX | kRulerOriginY)) {
        // An axis without its flag keeps the present origin: with only kRulerOriginX set, y stays
        // at the stored origin or, if there is none, at the active page's corner.
        DocumentPoint origin = QZRulers::GetRulerOrigin(document);
        const DocumentPoint before = origin;
        if (record.flags & kRulerOriginX) origin.x = record.originX;
        if (record.flags & kRulerOriginY) origin.y = record.originY;
        // An equal origin is not stored, because storing it would stop a document without an
        // origin of its own from following its active page's corner.
        if (origin.x != before.x || origin.y != before.y) {
            QZRulers::SetRulerOrigin(document, origin);
            changed = true;
        }
    }
    if (record.flags & kRulerPageUnit && prefs.GetPageUnit16() != record.pageUnit) {
        prefs.SetPageUnit16(record.pageUnit);
        changed = true;
    }
    if (changed) hub.NotifyListeners<std::uint64_t, bool>(kUpdateRulers, EventValueOf(document), full);
    hub.EnableEvent(kUpdateRulers, true);
}

void UpdateRulersOnNotify::RefreshViews(std::uint64_t document, bool full) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    CDrawlibDoc* active = app ? app->GetActiveDocument() : nullptr;
    // The number is only compared, not turned back into a pointer, so a value from a document that
    // is gone is not dereferenced.
    if (!active || document != reinterpret_cast<std::uint64_t>(static_cast<IDrawDocComponent*>(active))) return;
    RefreshSelectionStatusText();
    for (const auto& view : active->GetViews()) {
        auto* qzView = dynamic_cast<WQZView*>(view.get());
        if (!qzView) continue;
        qzView->InvalidateView();
        if (full) qzView->UpdateRulers();
        else qzView->UpdateRulerScale();
    }
}
