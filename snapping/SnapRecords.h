// The records the snap kinds share: the settings-list entry each kind
// offers, the view's transient feedback object through which the winning
// kind draws, and the point list of the manager and the dynamic guides.
#pragma once

#include <cstdint>
#include <memory>

#include "Strings/QvoString.h"
#include "ToolBase/SnapTool.h"
#include "TransientDraw/Object.h"

// One entry of the snapping settings list.
class CSnapPrefsInfo {
public:
    virtual ~CSnapPrefsInfo() = default;
    virtual QvoString GetIconUri() = 0;
    virtual bool IsAvailable() = 0;
    // Fills the caption and answers it.
    virtual const QvoString& GetDescription() = 0;
    // The entry's position key: the list runs from the highest key down.
    virtual int32_t GetPriority() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() = 0;

protected:
    // The caption resource formatted with the hint of the key bound to the
    // command; the caption keeps its value without a modifier-key manager.
    void FormatCaption(const QvoString& captionGuid, const QvoString& commandGuid);
    QvoString m_caption;
};

// Shows the feedback of the snap kind set as its tool.
class CTransientSnapping : public Transient::WBaseObject {
public:
    explicit CTransientSnapping(Transient::IPenStyleOverride* penOverride) : WBaseObject(penOverride, false) {}
    bool Display(Transient::ISurface* surface, int displayType) override;
    void SetTool(ISnapTool* tool) noexcept { m_tool = tool; }
    ISnapTool* GetTool() const noexcept { return m_tool; }
    // The tool changed: the object draws again.
    void MarkChanged() { SetForceDirty(true); }

private:
    ISnapTool* m_tool = nullptr;  // not owned
};

// A growable list of distinct points.
class CDirectionalPtInfo {
public:
    CDirectionalPtInfo();
    CDirectionalPtInfo(const CDirectionalPtInfo& other);
    CDirectionalPtInfo& operator=(const CDirectionalPtInfo& other);
    virtual ~CDirectionalPtInfo() = default;

    // Appends each point of `other` not held yet (doubling the room when full).
    void Merge(const CDirectionalPtInfo& other);
    void Add(POINT point);
    uint32_t GetCount() const noexcept { return m_count; }
    uint32_t GetCapacity() const noexcept { return m_capacity; }
    POINT GetPoint(uint32_t index) const { return m_points[index]; }

private:
    bool Holds(POINT point) const;
    void Grow(uint32_t capacity);

    uint32_t m_count = 0;
    uint32_t m_capacity = 0;
    std::unique_ptr<POINT[]> m_points;
};
