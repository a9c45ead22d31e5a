/*
 * Encodes a stereo sound with LAME in one pass, at variable bit rate and an unchanged sample rate.
 * Both channels must be equally long, since the left one's size is used for both.
 */
#include "sounds/kit/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace sounds {
namespace {

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

} // namespace

std::vector<unsigned char> encodeMp3(const Stereo& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_mtrh);
    lame_set_VBR_q(lame, 2);
    lame_set_quality(lame, 7);
    // Puts the settings above into force, so it must come after them and before any encoding.
    checked(lame_init_params(lame));

    const auto samples = static_cast<int>(sound.left.size());
    const int room = samples * 5 / 4 + 2 * 7200; // the encoder's worst case, and as much again for the flush
    std::vector<unsigned char> file(room);
    int size = checked(lame_encode_buffer_ieee_float(lame, sound.left.data(), sound.right.data(), samples,
                                                     file.data(), room));
    size += checked(lame_encode_flush(lame, file.data() + size, room - size));
    file.resize(size);
    // Written over the start of the file after the flush, because the tag holds totals known only
    // then.
    lame_get_lametag_frame(lame, file.data(), file.size());
    return file;
}

} // namespace sounds
