// Makes the application's twenty interactive states available to the views'
// state machines.
//
// The application object's WQZApp::RegisterStateFactory(id, factory) forwards
// to RegisterStateFactory below; WQZApp::OnFrameShow calls
// RegisterDrawStateFactories(*this); WQZApp::OnShutDown calls
// ClearStateFactories() right after "ShutdownDynamicCommands".
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ToolBase/DrawStateFactory.h"

using StateFactoryRegistrar = std::function<void(const GUID&, std::unique_ptr<ConstructStateFactory>)>;

// Takes the factory into the process-wide registry; an identifier already
// registered keeps its first factory and the offered one is destroyed.
void RegisterStateFactory(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory);

// Offers the twenty factories, in their fixed order, to the registrar.
void RegisterDrawStateFactoriesWith(const StateFactoryRegistrar& registerFactory);

// Registers the twenty factories through the application's RegisterStateFactory.
template <typename App>
void RegisterDrawStateFactories(App& app) {
    RegisterDrawStateFactoriesWith([&app](const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory) {
        app.RegisterStateFactory(stateId, std::move(factory));
    });
}

// Destroys every registered factory (at exit).
void ClearStateFactories();

// The twenty identifiers in registration order.
std::vector<GUID> DrawStateIds();
