// The values the property-bar items show and, per item, whether they show
// the selection's value (state 0), the defaults (1) or do not apply (2).
// Refreshed when its stamp (document, view, selection serial, dirty flag)
// moved. The items manager holds the one reference it is created with.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "AppFunctionalCore/SelectionInfo/SelectionProperties.h"
#include "COM/Unknown.h"

class CDrawlibDoc;
class CDrawlibView;
class WTBItemsMgr;

// {da05775f-a868-4370-90a1-92b91d90c910}
inline constexpr IID IID_IDrawToolbarItemsInfo{0xda05775f, 0xa868, 0x4370, {0x90, 0xa1, 0x92, 0xb9, 0x1d, 0x90, 0xc9, 0x10}};

// Item kinds, one bit each.
enum ToolbarItemKind : std::uint32_t {
    kItemAnchorName = 0x80,
    kItemRollOver = 0x100,
    kItemTargetFrame = 0x200,
    kItemText = 0x20,
    kItemFittedText = 0x10000,
    kItemTransparency = 0x20000,
    kItemPageSize = 0x40000,
    kItemURLInfo = 0x200000,
    kItemURLAltName = 0x400000,
    kItemUnits = 0x800000,
    kItemOutline = 0x1000000,
    kItemEnvelope = 0x4000000,
};

class WTBItemsInfo final : public IUnknown {
public:
    static WTBItemsInfo* Create() { return new WTBItemsInfo; }

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override { return m_refs.fetch_add(1) + 1; }
    ULONG Release() override;

    // The items in the order their states are kept.
    enum Item { FittedText, Transparency, URLInfo, URLAltName, Text, Outline, Envelope, AnchorName, RollOver, TargetFrame, kItems };
    static constexpr std::uint32_t kKindOf[kItems] = {kItemFittedText, kItemTransparency, kItemURLInfo, kItemURLAltName,
                                                      kItemText,       kItemOutline,      kItemEnvelope, kItemAnchorName,
                                                      kItemRollOver,   kItemTargetFrame};

    void UpdateItemStatesNow(const WTBItemsMgr& manager);
    void MarkDirty() noexcept { m_dirty = true; }
    bool IsDirty() const noexcept { return m_dirty; }
    // Runs the item update when the stamp moved; true when it ran.
    bool Refresh(const WTBItemsMgr& manager);
    int GetItemState(Item item) const { return m_states[item]; }

    int GetCallerValueA() const noexcept { return m_callerA; }
    void SetCallerValueA(int value) noexcept { m_callerA = value; }
    int GetCallerValueB() const noexcept { return m_callerB; }
    void SetCallerValueB(int value) noexcept { m_callerB = value; }
    bool GetChangedFlag() const noexcept { return m_changed; }
    void SetChangedFlag(bool changed) noexcept { m_changed = changed; }
    bool GetArtisticTextFlag() const noexcept { return m_artisticText; }
    // A different value makes the next refresh run.
    void SetArtisticTextFlag(bool artistic) noexcept;
    // How many item updates ran.
    unsigned GetUpdateCount() const noexcept { return m_updates; }

    // The values the items show (not new references).
    WPropFittedText* GetFittedTextProp() noexcept { return &m_fittedText; }
    WPropTransparency* GetTransparencyProp() noexcept { return &m_transparency; }
    WPropURLInfo* GetURLInfoProp() noexcept { return &m_url; }
    WPropURLAltName* GetURLAltNameProp() noexcept { return &m_altName; }
    WPropAnchorName* GetAnchorNameProp() noexcept { return &m_anchor; }
    WPropText* GetTextProp() noexcept { return &m_text; }
    WPropOutline* GetOutlineProp() noexcept { return &m_outline; }
    WPropEnvelope* GetEnvelopeProp() noexcept { return &m_envelope; }
    WPropROInfo* GetRollOverProp() noexcept { return &m_rollOver; }
    WPropTargetFrameInfo* GetTargetFrameProp() noexcept { return &m_targetFrame; }
    // For the document the values were taken from: drops its outline and
    // transparency and empties the text attributes.
    void OnDocumentClosed(CDrawlibDoc* document);

private:
    WTBItemsInfo() { m_states.fill(2); }
    ~WTBItemsInfo() = default;

    struct Stamp {
        CDrawlibDoc* document = nullptr;
        CDrawlibView* view = nullptr;
        std::int64_t selectionSerial = -1;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp TakeStamp() const;

    std::atomic<ULONG> m_refs{1};
    Stamp m_stamp;
    bool m_dirty = true;
    std::array<int, kItems> m_states{};
    int m_callerA = 0, m_callerB = 0;
    bool m_changed = false;
    bool m_artisticText = true;
    unsigned m_updates = 0;
    WPropFittedText m_fittedText;
    WPropTransparency m_transparency;
    WPropURLInfo m_url;
    WPropURLAltName m_altName;
    WPropText m_text;
    WPropOutline m_outline;
    WPropEnvelope m_envelope;
    WPropAnchorName m_anchor;
    WPropROInfo m_rollOver;
    WPropTargetFrameInfo m_targetFrame;
};

// The page record of the current page: paper types from 71 on are reported as 0.
WPropPage GetPageSizeItemInfo(CDrawlibDoc* document);
// Applies the record's changed paper (bit 1: a predefined paper's size),
// size (bit 2, internal units) and orientation (bit 4) to the current page
// as one undo step; a record that changes nothing logs nothing. Pages keep
// sizes, not paper types. False when a change could not be logged.
bool ApplyPageSizeItem(CDrawlibDoc* document, const WPropPage& record);
