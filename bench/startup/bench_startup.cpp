// Whole-process start-up of drova beside a bare Qt program: wall time per run
// and the peak resident set size of the child.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

extern char **environ;

namespace {

struct Run
{
    double seconds = 0;
    long maxRssKb = 0;
};

Run runOnce(const std::string &program)
{
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        std::abort();
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

void startUp(benchmark::State &state, const std::string &program)
{
    long peak = 0;
    for (auto _ : state) {
        const Run run = runOnce(program);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(startUp, bare_qt, std::string(STARTUP_DIR "/startup_bare"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(startUp, drova, std::string(STARTUP_DIR "/startup_drova"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
