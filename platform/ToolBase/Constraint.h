// Drawing constraints: while the key bound to its modifier entry is held, a
// constraint corrects the point a tool drags relative to the drag's origin.
// The application's constraint manager chooses which one acts.
#pragma once

#include <atomic>

#include "Framework/ModifierKeyMgr.h"
#include "Math/Point.h"
#include "Strings/QvoString.h"

class CDrawlibView;

class IConstraint {
public:
    virtual ~IConstraint() = default;
    // Corrects point (relative to origin) unless the constraint is switched off.
    virtual void Apply(const Math::Point& origin, Math::Point& point) = 0;
    // The constraint has just become the acting one in this view.
    virtual void Start(CDrawlibView* view, const Math::Point& origin, const Math::Point& point) = 0;
    // Whether the key of its modifier entry is held.
    virtual bool Test(const ICmnUI_ModifierKeyMgr& keys) const = 0;
    virtual void Switch(bool on) = 0;
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

// Keeps the drag's direction on multiples of an angle step (the length of
// the drag stays): the rays of a snowflake around the origin.
class ConstraintSnowFlake final : public IConstraint {
public:
    static constexpr double kDefaultStepDegrees = 15.0;

    // A step of 0 or less (or not a number) takes the default step.
    ConstraintSnowFlake(QvoString entryId, double stepDegrees);

    void Apply(const Math::Point& origin, Math::Point& point) override;
    void Start(CDrawlibView*, const Math::Point&, const Math::Point&) override {}
    bool Test(const ICmnUI_ModifierKeyMgr& keys) const override { return keys.IsModifierKeyPressed(m_entryId); }
    void Switch(bool on) override { m_on = on; }
    void AddRef() override { ++m_references; }
    void Release() override { --m_references; }

    const QvoString& GetEntryId() const noexcept { return m_entryId; }
    double GetStepDegrees() const noexcept { return m_stepDegrees; }
    bool IsOn() const noexcept { return m_on; }
    int GetReferenceCount() const noexcept { return m_references.load(); }

private:
    QvoString m_entryId;
    double m_stepDegrees;
    bool m_on = true;
    std::atomic<int> m_references{1};
};
