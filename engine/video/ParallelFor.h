#pragma once
// Runs count pieces of work across a small pool of worker threads and the calling thread,
// and returns when all are done. The frame is drawn in horizontal bands this way. The
// environment variable NEMBRA_RENDER_THREADS caps the threads used (1: no workers). A Run
// called from inside another one's work runs its pieces there, one after the other.
//
// Each thread starts on its own share of the pieces, in order (the caller on the first
// share), then helps with what is left of the others'. Bands of rows are numbered from the
// top of the frame everywhere, so a thread comes back to the rows it drew, still in its
// core's cache, batch after batch.
#include <functional>

namespace engine {

class ParallelFor {
public:
    // Calls work(i) once for every i in [0, count), in any order and on any thread.
    static void Run(int count, const std::function<void(int)>& work);
    // Threads that take part, the caller included.
    static int ThreadCount();
    // At most n threads take part from now on, so that a test can draw the same frame on
    // one thread and on several; 0 lifts the limit.
    static void SetThreadLimit(int n);
    // True inside a piece of work of a Run (where a Run of its own would not spread).
    static bool InsideRun();
    // How many bands of rows a frame `rows` high is drawn in: four a thread (uneven bands
    // even out), and bands of at most about 128 rows, so that a band's pixels stay in the
    // drawing core's cache while one thing after the other draws over them; none below 64
    // rows.
    static int RowBands(int rows);
    // Bands of 32 rows (RowBands' where those are more): for drawing whose work gathers in
    // a few places of the frame (an interface's banner, panel or bar), which must still
    // spread over the threads.
    static int FineRowBands(int rows);
};

}  // namespace engine
