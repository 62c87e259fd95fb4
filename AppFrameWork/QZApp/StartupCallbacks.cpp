/*
 * Connects the framework's callback pairs to plain functions that forward to the application
 * object. Each pair holds a function address as its context and an adapter that casts the address
 * back and calls it. The functions fetch the application at call time, so the record can be filled
 * before the application exists. The view-class pair differs: its context is the address of a
 * callable object.
 */
#include "AppFrameWork/QZApp/StartupCallbacks.h"

#include "AppFrameWork/QZApp/WQZApp.h"

namespace {

// The four adapters: the context is a plain function of this library, called
// with the argument converted to its declared type.
template <typename R>
R InvokeWithInt32(void* context, int value) {
    // The cast is valid only if the context really is a function of this type; Bind sees to that
    // for the pairs it fills.
    return reinterpret_cast<R (*)(int32_t)>(context)(static_cast<int32_t>(value));
}
template <typename R, typename T>
R InvokeWithValue(void* context, T value) {
    static_assert(sizeof(T) == 8, "a 64-bit value");
    return reinterpret_cast<R (*)(T)>(context)(value);
}
template <typename R>
R InvokeWithBool(void* context, bool value) {
    return reinterpret_cast<R (*)(bool)>(context)(value);
}
template <typename R>
R InvokeWithNothing(void* context) {
    return reinterpret_cast<R (*)()>(context)();
}

// R and Args are deduced from all three parameters and must agree, so a function whose signature
// differs from its pair or adapter does not compile. This check is what makes the untyped context
// usable.
template <typename R, typename... Args>
void Bind(Framework::StartupCallback<R(Args...)>& pair, R (*function)(Args...), R (*invoker)(void*, Args...)) {
    pair.context = reinterpret_cast<void*>(function);
    // A null function leaves the pair without an adapter, so its null context is never called.
    pair.invoker = function ? invoker : nullptr;
}

bool OnIdleCallback(int32_t idleCount) {
    WQZApp* app = WQZApp::Get();
    return app ? app->OnIdle(idleCount) : false;
}

bool OnDdeCommandCallback(const wchar_t* command) {
    WQZApp* app = WQZApp::Get();
    // A null command is passed on as an empty text, and any nonzero result counts as handled.
    return app ? app->ExecuteDdeCommand(command ? QvoString(command) : QvoString()) != 0 : false;
}

void OnOleTemplatesCallback() {
    if (WQZApp* app = WQZApp::Get()) app->RegisterOleTemplates();
}

bool OnMacroHostQueryCallback(bool argument) {
    WQZApp* app = WQZApp::Get();
    IMacroHostComponent* component = app ? app->GetMacroHostComponent() : nullptr;
    if (!component) return true;
    // Stays true unless the component changes it, the same answer as with no component.
    bool flag = true;
    component->OnIdleQuery(argument, flag);
    return flag;
}

void OnMacroHostNotificationCallback() {
    WQZApp* app = WQZApp::Get();
    if (IMacroHostComponent* component = app ? app->GetMacroHostComponent() : nullptr) component->Notify();
}

bool OnMessageCallback(MSG* message) {
    WQZApp* app = WQZApp::Get();
    // A null message is answered with false and does not reach the application.
    return app && message ? app->PumpMessage(message) : false;
}

// Returns the address of what Instance() refers to, without the null test on Get() that the other
// callbacks make.
void* OnApplicationSlotCallback() { return static_cast<void*>(&WQZApp::Instance()); }

bool OnPrintPreviewCallback(bool argument) {
    WQZApp* app = WQZApp::Get();
    // The close query ends a print preview in the frame (answering false) before anything else.
    return app ? app->QueryCloseApplication(argument) : false;
}

}  // namespace

void FillStartupCallbacks(StartupRecord& record) {
    // An idle call with count 3 enters InvokeWithInt32, which casts the context back and calls
    // OnIdleCallback(3).
    Bind(record.idle, &OnIdleCallback, &InvokeWithInt32<bool>);
    Bind(record.ddeCommand, &OnDdeCommandCallback, &InvokeWithValue<bool, const wchar_t*>);
    Bind(record.oleTemplates, &OnOleTemplatesCallback, &InvokeWithNothing<void>);
    Bind(record.macroHostQuery, &OnMacroHostQueryCallback, &InvokeWithBool<bool>);
    Bind(record.macroHostNotification, &OnMacroHostNotificationCallback, &InvokeWithNothing<void>);
    Bind(record.message, &OnMessageCallback, &InvokeWithValue<bool, MSG*>);
    Bind(record.applicationSlot, &OnApplicationSlotCallback, &InvokeWithNothing<void*>);
    Bind(record.printPreview, &OnPrintPreviewCallback, &InvokeWithBool<bool>);
}

bool ViewClassRegistration::operator()(Framework::IViewClassRegistrar& registrar) const {
    return registrar.RegisterViewClass(L"WQZView", QvoString(L"view,") + L"sdiView");
}

void SetViewClassCallback(StartupRecord& record, const ViewClassRegistration& registration) {
    // Stores the address, not a copy. The const_cast is needed only because the context is an
    // untyped pointer; the adapter below restores const before calling.
    record.viewClass.context = const_cast<ViewClassRegistration*>(&registration);
    record.viewClass.invoker = [](void* context, Framework::IViewClassRegistrar& registrar) {
        return (*static_cast<const ViewClassRegistration*>(context))(registrar);
    };
}
