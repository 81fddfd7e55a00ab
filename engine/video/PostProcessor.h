#pragma once
// Applies a camera's PostEffects to a finished frame. The glow and the blur work on a copy
// at a quarter of the frame's size and are scaled back up, which keeps them cheap.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Image;
class PostEffects;

class PostProcessor {
public:
    void Apply(Canvas& frame, const PostEffects& effects);

    // A frame drawn band by band can give the bloom each band as soon as it is drawn, while
    // its pixels are still in the drawing core's cache. BeginBands before the bands are
    // drawn says whether the effects have use for them; BandDrawn (from any thread, each
    // band once, bands apart) takes the bright part of the frame rows [rowBegin, rowEnd)
    // (top first); the next Apply on that frame does the rest. Nothing may draw on the
    // frame between the bands and Apply.
    bool BeginBands(const Canvas& frame, const PostEffects& effects);
    void BandDrawn(const Canvas& frame, const PostEffects& effects, int rowBegin, int rowEnd);

    // Apply in two steps, so that its last one (adding the glow, the colour lookup) can run
    // band by band with what draws after it: ApplyBeforeRows does all the rest and says
    // whether anything is left; then FinishRows must see every row of the frame once (rows
    // top first, from any thread, bands apart) before anything else reads or draws there.
    bool ApplyBeforeRows(Canvas& frame, const PostEffects& effects);
    void FinishRows(Canvas& frame, int rowBegin, int rowEnd) const;

private:
    void Downsample(const Canvas& frame);
    void DownsampleRows(const Canvas& frame, int qyBegin, int qyEnd);
    void Threshold(const PostEffects& effects, int rowBegin, int rowEnd);
    // Downsample and Threshold at once, straight into bright_.
    void DownsampleBright(const Canvas& frame, const PostEffects& effects, int qyBegin, int qyEnd);
    // The bloom's work on quarter rows [q0, q1) before the pass down the columns: their
    // bright part, blurred along the rows (radius r), and which of them are all +0.
    void BrightRows(const Canvas& frame, const PostEffects& effects, int q0, int q1, int r);
    void ApplyBloom(Canvas& frame, const PostEffects& effects);
    // ApplyBloom up to adding the glow; true when there is glow to add (packed_).
    bool BloomBeforeAdding(Canvas& frame, const PostEffects& effects);
    // Sizes the quarter buffers for the frame; returns the bloom's blur radius.
    int BeginBloom(const Canvas& frame, const PostEffects& effects);
    static int BlurRadius(float radius);
    void BlurRowsAcross(float* buf, int rowBegin, int rowEnd, int r) const;
    void BlurColumnsDown(std::vector<float>& buf, int r);
    // Floats [e0, e1) of every quarter row (rows `stride` floats apart), blurred down the
    // columns; emit(y, row) gets the rows top to bottom, row null where all +0. The first
    // zeroTop rows are known to be all +0.
    template <class Emit>
    void BlurColumnBand(const float* buf, int stride, int e0, int e1, int r, int zeroTop, Emit&& emit) const;
    void BlurQuarter(std::vector<float>& buf, float radius);
    void UpsampleReplace(Canvas& frame, const std::vector<float>& src);
    void UpsampleAdd(Canvas& frame, const std::vector<float>& src, const float gain[3]);
    // Sizes packed_ for qh_ rows of packedStride_ pixels; returns its first row.
    uint32_t* Packed();
    // Adds packed_ (the quarter image) scaled up to the frame, or to its rows [yBegin, yEnd).
    void AddPacked(Canvas& frame);
    void AddPackedRows(Canvas& frame, int yBegin, int yEnd) const;
    void ApplyLut(Canvas& frame, const PostEffects& effects);
    // Makes the lookup's tables; false when there is no lookup to apply.
    bool PrepareLut(const PostEffects& effects);
    void LutRows(Canvas& frame, int begin, int end) const;

    int qw_ = 0, qh_ = 0;  // quarter size
    // Quarter rows whose bright part BandDrawn has made (1), for the frame below.
    std::vector<uint8_t> rowsDone_;
    const uint32_t* bandsFrame_ = nullptr;
    int bandsWidth_ = 0, bandsHeight_ = 0;
    bool rowsAdd_ = false, rowsLut_ = false;  // what FinishRows has to do
    std::vector<float> quarter_;              // rgb, premultiplied
    std::vector<float> bright_;               // rgb
    std::vector<uint8_t> zeroRows_;           // 1 for a row of bright_ that is all +0
    std::vector<uint32_t> packed_;            // packed quarter image for upsampling
    int packedStride_ = 0;                    // pixels from one row of packed_ to the next
    size_t packedOffset_ = 0;                 // pixels before its first row (which starts a cache line)
    const Image* lutSource_ = nullptr;        // tables below are made from this
    float lutAmount_ = -1;
    std::array<std::array<uint8_t, 256>, 3> lutTables_{};
};

}  // namespace engine
