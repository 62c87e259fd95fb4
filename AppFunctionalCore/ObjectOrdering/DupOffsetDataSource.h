// The duplicate offsets as the property bars edit them, whether duplicating
// is possible, and the duplicate command. The offsets are the document's
// nudge settings (one undoable step per change); without a document they
// are those of the defaults of new documents.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Win32/Guid.h"

class CDrawlibDoc;
class WQZDoc;

class IDupOffsetDataSource {
public:
    // {DD4C96E9-51AA-4E79-B6BB-6B8DDB21895F}
    static constexpr GUID kIid = {0xDD4C96E9, 0x51AA, 0x4E79, {0xB6, 0xBB, 0x6B, 0x8D, 0xDB, 0x21, 0x89, 0x5F}};
    virtual ~IDupOffsetDataSource() = default;
    virtual double GetDupOffsetX() = 0;
    virtual void SetDupOffsetX(const double& value) = 0;
    virtual double GetDupOffsetY() = 0;
    virtual void SetDupOffsetY(const double& value) = 0;
};

class WDupOffsetDataSource : public DataSource<WDupOffsetDataSource>,
                             public AppEventListener,
                             public IDupOffsetDataSource {
public:
    // The offsets' bounds, internal units (600 inches).
    static constexpr double kMaxOffset = 152400000.0;
    static constexpr double kMinOffset = -152400000.0;

    WDupOffsetDataSource();
    void InitEventMap() override;

    // Internal units. A put is rounded half away from zero and kept within
    // the bounds; not a number, or the value in force, changes nothing.
    double GetDupOffsetX() override;
    void SetDupOffsetX(const double& value) override;
    double GetDupOffsetY() override;
    void SetDupOffsetY(const double& value) override;
    // Something is selected in a view with a state machine, and it is not
    // one text without printable characters nor a symmetry line.
    bool CanDuplicateSelection();
    void OnDuplicateEx();

    // Copies of the selection at the document's offsets, mapped through the
    // active view's drawing plane; the copies are selected. False when
    // nothing was copied.
    static bool DuplicateSelection(WQZDoc* document);
    void OnSelectionChange() { NotifyPropertyChanged(L"DuplicateEnabled"); }

private:
    WQZDoc* Document() const;
    double Offset(bool x);
    void SetOffset(bool x, double value);
    double GetCachedX() { return m_cachedX; }
    double GetCachedY() { return m_cachedY; }
    void SetCachedX(const double& value);
    void SetCachedY(const double& value);
    int GetDuplicateEnabled() { return CanDuplicateSelection() ? 1 : 0; }
    double GetMin() { return kMinOffset; }
    double GetMax() { return kMaxOffset; }

    double m_cachedX = 0, m_cachedY = 0;
};
