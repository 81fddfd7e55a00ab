#pragma once
// The frame budget's aims as one table after a benchmark run: each line a measure, the
// project's figure, the peer's or floor's figure, their ratio, the aim and whether it
// holds. Lines whose benchmarks did not run (filtered out or skipped) say "not run";
// lines without an aim compare for information only.
#include <cstdio>

#include "bench/FigureReporter.h"

namespace bench {

void PrintAimTable(const FigureReporter& figures, std::FILE* out);

}  // namespace bench
