// What the display tree costs over drawing the same sprites by hand. Both ways take turns, frame by frame,
// in one window, so whatever else the machine is doing weighs on them alike.

#include "bench/Goals.h"
#include "bench/Stopwatch.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/sdl/Handles.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace engine;

constexpr int spriteCount = 5000;
constexpr double side = 32, frameSeconds = 1.0 / 60;
constexpr const char* picture = "Embedded/ChipsParticle.png";

// Each loop steps its own copy of the same motions, so both draw the same sprites in the same
// places and both pay for this arithmetic.
struct Motion {
    Point position, velocity;
    double angle, spin;

    void step() {
        position = position + velocity * frameSeconds;
        angle += spin * frameSeconds;
        // Turns the velocity and leaves the position outside for the moment. At -180 a second a
        // step is 3 long: from 1 the sprite goes to -2, turns, and the next step brings it back to
        // 1.
        if (position.x < 0 || position.x > stageWidth)
            velocity.x = -velocity.x;
        if (position.y < 0 || position.y > stageHeight)
            velocity.y = -velocity.y;
    }
};

std::vector<Motion> scatter(Random& random) {
    std::vector<Motion> motions(spriteCount);
    // Braces evaluate their parts from left to right, so the numbers are drawn in a fixed order
    // and the same state of the generator scatters the sprites alike.
    for (Motion& motion : motions)
        motion = {{random.real(0, stageWidth), random.real(0, stageHeight)},
                  {random.real(-200, 200), random.real(-200, 200)},
                  random.real(0, 6),
                  random.real(-3, 3)};
    return motions;
}

// Moves the sprites through nodes of the stage and leaves the drawing to the engine. Node i
// belongs to motion i, so the two lists must keep the same length and order.
class TreeLoop {
public:
    TreeLoop(Runtime& runtime, Window& window, std::vector<Motion> motions)
        : runtime_(runtime), window_(window), motions_(std::move(motions)) {
        // Read once and handed to all the images, as the bare loop also draws from a single
        // texture.
        const Texture texture = runtime.loader.readTexture(picture);
        for (int i = 0; i < spriteCount; ++i)
            sprites_.push_back(
                runtime.stage.content().add(make<Image>(texture)).centredAt(0, 0).sized(side, side));
    }

    void frame() {
        for (int i = 0; i < spriteCount; ++i) {
            motions_[i].step();
            sprites_[i]->at(motions_[i].position).rotated(motions_[i].angle);
        }
        // The nodes are moved before this, so the frame presented below shows their new places.
        // The engine's clock gets the same frame length that step() uses.
        runtime_.advance(frameSeconds);
        window_.present();
    }

private:
    Runtime& runtime_;
    Window& window_;
    std::vector<Motion> motions_;
    std::vector<Ref<Image>> sprites_;
};

// Works out the corners itself and draws all the sprites with one call. It borrows the renderer
// but owns a texture made by it, so the loop has to be gone before the renderer is.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const std::string& file, std::vector<Motion> motions)
        : renderer_(renderer),
          texture_(required(IMG_LoadTexture(renderer, file.c_str()), picture)),
          motions_(std::move(motions)),
          vertices_(4 * spriteCount) {
        // Two triangles to a sprite, sharing the diagonal from corner 0 to corner 2. Sprite 1 has
        // vertices 4 to 7 and gets the indices 4, 5, 6, 4, 6, 7. They stay the same while the
        // sprites move, so they are built once.
        for (int i = 0; i < spriteCount; ++i)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices_.push_back(4 * i + corner);
    }

    void frame() {
        SDL_Vertex* vertex = vertices_.data();
        for (Motion& motion : motions_) {
            motion.step();
            // The sprite's two edges as vectors, the second a quarter turn from the first. At
            // angle 0 they are (32, 0) and (0, 32), which puts the corner with uv (0, 0) 16 to the
            // left of the centre and 16 above it.
            const Point across = Point{std::cos(motion.angle), std::sin(motion.angle)} * side;
            const Point down{-across.y, across.x};
            // The corners go round the edge in this order, which the indices rely on. Another
            // order would give triangles that overlap or leave a gap.
            for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const Point at = motion.position + across * (uv.x - 0.5) + down * (uv.y - 0.5);
                *vertex++ = {{static_cast<float>(at.x), static_cast<float>(at.y)}, {255, 255, 255, 255}, uv};
            }
        }
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, texture_.get(), vertices_.data(), 4 * spriteCount, indices_.data(),
                           6 * spriteCount);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    std::vector<Motion> motions_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// Reads a pixel back, since a frame that is only queued has not been paid for.
double secondsOfFrame(auto& loop, SDL_Renderer* renderer) {
    const double start = bench::now();
    loop.frame();
    const SDL_Rect corner{0, 0, 1, 1};
    // A pixel of RGBA32 takes four bytes, so this holds it, and its size also serves as the length
    // of the one row read.
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return bench::now() - start;
}

void movingSprites(benchmark::State& state) {
    Runtime runtime({.assetFolder = sharedFolder("assets")});
    Window window(runtime, {.offscreen = true});
    // The window that the engine has just opened is found through its current OpenGL context, so
    // that the bare loop can draw into the same one.
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!renderer) {
        state.SkipWithError("it needs OpenGL");
        return;
    }
    const std::vector<Motion> motions = scatter(runtime.random);
    TreeLoop tree(runtime, window, motions);
    BareLoop bare(renderer, runtime.loader.folder().locate(picture), motions);
    // The first frames upload textures and compile shaders.
    secondsOfFrame(tree, renderer);
    secondsOfFrame(bare, renderer);

    double treeSeconds = 0, bareSeconds = 0;
    // Only the tree's frame becomes the iteration's time. The bare one is summed up beside it,
    // right after, for the comparison.
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsOfFrame(tree, renderer);
        state.SetIterationTime(seconds);
        treeSeconds += seconds;
        bareSeconds += secondsOfFrame(bare, renderer);
    }
    // The library divides this sum by the iterations: 0.4 s over 200 of them is shown as 2 ms.
    state.counters["bare_ms"] = {bareSeconds * 1000, benchmark::Counter::kAvgIterations};
    // Compares the sums over all frames, so that one odd frame hardly matters. 0.44 s against 0.4
    // s would be just at the limit.
    bench::Goals(state).atMost("times the bare loop", treeSeconds / bareSeconds, 1.1);
}
BENCHMARK(movingSprites)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
