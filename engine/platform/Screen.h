#pragma once
// The drawing surface in pixels. Portrait 9:16 with a reference of 1080x1920; a window
// scaled to fit reports its own size here.
namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Pixels per inch of the display (a desktop default when unknown).
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
