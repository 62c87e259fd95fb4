// A curve's nodes: one or more subpaths, each a move node followed by line
// and Bézier segments (two control nodes before each curve node), closed
// or open on its own.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/CowPtr.h"

struct CurveNode {
    enum Kind : std::uint8_t { Move = 0, Line = 1, Curve = 2, Control = 3 };
    // How the curve passes through a node: a corner, or smooth with its two
    // control handles in line (symmetric: of equal length too).
    enum Continuity : std::uint8_t { Cusp = 0, Smooth = 1, Symmetric = 2 };
    double x = 0, y = 0;
    Kind kind = Move;
    Continuity continuity = Cusp;
    bool closes = false;  // the last node of a closed subpath

    static CurveNode MoveTo(double x, double y) { return {x, y, Move}; }
    static CurveNode LineTo(double x, double y) { return {x, y, Line}; }
    static CurveNode ControlAt(double x, double y) { return {x, y, Control}; }
    static CurveNode CurveTo(double x, double y) { return {x, y, Curve}; }
    friend bool operator==(const CurveNode&, const CurveNode&) = default;
};

// The nodes, shared between the versions of a node until one changes them.
class CurvePath {
public:
    CurvePath() = default;
    CurvePath(std::vector<CurveNode> nodes) : m_nodes(std::move(nodes)) {}

    const std::vector<CurveNode>& nodes() const { return m_nodes.get(); }
    std::vector<CurveNode>& edit() { return m_nodes.edit(); }
    bool IsEmpty() const { return nodes().empty(); }
    size_t size() const { return nodes().size(); }

    // Marks the subpath that ends at the last node closed.
    void CloseLast();
    // True when every subpath is closed (a filled shape).
    bool AllClosed() const;
    int SubpathCount() const;

    friend bool operator==(const CurvePath&, const CurvePath&) = default;

private:
    CowPtr<std::vector<CurveNode>> m_nodes;
};
