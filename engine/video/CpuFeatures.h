#pragma once
// What the processor offers the drawing code. NEMBRA_NO_AVX2=1 in the environment makes the
// drawing take its SSE2 paths on any machine, so both paths can be tested on one.
#include <cstdlib>
#include <cstring>

namespace engine {

inline bool CpuHasAvx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    static const bool has = [] {
        const char* off = std::getenv("NEMBRA_NO_AVX2");
        if (off && *off && std::strcmp(off, "0") != 0) return false;
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

}  // namespace engine
