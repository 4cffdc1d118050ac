#include "platform/AssetLibrary.h"

#include "platform/BitmapData.h"
#include "platform/backend/Fonts.h"
#include "platform/backend/Handle.h"
#include "platform/backend/Services.h"

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <stdexcept>

namespace brisq {
namespace {

struct Library {
    std::string root;
    /// Every listed path, with its picture while someone holds that.
    std::map<std::string, std::weak_ptr<const BitmapData>, std::less<>> assets;
    std::set<std::string, std::less<>> unknown;
    /// Pictures being decoded on other threads.
    std::map<std::string, std::future<std::shared_ptr<BitmapData>>, std::less<>> ahead;
    bool loaded = false;
};

Library library;

void Remember(std::string_view unknownPath) {
    constexpr size_t MOST_REMEMBERED = 64;
    if (library.unknown.size() < MOST_REMEMBERED)
        library.unknown.emplace(unknownPath);
}

/// Every packaged file is read here. What is not a file of a sane size is refused before a byte is read: a folder in
/// a file's place measures as endless, and the reader would ask for that much memory.
std::string ReadFile(const std::string& path) {
    constexpr uintmax_t MOST_BYTES = uintmax_t(64) << 20;
    const auto refuse = [&path](std::string_view why) {
        return std::runtime_error(fmt::format("Cannot read {}: {}", path, why));
    };
    // On every system the path is UTF-8.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        throw refuse("there is no such file");
    if (error)
        throw refuse(error.message());
    if (std::filesystem::is_directory(status))
        throw refuse("it is a folder");
    if (!std::filesystem::is_regular_file(status))
        throw refuse("it is not a file");
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        throw refuse(error.message());
    if (size > MOST_BYTES)
        throw refuse(fmt::format("it is larger than {} MB", MOST_BYTES >> 20));

    std::ifstream stream(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), std::streamsize(size)))
        throw refuse("it could not be read to its end");
    return bytes;
}

std::weak_ptr<const BitmapData>& Entry(std::string_view path) {
    const auto found = library.assets.find(path);
    if (found == library.assets.end()) {
        Remember(path);
        throw std::runtime_error(fmt::format("There is no asset {}", path));
    }
    return found->second;
}

std::shared_ptr<BitmapData> Decoded(std::string_view path, const std::string& bytes) {
    auto picture = BitmapData::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!picture)
        throw std::runtime_error(fmt::format("{} is not a picture", path));
    return picture;
}

} // namespace

std::string backend::ReadAsset(std::string_view path) {
    Entry(path);
    return ReadFile(library.root + std::string(path));
}

std::string AssetLibrary::ApplicationDirectory() {
    const backend::Handle<char, SDL_free> path(SDL_GetBasePath());
    return path ? path.get() : "./";
}

void AssetLibrary::Load(const std::string& rootPath, std::string_view manifestPath) {
    Library fresh{.root = rootPath.empty() || rootPath.ends_with('/') ? rootPath : rootPath + '/', .loaded = true};
    const std::string file = fresh.root + std::string(manifestPath);
    try {
        const auto manifest = nlohmann::json::parse(ReadFile(file));
        for (const auto& asset : manifest.at("assets"))
            fresh.assets.try_emplace(asset.at("path").get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{} is not an asset manifest: {}", file, error.what()));
    }
    library = std::move(fresh);
}

bool AssetLibrary::IsLoaded() {
    return library.loaded;
}

bool AssetLibrary::Exists(std::string_view path) {
    if (library.assets.contains(path))
        return true;
    Remember(path);
    return false;
}

const std::set<std::string, std::less<>>& AssetLibrary::Unknown() {
    return library.unknown;
}

std::shared_ptr<const BitmapData> AssetLibrary::GetBitmapData(std::string_view path) {
    auto& entry = Entry(path);
    auto picture = entry.lock();
    if (picture)
        return picture;
    if (const auto ahead = library.ahead.find(path); ahead != library.ahead.end()) {
        auto decoding = std::move(library.ahead.extract(ahead).mapped());
        picture = decoding.get();
    } else {
        picture = LoadBitmapData(path);
    }
    entry = picture;
    return picture;
}

void AssetLibrary::DecodeAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!Entry(path).expired() || library.ahead.contains(path))
            continue;
        // The thread touches nothing of the library's.
        library.ahead.emplace(path, std::async(std::launch::async, [path, file = library.root + path] {
                                  return Decoded(path, ReadFile(file));
                              }));
    }
}

std::shared_ptr<BitmapData> AssetLibrary::LoadBitmapData(std::string_view path) {
    if (const auto shared = Entry(path).lock())
        return std::make_shared<BitmapData>(*shared);
    return Decoded(path, backend::ReadAsset(path));
}

std::string AssetLibrary::GetText(std::string_view path) {
    return backend::ReadAsset(path);
}

void AssetLibrary::LoadText(std::string_view path, const Receiver& owner, std::function<void(std::string)> onLoaded) {
    backend::Post(owner.Life(), [text = GetText(path), onLoaded = std::move(onLoaded)] { onLoaded(text); });
}

void AssetLibrary::RegisterFont(std::string_view name, std::string_view face) {
    backend::RegisterFace(name, face);
}

} // namespace brisq
