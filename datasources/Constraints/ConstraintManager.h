// The registry of constraint keys: the modifier keys that constrain drawing
// and transforming, each a reference-counted key object.
#pragma once

#include <atomic>
#include <vector>

#include "Strings/QvoString.h"

class IConstraintKey {
public:
    virtual ~IConstraintKey() = default;
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    virtual const QvoString& GetId() const = 0;
};

// A constraint key identified by its GUID text, with its angle.
class ConstraintSnowFlake : public IConstraintKey {
public:
    ConstraintSnowFlake(QvoString id, double angle) : m_id(std::move(id)), m_angle(angle) {}
    void AddRef() override { ++m_references; }
    void Release() override { --m_references; }
    const QvoString& GetId() const override { return m_id; }
    double GetAngle() const noexcept { return m_angle; }
    int GetReferenceCount() const noexcept { return m_references.load(); }

private:
    QvoString m_id;
    double m_angle;
    std::atomic<int> m_references{1};
};

class IConstraintManager {
public:
    virtual ~IConstraintManager() = default;
    virtual void Add(IConstraintKey* key) = 0;
    virtual void Clear() = 0;
    virtual size_t GetCount() const = 0;
    virtual IConstraintKey* GetAt(size_t index) const = 0;
};

class CConstraintManager : public IConstraintManager {
public:
    ~CConstraintManager() override { ReleaseAll(); }
    // Keeps a reference to the key.
    void Add(IConstraintKey* key) override;
    void Clear() override { ReleaseAll(); }
    size_t GetCount() const override { return m_entries.size(); }
    IConstraintKey* GetAt(size_t index) const override { return index < m_entries.size() ? m_entries[index] : nullptr; }
    // Releases every entry's key and empties the list.
    void ReleaseAll();

private:
    std::vector<IConstraintKey*> m_entries;
};
