// Compares two drawings node by node: the first node whose content or
// children differ, with its path in the tree and the parts that differ.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeWords.h"

namespace DrawingComparison {

namespace Detail {

struct Part {
    const char* name;
    std::function<bool(const NodeData&, const NodeData&)> equal;
};

#define QZ_PART(expression) \
    Part { #expression, [](const NodeData& a, const NodeData& b) { return a.expression == b.expression; } }

inline const std::vector<Part>& Parts() {
    static const std::vector<Part> parts = {
        QZ_PART(treeType),          QZ_PART(objectType),          QZ_PART(flags),
        QZ_PART(master),            QZ_PART(lockKind),            QZ_PART(transparency),
        QZ_PART(objectId),          QZ_PART(name),                QZ_PART(layerId),
        QZ_PART(matrix),            QZ_PART(geometry.x),          QZ_PART(geometry.y),
        QZ_PART(geometry.w),        QZ_PART(geometry.h),          QZ_PART(geometry.radii),
        QZ_PART(geometry.cornerKind), QZ_PART(geometry.relativeCorners), QZ_PART(geometry.arcKind),
        QZ_PART(geometry.clockwise), QZ_PART(geometry.startAngle), QZ_PART(geometry.endAngle),
        QZ_PART(geometry.sides),    QZ_PART(geometry.sharpness),  QZ_PART(geometry.star),
        QZ_PART(geometry.angle),    QZ_PART(geometry.path),       QZ_PART(geometry.nonZeroWinding),
        QZ_PART(geometry.text),     QZ_PART(geometry.bitmap),     QZ_PART(geometry.link),
        QZ_PART(geometry.symbol),   QZ_PART(geometry.cloneOf),    QZ_PART(fill.kind),
        QZ_PART(fill.color),        QZ_PART(fill.details),        QZ_PART(outline.width),
        QZ_PART(outline.color),     QZ_PART(outline.style),       QZ_PART(extras),
        QZ_PART(layer),             QZ_PART(page),                QZ_PART(properties),
        QZ_PART(unknownXml),
    };
    return parts;
}

#undef QZ_PART

inline std::string Label(const CDrawModel& model, const WNodeHandle& node, int index) {
    const NodeData& data = *model.GetData(node);
    return std::string(NativeWords::NodeKindOf(data.treeType, data.objectType).element) + "[" + std::to_string(index) + "]";
}

}  // namespace Detail

// The parts of NodeData in which the two differ ("geometry.text", "fill.details" ...).
inline std::string DifferingParts(const NodeData& a, const NodeData& b) {
    std::string parts;
    for (const Detail::Part& part : Detail::Parts())
        if (!part.equal(a, b)) parts += (parts.empty() ? "" : ", ") + std::string(part.name);
    return parts;
}

// Names every part of NodeData that keeps its default value in every node
// of the drawing: a fixture meant to hold every field shows none.
inline std::string PartsNeverSet(const CDrawModel& model) {
    static const NodeData none;
    std::vector<bool> set(Detail::Parts().size());
    for (WNodeHandle node = model.GetRoot(); node; node = model.GetNextInTree(node, model.GetRoot()))
        for (size_t i = 0; i < set.size(); ++i)
            if (!Detail::Parts()[i].equal(*model.GetData(node), none)) set[i] = true;
    std::string parts;
    for (size_t i = 0; i < set.size(); ++i)
        if (!set[i]) parts += (parts.empty() ? "" : ", ") + std::string(Detail::Parts()[i].name);
    return parts;
}

// The first difference, walking both trees in the same order; empty when
// every node, the tree's shape and the active layer are equal.
inline std::string FirstDifference(const CDrawModel& a, const CDrawModel& b) {
    struct Pending {
        WNodeHandle a, b;
        std::string path;
    };
    std::vector<Pending> pending{{a.GetRoot(), b.GetRoot(), "document"}};
    while (!pending.empty()) {
        Pending at = pending.back();
        pending.pop_back();
        const NodeData& left = *a.GetData(at.a);
        const NodeData& right = *b.GetData(at.b);
        if (!(left == right)) return at.path + ": " + DifferingParts(left, right);
        if ((at.a == a.GetActiveLayer()) != (at.b == b.GetActiveLayer())) return at.path + ": the active layer";
        const std::vector<WNodeHandle> leftChildren = a.GetChildren(at.a), rightChildren = b.GetChildren(at.b);
        if (leftChildren.size() != rightChildren.size())
            return at.path + ": " + std::to_string(leftChildren.size()) + " children against " +
                   std::to_string(rightChildren.size());
        for (size_t i = leftChildren.size(); i-- > 0;)
            pending.push_back({leftChildren[i], rightChildren[i], at.path + "/" + Detail::Label(a, leftChildren[i], int(i) + 1)});
    }
    return std::string();
}

}  // namespace DrawingComparison
