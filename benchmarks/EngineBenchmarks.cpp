// Select all, move, undo, redo, save and load on drawings of 10,000 and
// 100,000 rectangles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "Transaction/TransactionMgr.h"

namespace {

// Lays out rectangles 300 to a row, one unit apart, so that object 301 is at x 1, y 1. No hit test
// is made here, so unlike BenchmarkDrawing::Make this doesn't ask for the spatial index before the
// timing starts.
std::unique_ptr<CDrawlibDoc> MakeDrawing(int objects) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 1, L"Generate");
    for (int i = 0; i < objects; ++i) {
        NodeData data;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = i % 300, data.geometry.y = i / 300, data.geometry.w = 4, data.geometry.h = 3;
        // The product is unsigned and wraps modulo 2^32, which is well defined, and the mask keeps
        // its low 24 bits: object 2 gets 0x6ef362.
        data.fill = Fill::Uniform(static_cast<std::uint32_t>(i * 2654435761u) & 0xffffff);
        data.outline = Outline::Solid(0.25, 0);
        model.CreateNode(model.GetActiveLayer(), data);
    }
    TRALogTransaction(t);
    // Leaves the history empty, so a step that a benchmark logs afterwards is the only one there
    // to undo.
    document->GetTransactionMgr()->ClearHistory();
    return document;
}

void SelectAll(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    model.DeselectAll();
    // Walks the sibling chain and selects node by node, so the time includes one Select call per
    // object; a null handle ends the walk.
    for (WNodeHandle node = model.GetFirstChild(model.GetActiveLayer()); node; node = model.GetNext(node)) model.Select(node);
}

void MoveSelection(CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 2, L"Move");
    // Each object gets its own Transform call, but all share the transaction, so a single TRAUndo
    // takes the whole move back.
    for (const WNodeHandle& node : model.GetSelection()) model.Transform(node, MATRIX::Translation(1, 1));
    TRALogTransaction(t);
}

void BM_SelectAll(benchmark::State& state) {
    auto document = MakeDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) SelectAll(*document);
    state.SetComplexityN(state.range(0));
}

void BM_Move(benchmark::State& state) {
    auto document = MakeDrawing(static_cast<int>(state.range(0)));
    SelectAll(*document);
    for (auto _ : state) {
        MoveSelection(*document);
        // Clearing the history is housekeeping between passes: it stops records from accumulating
        // and is kept out of the time.
        state.PauseTiming();
        document->GetTransactionMgr()->ClearHistory();
        state.ResumeTiming();
    }
}

void BM_UndoRedoMove(benchmark::State& state) {
    auto document = MakeDrawing(static_cast<int>(state.range(0)));
    SelectAll(*document);
    MoveSelection(*document);
    // Undo and redo are timed together. A pass ends in the state it began in, so nothing has to be
    // restored with the clock stopped.
    for (auto _ : state) {
        TRAUndo(document.get());
        TRARedo(document.get());
    }
}

// mkstemp writes the chosen name over the X characters in place, hence a modifiable string, and
// creates the file. The descriptor is closed at once, since saving and loading work by path; the
// caller has to unlink the file.
std::string TemporaryFile() {
    std::string pattern = "/tmp/qzbench-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd >= 0) ::close(fd);
    return pattern;
}

void BM_Save(benchmark::State& state) {
    auto document = MakeDrawing(static_cast<int>(state.range(0)));
    std::string path = TemporaryFile();
    // Every pass saves to the same path, so from the second one on an already written file is
    // replaced.
    for (auto _ : state)
        if (WIOSaveTuzmarFile(document.get(), QvoString::FromUtf8(path)) != WIO_OK) state.SkipWithError("save failed");
    ::unlink(path.c_str());
}

void BM_Load(benchmark::State& state) {
    auto document = MakeDrawing(static_cast<int>(state.range(0)));
    std::string path = TemporaryFile();
    // The file is written once, outside the timed loop, and every pass reads it again.
    WIOSaveTuzmarFile(document.get(), QvoString::FromUtf8(path));
    for (auto _ : state) {
        // A fresh document per pass keeps loads from adding up in one drawing; its construction
        // and destruction therefore count in the time.
        CDrawlibDoc opened;
        if (WIOReadTuzmarFile(&opened, QvoString::FromUtf8(path)) != WIO_OK) state.SkipWithError("load failed");
    }
    ::unlink(path.c_str());
}

}  // namespace

BENCHMARK(BM_SelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Move)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// This macro defines main, so these benchmarks form a program of their own and can't be linked
// with another file that has a main.
BENCHMARK_MAIN();
