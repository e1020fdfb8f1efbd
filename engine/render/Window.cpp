/*
 * Keeps one SDL window and its renderer in file-level state that the static methods share. Open
 * fills that state or leaves it null, and Close tears it down, so the null checks elsewhere double
 * as the test for an open window. PollEvents drains the SDL queue and hands each event to the
 * listeners. Screenshots go through one kept surface, which is read from the renderer first and
 * written to disk second.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine::render {
namespace {
SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
bool gVSync = false;
SDL_Surface* gKeptFrame = nullptr;
std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> gListeners;
// Tokens count up from 1 and are not handed out again, so removing with an old token cannot hit a
// newer listener.
int gNextListener = 1;
}  // namespace

// Each failure undoes the steps before it, so after false the window is null and the video
// subsystem is released.
bool Window::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    gWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!gWindow) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(gWindow, 480, 270);
    gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried, and this request does not ask for
    // vsync.
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!gRenderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_RendererInfo info{};
    // Read back from the renderer, because asking for vsync does not mean it was granted.
    gVSync = SDL_GetRendererInfo(gRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

void Window::Close() {
    // Textures belong to the renderer: free them while it still exists.
    Sprite::ReleaseNativeTextures();
    if (gKeptFrame) SDL_FreeSurface(gKeptFrame);
    gKeptFrame = nullptr;
    if (gRenderer) SDL_DestroyRenderer(gRenderer);
    if (gWindow) SDL_DestroyWindow(gWindow);
    // Tests the pointers before they are cleared: the subsystem is quit only if Open had
    // succeeded, so a second Close does not unbalance SDL's count of initialisations.
    if (gRenderer || gWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gRenderer = nullptr;
    gWindow = nullptr;
}

SDL_Renderer* Window::NativeRenderer() { return gRenderer; }
SDL_Window* Window::NativeWindow() { return gWindow; }

int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    gListeners.emplace_back(gNextListener, std::move(listener));
    return gNextListener++;
}

void Window::RemoveEventListener(int token) {
    std::erase_if(gListeners, [token](const auto& l) { return l.first == token; });
}

bool Window::IsOpen() { return gWindow != nullptr; }

bool Window::IsFullscreen() {
    // The desktop flag is made of several bits, one of them shared with plain fullscreen, so the
    // whole mask is compared.
    return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool fullscreen) {
    if (!gWindow) return;
    if (SDL_SetWindowFullscreen(gWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Could not switch fullscreen: ") + SDL_GetError());
}

void Window::ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

// Both sizes are 0 while no renderer exists.
void Window::OutputSize(int& width, int& height) {
    width = height = 0;
    if (gRenderer) SDL_GetRendererOutputSize(gRenderer, &width, &height);
}

bool Window::VSync() { return gVSync; }

bool Window::PollEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // A quit event does not end the loop: the rest of the queue still reaches the listeners
        // before false is returned.
        if (e.type == SDL_QUIT) open = false;
        // Key repeats are skipped, or holding F11 would flip the mode again and again.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))
                ToggleFullscreen();
        }
        // Listeners may add or remove listeners; walk by index over a stable count.
        for (size_t i = 0; i < gListeners.size(); ++i) gListeners[i].second(e);
    }
    return open;
}

void Window::Present() {
    if (gRenderer) SDL_RenderPresent(gRenderer);
}

// Goes through the kept surface, so it replaces a frame kept earlier.
bool Window::SaveScreenshot(const std::string& path) {
    if (!gRenderer) return false;
    if (KeepFrame()) return SaveKeptFrame(path);
    Log::Error("Could not write the screenshot " + path);
    return false;
}

bool Window::KeepFrame() {
    if (!gRenderer) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(gRenderer, &w, &h);
    // The surface is reused only while the output size is unchanged; after a resize a new one is
    // made.
    if (gKeptFrame && (gKeptFrame->w != w || gKeptFrame->h != h)) {
        SDL_FreeSurface(gKeptFrame);
        gKeptFrame = nullptr;
    }
    if (!gKeptFrame) gKeptFrame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The read uses the surface's own pixel format and pitch, so rows land where the PNG writer
    // expects them.
    return gKeptFrame &&
           SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, gKeptFrame->pixels, gKeptFrame->pitch) == 0;
}

// The surface stays after saving, so the same frame can be written again. With no kept frame this
// logs and returns false.
bool Window::SaveKeptFrame(const std::string& path) {
    const bool ok = gKeptFrame && IMG_SavePNG(gKeptFrame, path.c_str()) == 0;
    if (!ok) Log::Error("Could not write the screenshot " + path);
    return ok;
}

}  // namespace engine::render
