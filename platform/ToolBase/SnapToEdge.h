// The edges a snap request meets: each line, cubic or infinite line with its
// nearest point to the cursor, that point's squared distance, the object it
// belongs to and its line kind; and the points snapping finds on them
// (tangent points and perpendicular feet seen from a point, crossings with
// each other and with themselves), each the one nearest to a given point.
// Coordinates are internal units; the geometry runs in doubles and its
// results are rounded half away from zero.
#pragma once

#include <cstdint>
#include <vector>

#include "Curves/Edge.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/Types.h"

class CSnapToEdge {
public:
    // What an edge stands for, kept in bits 2 to 5 of its flags as a
    // signed 4-bit value. 1 and 2 are guide lines (2 snaps whenever there
    // is one), 3 a text baseline; every other value an ordinary edge.
    enum LineKind : int {
        DEFAULTLINE = 0,
        DYNAMICGUIDELINE = 1,
        DIRECTIONGUIDELINE = 2,
        TEXTBASELINE = 3,
        INFINITELINE = 4,
    };

    CSnapToEdge() = default;
    // Measures the edge's nearest point to `cursor`.
    CSnapToEdge(const Curves::Edge& edge, POINT cursor, const WNodeHandle& node, LineKind kind);

    const Curves::Edge& GetEdge() const noexcept { return m_edge; }
    POINT GetNearestPoint() const noexcept { return m_nearest; }
    // Squared, from the cursor to the nearest point before rounding.
    double GetDistance() const noexcept { return m_distance; }
    const WNodeHandle& GetNode() const noexcept { return m_node; }
    uint32_t GetFlags() const noexcept { return m_flags; }
    LineKind GetLineKind() const noexcept;
    bool IsGuideLine() const noexcept;
    // Whether it is a straight stretch between two points (no infinite line).
    bool IsFiniteLine() const noexcept { return m_edge.kind == Curves::Edge::Kind::Segment; }

    // Each finder answers false when the edge offers no such point, else the
    // one nearest to `near`.
    static bool FindClosestTangentTo(const CSnapToEdge& edge, POINT from, POINT near, POINT& point);
    static bool FindClosestPerpendicularTo(const CSnapToEdge& edge, POINT from, POINT near, POINT& point);
    static bool FindSelfIntersection(const CSnapToEdge& edge, POINT near, POINT& point);
    static bool FindClosestIntersection(const CSnapToEdge& first, const CSnapToEdge& second, POINT near, POINT& point);

private:
    Curves::Edge m_edge;
    POINT m_nearest{};
    double m_distance = 0;
    WNodeHandle m_node;
    uint32_t m_flags = 0;
};

class CEdgeVector {
public:
    void PushLine(const POINT line[2], POINT cursor, const WNodeHandle& node,
                  CSnapToEdge::LineKind kind = CSnapToEdge::DEFAULTLINE);
    void PushCurve(const POINT bezier[4], POINT cursor, const WNodeHandle& node);
    // The line through a and b, endless both ways.
    void PushInfiniteLine(POINT a, POINT b, POINT cursor, const WNodeHandle& node,
                          CSnapToEdge::LineKind kind = CSnapToEdge::INFINITELINE);
    void Push(const CSnapToEdge& edge) { m_edges.push_back(edge); }
    void PopBack() { m_edges.pop_back(); }
    void Clear() { m_edges.clear(); }

    size_t GetCount() const noexcept { return m_edges.size(); }
    bool IsEmpty() const noexcept { return m_edges.empty(); }
    const CSnapToEdge& operator[](size_t index) const { return m_edges[index]; }
    const CSnapToEdge& Back() const { return m_edges.back(); }

private:
    std::vector<CSnapToEdge> m_edges;
};
