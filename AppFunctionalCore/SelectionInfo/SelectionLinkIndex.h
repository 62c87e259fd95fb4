// The links between a document's objects, gathered in one walk: which link
// group names an object as its control, which clones show a master and
// which texts follow a path.
// The analysis of a selection asks these for every selected object, so it
// builds this once per pass instead of walking the document per question.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

class SelectionLinkIndex {
public:
    explicit SelectionLinkIndex(const CDrawModel& model);

    // The link group that names the object as a control; null when none.
    WNodeHandle LinkGroupOfControl(const WNodeHandle& node) const;
    bool IsLinkControl(const WNodeHandle& node) const { return !LinkGroupOfControl(node).IsNull(); }
    // The clones that show the object.
    const std::vector<WNodeHandle>& CloneDependents(const WNodeHandle& node) const;
    // The path a text follows; null for anything else.
    static WNodeHandle PathOfText(const CDrawModel& model, const WNodeHandle& text);
    // The texts that follow the object as their path, in drawing order.
    const std::vector<WNodeHandle>& TextsOnPath(const WNodeHandle& node) const;

private:
    const CDrawModel& m_model;
    std::unordered_map<std::uint32_t, WNodeHandle> m_groupOfControl;
    std::unordered_map<std::uint32_t, std::vector<WNodeHandle>> m_clones;
    std::unordered_map<std::uint32_t, std::vector<WNodeHandle>> m_textsOnPath;
};
