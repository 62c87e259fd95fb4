// Plug-in objects: an object a plug-in component made names the component
// in its property "CoreComponentID", and one made on another component's
// behalf names that one in "OwnerComponentID". A component answers
// questions about its objects through the interfaces it registers here;
// the engine and the program ask the owner's interface first, then the
// core component's. No registration: the object is an ordinary one.
#pragma once

#include <memory>

#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"

class CDrawModel;

inline constexpr const wchar_t* kOwnerComponentProperty = L"OwnerComponentID";

// {0452041C-2785-868F-443B-F207DBE37607}: group-like plug-in objects.
class IPluginGroupObject {
public:
    static constexpr GUID kInterfaceId = {0x0452041C, 0x2785, 0x868F, {0x44, 0x3B, 0xF2, 0x07, 0xDB, 0xE3, 0x76, 0x07}};
    virtual ~IPluginGroupObject() = default;
    // Whether objects from elsewhere may become members of the group.
    virtual bool AdmitsNewMembers(const CDrawModel& model, const WNodeHandle& group) const = 0;
    // Whether the group's members are shown and handled as objects of their own.
    virtual bool ExposesMembers(const CDrawModel& model, const WNodeHandle& group) const = 0;
    // Whether the group lets its contents be seen (listed and opened).
    virtual bool ShowsContents(const CDrawModel& model, const WNodeHandle& group) const = 0;
};

// {43AB0011-BF2F-4E7C-8F9F-B2BBE5727DA7}: plug-in objects that may refuse
// to be moved elsewhere in the tree.
class IPluginMoveGuard {
public:
    static constexpr GUID kInterfaceId = {0x43AB0011, 0xBF2F, 0x4E7C, {0x8F, 0x9F, 0xB2, 0xBB, 0xE5, 0x72, 0x7D, 0xA7}};
    virtual ~IPluginMoveGuard() = default;
    virtual bool RefusesMove(const CDrawModel& model, const WNodeHandle& node) const = 0;
};

// A component's interface stays registered while its registration lives.
class PluginRegistration {
public:
    PluginRegistration() = default;
    PluginRegistration(PluginRegistration&& other) noexcept;
    PluginRegistration& operator=(PluginRegistration&& other) noexcept;
    PluginRegistration(const PluginRegistration&) = delete;
    PluginRegistration& operator=(const PluginRegistration&) = delete;
    ~PluginRegistration();

private:
    friend PluginRegistration RegisterPluginInterface(const GUID&, std::shared_ptr<IPluginGroupObject>);
    friend PluginRegistration RegisterPluginInterface(const GUID&, std::shared_ptr<IPluginMoveGuard>);
    explicit PluginRegistration(unsigned long long id) : m_id(id) {}
    unsigned long long m_id = 0;
};

// A later registration for the same component and interface replaces an
// earlier one until it ends.
[[nodiscard]] PluginRegistration RegisterPluginInterface(const GUID& component, std::shared_ptr<IPluginGroupObject> group);
[[nodiscard]] PluginRegistration RegisterPluginInterface(const GUID& component, std::shared_ptr<IPluginMoveGuard> guard);

// The node's component that made it on another's behalf; null when none.
GUID GetOwnerComponentID(const WNodeHandle& node);
// The interface of the node's owner component, else of its core component;
// null when neither registered one (or the node is not alive).
std::shared_ptr<const IPluginGroupObject> GetPluginGroupObject(const WNodeHandle& node);
std::shared_ptr<const IPluginMoveGuard> GetPluginMoveGuard(const WNodeHandle& node);

// The questions as the program asks them; an object without the interface
// answers as an ordinary one: it admits members, shows them and moves.
bool PluginGroupAdmitsNewMembers(const WNodeHandle& group);
bool PluginGroupExposesMembers(const WNodeHandle& group);
bool PluginGroupShowsContents(const WNodeHandle& group);
bool PluginObjectRefusesMove(const WNodeHandle& node);
