// What a window costs before any game is in it: opens an SDL window with the same GL renderer
// the game uses, clears it and fills one rectangle every frame for the given seconds, then
// prints its resident memory in kB. scripts/memory runs it beside the game to show the floor
// the machine's GL driver sets.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("GL floor", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no GL renderer: %s\n", SDL_GetError());
        return 1;
    }
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000u;
    while (SDL_GetTicks() < end) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect rect{100, 100, 200, 200};
        SDL_SetRenderDrawColor(renderer, 200, 60, 50, 255);
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    std::printf("%ld\n", ResidentKb());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
