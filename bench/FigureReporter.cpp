/*
 * Sits between the benchmark library and the reporter that prints, passing each batch on first and
 * then boiling its runs down to one Figure per key in a sorted map. Save turns that map into
 * tab-separated text and Load merges such text back, where a key already held keeps its figure.
 * Reported runs may overwrite a held figure, so loading before or after the run can give different
 * results.
 */
#include "bench/FigureReporter.h"

#include <fstream>
#include <sstream>

namespace bench {

bool FigureReporter::ReportContext(const Context& context) {
    // The wrapped reporter prints through its own stream pointers, so it gets this reporter's
    // streams before it prints the context.
    display_.SetOutputStream(&GetOutputStream());
    display_.SetErrorStream(&GetErrorStream());
    return display_.ReportContext(context);
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    display_.ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && run.aggregate_name != "median") continue;
        Figure f;
        f.median = median;
        f.skipped = run.error_occurred;
        f.error = run.error_message;
        f.label = run.report_label;
        // The adjusted time is in the run's own unit: 2.5 in microseconds becomes 2.5 / 1e6 * 1e9
        // = 2500 ns.
        f.realNs = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
        std::string key = run.run_name.function_name;
        if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
        if (auto t = f.counters.find("threads"); t != f.counters.end())
            key += " threads=" + std::to_string(static_cast<int>(t->second));
        // f goes in as a copy, because the replacement below may still have to move it into an
        // existing entry.
        auto [it, added] = figures_.try_emplace(key, f);
        // A median replaces the single runs it sums up; a later single run replaces an earlier one.
        if (!added && (median || !it->second.median)) it->second = std::move(f);
    }
}

const Figure* FigureReporter::Find(const std::string& name) const {
    auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
}

// A line: key, time, skipped, label, error, then name=value counters, tab-separated.
bool FigureReporter::Save(const std::string& file) const {
    std::ofstream out(file);
    for (const auto& [key, f] : figures_) {
        out << key << '\t' << f.realNs << '\t' << f.skipped << '\t' << f.label << '\t' << f.error;
        for (const auto& [name, value] : f.counters) out << '\t' << name << '=' << value;
        out << '\n';
    }
    return bool(out);
}

bool FigureReporter::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string field; std::getline(ss, field, '\t');) fields.push_back(field);
        if (fields.size() < 5) continue;
        Figure f;
        f.realNs = std::stod(fields[1]);
        f.skipped = fields[2] == "1";
        f.label = fields[3];
        f.error = fields[4];
        for (size_t i = 5; i < fields.size(); ++i)
            if (const size_t eq = fields[i].find('='); eq != std::string::npos)
                f.counters[fields[i].substr(0, eq)] = std::stod(fields[i].substr(eq + 1));
        // The median flag is not in the file, so a loaded figure counts as a single run that a
        // later report may replace.
        figures_.try_emplace(fields[0], std::move(f));
    }
    return true;
}

}  // namespace bench
