// The secondary interfaces the application object offers other libraries,
// each found through WQZApp::FindInterfaceByIID.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

// The main frame's services for the menu bar, the property bar and the
// status bar.
class IFrameWnd {
public:
    virtual ~IFrameWnd() = default;
    // One process-wide object, the same at every call (the menu-bar mode update uses it).
    virtual void* GetMenuBarModeObject() = 0;
    // The property bar's user-interface item.
    virtual QvoString GetPropertyBarGuid() const = 0;
    // The status-bar object, created on first call.
    virtual void* GetStatusBar() = 0;
    // Saves the user-interface state (forwarded to the framework manager).
    virtual void SaveUserInterfaceState() = 0;
};

namespace QvoClr::Palette {
class IClrPalette {
public:
    virtual ~IClrPalette() = default;
    // One bit per given colour: set when no chosen document uses it.
    virtual std::vector<bool> GetUnusedColorMask(const void* palette, const std::vector<unsigned>& colours) = 0;
};
}  // namespace QvoClr::Palette

namespace ImageAcquire {
class ITwainAppHandler {
public:
    virtual ~ITwainAppHandler() = default;
    // The image is a raster (RIPImage) on its way to the bitmap editor.
    virtual void EditAcquiredImage(void* image) = 0;
    virtual unsigned long long GetFreeVMDiskBytes() = 0;
    virtual void PassToActiveDocument(long value) = 0;
};
}  // namespace ImageAcquire

namespace MacroRecorder {
class IRecorderFactory {
public:
    virtual ~IRecorderFactory() = default;
    // The translator of recorded statements; null while none is available.
    virtual void* CreateTranslator() = 0;
};
}  // namespace MacroRecorder

namespace QvoFrmWk {
class IAnyToUnknown {
public:
    virtual ~IAnyToUnknown() = default;
    virtual bool CanConvert(const GUID& type) const = 0;
    virtual void* Convert(const GUID& type, void* value) = 0;
};
}  // namespace QvoFrmWk

namespace CommonStylesTool {
class IStylesSourceApp {
public:
    virtual ~IStylesSourceApp() = default;
    virtual bool IsDefaultStyle(const QvoString& name) const = 0;
    virtual QvoString ConvertStyleNameToUIName(const QvoString& name) const = 0;
};
}  // namespace CommonStylesTool

// The styles tool's view of the application.
// (datasources/Styles/DocStylesSource.cpp)
class QZStylesApp : public CommonStylesTool::IStylesSourceApp {
public:
    bool IsDefaultStyle(const QvoString& name) const override;
    QvoString ConvertStyleNameToUIName(const QvoString& name) const override;
};
