// The application's plug-in host: one process-wide object, made when the
// library is loaded with its lists empty. It finds its plug-ins when first
// asked for them and stops them at exit.
#pragma once

#include "services/PluginHost/CPluginHost.h"

class CDrawPluginHost : public CPluginHost {
public:
    CDrawPluginHost() = default;
    ~CDrawPluginHost() override;

    // The process-wide host.
    static CDrawPluginHost& GetInstance();
    // The host callbacks reach (the process-wide one unless a newer one exists, as in tests).
    static CDrawPluginHost& GetCurrent();

    // Stops the automation plug-ins and destroys the modules (the format
    // modules survive when keepFormats is set); always 1.
    int Shutdown(bool keepFormats);

    void OnPluginsChanged() override;
    void GetForegroundColor(FilterPluginApi::RGBColor& color) override;
    void GetBackgroundColor(FilterPluginApi::RGBColor& color) override;
    HWND GetMainWindow() override;
    HWND GetActiveWindow() override;
    void* GetDisplay() override;
    FilterPluginApi::OSErr SetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t simple,
                                       FilterPluginApi::Handle complex) override;
    void OnPluginFile(const QvoString&) override {}
    void OnScanBegin(const std::vector<QvoString>&, const std::vector<QvoString>&) override {}
    void OnScanEnd() override {}
    void UpdateProgress(int32_t done, int32_t total) override;
    bool IsAbortRequested() override { return m_abortRequested != 0; }
    IDataContext* GetDataContext() override;
    // Fills the image source from the progress owner's selected bitmap; always 1.
    virtual int GetSelectedImageSource(FilterInvocation& record);

    // Finds and starts the plug-ins of this host once; 1 when they are loaded.
    int Start();
};

// Finds and starts the process-wide host's plug-ins once: 1 when they are (or
// already were) loaded, 0 otherwise.
int StartPluginHost();
