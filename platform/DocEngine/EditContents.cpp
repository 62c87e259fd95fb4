/*
 * Works out which containers are open for content editing from a one-digit mark kept on each of
 * them, with no list held elsewhere. Queries rebuild the stack by walking the whole tree, and its
 * depth is the number the next level gets. Opening and closing both start from that rebuilt stack
 * and edit nothing but marks.
 */
#include "DocEngine/EditContents.h"

#include <algorithm>
#include <map>
#include <string>

#include "DocEngine/Containers.h"

namespace {

// Accepts exactly one digit from 0 to 5: "3" gives 3, while "6", "12" and a missing mark give -1.
int LevelOf(const NodeData& data) {
    const auto& properties = data.properties.get();
    const auto found = properties.find(kEditContentsProperty);
    if (found == properties.end()) return -1;
    const std::wstring text(found->second.c_str());
    if (text.empty() || text.size() > 1 || text[0] < L'0' || text[0] > L'0' + kMaxEditContentsLevel) return -1;
    return text[0] - L'0';
}

}  // namespace

std::vector<WNodeHandle> EditContentsStack(const CDrawModel& model) {
    std::map<int, WNodeHandle> levels;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root))
        if (const NodeData* data = model.GetData(node); data && IsContainer(*data))
            if (const int level = LevelOf(*data); level >= 0) levels.emplace(level, node);
    // Only an unbroken run from level 0 counts, so a damaged file cannot skip levels.
    std::vector<WNodeHandle> stack;
    // The map yields levels in ascending order, so marks 0, 1 and 3 give a stack of two. Where two
    // containers carry the same number, emplace has kept the first in tree order.
    for (const auto& [level, node] : levels) {
        if (level != int(stack.size())) break;
        stack.push_back(node);
    }
    return stack;
}

int GetEditContentsLevel(const CDrawModel& model) { return int(EditContentsStack(model).size()) - 1; }

bool OpenEditContentsLevel(CDrawModel& model, const WNodeHandle& container) {
    const std::vector<WNodeHandle> stack = EditContentsStack(model);
    const NodeData* data = model.GetData(container);
    if (!data || !IsContainer(*data) || std::find(stack.begin(), stack.end(), container) != stack.end() ||
        int(stack.size()) > kMaxEditContentsLevel)
        return false;
    // Marks past the stack's end (a damaged file's) would compete with the new level.
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root))
        if (const NodeData* other = model.GetData(node); other && other->properties.get().count(kEditContentsProperty) &&
                                                         std::find(stack.begin(), stack.end(), node) == stack.end())
            if (!model.ModifyData(node, [](NodeData& d) { d.properties.edit().erase(kEditContentsProperty); })) return false;
    // With two levels open the stack holds 0 and 1, so the new mark is "2".
    const QvoString level(std::to_wstring(stack.size()).c_str());
    return model.ModifyData(container, [&](NodeData& d) { d.properties.edit()[kEditContentsProperty] = level; });
}

bool CloseEditContentsLevel(CDrawModel& model) {
    const std::vector<WNodeHandle> stack = EditContentsStack(model);
    if (stack.empty()) return false;
    return model.ModifyData(stack.back(), [](NodeData& d) { d.properties.edit().erase(kEditContentsProperty); });
}
