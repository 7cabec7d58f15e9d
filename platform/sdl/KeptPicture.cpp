#include "platform/sdl/KeptPicture.hpp"

#include <string>

namespace sdl {

namespace {
// Mesa's software rasterisers. Asked of a bare context, before a renderer compiles shaders for nothing.
bool softwareGl(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    // A page's canvas has one WebGL context, the renderer's: a context made and dropped here first
    // would leave the canvas without its own.
    (void)window;
    return false;
#endif
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    const std::string gl = name ? reinterpret_cast<const char*>(name) : "";
    SDL_GL_DeleteContext(context);
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("Software Rasterizer") != std::string::npos;
}

SDL_Renderer* windowMemoryRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // X11's shared memory, not a GL texture
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}
}  // namespace

SDL_Renderer* KeptPicture::open(SDL_Window* window) {
    window_ = window;
    if (softwareGl(window)) renderer_ = windowMemoryRenderer(window);
    inWindow_ = renderer_ != nullptr;
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        targets_ = !inWindow_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    return renderer_;
}

void KeptPicture::close() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

bool KeptPicture::remade() {
    if (!inWindow_) return false;
    SDL_DestroyRenderer(renderer_);
    renderer_ = windowMemoryRenderer(window_);
    return true;
}

bool KeptPicture::useTexture(const Viewport& v, bool& whole) {
    if (!targets_) return false;
    if (texture_ && (textureW_ != v.width || textureH_ != v.height || lost_)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    lost_ = false;
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, v.width, v.height);
        if (!texture_) {
            targets_ = false;  // each frame is drawn whole, straight to the window
            return false;
        }
        textureW_ = v.width;
        textureH_ = v.height;
        whole = true;
    }
    return true;
}

void KeptPicture::begin(const Viewport& v, bool& whole) {
    shown_.clear();
    inTexture_ = useTexture(v, whole);
    if (!inWindow_ && !inTexture_) whole = true;
    if (inTexture_) SDL_SetRenderTarget(renderer_, texture_);
}

void KeptPicture::drawn(const PixelRect& area, const Viewport& v) {
    if (!inWindow_) return;
    // A pixel more on each side for what is smoothed at the edges; X refuses a rectangle that reaches
    // past the window.
    const SDL_Rect all{0, 0, v.width, v.height};
    SDL_Rect shown{area.x0 - 1, area.y0 - 1, area.w() + 2, area.h() + 2};
    if (SDL_IntersectRect(&shown, &all, &shown)) shown_.push_back(shown);
}

void KeptPicture::sceneDone() {
    if (!inTexture_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void KeptPicture::show(bool whole) {
    if (!inWindow_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    if (whole || shown_.empty()) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
}

}  // namespace sdl
