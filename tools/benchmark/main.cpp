// Each figure is taken several times, each time by a fresh process of this same program, so that nothing is cached.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Figures.h"
#include "Heap.h"
#include "Services/Log.h"
#include "Stopwatch.h"

namespace {

using speed::Figure;
using speed::figures;

// Odd, so that the median is a value that was really measured.
constexpr int kRepetitions = 5;
constexpr std::string_view kTrialFlag = "--trial";
constexpr const char* kCounter = "figure";

// Unless the caller says otherwise: software GL, and neither a display nor a sound card.
constexpr std::pair<const char*, const char*> kSurroundings[] = {
    {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

// Runs in the child process. The figure is all that this function prints to standard output, where
// the parent looks for a number; errors go to standard error.
int runTrial(const Figure& figure, double processStart) {
    desktop::prepareHeap();
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) fmt::print(stderr, "error: {}\n", line);
    });
    try {
        fmt::print("{}\n", figure.measure(processStart));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& problem) {
        engine::logError("{}: {}", figure.name, problem.what());
        return EXIT_FAILURE;
    }
}

// Gives nothing if the process cannot start, prints no number or ends with a failure.
std::optional<double> takeInFreshProcess(std::size_t index) {
    // `getpid()` is taken here, in the parent, so the path leads to this program; `/proc/self/exe`
    // would be the shell that `popen` starts. `exec` then puts the trial in that shell's place.
    // The clock is read before the launch, so a figure can include the time that starting the
    // process takes.
    const auto command = fmt::format("exec /proc/{}/exe {} {} {}", getpid(), kTrialFlag, index, speed::secondsNow());
    std::FILE* trial = popen(command.c_str(), "r");
    if (!trial) return std::nullopt;
    double value = 0;
    const bool hasAnswered = std::fscanf(trial, "%lf", &value) == 1;
    // `pclose` stands first in the condition, so the child is waited for even when it gave no
    // answer.
    return pclose(trial) == 0 && hasAnswered ? std::optional(value) : std::nullopt;
}

// The library's own timing goes unused: the child's value travels to the reporter in a counter.
void take(benchmark::State& state, std::size_t index) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto value = takeInFreshProcess(index);
        if (!value) return state.SkipWithError("the trial failed");
        state.counters[kCounter] = *value;
    }
}

// Prints one row for each figure, with the median and range of its repetitions held against the
// goal.
class GoalReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        fmt::print("{} cores, load {:.1f}\n", context.cpu_info.num_cpus, fmt::join(context.cpu_info.load_avg, " "));
        fmt::print("\n{:<42}{:>10}   {:<18}{}\n", "", "median", "range", "goal");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the library also reports its own aggregates, in a call of their own;
        // the row is worked out from the single runs instead.
        if (runs.front().run_type == Run::RT_Aggregate) return;
        // Benchmarks are registered under their figure's name, so the search finds it. Two figures
        // of one name would both show the first one's goal.
        const Figure& figure = *std::ranges::find(figures(), runs.front().run_name.function_name, &Figure::name);
        // One failed trial out of the five fails the whole figure.
        if (std::ranges::any_of(runs, &Run::error_occurred)) return fmt::print("{:<42}{:>10}\n", figure.name, "failed");

        std::vector<double> values;
        for (const Run& run : runs) values.push_back(run.counters.at(kCounter));
        std::ranges::sort(values);
        // After sorting, five values give index 2, the third smallest.
        const double median = values[values.size() / 2];
        const bool isCeiling = figure.bound == Figure::Bound::AtMost;
        fmt::print("{:<42}{:>7.4g} {:<2}   {:<18}{:<18}{}\n", figure.name, median, figure.unit,
                   fmt::format("{:.4g} - {:.4g}", values.front(), values.back()),
                   fmt::format("at {} {} {}", isCeiling ? "most" : "least", figure.goal, figure.unit),
                   (isCeiling ? median <= figure.goal : median >= figure.goal) ? "met" : "MISSED");
        // Shows each row at once, even through a pipe, while the next figure is still being taken.
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, value] : kSurroundings) setenv(name, value, false);
    // A trial has four arguments: program, flag, index and start time. It must branch off before
    // `Initialize`, or the child would run the benchmarks itself instead of measuring. The index
    // fits because parent and child share one table.
    if (argc == 4 && argv[1] == kTrialFlag) return runTrial(figures()[std::stoul(argv[2])], std::stod(argv[3]));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    for (std::size_t index = 0; index < figures().size(); ++index) {
        // One iteration for each repetition means one process for each value; left to itself, the
        // library would choose how many iterations to run.
        benchmark::RegisterBenchmark(figures()[index].name, take, index)->Iterations(1)->Repetitions(kRepetitions);
    }
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
