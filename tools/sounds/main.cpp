/*
 * Bakes each recipe into an MP3 below the folder given as the sole argument. A recipe is rendered,
 * levelled and encoded once, and the same bytes go to all its paths. Any standard exception ends
 * the run with status 1, leaving the files already written.
 */
#include "sounds/kit/Mp3.h"
#include "sounds/kit/Recipe.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void write(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing here brings out errors that buffering would hide until the destructor.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("give the folder to bake the sounds into");
    for (const sounds::Recipe& recipe : sounds::recipes()) {
        const auto mp3 = sounds::encodeMp3(sounds::levelled(recipe.make(), recipe.loudness));
        for (const std::string& path : recipe.paths)
            write(std::filesystem::path(argv[1]) / path, mp3);
    }
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
}
