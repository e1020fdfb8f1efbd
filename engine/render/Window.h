#pragma once
// The game window (SDL2): opening, events, fullscreen, presenting a frame.
//
// The RenderSystem clears and draws each frame; Present only shows it. F11 and Alt+Enter switch
// between a window and desktop fullscreen. The renderer waits for vsync when the driver allows,
// which caps the frame rate of a window run.
#include <functional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine::render {

class Window {
public:
    // Opens a resizable window; returns false with a message in error() when no display exists.
    static bool Open(const std::string& title, int width, int height, std::string& error);
    static void Close();
    static bool IsOpen();
    // Handles window events; returns false once the player closed the window.
    static bool PollEvents();
    static void Present();
    // Every SDL event polled by PollEvents is passed to each listener (input, UI), in order.
    // Returns a token for RemoveEventListener.
    static int AddEventListener(std::function<void(const SDL_Event&)> listener);
    static void RemoveEventListener(int token);
    // The SDL renderer and window, for the engine's render and UI modules (null when closed).
    static SDL_Renderer* NativeRenderer();
    static SDL_Window* NativeWindow();

    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);
    static void ToggleFullscreen();
    // Pixels of the drawing surface (differs from the window size on high-density screens).
    static void OutputSize(int& width, int& height);
    static bool VSync();

    // Writes the frame drawn so far as a PNG; call it before Present (the back buffer is not
    // kept after presenting on every driver).
    static bool SaveScreenshot(const std::string& path);
    // Keeps a copy of the frame drawn so far (call it before Present) to write later with
    // SaveKeptFrame: the busiest moment of a run is only known once the run is over. The copy
    // reuses one surface, so keeping a frame again and again allocates nothing.
    static bool KeepFrame();
    static bool SaveKeptFrame(const std::string& path);
};

}  // namespace engine::render
