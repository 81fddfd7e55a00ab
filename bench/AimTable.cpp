/*
 * Prints a fixed list of performance aims as a text table, judged from benchmark figures already
 * collected. Each row carries a function that looks up its benchmarks by name and works out one
 * value, plus an optional test that judges that value. A lookup that finds no usable figure leaves
 * a reason behind, and the row then prints that reason in place of a result. Nothing is measured
 * here, so the figures, including those from a run with another thread count, must be complete
 * before the call.
 */
#include "bench/AimTable.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/video/ParallelFor.h"

namespace bench {
namespace {

// Picks the unit by size: 2,500,000 gives "2.50 ms", 1,500 gives "1.5 us" and 640 gives "640 ns".
std::string Time(double ns) {
    char text[32];
    if (ns >= 1e6) std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.1f us", ns / 1e3);
    else std::snprintf(text, sizeof text, "%.0f ns", ns);
    return text;
}

// The format must hold exactly one conversion for a double. Text beyond 31 characters is cut off.
std::string Number(double v, const char* format = "%.2f") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// What one line of the table shows, or nothing when its benchmarks did not run.
struct Line {
    // An empty peer is printed as "-".
    std::string project, peer;
    // The value the aim is tested against, which isn't always a quotient: it is milliseconds for a
    // time limit and a multiple of real time for the headless speed.
    double ratio = 0;  // compared with the aim
    // False hides the value in the ratio column only; it is still judged.
    bool hasRatio = true;
};

struct Aim {
    const char* measure;
    const char* aim;  // as printed; empty: for information
    // Null for a row without an aim, which then reads "info". It goes together with an empty aim
    // text.
    std::function<bool(double)> holds;
    // Returns nothing when the row can't be worked out, and may leave the reason in why.
    std::function<std::optional<Line>(std::string& why)> line;
};

class Table {
public:
    explicit Table(const FigureReporter& figures) : figures_(figures) {}

    // The figure of a benchmark that ran, else null with the reason in why.
    const Figure* Ran(const std::string& name, std::string& why) const {
        // A reason already in why is kept, so when two benchmarks are missing the row names the
        // first one looked up. A skipped benchmark has an entry but no usable time, hence null for
        // it as well.
        const Figure* f = figures_.Find(name);
        if (!f) {
            if (why.empty()) why = "not run";
        } else if (f->skipped) {
            if (why.empty()) why = "not run (" + name + ": " + f->error + ")";
            return nullptr;
        }
        return f;
    }
    // Project time over peer time.
    std::optional<Line> Ratio(const std::string& project, const std::string& peer, std::string& why) const {
        const Figure* a = Ran(project, why);
        const Figure* b = Ran(peer, why);
        // The peer's time is the divisor. Writing the test as not greater than zero also turns
        // away a NaN.
        if (!a || !b || !(b->realNs > 0)) return std::nullopt;
        return Line{Time(a->realNs), Time(b->realNs), a->realNs / b->realNs};
    }
    // Project time against a limit.
    std::optional<Line> Under(const std::string& project, std::string& why) const {
        const Figure* a = Ran(project, why);
        if (!a) return std::nullopt;
        // Nanoseconds become milliseconds, the unit of the limits: 3,200,000 gives 3.2, which
        // holds against 4.
        return Line{Time(a->realNs), "", a->realNs / 1e6, false};
    }
    // CPU time a frame over wall-clock time a frame times the threads that drew.
    std::optional<Line> CpuPerFrame(const std::string& project, std::string& why) const {
        const Figure* a = Ran(project, why);
        if (!a) return std::nullopt;
        const auto cpu = a->counters.find("cpu_ms_per_frame"), threads = a->counters.find("threads");
        // Both counters must be there and the time above zero, as it goes into the divisor below.
        if (cpu == a->counters.end() || threads == a->counters.end() || !(a->realNs > 0)) return std::nullopt;
        // The CPU time available if each thread worked for the whole frame: 2 ms on 8 threads is
        // 16 ms, so 12 ms of CPU gives 0.75.
        const double budget = a->realNs / 1e6 * threads->second;
        return Line{Number(cpu->second) + " ms CPU",
                    Number(budget) + " ms (wall x " + Number(threads->second, "%.0f") + ")", cpu->second / budget};
    }

private:
    // A reference, not a copy: the reporter must outlive the table.
    const FigureReporter& figures_;
};

}  // namespace

void PrintAimTable(const FigureReporter& figures, std::FILE* out) {
    const Table t(figures);
    // Builds a test that keeps its own copy of the limit. The limit itself passes, so exactly 1.5
    // holds against 1.5.
    auto atMost = [](double limit) { return [limit](double v) { return v <= limit; }; };
    // Lookup keys, thread suffix included; they must match the names the reporter stores, or the
    // rows say "not run".
    const std::string live1 = "BM_LiveAttemptFrame threads=1", live8 = "BM_LiveAttemptFrame threads=8";
    const Aim aims[] = {
        {"live attempt frame, 1 thread", "<= 4 ms", atMost(4), [&](std::string& w) { return t.Under(live1, w); }},
        {"live attempt frame, 8 threads", "<= 1 ms", atMost(1), [&](std::string& w) { return t.Under(live8, w); }},
        {"live attempt frame under load / quiet, 8 threads", "<= 1.5", atMost(1.5),
         [&](std::string& w) { return t.Ratio("BM_LiveAttemptFrameUnderLoad threads=8", live8, w); }},
        {"full frame (bloom) / llvmpipe world frame", "<= 0.15", atMost(0.15),
         [&](std::string& w) { return t.Ratio("BM_RenderFullFrame", "BM_PeerSdlOpenGlWorld", w); }},
        {"bloom / two-pass floor (1 thread each)", "<= 3", atMost(3),
         [&](std::string& w) { return t.Ratio("BM_RenderBloom threads=1", "BM_FloorBloomTwoFramePasses", w); }},
        {"CPU / (wall x threads), 8 threads", "<= 1.5", atMost(1.5),
         [&](std::string& w) { return t.CpuPerFrame(live8, w); }},
        // The line above cannot exceed 1 (a process has no more CPU than its threads' wall
        // time); what spinning workers cost shows as CPU a frame beyond what one thread spends.
        {"CPU a frame, 8 threads / 1 thread", "<= 1.5", atMost(1.5),
         [&](std::string& w) -> std::optional<Line> {
             const Figure* a = t.Ran(live8, w);
             const Figure* b = t.Ran(live1, w);
             // Checked first because at() throws on a missing counter.
             if (!a || !b || !a->counters.count("cpu_ms_per_frame") || !b->counters.count("cpu_ms_per_frame"))
                 return std::nullopt;
             const double x = a->counters.at("cpu_ms_per_frame"), y = b->counters.at("cpu_ms_per_frame");
             // With 12 ms on eight threads and 10 ms on one, the ratio is 1.2 and the aim holds. A
             // one-thread figure of 0 gives 0 and avoids the division.
             return Line{Number(x) + " ms CPU", Number(y) + " ms CPU", y > 0 ? x / y : 0};
         }},
        {"physics step / raw Box2D", "<= 1.3", atMost(1.3),
         [&](std::string& w) { return t.Ratio("BM_PhysicsStepOfALevel", "BM_PeerRawBox2dStepOfALevel", w); }},
        {"10,000 tweens / tweeny", "<= 1.0", atMost(1.0),
         [&](std::string& w) {
             return t.Ratio("BM_AdvanceTenThousandTweens/10000", "BM_PeerTweenyTenThousandTweens/10000", w);
         }},
        {"headless attempt, x real time", ">= 500", [](double v) { return v >= 500; },
         [&](std::string& w) -> std::optional<Line> {
             const Figure* f = t.Ran("BM_HeadlessAttemptSpeed", w);
             if (!f || !f->counters.count("x_real_time")) return std::nullopt;
             // Here more is better, so the row has its own test in place of atMost: 620 prints as
             // "620x" and holds against 500.
             const double x = f->counters.at("x_real_time");
             return Line{Number(x, "%.0f") + "x", "", x, false};
         }},
        {"full frame without images / llvmpipe world", "", nullptr,
         [&](std::string& w) { return t.Ratio("BM_FloorFullFrameWithoutImages", "BM_PeerSdlOpenGlWorld", w); }},
        {"world / llvmpipe world", "", nullptr,
         [&](std::string& w) { return t.Ratio("BM_RenderWorld", "BM_PeerSdlOpenGlWorld", w); }},
        {"world / pixman world (peer on 1 thread)", "", nullptr,
         [&](std::string& w) { return t.Ratio("BM_RenderWorld", "BM_PeerPixmanWorld", w); }},
        {"world / SDL software (peer on 1 thread)", "", nullptr,
         [&](std::string& w) { return t.Ratio("BM_RenderWorld", "BM_PeerSdlSoftwareWorld", w); }},
        {"flat-array tweens / tweeny", "", nullptr,
         [&](std::string& w) {
             return t.Ratio("BM_FloorFlatArrayTenThousandTweens/10000", "BM_PeerTweenyTenThousandTweens/10000", w);
         }},
    };
    std::fprintf(out, "\nAims (medians where a benchmark repeats; ratio = project / peer or floor)\n");
    std::fprintf(out, "%-48s %-16s %-26s %-8s %-8s %s\n", "measure", "project", "peer or floor", "ratio", "aim",
                 "result");
    // The five padded columns and their spaces take 111 characters, which leaves 7 for the result.
    // The widths are minimums, so longer text pushes the columns along and isn't cut.
    std::fprintf(out, "%s\n", std::string(118, '-').c_str());
    for (const Aim& aim : aims) {
        // Fresh for each row, so one row's reason can't show up in the next.
        std::string why;
        const std::optional<Line> line = aim.line(why);
        if (!line) {
            // Testing the first character tells an empty aim text from a real one.
            std::fprintf(out, "%-48s %-16s %-26s %-8s %-8s %s\n", aim.measure, "-", "-", "-", *aim.aim ? aim.aim : "-",
                         why.empty() ? "not run" : why.c_str());
            continue;
        }
        const std::string ratio = line->hasRatio ? Number(line->ratio) : "-";
        // Judged on the unrounded value: 1.504 prints as 1.50 but misses a limit of 1.5.
        const char* result = !aim.holds ? "info" : aim.holds(line->ratio) ? "holds" : "misses";
        std::fprintf(out, "%-48s %-16s %-26s %-8s %-8s %s\n", aim.measure, line->project.c_str(),
                     line->peer.empty() ? "-" : line->peer.c_str(), ratio.c_str(), *aim.aim ? aim.aim : "-", result);
    }
    if (const Figure* gl = figures.Find("BM_PeerSdlOpenGlWorld"); gl && !gl->skipped)
        std::fprintf(out, "llvmpipe: %s\n", gl->label.c_str());
    // The count is this process's own; figures loaded from a child run were drawn with a different
    // one.
    std::fprintf(out,
                 "The render benchmarks drew with %d thread%s (NEMBRA_RENDER_THREADS); the bloom floor uses one. "
                 "Start-up and peak memory are whole-process figures: see bench/README.md.\n",
                 engine::ParallelFor::ThreadCount(), engine::ParallelFor::ThreadCount() == 1 ? "" : "s");
}

}  // namespace bench
