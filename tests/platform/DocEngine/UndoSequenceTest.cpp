// Undo is exact: random sequences of edits, undos and redos, checked after
// every step against the states the history must give back. A failing seed
// is shortened to the fewest edits that still fail, and printed.
//
// QZ_UNDO_SEEDS=<n> runs seeds 1 to n (default 300); QZ_UNDO_SEED=<s> runs
// seed s alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "DocumentEdits.h"
#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

using DocumentEdits::Edit;
using DocumentEdits::Kind;

// The document as a test document sees it, with the page count that the
// model's notices tell it.
class WatchedDocument : public CDrawlibDoc {
public:
    int noticedPages = 0;
    void PageCountChanged(int before, int after, int) override {
        if (before != noticedPages) mismatchedNotice = true;
        noticedPages = after;
    }
    bool mismatchedNotice = false;
};

struct NodeEntry {
    WNodeHandle handle;
    int depth;
    NodeData data;
    friend bool operator==(const NodeEntry&, const NodeEntry&) = default;
};

struct Snapshot {
    std::vector<NodeEntry> tree;
    std::vector<WNodeHandle> selection;
    WNodeHandle activeLayer;
    std::string xml;  // the saved drawing
};

Snapshot Take(const CDrawlibDoc& document) {
    const CDrawModel& model = *document.GetDrawModel();
    Snapshot s;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle n = root; n; n = model.GetNextInTree(n, root)) {
        int depth = 0;
        for (WNodeHandle p = model.GetParent(n); p; p = model.GetParent(p)) ++depth;
        s.tree.push_back({n, depth, *model.GetData(n)});
    }
    s.selection = model.GetSelection();
    s.activeLayer = model.GetActiveLayer();
    s.xml = DocumentToCanonicalXml(&document);
    return s;
}

// What differs between two states; empty when they are equal. The active
// layer (and with it the saved text, which names it) is compared only when
// nothing changed it outside the history since.
std::string Difference(const Snapshot& now, const Snapshot& expected, bool exactActiveLayer) {
    if (now.tree.size() != expected.tree.size())
        return "the tree has " + std::to_string(now.tree.size()) + " nodes, not " + std::to_string(expected.tree.size());
    for (size_t i = 0; i < now.tree.size(); ++i) {
        const NodeEntry &a = now.tree[i], &b = expected.tree[i];
        if (!(a.handle == b.handle) || a.depth != b.depth) return "node " + std::to_string(i) + " of the walk is another node";
        if (!(a.data == b.data)) return "node " + std::to_string(i) + " (object " + std::to_string(a.data.objectId) + ") has other content";
    }
    if (now.selection != expected.selection) return "the selection differs";
    if (exactActiveLayer && !(now.activeLayer == expected.activeLayer)) return "the active layer differs";
    if (exactActiveLayer && now.xml != expected.xml) return "the saved drawing differs";
    return {};
}

// What must hold in any state: the queries agree with the tree.
std::string Inconsistency(const WatchedDocument& document) {
    const CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle root = model.GetRoot();
    std::set<std::uint32_t> ids;
    size_t objects = 0;
    for (WNodeHandle n = root; n; n = model.GetNextInTree(n, root)) {
        const NodeData& data = *model.GetData(n);
        if (!IsStructuralTreeType(data.treeType)) {
            ++objects;  // every node that is not structural can be selected
            if (!ids.insert(data.objectId).second) return "two objects share identifier " + std::to_string(data.objectId);
            if (!(model.FindObject(data.objectId) == n)) return "FindObject misses object " + std::to_string(data.objectId);
        }
        const std::vector<WNodeHandle> children = model.GetChildren(n);
        for (size_t i = 0; i < children.size(); ++i) {
            if (!(model.GetParent(children[i]) == n)) return "a child names another parent";
            if (!(model.GetPrevious(children[i]) == (i ? children[i - 1] : WNodeHandle()))) return "a sibling list is broken";
        }
    }
    if (objects != model.GetObjectCount()) return "the object count is wrong";
    for (int i = 1; i <= model.GetPageCount(); ++i)
        if (model.GetPageIndex(model.GetPage(i)) != i) return "page " + std::to_string(i) + " has another number";
    if (document.mismatchedNotice || document.noticedPages != model.GetPageCount()) return "the page-count notices disagree";
    // The active layer is a layer of the drawing; none only when no page holds one.
    const NodeData* active = model.GetData(model.GetActiveLayer());
    bool pageLayers = false;
    for (int i = 1; i <= model.GetPageCount(); ++i) pageLayers |= !model.GetFirstChild(model.GetPage(i)).IsNull();
    if (active ? active->treeType != TREE_LAYER : pageLayers) return "the active layer is not a layer of the drawing";
    for (const WNodeHandle& node : model.GetSelection())
        if (!model.Contains(node) || !model.IsSelected(node)) return "the selection holds a node that is gone";
    // The spatial index answers as a scan does.
    const DrawBox all{-1e7, -1e7, 1e7, 1e7};
    std::vector<WNodeHandle> scan;
    for (WNodeHandle n = root; n; n = model.GetNextInTree(n, root))
        if (auto box = ObjectWorldBounds(model, n); box && box->Meets(all)) scan.push_back(n);
    if (model.ObjectsMeeting(all) != scan) return "the spatial index disagrees with the tree";
    return {};
}

// One run of a sequence: the history as it must be, checked at every step.
class HistoryCheck {
public:
    explicit HistoryCheck(size_t undoLimit) {
        m_document.OnNewDocument();
        SampleDrawing::AddEveryKind(m_document);
        m_document.GetTransactionMgr()->ClearHistory();
        m_document.GetTransactionMgr()->SetUndoLimit(undoLimit);
        m_document.noticedPages = m_document.GetDrawModel()->GetPageCount();
        m_document.mismatchedNotice = false;
        m_limit = undoLimit;
    }

    // The first fault, or empty.
    std::string Run(const std::vector<Edit>& edits) {
        m_start = Take(m_document);
        for (size_t i = 0; i < edits.size(); ++i) {
            if (std::string fault = Do(edits[i]); !fault.empty()) return "edit " + std::to_string(i) + ": " + fault;
        }
        // Then everything undone, and everything redone.
        while (m_done > m_floor)
            if (std::string fault = Undo(); !fault.empty()) return "undoing all: " + fault;
        if (m_floor == 0 && !m_activatedOutside) {
            if (std::string d = Difference(Take(m_document), m_start, true); !d.empty()) return "undoing all: " + d;
        }
        while (m_done < m_steps.size())
            if (std::string fault = Redo(); !fault.empty()) return "redoing all: " + fault;
        return {};
    }

private:
    struct Step {
        Snapshot before, after;
    };

    // The active layer changed outside the history follows no step: once
    // it has, it is only checked to be a layer of the drawing.
    std::string Check(const Snapshot& expected) {
        if (std::string bad = Inconsistency(m_document); !bad.empty()) return bad;
        return Difference(Take(m_document), expected, !m_activatedOutside);
    }

    std::string Do(const Edit& edit) {
        if (edit.kind == Kind::Undo || edit.kind == Kind::Redo) {
            for (std::uint32_t i = 0; i <= edit.a % 3; ++i) {
                const bool undo = edit.kind == Kind::Undo;
                if (undo ? m_done == m_floor : m_done == m_steps.size()) {
                    const bool refused = undo ? !TRAUndo(&m_document) : !TRARedo(&m_document);
                    if (!refused) return undo ? "undo beyond the history ran" : "redo beyond the history ran";
                    continue;
                }
                if (std::string fault = undo ? Undo() : Redo(); !fault.empty()) return fault;
            }
            return {};
        }
        const Snapshot before = Take(m_document);
        const size_t journal = m_document.GetTransactionMgr()->GetJournal().size();
        DocumentEdits::Apply(m_document, edit);
        if (m_document.GetTransactionMgr()->IsOpen()) return "the edit left a transaction open";
        if (DocumentEdits::ActivatesOutsideHistory(edit)) m_activatedOutside = true;
        size_t logged = 0;
        const auto& entries = m_document.GetTransactionMgr()->GetJournal();
        for (size_t i = journal; i < entries.size(); ++i) logged += entries[i].event == TransactionJournalEntry::Logged;
        if (logged > 1) return "one edit made " + std::to_string(logged) + " undo steps";
        if (logged == 0) {
            // Nothing in the history: nothing changed (the active layer may).
            if (std::string bad = Inconsistency(m_document); !bad.empty()) return bad;
            return Difference(Take(m_document), before, !DocumentEdits::ActivatesOutsideHistory(edit));
        }
        m_steps.resize(m_done);
        m_steps.push_back({before, Take(m_document)});
        ++m_done;
        if (m_done - m_floor > m_limit) ++m_floor;
        if (std::string bad = Inconsistency(m_document); !bad.empty()) return bad;
        return {};
    }

    std::string Undo() {
        if (!TRAUndo(&m_document)) return "undo refused with " + std::to_string(m_done - m_floor) + " steps to undo";
        if (std::string fault = Check(m_steps[--m_done].before); !fault.empty()) return "after undoing step " + std::to_string(m_done) + ": " + fault;
        return {};
    }

    std::string Redo() {
        if (!TRARedo(&m_document)) return "redo refused with " + std::to_string(m_steps.size() - m_done) + " steps to redo";
        if (std::string fault = Check(m_steps[m_done++].after); !fault.empty()) return "after redoing step " + std::to_string(m_done - 1) + ": " + fault;
        return {};
    }

    WatchedDocument m_document;
    Snapshot m_start;
    std::vector<Step> m_steps;
    size_t m_done = 0, m_floor = 0, m_limit = 0;
    bool m_activatedOutside = false;
};

struct SeedRun {
    size_t undoLimit;
    std::vector<Edit> edits;
};

SeedRun MakeRun(unsigned seed) {
    std::mt19937 random(seed);
    SeedRun run;
    // Now and then a short history, so that old steps fall out of it.
    run.undoLimit = seed % 5 == 0 ? 2 + random() % 8 : 1000;
    for (int i = 10 + static_cast<int>(random() % 50); i > 0; --i) run.edits.push_back(DocumentEdits::RandomEdit(random));
    return run;
}

std::string RunEdits(size_t undoLimit, const std::vector<Edit>& edits) { return HistoryCheck(undoLimit).Run(edits); }

// The kind of fault: its text without where it happened and without numbers.
std::string FaultKind(const std::string& fault) {
    std::string kind;
    for (char c : fault.substr(fault.rfind(": ") == std::string::npos ? 0 : fault.rfind(": ")))
        if (c < '0' || c > '9') kind += c;
    return kind;
}

// The fewest edits (and inner edits) that still fail the same way: chunks,
// then single edits are left out while the failure stays.
std::vector<Edit> Shrink(size_t undoLimit, std::vector<Edit> edits) {
    const std::string fault = FaultKind(RunEdits(undoLimit, edits));
    auto fails = [&](const std::vector<Edit>& shorter) { return FaultKind(RunEdits(undoLimit, shorter)) == fault; };
    for (size_t chunk = edits.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t at = 0; at + chunk <= edits.size();) {
            std::vector<Edit> shorter = edits;
            shorter.erase(shorter.begin() + static_cast<long>(at), shorter.begin() + static_cast<long>(at + chunk));
            if (fails(shorter)) edits = std::move(shorter);
            else at += chunk;
        }
    }
    for (size_t i = 0; i < edits.size(); ++i) {
        for (size_t j = 0; j < edits[i].inner.size();) {
            std::vector<Edit> shorter = edits;
            shorter[i].inner.erase(shorter[i].inner.begin() + static_cast<long>(j));
            if (fails(shorter)) edits = std::move(shorter);
            else ++j;
        }
    }
    return edits;
}

unsigned EnvNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST(UndoSequence, EverySeedUndoesAndRedoesExactly) {
    std::vector<unsigned> seeds;
    if (const unsigned only = EnvNumber("QZ_UNDO_SEED", 0)) seeds.push_back(only);
    else
        for (unsigned s = 1, n = EnvNumber("QZ_UNDO_SEEDS", 300); s <= n; ++s) seeds.push_back(s);
    int failed = 0;
    for (unsigned seed : seeds) {
        const SeedRun run = MakeRun(seed);
        const std::string fault = RunEdits(run.undoLimit, run.edits);
        if (fault.empty()) continue;
        const std::vector<Edit> shortest = Shrink(run.undoLimit, run.edits);
        std::string listing;
        for (const Edit& edit : shortest) listing += "  " + DocumentEdits::Describe(edit) + "\n";
        ADD_FAILURE() << "seed " << seed << " (undo limit " << run.undoLimit << "): " << fault << "\nshortest failing sequence ("
                      << RunEdits(run.undoLimit, shortest) << "):\n" << listing;
        if (++failed == 3) break;
    }
    RecordProperty("seeds", static_cast<int>(seeds.size()));
}

}  // namespace
