// The window built with emscripten, as a browser page: the page's size, and the frame loop as the
// page's animation callback. Also keeps the browser's copy of the saved-state store up to date.
// Elsewhere isBrowserPage() is false and the rest is never called.
#pragma once

#include "engine/Engine.hpp"

#include <string>

namespace sdl {

class Window;

constexpr bool isBrowserPage() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    return false;
#endif
}

// The page's size in CSS pixels; leaves width and height as they are outside a browser.
void pageSize(int& width, int& height);
// Shows the page's own input element over a focused text field (CSS pixels), with its text, so the
// phone's keyboard opens for it; on = false hides it. What is typed there comes back through the
// page's calls to the window (fieldTextIs, leaveField).
void pageTextField(bool on, float x, float y, float width, float height, const std::string& text);
// Runs the frames as the browser's animation callbacks; returns to the browser, never to the caller,
// and the callers' stack is given up then: what the frames use must live on the heap.
// A committed change reaches the browser's copy of storePath within 2 seconds, and at once when
// the page is hidden or closed.
[[noreturn]] void runPage(Window& window, engine::Engine& engine, const std::string& storePath);

}  // namespace sdl
