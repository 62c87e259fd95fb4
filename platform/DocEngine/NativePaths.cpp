// Curve paths as attribute text, and the rules their nodes keep.
#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeWords.h"

namespace NativeValues {

// Each node becomes its letter and mark, then its point. A move to 0 0 and a smooth line to 10 5
// that closes give "M 0 0 Ls 10 5 Z". No nodes give an empty text, which ParsePath accepts.
std::string Path(const CurvePath& path) {
    std::string text;
    for (const CurveNode& node : path.nodes()) {
        if (!text.empty()) text += ' ';
        const char* letter = NativeWords::WordOf(NativeWords::kNodeLetters, node.kind);
        const char* mark = NativeWords::WordOf(NativeWords::kContinuityMarks, node.continuity);
        // A letter must always stand here, because ParsePath takes the first character of the word
        // as the kind; a cusp has the empty mark and adds nothing.
        text += letter ? letter : "L";
        if (mark) text += mark;
        text += ' ';
        AppendNumber(text, node.x);
        text += ' ';
        AppendNumber(text, node.y);
        if (node.closes) text += " Z";
    }
    return text;
}

// Nodes gather in a local list, so `path` is left as it was when the text is refused.
const char* ParsePath(std::string_view text, CurvePath& path) {
    std::vector<CurveNode> nodes;
    size_t at = 0;
    // Returns an empty word at the end of the text. That ends the loop below, and in place of a
    // coordinate it makes ParseNumber fail, as for "M 5".
    auto next = [&text, &at]() {
        while (at < text.size() && text[at] == ' ') ++at;
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end;
        return word;
    };
    for (std::string_view word = next(); !word.empty(); word = next()) {
        if (word == "Z") {
            if (nodes.empty() || nodes.back().closes) return "a Z that follows no node";
            nodes.back().closes = true;
            continue;
        }
        CurveNode node;
        // "Cs" splits into "C" and "s"; a lone "C" leaves an empty mark, which is the word for a
        // cusp.
        if (!NativeWords::ValueOf(NativeWords::kNodeLetters, word.substr(0, 1), node.kind) ||
            !NativeWords::ValueOf(NativeWords::kContinuityMarks, word.substr(1), node.continuity))
            return "an unknown curve node kind";
        if (!ParseNumber(next(), node.x) || !ParseNumber(next(), node.y)) return "a curve node without its point";
        nodes.push_back(node);
    }
    if (const char* why = CheckPath(nodes)) return why;
    path = CurvePath(std::move(nodes));
    return nullptr;
}

const char* CheckPath(const std::vector<CurveNode>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const CurveNode& node = nodes[i];
        if (i == 0 && node.kind != CurveNode::Move) return "a curve that does not begin with a move node";
        if (node.kind == CurveNode::Control) {
            // The size is tested first, so the nodes ahead are read only if they exist: for M K K,
            // i is 1 and 1 + 2 >= 3 refuses.
            if (i + 2 >= nodes.size() || nodes[i + 1].kind != CurveNode::Control ||
                nodes[i + 2].kind != CurveNode::Curve)
                return "control points not followed by a curve node";
            if (node.closes || nodes[i + 1].closes) return "a closed subpath that ends at a control point";
            i += 2;  // the curve node the two control points lead to
        } else if (node.kind == CurveNode::Curve) {
            return "a curve node without its two control points";
        }
        const bool lastOfSubpath = i + 1 == nodes.size() || nodes[i + 1].kind == CurveNode::Move;
        // `i` may have moved on to the curve node, so this reads nodes[i] and not `node`, which is
        // still the first control point.
        if (nodes[i].closes && !lastOfSubpath) return "a subpath closed before its last node";
    }
    return nullptr;
}

}  // namespace NativeValues
