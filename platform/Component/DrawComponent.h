// The interfaces component libraries implement. A core component library
// exports "CreateDrawCoreComponent", an add-on component library
// "CreateMavikComponent" (and optionally "DestroyMavikComponent"), each an
// extern "C" function without arguments that answers a new component.
#pragma once

#include <cstdint>

#include "Win32/Guid.h"

class IDrawAppInterface;

class IDrawCoreComponent {
public:
    // A pointer to the interface of that identifier, or null left in *out.
    // Not reference-counted: nobody releases what it hands out.
    virtual void GetInterface(const GUID& iid, void** out) = 0;
    // Negative: failure; 1: keep the component aside unregistered; any other
    // value: success.
    virtual int32_t Initialize(IDrawAppInterface* application) = 0;
    // Destroys the component; called once by whoever took it over.
    virtual void Release() = 0;
    virtual GUID GetId() const = 0;

protected:
    ~IDrawCoreComponent() = default;
};

class IDrawComponent : public IDrawCoreComponent {
public:
    virtual const wchar_t* GetName() const = 0;
    // The module of the component's resource library, or null.
    virtual void* GetResourceModule() const = 0;

protected:
    ~IDrawComponent() = default;
};

class IDrawCoreComponentManager;

// {54570228-2526-4C9B-960F-891B3E91D6B2}: told the core-component manager
// once the component is registered.
inline constexpr GUID IID_IDrawCoreComponentConnection{
    0x54570228, 0x2526, 0x4C9B, {0x96, 0x0F, 0x89, 0x1B, 0x3E, 0x91, 0xD6, 0xB2}};
class IDrawCoreComponentConnection {
public:
    virtual void Connect(IDrawCoreComponentManager* manager) = 0;

protected:
    ~IDrawCoreComponentConnection() = default;
};

// {DC7FE621-9E27-11D5-B866-009027575A11}: claims blocks of the three
// identifier ranges: given each counter's value, answers how many it takes.
inline constexpr GUID IID_IDrawComponentIdClaim{
    0xDC7FE621, 0x9E27, 0x11D5, {0xB8, 0x66, 0x00, 0x90, 0x27, 0x57, 0x5A, 0x11}};
class IDrawComponentIdClaim {
public:
    virtual void ClaimIds(uint32_t first, uint32_t* firstCount, uint32_t second, uint32_t* secondCount,
                          uint32_t third, uint32_t* thirdCount) = 0;

protected:
    ~IDrawComponentIdClaim() = default;
};

// {1CCC9238-CD79-11D5-B8E9-009027628606}: handles requests dispatched to the
// component for a target.
class IDrawComponentRequestHandler {
public:
    virtual void Handle(intptr_t first, intptr_t second) = 0;

protected:
    ~IDrawComponentRequestHandler() = default;
};
inline constexpr GUID IID_IDrawComponentDispatch{
    0x1CCC9238, 0xCD79, 0x11D5, {0xB8, 0xE9, 0x00, 0x90, 0x27, 0x62, 0x86, 0x06}};
class IDrawComponentDispatch {
public:
    virtual void Reserved0() = 0;
    virtual void Reserved1() = 0;
    virtual IDrawComponentRequestHandler* GetHandler(void* target) = 0;

protected:
    ~IDrawComponentDispatch() = default;
};

extern "C" {
typedef IDrawCoreComponent* (*CreateDrawCoreComponentProc)();
typedef IDrawComponent* (*CreateMavikComponentProc)();
typedef void (*DestroyMavikComponentProc)();
}
