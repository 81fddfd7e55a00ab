// The benchmarks' own main: runs the benchmarks chosen on the command line, shows them on
// the console, then prints the aim table (bench/AimTable.h).
//
// The drawing threads are fixed for a process (NEMBRA_RENDER_THREADS, read once), so when
// BM_LiveAttemptFrame has run, this program runs it once more in a child process with the
// other thread count (1 after a run with several threads, 8 after a run with one) and
// adds the child's figures to the table: both thread counts come from one command.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/AimTable.h"
#include "bench/FigureReporter.h"
#include "engine/video/ParallelFor.h"

extern char** environ;

namespace {

// Set in the child: where it writes its figures.
constexpr const char* kFiguresVariable = "NEMBRA_BENCH_FIGURES";
constexpr const char* kThreadsVariable = "NEMBRA_RENDER_THREADS";

benchmark::ConsoleReporter::OutputOptions ConsoleOptions(int argc, char** argv) {
    bool colour = ::isatty(STDOUT_FILENO) != 0, tabular = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--benchmark_color=false" || a == "--benchmark_color=no") colour = false;
        if (a == "--benchmark_color=true" || a == "--benchmark_color=yes") colour = true;
        if (a == "--benchmark_counters_tabular=true") tabular = true;
    }
    int options = benchmark::ConsoleReporter::OO_None;
    if (colour) options |= benchmark::ConsoleReporter::OO_Color;
    if (tabular) options |= benchmark::ConsoleReporter::OO_Tabular;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
}

// Runs BM_LiveAttemptFrame in a child with `threads` drawing threads and adds its figures.
void RunLiveFrameWithThreads(int threads, bench::FigureReporter& figures) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("nembra-bench-figures-" + std::to_string(::getpid()))).string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind(std::string(kThreadsVariable) + "=", 0) != 0 &&
            entry.rfind(std::string(kFiguresVariable) + "=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back(std::string(kThreadsVariable) + "=" + std::to_string(threads));
    env.push_back(std::string(kFiguresVariable) + "=" + file);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--benchmark_filter=^BM_LiveAttemptFrame/";
    char* args[] = {self.data(), filter.data(), nullptr};

    std::printf("\nBM_LiveAttemptFrame again with %s=%d (a process draws with one thread count):\n", kThreadsVariable,
                threads);
    std::fflush(stdout);
    pid_t child = 0;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, envp.data()) != 0) {
        std::fprintf(stderr, "could not start the %d-thread run: %s\n", threads, std::strerror(errno));
        return;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !figures.Load(file))
        std::fprintf(stderr, "the %d-thread run failed; its lines say \"not run\"\n", threads);
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::ConsoleReporter console(ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::FigureReporter figures(console);
    benchmark::RunSpecifiedBenchmarks(&figures);

    if (const char* file = std::getenv(kFiguresVariable)) {
        // The child of another run: hand the figures back, no table.
        const bool saved = figures.Save(file);
        benchmark::Shutdown();
        return saved ? 0 : 1;
    }
    const int threads = engine::ParallelFor::ThreadCount();
    if (figures.Find("BM_LiveAttemptFrame threads=" + std::to_string(threads)))
        RunLiveFrameWithThreads(threads > 1 ? 1 : 8, figures);
    bench::PrintAimTable(figures, stdout);
    benchmark::Shutdown();
    return 0;
}
