#include "SoundRecipe.h"

#include "TextFile.h"

#include <fmt/format.h>
#include <glib.h>

#include <stdexcept>

namespace brisq::assets {
namespace {

void RunSox(const Words& files, const Words& effects) {
    // -R makes the noise, and so the file, the same in every build.
    Words arguments{SOX_PROGRAM, "-R", "-V1"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, nullptr, &status,
                      nullptr) ||
        !g_spawn_check_wait_status(status, nullptr))
        throw std::runtime_error(fmt::format("this failed: {}", fmt::join(arguments, " ")));
}

} // namespace

void SynthesiseSound(const std::string& recipe, const std::filesystem::path& scratch,
                     const std::filesystem::path& output) {
    std::filesystem::create_directories(scratch);
    std::filesystem::create_directories(output.parent_path());

    Words files;
    Words master;
    for (const Words& line : SplitLines(recipe)) {
        const Words effects(line.begin() + 1, line.end());
        if (line.front() == "voice") {
            files.push_back((scratch / fmt::format("{}.wav", files.size())).string());
            RunSox({"-r", "44100", "-c", "1", "-n", "-b", "24", files.back()}, effects);
        } else if (line.front() == "master") {
            master = effects;
        } else {
            throw std::runtime_error("a recipe has no line called " + line.front());
        }
    }
    if (files.size() > 1)
        files.insert(files.begin(), "--combine=mix");
    files.insert(files.end(), {"--compression=6", output.string()});
    RunSox(files, master);
}

} // namespace brisq::assets
