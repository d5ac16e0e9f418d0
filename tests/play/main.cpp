// Each play runs in a process of its own, so that a crash or a hang is reported like any other fault.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>

#include "Monkey.h"
#include "Replay.h"
#include "Services/ScratchFolder.h"
#include "Services/Store.h"

namespace {

namespace fs = std::filesystem;
using namespace play;

// Real time, not play time. When it runs out, the alarm's signal ends the child, and the parent
// reports that like a crash.
constexpr unsigned kHangSeconds = 1800;

struct Options {
    std::uint32_t seed = 1;
    double hours = 0;
    std::size_t jobs = 1;
    fs::path faultFolder = "monkey-faults";
    fs::path script;
};

// False after a fault.
bool playOut(const Start& start, const fs::path& folder, Coverage& coverage, auto player) {
    // Built outside the `try`, so that the application is still up when the handler asks for its
    // view and count.
    Playthrough play(start, folder, coverage);
    try {
        player(play);
        return true;
    } catch (const std::exception& fault) {
        const book::Status status = book::status();
        fmt::print("seed {} at {:.1f} s ({}, view {}, count {} of {}): {}\n", start.seed, play.seconds(), status.scene,
                   status.view, status.counted, status.target, fault.what());
        return false;
    }
}

// One seed's play in a child process. The parent's object must outlive the child, as the script
// and the coverage are fetched from it afterwards.
class Tour {
public:
    explicit Tour(std::uint32_t seed) : start_(startOf(seed)) {}
    Tour(const Tour&) = delete;
    ~Tour() { munmap(coverage_, sizeof(Coverage)); }

    pid_t launch() {
        // Text still buffered would be copied by `fork` and printed by both processes.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category());
        if (child > 0) return child;
        alarm(kHangSeconds);
        const auto tour = [this](Playthrough& play) { tourTheBook(play, start_.seed); };
        // `exit` keeps the child out of the parent's loop. It does not unwind the stack either, so
        // the child's copy of this tour is not destroyed along with a folder that the parent still
        // needs.
        std::exit(playOut(start_, folder_.path(), *coverage_, tour) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    void keepScript(const fs::path& faultFolder, int waitStatus) const {
        const fs::path folder = fs::absolute(faultFolder / fmt::format("seed-{}", start_.seed));
        const fs::path script = folder / Playthrough::kScriptFile;
        fs::create_directories(folder);
        fs::copy_file(folder_.path() / Playthrough::kScriptFile, script, fs::copy_options::overwrite_existing);
        // A store left by an earlier failure of this seed could hold stars that `storeProgress`
        // would not overwrite, as it sets just the keys that this start calls for.
        fs::remove(folder / engine::Store::kFileName);
        storeProgress(start_, folder);
        fmt::print(
            "seed {0} FAILED{1}. To replay it, with the checks or on a copy of its stored progress:\n"
            "  pebblewick-monkey --replay {2}\n"
            "  pebblewick-script --seed {0} --data-dir {3} < {2}\n",
            start_.seed, WIFSIGNALED(waitStatus) ? fmt::format(" ({})", strsignal(WTERMSIG(waitStatus))) : "",
            script.string(), folder.string());
    }

    const Coverage& coverage() const { return *coverage_; }

private:
    Start start_;
    engine::ScratchFolder folder_;
    // Shared, and mapped before the fork, so the parent sees the child's counts even after a
    // crash. `Coverage` has to keep its data inside itself: what it put on the heap would stay in
    // the child.
    Coverage* coverage_ =
        new (mmap(nullptr, sizeof(Coverage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Coverage;
};

bool runMonkeys(const Options& options) {
    Coverage total;
    int faults = 0;
    std::uint32_t seed = options.seed;
    std::map<pid_t, std::unique_ptr<Tour>> running;
    // The first seed is played whatever the hours, so 0 hours means one tour, however many jobs
    // there are. `total` grows as tours end, so those still running can carry the play past the
    // hours asked for.
    const auto wantsMore = [&] { return seed == options.seed || (total.hours() < options.hours && faults < 50); };
    while (wantsMore() || !running.empty()) {
        while (wantsMore() && running.size() < options.jobs) {
            auto tour = std::make_unique<Tour>(seed++);
            const pid_t child = tour->launch();
            running[child] = std::move(tour);
        }
        int status = 0;
        // Waits for whichever child ends first and takes its tour out of the map. The tour and its
        // folder last until the end of this pass, after the script has been kept.
        const auto tour = std::move(running.extract(wait(&status)).mapped());
        total.add(tour->coverage());
        if (status == 0) continue;
        ++faults;
        tour->keepScript(options.faultFolder, status);
    }
    // A tour cut short by a fault leaves gaps of its own, so they are looked at when nothing has
    // failed, and then fail the run too.
    const std::string gaps = faults == 0 ? total.gaps() : "";
    fmt::print("{}{}seeds {} to {}: {} failed\n", total.report(), gaps, options.seed, seed - 1, faults);
    return faults == 0 && gaps.empty();
}

// Plays in this very process, without a fork or an alarm, so a crash ends the program itself.
bool runScript(const fs::path& script) {
    const engine::ScratchFolder folder;
    Coverage coverage;
    return playOut(startOf(script), folder.path(), coverage, [&](Playthrough& play) { replay(play, script); });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Pebblewick as a toddler does, and checks that nothing breaks.", "pebblewick-monkey");
    commandLine.add_option("--seed", options.seed, "The first seed; each is one tour of the book (default: 1)");
    commandLine.add_option("--hours", options.hours, "Go on with the next seeds until this much has been played");
    commandLine.add_option("--jobs", options.jobs, "Tours at a time (default: 1)")->check(CLI::PositiveNumber);
    commandLine.add_option("--faults", options.faultFolder,
                           "Where the scripts of failed tours go (default: monkey-faults)");
    commandLine.add_option("--replay", options.script, "Play this script instead")->check(CLI::ExistingFile);
    commandLine.footer("Progress is saved under TMPDIR: long runs are faster with TMPDIR=/dev/shm.");
    CLI11_PARSE(commandLine, argc, argv);
    return (options.script.empty() ? runMonkeys(options) : runScript(options.script)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
