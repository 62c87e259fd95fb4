/*
 * Keeps the constraint mode, the constraint preference and the preview flag in one process-wide
 * object, as plain values that nothing here saves.
 */
#include "DocEngine/DrawAppInterface.h"

#include "DocEngine/CDrawlibApp.h"

namespace {

class DrawAppSettings : public IDrawAppSettings {
public:
    uint32_t GetConstraintMode() const override { return m_mode; }
    void SetConstraintMode(uint32_t mode) override { m_mode = mode; }

private:
    uint32_t m_mode = 1;
};

class DrawAppInterface : public IDrawAppInterface {
public:
    IDrawAppSettings* GetSettings() override { return &m_settings; }
    bool GetConstrainPreference() const override { return m_constrain; }
    void SetConstrainPreference(bool on) override { m_constrain = on; }
    void SetPreviewActive(bool on) override { m_preview = on; }
    bool IsPreviewActive() const override { return m_preview; }

private:
    DrawAppSettings m_settings;
    bool m_constrain = true;
    bool m_preview = false;
};

}  // namespace

// The object is made on the first call and keeps its values while no application object exists.
// The check runs on each call, so ask again rather than keep the pointer.
IDrawAppInterface* DRAWGetAppInterface() {
    static DrawAppInterface instance;
    return CDrawlibApp::GetDrawlibApp() ? &instance : nullptr;
}
