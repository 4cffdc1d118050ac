#include "Packer.h"

#include "Atlas.h"
#include "ContactSheet.h"
#include "GlyphSets.h"
#include "SoundRecipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace brisq::assets {
namespace fs = std::filesystem;
namespace {

constexpr int MAX_ATLAS_SIDE = 2048;
constexpr unsigned MAX_WORKERS = 6;

std::string Recipe(const Asset& asset) {
    return fmt::format("{} {}x{}@{}\n{}", asset.name, asset.width, asset.height, asset.density, asset.text);
}

const char* ManifestType(const fs::path& file) {
    if (file.extension() == ".png" || file.extension() == ".jpg")
        return "IMAGE";
    return file.extension() == ".ogg" ? "SOUND" : "TEXT";
}

} // namespace

Packer::Packer(fs::path output, fs::path cache, std::string version)
    : m_output(std::move(output)), m_cache(std::move(cache)), m_version(std::move(version)) {}

void Packer::Pack(const std::vector<Asset>& assets) {
    std::vector<Job> tileJobs;
    std::vector<Job> fileJobs;
    std::map<std::string, std::vector<const Asset*>> atlases;
    for (const Asset& asset : assets) {
        (asset.kind == Asset::Kind::TILE ? tileJobs : fileJobs).push_back(AssetJob(asset));
        for (const std::string& atlas : asset.atlases)
            atlases[atlas].push_back(&asset);
    }
    // The atlases take longest, so they start first.
    for (const auto& [atlas, tiles] : atlases)
        fileJobs.insert(fileJobs.begin(), AtlasJob(atlas, tiles));

    RunAll(tileJobs);
    RunAll(fileJobs);
    WriteManifest(fileJobs);
}

Packer::Job Packer::AssetJob(const Asset& asset) const {
    const fs::path file = asset.kind == Asset::Kind::TILE ? TilePath(asset) : m_output / asset.name;
    Job job{asset.name, Recipe(asset), {file}};
    switch (asset.kind) {
    case Asset::Kind::TILE:
    case Asset::Kind::PICTURE:
        job.make = [&asset, file] {
            Picture::FromSvg(asset.text, asset.width, asset.height, asset.density).Save(file);
        };
        break;
    case Asset::Kind::SOUND:
        job.make = [this, &asset, file] { SynthesiseSound(asset.text, m_cache / "voices" / file.stem(), file); };
        break;
    case Asset::Kind::GLYPHS:
        job.files.push_back(fs::path(file).replace_extension(".json"));
        job.make = [&asset, files = job.files] {
            const GlyphSheet glyphs = RasteriseGlyphSets(asset.text, asset.width, asset.height);
            glyphs.sheet.Save(files[0]);
            WriteFile(files[1], glyphs.description);
        };
        break;
    }
    return job;
}

Packer::Job Packer::AtlasJob(const std::string& atlas, const std::vector<const Asset*>& tiles) const {
    const std::string stem = "img/tilesets/tileset_" + atlas;
    Job job{stem, {}, {m_output / (stem + ".png"), m_output / (stem + ".plist")}};
    for (const Asset* tile : tiles)
        job.recipe += Recipe(*tile);
    job.make = [this, tiles, files = job.files] {
        std::vector<Picture> pictures;
        Words names;
        for (const Asset* tile : tiles) {
            pictures.push_back(Picture::Load(TilePath(*tile)));
            names.push_back(tile->name);
        }
        const Atlas packed = PackAtlas(pictures, MAX_ATLAS_SIDE, MAX_ATLAS_SIDE);
        packed.sheet.Save(files[0]);
        WriteFile(files[1], DescribeAtlas(packed, names));
        ContactSheet(pictures, names).Save(m_cache / "sheets" / files[0].filename());
    };
    return job;
}

fs::path Packer::TilePath(const Asset& tile) const {
    return m_cache / "tiles" / (tile.name + ".png");
}

void Packer::RunAll(const std::vector<Job>& jobs) const {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    Words errors;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                RunIfStale(jobs[i]);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                errors.push_back(jobs[i].name + ": " + error.what());
            }
        }
    };
    std::vector<std::thread> workers(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    if (!errors.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

void Packer::RunIfStale(const Job& job) const {
    const std::hash<std::string> hash;
    const fs::path stampFile = m_cache / "stamps" / fmt::format("{:x}", hash(job.files.front().string()));
    const std::string stamp = fmt::format("{:x}", hash(m_version + job.recipe));
    const auto exists = [](const fs::path& file) { return fs::exists(file); };
    if (exists(stampFile) && ReadFile(stampFile) == stamp && std::ranges::all_of(job.files, exists))
        return;
    // Half-written files must not pass for the previous ones.
    fs::remove(stampFile);
    job.make();
    WriteFile(stampFile, stamp);
}

void Packer::WriteManifest(const std::vector<Job>& jobs) const {
    nlohmann::json entries = nlohmann::json::array();
    for (const Job& job : jobs) {
        for (const fs::path& file : job.files)
            entries.push_back(
                {{"path", file.lexically_relative(m_output).generic_string()}, {"type", ManifestType(file)}});
    }
    WriteFile(m_output / "manifest/default.json", nlohmann::json{{"assets", entries}}.dump(1));
}

} // namespace brisq::assets
