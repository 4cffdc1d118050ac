#include "ManifestResources.h"
#include "platform/Application.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "support/ScratchFolder.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/GlyphSets.h"
#include "velmo/display/render/TileSet.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace brisq {
namespace {

/// Each kind of packaged file, read as the client reads it. Of a damaged one the client says so in an error or, for a
/// sound, which is not worth ending a game over, in a line on standard error.
struct Kind {
    const char* name;
    const char* path;
    std::function<void(Stage&)> read;
};

const Kind KINDS[] = {
    {"AtlasPicture", "img/tilesets/tileset_game.png",
     [](Stage& stage) {
         stage.Add<CRenderEngine>()->LoadTileSet("img/tilesets/tileset_game.png",
                                                 AssetLibrary::GetText("img/tilesets/tileset_game.plist"));
     }},
    {"Photograph", "img/promo/membershippromo_bq.jpg",
     [](Stage& stage) { stage.Add<Bitmap>("img/promo/membershippromo_bq.jpg"); }},
    {"Sound", "sfx/coins.ogg",
     [](Stage&) {
         const Sound::Loopback speakers;
         Sound::Play("sfx/coins.ogg");
     }},
    // As the start reads each atlas's description when it arrives.
    {"AtlasDescription", "img/tilesets/tileset_game.plist",
     [](Stage&) {
         TileSet::ReadTiles(AssetLibrary::GetText("img/tilesets/tileset_game.plist"),
                            "img/tilesets/tileset_game.plist");
     }},
    {"GlyphDescription", GlyphSets::DESCRIPTION, [](Stage& stage) { stage.Add<CRenderEngine>(); }},
};

/// What becomes of the file. The folder holds links to the files that were built, so the link is taken away first.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file, const std::string& whole)> apply;
};

const Damage DAMAGES[] = {
    {"Folder", [](const auto& file, const auto&) { std::filesystem::create_directory(file); }},
    {"Empty", [](const auto& file, const auto&) { std::ofstream{file}; }},
    {"CutInHalf",
     [](const auto& file, const std::string& whole) { std::ofstream{file} << whole.substr(0, whole.size() / 2); }},
    {"Garbage",
     [](const auto& file, const std::string& whole) {
         std::string garbage(whole.size(), '\0');
         for (size_t i = 0; i < garbage.size(); ++i)
             garbage[i] = char(i * 7919 % 251);
         std::ofstream{file} << garbage;
     }},
    // Sparse: it takes no room on the disk.
    {"Huge",
     [](const auto& file, const auto&) {
         std::ofstream(file).close();
         std::filesystem::resize_file(file, uintmax_t(1) << 32);
     }},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.path;
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedAsset : public testing::TestWithParam<std::tuple<Kind, Damage>> {};

TEST_P(DamagedAsset, IsNamedInWhatTheClientSaysOfIt) {
    const auto& [kind, damage] = GetParam();
    const ScratchFolder installed;
    std::filesystem::copy(AssetLibrary::ApplicationDirectory() + "assets", installed.Path("assets"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
    const std::filesystem::path file = installed.Path("assets/") + kind.path;
    const std::string whole = installed.Read("assets/" + std::string(kind.path));
    ASSERT_FALSE(whole.empty());
    ASSERT_TRUE(std::filesystem::remove(file));
    damage.apply(file, whole);

    Application app({}, Application::Mode::HEADLESS);
    ManifestResources::init(installed.Path("assets"));
    testing::internal::CaptureStderr();
    std::string said;
    try {
        kind.read(app.GetStage());
    } catch (const std::exception& error) {
        said = error.what();
    }
    said += testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr(kind.path));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedAsset,
                         testing::Combine(testing::ValuesIn(KINDS), testing::ValuesIn(DAMAGES)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace brisq
