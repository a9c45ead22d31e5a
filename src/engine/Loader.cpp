/*
 * Runs asset jobs through one queue that keeps the order of the requests. A job is queued on the
 * frame thread, decoded by a worker, and taken from the front by `deliver`, which uploads its
 * picture if need be and then calls back. A front job that is not ready holds up all behind it.
 * The workers touch only their own job and the folder, while the queue, the renderer and the list
 * of pages stay with the frame thread.
 */
#include "engine/Loader.h"

#include "engine/ParticleConfig.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sample.h"
#include "engine/assets/Workers.h"
#include "engine/sdl/Page.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

using Time = std::chrono::steady_clock;

/// How much of a frame may go into sending pictures to the renderer.
constexpr std::chrono::milliseconds uploadTime{4};

// The clock is looked at only after a strip has gone up, so a large page gets on in every frame,
// even when the time is already spent.
bool uploadUntil(Time::time_point deadline, Page& page, Renderer& renderer) {
    while (page.uploadStrip(renderer))
        if (Time::now() > deadline)
            return false;
    return true;
}

std::shared_ptr<Page> pageOf(std::string bytes, bool drawn) {
    return drawn ? decodePage(bytes) : measurePage(std::move(bytes));
}

} // namespace

/// The frame thread alone owns a job, and leaves its results to the worker until it is `decoded`.
struct Loader::Job {
    Lifetime life;
    std::string path;
    std::function<void(Job&)> handOver;

    std::shared_ptr<Page> page;
    Sound sound;
    std::optional<std::string> failure;
    // Set last by the worker. As an atomic it also publishes the page, sound and failure written
    // before it, so the frame thread may read those once it sees true.
    std::atomic<bool> decoded = false;
};

Loader::Loader(std::string folder, Faults& faults, bool audible)
    : folder_(std::move(folder)), faults_(faults), audible_(audible), workers_(std::make_unique<Workers>()) {}

// `workers_` is declared last and so destroyed first, while the folder and the jobs that its tasks
// refer to still exist.
Loader::~Loader() = default;

void Loader::loadPicture(const Scope& scope, std::string path, std::string name,
                         std::function<void(Texture)> done) {
    // Whether there is a renderer is settled here, at the request, because the worker must not
    // read `renderer_` while `uploadTo` may change it.
    submit(
        scope, std::move(path),
        [this, drawn = renderer_ != nullptr](Job& job) { job.page = pageOf(folder_.read(job.path), drawn); },
        [this, name = std::move(name), done = std::move(done)](Job& job) { done(adopt(job.page, name)); });
}

void Loader::loadSound(const Scope& scope, std::string path, std::function<void(Sound)> done) {
    submit(
        scope, std::move(path),
        [this](Job& job) { job.sound = std::make_shared<Sample>(folder_.locate(job.path), audible_); },
        [done = std::move(done)](Job& job) { done(job.sound); });
}

// With nothing to decode the job is ready at once, but it still waits its turn in the queue.
void Loader::afterwards(const Scope& scope, Callback callback) {
    submit(scope, {}, {}, [callback = std::move(callback)](Job&) { callback(); });
}

void Loader::decodePicture(const Scope& scope, std::string bytes, std::string name,
                           std::function<void(Texture)> done) {
    // The empty path keeps `deliver` from reporting a failure. If `decodePage` throws, the page
    // stays null and `adopt` makes an empty texture of it.
    submit(
        scope, {},
        [bytes = std::move(bytes)](Job& job) {
            job.page = decodePage(bytes);
            job.page->keepPixels();
        },
        [this, name = std::move(name), done = std::move(done)](Job& job) { done(adopt(job.page, name)); });
}

Texture Loader::readTexture(const std::string& path) {
    try {
        // The texture is named after the file alone: "ui/lock.png" gives "lock".
        return adopt(pageOf(folder_.read(path), renderer_ != nullptr), std::filesystem::path(path).stem());
    } catch (const std::exception& error) {
        reportMissing(path, error.what());
        return {};
    }
}

std::shared_ptr<const ParticleConfig> Loader::readParticleConfig(const std::string& path) {
    try {
        return std::make_shared<ParticleConfig>(parseParticleConfig(folder_.read(path)));
    } catch (const std::exception& error) {
        reportMissing(path, error.what());
        return nullptr;
    }
}

int Loader::pending() const {
    return static_cast<int>(jobs_.size());
}

void Loader::awaitAll() {
    workers_->awaitIdle();
    // Jobs added after this point are not counted, even if they are decoded by the next `deliver`.
    awaited_ = jobs_.size();
}

void Loader::deliver() {
    const std::optional<std::size_t> awaited = std::exchange(awaited_, std::nullopt);
    const Time::time_point deadline = Time::now() + uploadTime;
    // The count is fixed before the first callback. With three jobs queued and a callback that
    // asks for a fourth, `left` runs 3, 2, 1 and the fourth waits for a later call.
    for (std::size_t left = awaited.value_or(jobs_.size()); left > 0 && jobs_.front()->decoded; --left) {
        const std::shared_ptr<Job> job = jobs_.front();
        // After `awaitAll` nothing is uploaded here, since the deadline would let the clock decide
        // in which frame a picture is handed over.
        const bool uploads = renderer_ && !awaited && job->page && job->life.alive();
        // The job stays at the front, so the next call goes on with the same page.
        if (uploads && !uploadUntil(deadline, *job->page, *renderer_))
            return;
        // Taken out before the callback runs, so that `pending` no longer counts it there. The
        // local pointer keeps the job alive.
        jobs_.pop_front();
        if (job->life.alive() && job->failure && !job->path.empty())
            reportMissing(job->path, *job->failure);
        if (job->life.alive())
            faults_.attempt([&job] { job->handOver(*job); });
    }
}

std::size_t Loader::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& known : pages_)
        if (const auto page = known.lock())
            bytes += page->bytes();
    return bytes;
}

void Loader::submit(const Scope& scope, std::string path, std::function<void(Job&)> decode,
                    std::function<void(Job&)> handOver) {
    // The worker gets a plain reference. It stays good because the queue holds the job by pointer
    // and `deliver` pops none that is not `decoded`.
    Job& job = *jobs_.emplace_back(std::make_shared<Job>());
    job.life = scope.lifetime();
    job.path = std::move(path);
    job.handOver = std::move(handOver);
    if (!decode) {
        job.decoded = true;
        return;
    }
    workers_->run([&job, decode = std::move(decode)] {
        try {
            // A job whose scope has ended skips the work but is still marked as decoded, or it
            // would block the queue.
            if (job.life.alive())
                decode(job);
        } catch (const std::exception& error) {
            job.failure = error.what();
        }
        // Nothing may touch the job after this, as the frame thread may now let go of it.
        job.decoded = true;
    });
}

Texture Loader::adopt(std::shared_ptr<Page> page, std::string name) {
    if (!page)
        return {};
    // Pages are only watched, not owned. Dropping the dead ones here keeps the list from growing
    // with every picture ever loaded.
    std::erase_if(pages_, [](const auto& known) { return known.expired(); });
    pages_.push_back(page);
    const Rect whole{0, 0, static_cast<double>(page->width()), static_cast<double>(page->height())};
    return {std::move(page), whole, std::move(name)};
}

void Loader::reportMissing(const std::string& name, const std::string& reason) {
    faults_.report(Faults::Kind::MissingAsset, name + ": " + reason);
}

} // namespace engine
