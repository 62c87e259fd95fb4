// Plug-in interfaces for tests that answer every question with a value
// fixed when they are made.
#pragma once

#include "DocEngine/PluginObjects.h"

struct FixedPluginGroup : IPluginGroupObject {
    FixedPluginGroup(bool admits, bool exposes, bool shows) : admits(admits), exposes(exposes), shows(shows) {}
    explicit FixedPluginGroup(bool all) : FixedPluginGroup(all, all, all) {}
    bool AdmitsNewMembers(const CDrawModel&, const WNodeHandle&) const override { return admits; }
    bool ExposesMembers(const CDrawModel&, const WNodeHandle&) const override { return exposes; }
    bool ShowsContents(const CDrawModel&, const WNodeHandle&) const override { return shows; }
    bool admits, exposes, shows;
};

struct RefusingMoveGuard : IPluginMoveGuard {
    bool RefusesMove(const CDrawModel&, const WNodeHandle&) const override { return true; }
};
