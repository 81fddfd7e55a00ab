/*
 * Holds the surface size and density in one shared state, starting from the reference size.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
    float dpi = 96.0f;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    // Each side is checked alone, so SetSize(0, 500) changes only the height.
    if (width > 0) S().width = width;
    if (height > 0) S().height = height;
}
float Screen::Dpi() { return S().dpi; }
void Screen::SetDpi(float dpi) {
    if (dpi > 0) S().dpi = dpi;
}

}  // namespace engine
