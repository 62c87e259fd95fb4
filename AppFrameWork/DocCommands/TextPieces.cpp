/*
 * Splits one selected artistic text into lines or words, and joins several selected texts into
 * one. Both first work out their result without changing the model, then make the changes inside a
 * transaction, which is cancelled when a step fails. Breaking cuts the string into ranges,
 * measures where each stood and builds a piece for it; joining sorts the texts by their bounds and
 * appends text, runs and paragraphs. The Can functions make the same selection checks as the
 * actions, and each action checks again itself.
 */
#include "AppFrameWork/DocCommands/TextPieces.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "TextEngine/TextEdit.h"

namespace TextPieces {

namespace {

// Characters from "from" up to but not including "to"; paragraph is the index of the line they
// start in, counted by the line breaks before them.
struct Range {
    size_t from, to, paragraph;
};

// A missing node, a clone, a text on a path, an internally locked object and a child of a link
// group are refused. A parent without data does not count against the node.
bool IsPlainArtisticText(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType != TREE_OBJECT || data->objectType != OBJ_ARTISTIC_TEXT) return false;
    const NodeData* parent = model.GetData(model.GetParent(node));
    return data->geometry.cloneOf == 0 && data->geometry.text->pathObject == 0 && data->lockKind != LOCK_INTERNAL &&
           !(parent && parent->treeType == TREE_LINK_GROUP);
}

// The lines of the text when it has more than one, else its words; empty
// pieces are left out.
std::vector<Range> PiecesOf(std::wstring_view text) {
    // Cuts at every character isBreak accepts. Blank lines give no range but still count as
    // paragraphs, so the index stays right for ParagraphAt: "ab", two line breaks and "cd" give
    // {0, 2, 0} and {4, 6, 2}.
    auto split = [&text](auto isBreak) {
        std::vector<Range> ranges;
        size_t start = 0, paragraph = 0, paragraphOfStart = 0;
        // Runs one past the last character, so that the end of the text closes the last piece as a
        // break would.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !isBreak(text[i])) continue;
            if (i > start) ranges.push_back({start, i, paragraphOfStart});
            if (i < text.size() && text[i] == L'\n') ++paragraph;
            start = i + 1;
            paragraphOfStart = paragraph;
        }
        return ranges;
    };
    // Only non-empty lines are counted, so a single line with a line break after it is still cut
    // into words.
    std::vector<Range> lines = split([](wchar_t c) { return c == L'\n'; });
    if (lines.size() > 1) return lines;
    return split([](wchar_t c) { return c == L'\n' || c == L' ' || c == L'\t'; });
}

std::optional<WNodeHandle> OnlySelectedText(const CDrawModel& model) {
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (selection.size() != 1 || !IsPlainArtisticText(model, selection.front())) return std::nullopt;
    return selection.front();
}

NodeData WithText(const NodeData& data, TextContent content) {
    NodeData changed = data;
    changed.geometry.text.edit() = std::move(content);
    return changed;
}

// The piece as a text of its own, placed over the characters it held.
std::optional<NodeData> PlacedPiece(const NodeData& data, const Range& range, bool lines) {
    const TextContent& content = data.geometry.text.get();
    TextContent text = ExtractText(content, range.from, range.to);
    ParagraphAttributes paragraph = content.ParagraphAt(range.paragraph);
    NodeData piece = data;
    // Only one piece can go on as the original object; BreakApart gives the first its id back.
    piece.objectId = 0;
    if (lines) {
        // A line keeps its alignment about x; it moves down to its own baseline.
        text.paragraphs = {paragraph};
        // The text up to the end of this line is measured with the lines above it, so its bottom
        // is where this line's bottom stood. Moving the piece by the difference puts it there:
        // bottoms of -30 for the whole and -10 for the line alone move y by -20.
        TextContent through = ExtractText(content, 0, range.to);
        through.paragraphs = content.paragraphs;
        const std::optional<TextExtents> whole = GetTextExtents(WithText(data, through));
        piece = WithText(piece, text);
        const std::optional<TextExtents> alone = GetTextExtents(piece);
        if (!whole || !alone) return std::nullopt;
        piece.geometry.y += whole->logical.bottom - alone->logical.bottom;
        return piece;
    }
    // A word is set from its left edge where it stood in the line.
    const std::optional<TextExtents> line = GetTextExtents(data);
    // Set before the prefix is measured, so that prefix and word are laid out with the same
    // paragraph attributes.
    paragraph.alignment = ParagraphAttributes::AlignLeft;
    double before = 0;
    if (range.from > 0) {
        TextContent prefix = ExtractText(content, 0, range.from);
        prefix.paragraphs = {paragraph};
        const std::optional<TextExtents> extents = GetTextExtents(WithText(data, prefix));
        if (!extents) return std::nullopt;
        before = extents->logical.right - extents->logical.left;
    }
    text.paragraphs = {paragraph};
    piece = WithText(piece, text);
    const std::optional<TextExtents> alone = GetTextExtents(piece);
    if (!line || !alone) return std::nullopt;
    // The line's left edge plus the width before the word, less the left edge the word has alone:
    // 10 + 30 - 12 moves x by 28.
    piece.geometry.x += line->logical.left + before - alone->logical.left;
    return piece;
}

// Compares exactly, and only these four coefficients.
bool AlikeTurned(const MATRIX& a, const MATRIX& b) {
    return a.d11 == b.d11 && a.d12 == b.d12 && a.d21 == b.d21 && a.d22 == b.d22;
}

// The selected texts to combine in reading order (top first, then left), or empty.
std::vector<WNodeHandle> TextsToCombine(const CDrawModel& model) {
    std::vector<WNodeHandle> texts = model.GetSelection();
    if (texts.size() < 2) return {};
    for (const WNodeHandle& node : texts)
        if (!IsPlainArtisticText(model, node) || model.GetParent(node) != model.GetParent(texts.front()) ||
            !AlikeTurned(model.GetData(node)->matrix, model.GetData(texts.front())->matrix))
            return {};
    std::vector<std::pair<DrawBox, WNodeHandle>> placed;
    for (const WNodeHandle& node : texts) {
        // A text without bounds cannot be put in order, so the whole selection is refused.
        const std::optional<DrawBox> box = ObjectWorldBounds(model, node);
        if (!box) return {};
        placed.emplace_back(*box, node);
    }
    // maxY is the top edge, larger being higher; only equal tops are ordered by minX, and full
    // ties keep the selection order. Tops 50, 80, 80 with lefts 0, 40, 10 come out as (80, 10),
    // (80, 40), (50, 0).
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first.maxY != b.first.maxY ? a.first.maxY > b.first.maxY : a.first.minX < b.first.minX;
    });
    texts.clear();
    for (const auto& [box, node] : placed) texts.push_back(node);
    return texts;
}

}  // namespace

bool CanBreakApart(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    const std::optional<WNodeHandle> text = model ? OnlySelectedText(*model) : std::nullopt;
    return text && PiecesOf(model->GetData(*text)->geometry.text->text.view()).size() > 1;
}

bool BreakApart(CDrawlibDoc& document) {
    // Once this check passes, the model exists and one text is selected, which the dereferences
    // below rely on.
    if (!CanBreakApart(document)) return false;
    CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle node = *OnlySelectedText(model);
    const NodeData data = *model.GetData(node);
    const std::wstring_view text = data.geometry.text->text.view();
    const std::vector<Range> ranges = PiecesOf(text);
    const bool lines = ranges.back().paragraph > 0;  // pieces from different lines
    std::vector<NodeData> pieces;
    // All pieces are measured before the transaction opens, so a failed measurement leaves the
    // document as it was.
    for (const Range& range : ranges) {
        std::optional<NodeData> piece = PlacedPiece(data, range, lines);
        if (!piece) return false;
        pieces.push_back(std::move(*piece));
    }
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextBreakApart);
    if (!transaction) return false;
    // The first piece keeps the object; the others lie above it in order.
    std::vector<WNodeHandle> made;
    pieces.front().objectId = data.objectId;
    bool ok = model.SetData(node, pieces.front());
    made.push_back(node);
    const WNodeHandle parent = model.GetParent(node), above = model.GetNext(node);
    for (size_t i = 1; ok && i < pieces.size(); ++i) {
        made.push_back(model.CreateNode(parent, pieces[i], above));
        ok = !made.back().IsNull();
    }
    if (!ok) {
        TRACancelTransaction(transaction);
        return false;
    }
    model.ReplaceSelection(made);
    return TRALogTransaction(transaction);
}

bool CanCombine(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !TextsToCombine(*model).empty();
}

bool Combine(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> texts = model ? TextsToCombine(*model) : std::vector<WNodeHandle>();
    if (texts.empty()) return false;
    const NodeData& first = *model->GetData(texts.front());
    const TextContent& head = first.geometry.text.get();
    TextContent joined = ExtractText(head, 0, head.text.length());
    joined.paragraphs.clear();
    // There is one line more than there are line breaks, and each line gets a paragraph entry of
    // its own: a text of two lines joined with one of a single line ends with 2 + 1 = 3.
    const size_t firstParagraphs = std::count(head.text.view().begin(), head.text.view().end(), L'\n') + 1;
    for (size_t i = 0; i < firstParagraphs; ++i) joined.paragraphs.push_back(head.ParagraphAt(i));
    for (size_t t = 1; t < texts.size(); ++t) {
        const TextContent& next = model->GetData(texts[t])->geometry.text.get();
        const TextContent piece = ExtractText(next, 0, next.text.length());
        // An empty text adds no line, yet its node is still deleted with the others.
        if (piece.text.length() == 0) continue;
        // The line break takes the attributes of the character before it.
        if (!joined.runs.empty()) ++joined.runs.back().length;
        joined.text = QvoString(joined.text.wstr() + L'\n' + piece.text.wstr());
        joined.runs.insert(joined.runs.end(), piece.runs.begin(), piece.runs.end());
        const size_t paragraphs = std::count(next.text.view().begin(), next.text.view().end(), L'\n') + 1;
        for (size_t i = 0; i < paragraphs; ++i) joined.paragraphs.push_back(next.ParagraphAt(i));
    }
    JoinRuns(joined);
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextCombine);
    if (!transaction) return false;
    // Built on the topmost text's own node data, so the joined text keeps that text's matrix and
    // other settings.
    bool ok = model->SetData(texts.front(), WithText(first, std::move(joined)));
    for (size_t t = 1; ok && t < texts.size(); ++t) ok = model->DeleteNode(texts[t]);
    if (!ok) {
        TRACancelTransaction(transaction);
        return false;
    }
    model->ReplaceSelection({texts.front()});
    return TRALogTransaction(transaction);
}

}  // namespace TextPieces
