/*
 * Keeps the UI libraries' settings in file-level variables and journals the calls that start, stop
 * or configure them. Step is the common path: it records a name and then asks the failure point of
 * that name. The initialisation of the engine and the hints and the window class registration pass
 * a failure on to their caller; the other users of Step ignore its answer. The tooltip and sound
 * event settings bypass the journal.
 */
#include "UiLibs/UiLibs.h"

#include <map>
#include <set>

#include "Utilities/CallJournal.h"

namespace {
// Journalling comes first, so a call that is made to fail still appears in the journal.
bool Step(const char* name) {
    QvoUtils::JournalStep(name);
    return !QvoUtils::FailurePoint(name);
}

bool g_flatLook = false;
bool g_hintsLoaded = false;
bool g_toolTips = false;
bool g_soundEvents = false;
std::vector<std::pair<std::wstring, std::wstring>> g_sounds;
std::set<std::wstring> g_windowClasses;
std::map<unsigned, unsigned> g_idMap;

// Characters from 128 upwards become question marks, and null gives an empty string.
std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; text && *text; ++text) out.push_back(*text < 128 ? static_cast<char>(*text) : '?');
    return out;
}
}  // namespace

bool UI_Init() { return Step("UI_Init"); }
void UI_Shutdown() { Step("UI_Shutdown"); }
void EnableFlatLook(int on, int) {
    // The journal shows only 0 or 1, so a value of 5 is recorded as 1. The flag is set whatever
    // the failure point answers.
    Step(on ? "EnableFlatLook(1)" : "EnableFlatLook(0)");
    g_flatLook = on != 0;
}
bool IsFlatLookEnabled() { return g_flatLook; }

bool PxaHlp_Hints::Init(const wchar_t*) {
    // A failed start leaves the loaded flag as it was.
    if (!Step("PxaHlp_Hints::Init")) return false;
    g_hintsLoaded = true;
    return true;
}
void PxaHlp_Hints::Shutdown() {
    Step("PxaHlp_Hints::Shutdown");
    g_hintsLoaded = false;
}
bool PxaHlp_Hints::IsLoaded() { return g_hintsLoaded; }

void UIMSG_FatalError(int code, int position, const wchar_t* caption) {
    // Writes straight to the journal without asking a failure point; code 3, position 7 and
    // caption "Title" give "UIMSG_FatalError 3 7 Title".
    QvoUtils::JournalStep("UIMSG_FatalError " + std::to_string(code) + " " + std::to_string(position) + " " + Narrow(caption));
}

void CMNUIEnableToolTips(bool on) { g_toolTips = on; }
bool CMNUIToolTipsEnabled() { return g_toolTips; }
void CMNUIEnableSoundEvents(int on) { g_soundEvents = on != 0; }
bool CMNUISoundEventsEnabled() { return g_soundEvents; }
void CMNUIRegisterSoundEvent(const wchar_t* name, const wchar_t* resourceId) {
    // Null must be replaced because a std::wstring cannot be built from it. Repeated names stay as
    // separate entries.
    g_sounds.emplace_back(name ? name : L"", resourceId ? resourceId : L"");
}
const std::vector<std::pair<std::wstring, std::wstring>>& CMNUIRegisteredSoundEvents() { return g_sounds; }
void CMNUIClearSoundEvents() {
    g_sounds.clear();
    // Clearing also switches sound events off, so they have to be enabled again afterwards.
    g_soundEvents = false;
}

bool UIRegisterWindowClass(const wchar_t* className, unsigned, int, void*) {
    // The class name is part of the failure point, so one class can fail while others register.
    std::string point = "RegisterClass:" + Narrow(className);
    if (!Step(point.c_str())) return false;
    // Registering a name again succeeds and leaves a single entry.
    g_windowClasses.insert(className ? className : L"");
    return true;
}
bool UIWindowClassExists(const wchar_t* className) { return g_windowClasses.count(className ? className : L"") != 0; }
void UIUnregisterWindowClasses() { g_windowClasses.clear(); }

void PXADLGSetShowScalePenWithObject(int) { Step("PXADLGSetShowScalePenWithObject"); }
void PXADLGSetDefaultFountainSteps(int) { Step("PXADLGSetDefaultFountainSteps"); }
void PXADLGSetConstrainAngle(double) { Step("PXADLGSetConstrainAngle"); }
void PXADLGSetDrawFlag(int) { Step("PXADLGSetDrawFlag"); }

void UTLInitDialogTrackingWithSize(void*, const wchar_t*, const wchar_t*) { Step("UTLInitDialogTrackingWithSize"); }
void UTLShutdownDialogTracking(void*, const wchar_t*, const wchar_t*) { Step("UTLShutdownDialogTracking"); }

void IDMap::Set(const Pair* table, int count, unsigned) {
    Step("IDMap::Set");
    // A new table replaces the old one entirely; a null table just empties the map.
    g_idMap.clear();
    // When an old identifier occurs twice, the later pair wins.
    for (int i = 0; table && i < count; ++i) g_idMap[table[i].oldId] = table[i].newId;
}
unsigned IDMap::Map(unsigned oldId) {
    auto it = g_idMap.find(oldId);
    // Looks up once, without following chains: with pairs 1 to 2 and 2 to 3, identifier 1 gives 2.
    return it == g_idMap.end() ? oldId : it->second;
}
int IDMap::Count() { return static_cast<int>(g_idMap.size()); }

void QVOCTLInit(const TQvoCtlInitData&) { Step("QVOCTLInit"); }
void WGridPickerCtrl::RegisterGridPicker() { Step("WGridPickerCtrl::RegisterGridPicker"); }
void CIUIDlgManagerBase::StartupLib() { Step("CIUIDlgManagerBase::StartupLib"); }
void CIUIDlgManagerBase::ShutdownLib() { Step("CIUIDlgManagerBase::ShutdownLib"); }
