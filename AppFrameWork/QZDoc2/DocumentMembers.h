// Small per-document service objects that the document creates with itself.
#pragma once

#include <array>
#include <cstdint>

#include "AppFunctionalCore/TransactionManagerUser/TransactionManagerUser.h"

class CDrawlibDoc;

// The document's selection analysis: its flags are recomputed on the next
// query after an invalidation.
class WSelectionInfo {
public:
    explicit WSelectionInfo(CDrawlibDoc* document) : m_document(document) {}
    void Invalidate() noexcept { m_dirty = true; }
    bool IsDirty() const noexcept { return m_dirty; }
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }

private:
    CDrawlibDoc* m_document;
    bool m_dirty = true;
};

// Stored counts and flags of the drawing; filled by the document commands.
class DocumentDrawingInfo {
public:
    explicit DocumentDrawingInfo(CDrawlibDoc* document) : m_document(document) {}
    bool GetFlag() const noexcept { return m_flag; }
    // The values a query may answer: all but the sixth.
    static constexpr int kAnsweredValues = 18;
    // The `index`-th answered value (0 to 17).
    std::int32_t GetAnswered(int index) const;
    void SetValue(int slot, std::int32_t value);
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }

private:
    CDrawlibDoc* m_document;
    bool m_flag = true;
    std::array<std::int32_t, 19> m_values{};
};

// The default graphic attributes of new objects.
struct DefaultGraphicAttributes {
    int outlineKind = 0;  // simple outline
    int lensKind = 5;
    int fillGreyLevel = 0;
    int scale = 100;
    double ratioX = 1.0, ratioY = 1.0;
};
