// The application's registry of drawing constraints. On each update of a
// drag the first registered constraint whose modifier key is held corrects
// the point; it is started when it takes over from another (or from none).
#pragma once

#include <vector>

#include "ToolBase/Constraint.h"

class CDrawlibView;

class IConstraintManager {
public:
    virtual ~IConstraintManager() = default;
    // Lets the acting constraint correct point; answers true in every case.
    virtual bool Update(const Math::Point& origin, Math::Point& point) = 0;
    // Appends the constraint (keeping a reference) and clears the acting one.
    virtual void Register(IConstraint* constraint) = 0;
    // Releases every constraint, in order, and empties the registry.
    virtual void RemoveAll() = 0;
    // Switches off every constraint whose key is held; none acts any more.
    virtual void Deactivate() = 0;
    // Switches every constraint on; the acting one stays.
    virtual void ActivateAll() = 0;
    virtual size_t GetCount() const = 0;
    virtual IConstraint* GetAt(size_t index) const = 0;
};

class CConstraintManager : public IConstraintManager {
public:
    // Frees only the list: the constraints outlive the manager (the
    // application's are static), so none is asked to release itself here.
    ~CConstraintManager() override = default;

    bool Update(const Math::Point& origin, Math::Point& point) override;
    void Register(IConstraint* constraint) override;
    void RemoveAll() override;
    void Deactivate() override;
    void ActivateAll() override;
    size_t GetCount() const override { return m_constraints.size(); }
    IConstraint* GetAt(size_t index) const override {
        return index < m_constraints.size() ? m_constraints[index] : nullptr;
    }
    IConstraint* GetActive() const noexcept { return m_active; }

protected:
    // Gives back the reference of every constraint, in registration order.
    virtual void ReleaseAll();
    // The framework's modifier-key manager, or null.
    virtual const ICmnUI_ModifierKeyMgr* ModifierKeys() const;
    // The application's active view, or null.
    virtual CDrawlibView* ActiveView() const;

private:
    std::vector<IConstraint*> m_constraints;
    IConstraint* m_active = nullptr;
};
