// Runs the benchmarks and ends with the ratios the engine is held to, each
// computed from the runs of this one invocation. With repetitions
// (--benchmark_repetitions=5) each ratio takes the fastest repetition of
// each side, the one least disturbed by other work on the machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prints the usual console table while collecting one Result per benchmark name, then turns pairs
// of results into ratios once all runs are over. The names are the link to the benchmarks: a
// renamed benchmark or a changed size makes its line vanish without a message, because a missing
// result is skipped.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as mean and median are left out, since they aren't measurements
            // of their own; failed runs have no usable time, and zero iterations would be a zero
            // divisor below.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            Result& result = m_results[run.benchmark_name()];
            // The accumulated time is a total in seconds whatever unit the benchmark displays: 2
            // seconds over 400 iterations give 0.005.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // A negative value means no run has been stored yet, so the first one is always taken
            // and later ones only when faster.
            if (result.seconds < 0 || seconds < result.seconds) result.seconds = seconds;
            // Unlike the time, a counter is overwritten by each repetition, so the last one
            // counts.
            for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
        }
    }

    // The library calls this after the last run, when both sides of each ratio have been
    // collected. The base class finishes its own output first.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatios of this run (goal in brackets):\n");
        Line("move with undo / plain loop, 100000 objects", Time("BM_Move/100000"), Time("BM_PlainLoop/100000"), 10);
        // How much a plain loop alone slows per object once its data leaves the caches.
        Line("plain loop per object, 300000 / 100000 (reference)", PerObject("BM_PlainLoop", 300000),
             PerObject("BM_PlainLoop", 100000), 1.3);
        // A per-object ratio of 1 means time grows in step with the object count. With three times
        // the objects, the goal of 1.3 allows up to 3.9 times the total time.
        for (const char* edit : {"SelectAll", "Undo", "Redo", "Group", "Ungroup", "Delete"}) {
            const std::string name = std::string("BM_") + edit;
            Line(edit + std::string(" per object, 300000 / 100000"), PerObject(name, 300000), PerObject(name, 100000), 1.3);
            Line(edit + std::string(" per object, 100000 / plain loop"), PerObject(name, 100000),
                 PerObject("BM_PlainLoop", 100000), 20);
        }
        Line("AlignmentSearch, 100000 / 10000 objects", Time("BM_AlignmentSearch/100000"), Time("BM_AlignmentSearch/10000"), 2.0);
        Line("AlignmentSearch / walk, 100000 objects", Time("BM_AlignmentSearch/100000"), Time("BM_AlignmentSearchWalk/100000"), 0.1);
        // Here whole query times are compared, not times per object, so the goal of 1.3 asks that
        // a query hardly slow down on a drawing 3 or 30 times as large.
        for (const char* query : {"ObjectsAt", "ObjectsMeeting"}) {
            const std::string name = std::string("BM_") + query;
            Line(query + std::string(", 300000 / 100000 objects"), Time(name + "/300000"), Time(name + "/100000"), 1.3);
            Line(query + std::string(", 300000 / 10000 objects"), Time(name + "/300000"), Time(name + "/10000"), 1.3);
        }
        Line("object snap request, 100000 / 10000 objects", Time("BM_ObjectSnap/100000"), Time("BM_ObjectSnap/10000"),
             1.5);
        Line("object snap request with alignment guides, 100000 / 10000 objects", Time("BM_ObjectSnapAligned/100000"),
             Time("BM_ObjectSnapAligned/10000"), 2.0);
        // The object manager: ten times the objects at most twelve times the
        // time; one request for the rows in view does not grow with the tree.
        for (const char* step : {"RebuildLayers", "RebuildAll", "NameFilter", "SelectAllMirrored"}) {
            const std::string name = std::string("BM_ObjectManager") + step;
            Line(std::string("object manager ") + step + ", 100000 / 10000", Time(name + "/100000"), Time(name + "/10000"), 12);
        }
        Line("object manager rows in view, 100000 / 10000", Time("BM_ObjectManagerRowsInView/100000"),
             Time("BM_ObjectManagerRowsInView/10000"), 1.3);
        Line("object manager tree rows in view, 100000 / 10000", Time("BM_ObjectManagerTreeRowsInView/100000"),
             Time("BM_ObjectManagerTreeRowsInView/10000"), 1.5);
        // The row count grows a hundredfold between the two sides while the goal allows only a
        // doubling, which a cost per row or per cell would far exceed.
        Line("grid cell set, 300000 / 3000 selected rows", Time("BM_ToggleAndReadRowBlock/300000"),
             Time("BM_ToggleAndReadRowBlock/3000"), 2);
        Line("find all, 100000 / 10000 objects", Time("BM_FindAll/100000"), Time("BM_FindAll/10000"), 12);
        Line("find all / plain loop, 100000 objects", Time("BM_FindAll/100000"), Time("BM_FindPlainLoop/100000"), 3);
        const double peak = Counter("BM_MemoryPerRectangle", "peak_rss_bytes_per_object");
        const double heap = Counter("BM_MemoryPerRectangle", "heap_bytes_per_object");
        if (peak >= 0) std::printf("  bytes per rectangle: peak RSS %.0f, heap %.0f [<= 400]\n", peak, heap);
    }

private:
    struct Result {
        // Minus one stands for no time yet, and Time returns the same value for an unknown name,
        // so callers need a single test for both.
        double seconds = -1;
        std::map<std::string, double> counters;
    };

    double Time(const std::string& name) const {
        auto found = m_results.find(name);
        return found == m_results.end() ? -1 : found->second.seconds;
    }
    // Builds the key as the library names a run with one argument, such as BM_Undo/300000. A
    // missing run stays -1 instead of being divided: 0.03 seconds for 300000 objects give 1e-7.
    double PerObject(const std::string& name, long objects) const {
        const double seconds = Time(name + "/" + std::to_string(objects));
        return seconds < 0 ? -1 : seconds / static_cast<double>(objects);
    }
    // Looks up the benchmark first and then its counter; either one missing gives -1.
    double Counter(const std::string& name, const std::string& counter) const {
        auto found = m_results.find(name);
        if (found == m_results.end()) return -1;
        auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? -1 : value->second;
    }
    // Prints nothing when either side is missing, so a filtered run shows just the ratios it can
    // compute; the denominator must also be above zero to divide by. Times of 0.012 and 0.010 give
    // 1.20x, which meets a goal of 1.3.
    static void Line(const std::string& label, double numerator, double denominator, double goal) {
        if (numerator < 0 || denominator <= 0) return;
        const double ratio = numerator / denominator;
        std::printf("  %-48s %8.2fx [<= %.1fx]%s\n", label.c_str(), ratio, goal, ratio <= goal ? "" : "  MISSED");
    }

    std::map<std::string, Result> m_results;
};

}  // namespace

// Initialize takes the library's own flags out of argv, so whatever is left is unknown and ends
// the program with 1. A missed goal shows only in the printed text: the exit code is still 0.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
