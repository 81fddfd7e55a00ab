#pragma once
// Shows the benchmarks' results through another reporter (the console's) and keeps each
// benchmark's figure by name, for the aim table printed after the run. A benchmark run
// several times keeps its median; one that reports a "threads" counter is kept once per
// thread count, under "NAME threads=N". The figures can be written to a file and read back,
// so that a second process (another drawing thread count) adds its own.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    double realNs = 0;  // wall-clock time an iteration, nanoseconds
    std::map<std::string, double> counters;
    std::string label;
    bool skipped = false;
    std::string error;  // why it was skipped
    bool median = false;
};

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override { display_.Finalize(); }

    const std::map<std::string, Figure>& Figures() const { return figures_; }
    // The figure of a name, or null when that benchmark did not report.
    const Figure* Find(const std::string& name) const;

    // One figure a line; Load adds the figures of a file without replacing any it has.
    bool Save(const std::string& file) const;
    bool Load(const std::string& file);

private:
    benchmark::BenchmarkReporter& display_;
    std::map<std::string, Figure> figures_;
};

}  // namespace bench
