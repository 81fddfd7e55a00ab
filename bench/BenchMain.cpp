// The benchmarks' own main: runs the benchmarks chosen on the command line, shows them on
// the console, then prints the aim table (bench/AimTable.h).
//
// The drawing threads are fixed for a process (NEMBRA_RENDER_THREADS, read once), so when
// BM_LiveAttemptFrame has run, this program runs it and BM_RenderBloom once more in a child
// process with the other thread count (1 after a run with several threads, 8 after a run
// with one) and adds the child's figures to the table: both thread counts come from one
// command.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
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

// The output flags the library reads for its own main, which a main of its own must honour
// (console or JSON on the standard output; --benchmark_out files are the library's own).
struct Output {
    std::string format = "console";
    bool colour = ::isatty(STDOUT_FILENO) != 0, tabular = false, listOnly = false;
};

Output ReadOutput(int argc, char** argv) {
    Output o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&a](const char* flag) -> const char* {
            const size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 && a.size() > n && a[n] == '=' ? a.c_str() + n + 1 : nullptr;
        };
        auto yes = [](const std::string& v) { return v == "true" || v == "yes" || v == "1"; };
        if (const char* v = value("--benchmark_format")) o.format = v;
        if (const char* v = value("--benchmark_color"); v && std::string(v) != "auto") o.colour = yes(v);
        if (const char* v = value("--benchmark_counters_tabular")) o.tabular = yes(v);
        if (a == "--benchmark_list_tests") o.listOnly = true;
        if (const char* v = value("--benchmark_list_tests")) o.listOnly = yes(v);
    }
    return o;
}

std::unique_ptr<benchmark::BenchmarkReporter> DisplayReporter(const Output& o) {
    if (o.format == "json") return std::make_unique<benchmark::JSONReporter>();
    int options = benchmark::ConsoleReporter::OO_None;
    if (o.colour) options |= benchmark::ConsoleReporter::OO_Color;
    if (o.tabular) options |= benchmark::ConsoleReporter::OO_Tabular;
    return std::make_unique<benchmark::ConsoleReporter>(
        static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
}

// Runs the named benchmarks in a child with `threads` drawing threads and adds its figures.
// Its report goes to `out` (stdout or stderr).
void RunWithThreads(const std::vector<std::string>& names, int threads, bench::FigureReporter& figures,
                    std::FILE* out) {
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
    std::string self = "/proc/self/exe", filter = "--benchmark_filter=", shown;
    for (const std::string& name : names) {
        filter += (shown.empty() ? "^" : "|^") + name + "(/|$)";
        shown += (shown.empty() ? "" : " and ") + name;
    }
    char* args[] = {self.data(), filter.data(), nullptr};

    std::fprintf(out, "\n%s again with %s=%d (a process draws with one thread count):\n", shown.c_str(),
                 kThreadsVariable, threads);
    std::fflush(out);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out != stdout) posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "could not start the %d-thread run: %s\n", threads, std::strerror(failed));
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
    const Output output = ReadOutput(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::unique_ptr<benchmark::BenchmarkReporter> display = DisplayReporter(output);
    bench::FigureReporter figures(*display);
    benchmark::RunSpecifiedBenchmarks(&figures);
    if (output.listOnly) {
        benchmark::Shutdown();
        return 0;
    }

    if (const char* file = std::getenv(kFiguresVariable)) {
        // The child of another run: hand the figures back, no table.
        const bool saved = figures.Save(file);
        benchmark::Shutdown();
        return saved ? 0 : 1;
    }
    const int threads = engine::ParallelFor::ThreadCount();
    // JSON or CSV on the standard output stays readable: the rest goes beside it.
    std::FILE* out = output.format == "console" ? stdout : stderr;
    std::vector<std::string> again;
    for (const char* name : {"BM_LiveAttemptFrame", "BM_RenderBloom"})
        if (figures.Find(std::string(name) + " threads=" + std::to_string(threads))) again.push_back(name);
    if (!again.empty()) RunWithThreads(again, threads > 1 ? 1 : 8, figures, out);
    bench::PrintAimTable(figures, out);
    benchmark::Shutdown();
    return 0;
}
