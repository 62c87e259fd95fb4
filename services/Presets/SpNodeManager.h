// The sample objects the effect tools (drop shadow, contour, extrude) show
// when they preview a preset: each kind's preset file is read once, its
// first suitable object kept apart from the document, and every request
// gets a fresh copy in the document's active layer.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "COM/Unknown.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "datasources/PropertyValueTypes.h"

class CDrawlibDoc;

// {604F91D2-9280-11D5-B858-009027575A11}
inline constexpr IID IID_IDrawPresetUtils{0x604F91D2, 0x9280, 0x11D5, {0xB8, 0x58, 0x00, 0x90, 0x27, 0x57, 0x5A, 0x11}};

enum PresetEffectKind : std::uint32_t { kEffectDropShadow = 1, kEffectContour = 2, kEffectExtrude = 3 };

class IDrawPresetUtils : public IUnknown {
public:
    // A new copy of the kind's sample in the document's active layer, made
    // inside the caller's open step; null without one, for another kind, or
    // when the preset file is missing or holds no suitable object.
    virtual WNodeHandle CreatePresetObject(std::uint32_t kind) = 0;

protected:
    ~IDrawPresetUtils() = default;
};

// The preset file of an effect kind: "Samples.pxa" in the kind's preset
// folder; empty for other kinds.
QvoString GetPresetFolderPath(std::uint32_t kind);

class CSpNodeManager final : public IDrawPresetUtils {
public:
    // A manager whose one reference is the holder's: the document keeps the
    // pointer it gets, so a caller's Release can never destroy a manager
    // the document still holds.
    static QvoUtils::comlike_ptr<CSpNodeManager> Create(CDrawlibDoc* document);

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    WNodeHandle CreatePresetObject(std::uint32_t kind) override;

    // Forgets every cached sample.
    void DeleteCachedPresetObjects();
    // The document goes: later requests answer null.
    void ForgetDocument() noexcept;
    size_t GetCachedCount() const noexcept { return m_cache.size(); }

private:
    explicit CSpNodeManager(CDrawlibDoc* document);
    ~CSpNodeManager();

    CDrawlibDoc* m_document;
    // Per kind, a private drawing holding the sample as its one object.
    std::map<std::uint32_t, std::unique_ptr<CDrawlibDoc>> m_cache;
    std::atomic<ULONG> m_references{0};
};

// The document's reference to its manager: when the document goes, the
// manager forgets it, so a reference a tool still holds finds no document.
class DocumentPresetUtils {
public:
    explicit DocumentPresetUtils(CDrawlibDoc* document) : m_manager(CSpNodeManager::Create(document)) {}
    ~DocumentPresetUtils() { m_manager->ForgetDocument(); }
    DocumentPresetUtils(const DocumentPresetUtils&) = delete;
    DocumentPresetUtils& operator=(const DocumentPresetUtils&) = delete;
    CSpNodeManager* get() const noexcept { return m_manager.get(); }

private:
    QvoUtils::comlike_ptr<CSpNodeManager> m_manager;
};
