// The user-interface libraries' start, stop and settings as the application
// uses them. Calls that can fail record a journal step and consult the
// failure point of the same name.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The UI engine.
bool UI_Init();
void UI_Shutdown();
void EnableFlatLook(int on, int scope);
bool IsFlatLookEnabled();

// The hints map ("DrwHintsMap.xml").
namespace PxaHlp_Hints {
bool Init(const wchar_t* mapFile);
void Shutdown();
bool IsLoaded();
}  // namespace PxaHlp_Hints

// Fatal message box of the UI engine: code, position and caption.
void UIMSG_FatalError(int code, int position, const wchar_t* caption);

// Common UI library.
void CMNUIEnableToolTips(bool on);
bool CMNUIToolTipsEnabled();
void CMNUIEnableSoundEvents(int on);
bool CMNUISoundEventsEnabled();
void CMNUIRegisterSoundEvent(const wchar_t* name, const wchar_t* resourceId);
// The sound events registered since the last clear, in order (name, resource).
const std::vector<std::pair<std::wstring, std::wstring>>& CMNUIRegisteredSoundEvents();
void CMNUIClearSoundEvents();

// Window classes of the ruler and the numeric box. A registration answers
// false when a test armed the failure point "RegisterClass:<name>".
bool UIRegisterWindowClass(const wchar_t* className, unsigned style, int extraBytes, void* instance);
bool UIWindowClassExists(const wchar_t* className);
void UIUnregisterWindowClasses();

// Dialog defaults.
void PXADLGSetShowScalePenWithObject(int on);
void PXADLGSetDefaultFountainSteps(int steps);
void PXADLGSetConstrainAngle(double degrees);
void PXADLGSetDrawFlag(int on);

// Dialog position tracking kept in the preferences INI file.
void UTLInitDialogTrackingWithSize(void* instance, const wchar_t* iniPath, const wchar_t* section);
void UTLShutdownDialogTracking(void* instance, const wchar_t* iniPath, const wchar_t* section);

// The command-identifier map: old identifiers of the text UI library mapped to new ones.
class IDMap {
public:
    struct Pair {
        unsigned oldId;
        unsigned newId;
    };
    static void Set(const Pair* table, int count, unsigned limit);
    // The new identifier of an old one; the identifier itself when unmapped.
    static unsigned Map(unsigned oldId);
    static int Count();
};

// Controls library.
struct TQvoCtlInitData {
    bool hasWorkspaceManager = false;
};
void QVOCTLInit(const TQvoCtlInitData& data);

class WGridPickerCtrl {
public:
    static void RegisterGridPicker();
};

// The dialog manager of the interactive UI library.
class CIUIDlgManagerBase {
public:
    static void StartupLib();
    static void ShutdownLib();
};
