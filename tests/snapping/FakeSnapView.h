// A view for snapping tests: device = document coordinates, a document
// with settable preferences, page and grid, a feedback-object manager, and
// the application's snapping preferences restored afterwards.
#pragma once

#include <cmath>
#include <memory>

#include "DocEngine/WAppPrefs.h"
#include "Framework/ModifierKeyMgr.h"
#include "TransientDraw/ObjectMgr.h"
#include "platform/TransientDraw/FakeTransientView.h"
#include "snapping/SnapView.h"

// Sets the application's snapping preferences for a test and puts the
// defaults back afterwards.
class SnapPrefsScope {
public:
    // Resetting at both ends means a test starts from known values whatever ran before it, and
    // leaves the same values behind.
    SnapPrefsScope() { Reset(); }
    ~SnapPrefsScope() { Reset(); }
    WAppPrefs prefs;

private:
    // Writes fixed values; those in force earlier are not saved.
    void Reset() {
        prefs.SetSnapOff(false);
        prefs.SetGravityRadius(10);
        prefs.SetGravitySnap(true);
        prefs.SetDynamicGuides(false);
        prefs.SetSnapToGrid(false);
        prefs.SetHighlightSnapNodes(true);
        prefs.SetShowSnapScreenTip(true);
    }
};

// Reports a key as pressed when its guid is in the held list, which tests fill directly.
class FakeKeys : public ICmnUI_ModifierKeyMgr {
public:
    bool IsModifierKeyPressed(const QvoString& guid) const override {
        for (const QvoString& held : this->held)
            if (held == guid) return true;
        return false;
    }
    QvoString GetModifierKeyText(const QvoString&) const override { return {}; }
    std::vector<QvoString> held;
};

// Answers from public fields that a test may change between calls. Clearing hasApp or hasKeys
// makes the matching getter return null, which lets a test run without that service.
class FakeSnapView : public ISnapView {
public:
    FakeSnapView() : objects(Transient::IObjectMgr::CreateInstance(&transientView)) {}

    WAppPrefs* GetAppPrefs() override { return hasApp ? &prefs.prefs : nullptr; }
    ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() override { return hasKeys ? &keys : nullptr; }
    bool AcquireCurrentDC() override { return hasDC; }
    void ReleaseCurrentDC() override {}
    POINT LogicalToDevice(POINT p) override { return p; }
    // The scale is pixels per document unit: at 2, ten pixels are 5 units. Only lengths use it;
    // LogicalToDevice passes points through unchanged.
    double DeviceToLogicalLength(double pixels) override { return pixels / scale; }
    double LogicalToDeviceLength(double units) override { return units * scale; }
    RECT ComputePickRect(int x, int y, int size) override {
        // The size is remembered so that a test can check the radius asked for. The rectangle has
        // y growing upwards: (100, 100) with size 10 gives left 90, top 110, right 110, bottom 90.
        lastPickSize = size;
        return RECT{x - size, y + size, x + size, y - size};
    }
    Transient::IObjectMgr* GetTransientObjectMgr() override { return objects.get(); }
    Transient::IPenStyleOverride* GetPenStyleOverride() override { return nullptr; }
    void ShowSelectionDescription() override { ++descriptions; }
    bool HasDocument() override { return hasDocument; }
    bool GetDocumentPrefs(SnapDocumentPrefs& out) override {
        // The output is filled even without a document; the return value alone tells whether it
        // counts.
        out = documentPrefs;
        return hasDocument;
    }
    bool GetActivePageRect(RECT& rect) override {
        rect = page;
        return hasDocument;
    }
    bool SnapToGrid(POINT& p) override {
        if (!hasDocument || gridStep <= 0) return false;
        // Rounds to the nearest multiple of the step, halves away from zero: with step 100, 130
        // becomes 100 and 260 becomes 300. A refused call returns earlier and leaves the point as
        // it was.
        p.x = LONG(std::lround(double(p.x) / gridStep) * gridStep);
        p.y = LONG(std::lround(double(p.y) / gridStep) * gridStep);
        return true;
    }
    bool CanSnapToPixels() override { return true; }
    bool IsZoomedToPixelGridThreshold() override { return zoomedToPixels; }
    bool GetDefaultOutline(SnapOutline& o, bool& open) override {
        o = defaultOutline;
        open = openLineTool;
        return true;
    }
    bool GetSelectionOutline(SnapOutline& o, bool& open) override {
        o = selectionOutline;
        open = false;
        return hasSelection;
    }
    std::vector<WNodeHandle> GetObjectsInDrag() override { return inDrag; }

    SnapPrefsScope prefs;
    FakeKeys keys;
    // Must stay declared before objects, which is constructed with this member's address and is
    // destroyed before it.
    FakeTransientView transientView;
    std::shared_ptr<Transient::IObjectMgr> objects;
    bool hasApp = true, hasKeys = true, hasDC = true, hasDocument = true, zoomedToPixels = true;
    bool openLineTool = false, hasSelection = false;
    double scale = 1.0;
    SnapDocumentPrefs documentPrefs;
    // Left 0, top 1000, right 2000, bottom 0: the top has the larger y.
    RECT page{0, 1000, 2000, 0};
    int gridStep = 0;  // 0: no grid
    SnapOutline defaultOutline, selectionOutline;
    // Stays -1 until a pick rectangle has been asked for.
    int lastPickSize = -1;
    std::vector<WNodeHandle> inDrag;
    int descriptions = 0;
};
