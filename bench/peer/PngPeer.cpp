// The yardstick for start-up: the least an SDL program does to write a frame of the game's
// size as a PNG. It starts SDL, paints a 1080x1920 surface with a night-sky gradient (about
// as hard to compress as a menu frame) and saves it with libpng row by row, as the game
// does; its start time and peak memory are the floor the game's headless start is measured
// against, run in turn with the game several times (bench/README.md):
//     /usr/bin/time -f '%e s %M KB' build/app/nembra --headless --frames 1 --screenshot x.png --data-dir DIR
//     /usr/bin/time -f '%e s %M KB' build/bench/png_peer y.png
#include <SDL.h>
#include <png.h>

#include <cstdio>

int main(int argc, char** argv) {
    const char* file = argc > 1 ? argv[1] : "peer.png";
    if (SDL_Init(0) != 0) return 1;
    const int w = 1080, h = 1920;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[4 * x + 0] = Uint8(20 + y * 60 / h);
            row[4 * x + 1] = Uint8(24 + (x * 7 + y * 3) % 40);
            row[4 * x + 2] = Uint8(60 + y * 120 / h);
            row[4 * x + 3] = 255;
        }
    }
    FILE* f = std::fopen(file, "wb");
    if (!f) return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) return 1;
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, static_cast<png_bytep>(s->pixels) + size_t(y) * s->pitch);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    SDL_FreeSurface(s);
    SDL_Quit();
    return 0;
}
