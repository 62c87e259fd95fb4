// Fixtures of the filter-run tests: a document holding one selected bitmap,
// and the controls the inverting fixture filter exports.
#pragma once

#include <dlfcn.h>

#include <string>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

// The fixture filter's controls. The test holds its own reference to the
// library, which the host's loading of the same file shares.
class FixtureFilterControl {
public:
    FixtureFilterControl() {
        m_handle = ::dlopen(QZ_PLUGIN_FIXTURE_DIR "/fixture_filter.so", RTLD_NOW);
        Reset();
    }
    ~FixtureFilterControl() {
        Reset();
        if (m_handle) ::dlclose(m_handle);
    }
    FixtureFilterControl(const FixtureFilterControl&) = delete;
    FixtureFilterControl& operator=(const FixtureFilterControl&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    void Reset() {
        if (m_handle) reinterpret_cast<void (*)()>(::dlsym(m_handle, "FixtureFilterReset"))();
    }
    void FailSelector(int selector, int result) {
        reinterpret_cast<void (*)(int, int)>(::dlsym(m_handle, "FixtureFilterFailSelector"))(selector, result);
    }
    int Calls(int selector) const {
        return reinterpret_cast<int (*)(int)>(::dlsym(m_handle, "FixtureFilterSelectorCalls"))(selector);
    }

private:
    void* m_handle = nullptr;
};

// A new drawing with one bitmap object, selected.
class BitmapDocument {
public:
    explicit BitmapDocument(int width = 3, int height = 2) {
        document.OnNewDocument();
        CDrawModel& model = *document.GetDrawModel();
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.geometry.w = width, data.geometry.h = height;
        data.geometry.bitmap.edit().pixelWidth = width, data.geometry.bitmap.edit().pixelHeight = height;
        std::vector<uint32_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.push_back((uint32_t(10 * i) << 24) | (uint32_t(100 + i) << 16) | (uint32_t(200 - i) << 8) | 0x80u);
        }
        original = pixels;
        data.geometry.bitmap.edit().pixels = std::move(pixels);
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add bitmap");
        bitmap = model.CreateNode(model.GetActiveLayer(), data);
        model.Select(bitmap);
        TRALogTransaction(t);
    }
    const std::vector<uint32_t>& Pixels() const { return document.GetDrawModel()->GetData(bitmap)->geometry.bitmap->pixels.get(); }
    // The original pixels with their colours inverted and their alpha kept.
    std::vector<uint32_t> Inverted() const {
        std::vector<uint32_t> inverted = original;
        for (uint32_t& pixel : inverted) pixel = (~pixel & 0xFFFFFF00u) | (pixel & 0xFFu);
        return inverted;
    }

    CDrawlibDoc document;
    WNodeHandle bitmap;
    std::vector<uint32_t> original;
};
