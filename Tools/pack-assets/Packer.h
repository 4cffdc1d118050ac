#pragma once

#include "Catalogue.h"

#include <functional>

namespace brisq::assets {

/// Turns a catalogue into the files that the game loads, making only those whose sources have changed.
class Packer {
public:
    /// A new `version` makes everything afresh. `cache` is for the packer's own use between runs.
    Packer(std::filesystem::path output, std::filesystem::path cache, std::string version);

    /// Throws std::runtime_error, naming every asset that could not be made.
    void Pack(const std::vector<Asset>& assets);

private:
    struct Job {
        std::string name;
        /// All that the files depend on.
        std::string recipe;
        std::vector<std::filesystem::path> files;
        std::function<void()> make;
    };

    Job AssetJob(const Asset& asset) const;
    Job AtlasJob(const std::string& atlas, const std::vector<const Asset*>& tiles) const;
    std::filesystem::path TilePath(const Asset& tile) const;
    void RunAll(const std::vector<Job>& jobs) const;
    void RunIfStale(const Job& job) const;
    void WriteManifest(const std::vector<Job>& jobs) const;

    std::filesystem::path m_output;
    std::filesystem::path m_cache;
    std::string m_version;
};

} // namespace brisq::assets
