/*
 * Decodes an MP3 with mpg123 into the one format that the mixer takes, or only measures its
 * length.
 */
#include "engine/assets/Sample.h"

#include "engine/sdl/Handles.h"

#include <mpg123.h>

namespace engine {

Sample::Sample(const std::string& file, bool audible) {
    const Handle<mpg123_handle, mpg123_delete> handle(mpg123_new(nullptr, nullptr));
    mpg123_handle* decoder = handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(decoder, MPG123_FORCE_RATE, rate, 0);
    // Clears the accepted formats, so that the next line leaves just one to convert to.
    mpg123_format_none(decoder);
    mpg123_format(decoder, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open(decoder, file.c_str()) != MPG123_OK)
        throw std::runtime_error("it can't be read");
    const bool scanned = mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK &&
                         mpg123_scan(decoder) == MPG123_OK;
    // The scan before this makes the length exact instead of an estimate. A frame is one sample
    // for each channel, so 88200 frames last 2 seconds and fill 352800 bytes.
    const off_t frames = scanned ? mpg123_length(decoder) : 0;
    if (frames <= 0)
        throw std::runtime_error("it is no MP3");
    seconds_ = static_cast<double>(frames) / rate;
    if (!audible)
        return;

    pcm_.resize(frames * channels * sizeof(std::int16_t));
    std::size_t decoded = 0;
    mpg123_read(decoder, pcm_.data(), pcm_.size(), &decoded);
    if (decoded == 0)
        throw std::runtime_error("it is damaged");
}

} // namespace engine
