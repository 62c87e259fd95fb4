// The one application-wide toolbar items manager: property bars read the
// selection's editable properties through it and hand their edits back,
// which it applies to the selection as one undo step, to the defaults, or
// nowhere, item kind by item kind.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "COM/Unknown.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawlibView;

// {0da97830-6702-4d54-9ed5-4a5082596dc1}
inline constexpr IID IID_IDrawToolbarItemsManager{0x0da97830, 0x6702, 0x4d54, {0x9e, 0xd5, 0x4a, 0x50, 0x82, 0x59, 0x6d, 0xc1}};

class IDrawToolbarItemsManager : public IUnknown {
public:
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    // The kind's record in the items information (refreshed unless locked);
    // null for a kind without one.
    virtual void* GetItemProperty(std::uint32_t kind) = 0;
    // Marks kinds as edited; the value 1 is ignored.
    virtual void AddChangeFlags(std::int32_t flags) = 0;
    // Applies every pending edit; `styleNames` names the styles that take
    // the edits that do not apply to the selection.
    virtual void ApplyItemEdits(const std::vector<QvoString>* styleNames) = 0;
    virtual void RefreshItemsInfo() = 0;
    virtual WTBItemsInfo* GetItemsInfo() = 0;
    virtual WTBItemsInfo* GetItemsInfoNoRefresh() const = 0;
    // 0: an edit applies to the selection; 1: the item shows but an edit
    // goes to the defaults (or nowhere); 2: the item is not available.
    virtual int GetItemTarget(std::uint32_t kind, CDrawlibView* view) const = 0;
    virtual int GetItemTargetForActiveView(std::uint32_t kind) const = 0;
    virtual void InvalidateItemsInfo() = 0;
    virtual void ForgetDocumentItems(CDrawlibDoc* document) = 0;
    virtual void LockUpdates() = 0;
    virtual void UnlockUpdates() = 0;

protected:
    ~IDrawToolbarItemsManager() = default;
};

class WTBItemsMgr : public IDrawToolbarItemsManager {
public:
    // Takes the items information's one reference; the creator holds the
    // manager's first reference (a Release from 1 destroys it).
    explicit WTBItemsMgr(WTBItemsInfo* info) : m_info(info) {}
    virtual ~WTBItemsMgr();
    WTBItemsMgr(const WTBItemsMgr&) = delete;
    WTBItemsMgr& operator=(const WTBItemsMgr&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;

    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() const override { return m_enabled; }
    void* GetItemProperty(std::uint32_t kind) override;
    void AddChangeFlags(std::int32_t flags) override;
    void ApplyItemEdits(const std::vector<QvoString>* styleNames) override;
    void RefreshItemsInfo() override;
    WTBItemsInfo* GetItemsInfo() override;
    WTBItemsInfo* GetItemsInfoNoRefresh() const override { return m_info; }
    int GetItemTarget(std::uint32_t kind, CDrawlibView* view) const override;
    int GetItemTargetForActiveView(std::uint32_t kind) const override;
    void InvalidateItemsInfo() override;
    void ForgetDocumentItems(CDrawlibDoc* document) override;
    void LockUpdates() override { ++m_updateLocks; }
    void UnlockUpdates() override { --m_updateLocks; }

    WTBItemsInfo* Info() const noexcept { return m_info; }
    std::uint32_t GetPendingFlags() const noexcept { return m_pending; }
    bool AreUpdatesLocked() const noexcept { return m_updateLocks > 0; }

private:
    std::uint32_t m_pending = 0;
    WTBItemsInfo* m_info;
    ULONG m_refs = 1;
    std::int32_t m_updateLocks = 0;
    bool m_enabled = false;
};
