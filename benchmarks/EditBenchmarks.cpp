// The plain loop and the engine's edits on drawings of 10,000 to 300,000
// rectangles, each edit one undoable step; the summary compares their cost
// per object.
#include <benchmark/benchmark.h>

#include "BenchmarkDrawing.h"
#include "DocEngine/TransactionMgr.h"

namespace {

using namespace BenchmarkDrawing;

// Reports objects handled over all passes, from which the library derives a rate per second that
// can be compared across drawing sizes.
void PerObject(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * state.range(0)); }

void ClearHistory(CDrawlibDoc& document) { document.GetTransactionMgr()->ClearHistory(); }

void BM_PlainLoop(benchmark::State& state) {
    PlainObjects objects(state.range(0));
    for (auto _ : state) objects.Move();
    PerObject(state);
}

void BM_SelectAll(benchmark::State& state) {
    auto document = Make(state.range(0));
    // SelectAll deselects first, so from the second pass on the time includes clearing a full
    // selection.
    for (auto _ : state) SelectAll(*document);
    PerObject(state);
}

void BM_SelectOneByOne(benchmark::State& state) {
    auto document = Make(state.range(0));
    for (auto _ : state) SelectAllOneByOne(*document);
    PerObject(state);
}

void BM_Move(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    for (auto _ : state) {
        MoveSelection(*document);
        state.PauseTiming();
        // Dropping the step keeps undo records from piling up over the passes, and the clock
        // stands still meanwhile. The move itself isn't taken back, so the rectangles drift by 1
        // in x and y each pass.
        ClearHistory(*document);
        state.ResumeTiming();
    }
    PerObject(state);
}

void BM_Undo(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    MoveSelection(*document);
    for (auto _ : state) {
        TRAUndo(document.get());
        state.PauseTiming();
        // Puts the move back untimed, so that the next pass again has a step to undo.
        TRARedo(document.get());
        state.ResumeTiming();
    }
    PerObject(state);
}

void BM_Redo(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    MoveSelection(*document);
    for (auto _ : state) {
        // The setup leaves the move applied, so each pass must undo it before there is anything to
        // redo. The clock runs for the redo alone.
        state.PauseTiming();
        TRAUndo(document.get());
        state.ResumeTiming();
        TRARedo(document.get());
    }
    PerObject(state);
}

// Each edit is undone untimed, so every pass starts from the same drawing.
template <class Edit>
void TimeUndoneEdit(benchmark::State& state, CDrawlibDoc& document, Edit edit) {
    for (auto _ : state) {
        edit();
        state.PauseTiming();
        TRAUndo(&document);
        // Must follow the undo, because it throws away the step that TRAUndo needs.
        ClearHistory(document);
        state.ResumeTiming();
    }
    PerObject(state);
}

void BM_Group(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    TimeUndoneEdit(state, *document, [&] { GroupSelection(*document); });
}

void BM_Ungroup(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    // One group is made ahead of the loop and its handle serves every pass, which relies on undo
    // bringing the deleted group back under the same handle.
    const WNodeHandle group = GroupSelection(*document);
    ClearHistory(*document);
    TimeUndoneEdit(state, *document, [&] { Ungroup(*document, group); });
}

void BM_Delete(benchmark::State& state) {
    auto document = Make(state.range(0));
    SelectAll(*document);
    TimeUndoneEdit(state, *document, [&] { DeleteSelection(*document); });
}

void Sizes(benchmark::internal::Benchmark* b) {
    // Each size becomes a run of its own with the size in its name, such as BM_Move/100000; the
    // summary finds its times by these names.
    for (long size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_PlainLoop)->Apply(Sizes);
BENCHMARK(BM_SelectAll)->Apply(Sizes);
BENCHMARK(BM_SelectOneByOne)->Apply(Sizes);
BENCHMARK(BM_Move)->Apply(Sizes);
BENCHMARK(BM_Undo)->Apply(Sizes);
BENCHMARK(BM_Redo)->Apply(Sizes);
BENCHMARK(BM_Group)->Apply(Sizes);
BENCHMARK(BM_Ungroup)->Apply(Sizes);
BENCHMARK(BM_Delete)->Apply(Sizes);
