// The record the application hands to the framework's run call: who it is
// and the callbacks through which the framework reaches it while it runs.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Messages.h"
#include "Win32/Types.h"

class ILoaderApplication;
class IWorkspaceManagerBase;

namespace Framework {

// A callback as two words: a context and an invoker that receives the
// context first. A null invoker means the callback is absent.
template <typename Signature>
struct StartupCallback;

template <typename R, typename... Args>
struct StartupCallback<R(Args...)> {
    void* context = nullptr;
    R (*invoker)(void* context, Args... args) = nullptr;

    explicit operator bool() const noexcept { return invoker != nullptr; }
    R operator()(Args... args) const { return invoker(context, args...); }
};

// Registers the view classes of the application with the framework.
class IViewClassRegistrar {
public:
    virtual ~IViewClassRegistrar() = default;
    // templateKind lists the kind and the data context of the views
    // ("view,sdiView"); false when the class is already registered.
    virtual bool RegisterViewClass(const QvoString& className, const QvoString& templateKind) = 0;
};

}  // namespace Framework

struct StartupRecord {
    HINSTANCE moduleInstance = nullptr;
    ILoaderApplication* loader = nullptr;
    QvoStringT<wchar_t> loaderText;
    // True when more idle time is wanted.
    Framework::StartupCallback<bool(int idleCount)> idle;
    Framework::StartupCallback<bool(const wchar_t* command)> ddeCommand;
    Framework::StartupCallback<void()> oleTemplates;
    Framework::StartupCallback<bool(bool)> macroHostQuery;
    Framework::StartupCallback<void()> macroHostNotification;
    // True when the application handled the message.
    Framework::StartupCallback<bool(MSG* message)> message;
    // The address of the application slot (a pointer the application fills).
    Framework::StartupCallback<void*()> applicationSlot;
    Framework::StartupCallback<bool(bool)> printPreview;
    Framework::StartupCallback<bool(Framework::IViewClassRegistrar& registrar)> viewClass;
    IWorkspaceManagerBase* workspaceManager = nullptr;
};
