#pragma once

#include "platform/Lifetime.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class BitmapData;

/// The packaged pictures, sounds and texts, by the paths that the manifest lists:
///
///     {"assets": [{"path": "img/ok.png", "type": "IMAGE"}, ...]}      types: IMAGE, SOUND, TEXT
///
/// A path that it does not list, or one that is not a readable file of at most 64 MB, throws std::runtime_error with
/// the path.
namespace AssetLibrary {

/// The folder of the running program, ending in "/".
std::string ApplicationDirectory();

void Load(const std::string& rootPath, std::string_view manifestPath);
bool IsLoaded();
/// Whether the manifest lists the path. One that it does not is remembered, as is every path that a getter refuses.
bool Exists(std::string_view path);
/// The unlisted paths that were asked for since the library was loaded: a misnamed asset shows up here.
const std::set<std::string, std::less<>>& Unknown();

/// Decoded once and shared for as long as anyone holds it.
std::shared_ptr<const BitmapData> GetBitmapData(std::string_view path);
/// Starts decoding listed pictures on other threads, for a GetBitmapData that will want them soon. Throws for a path
/// that the manifest does not list; a picture that cannot be read throws when it is got.
void DecodeAhead(const std::vector<std::string>& paths);
/// A fresh copy that the caller may change.
std::shared_ptr<BitmapData> LoadBitmapData(std::string_view path);
std::string GetText(std::string_view path);
/// Completes before the next frame.
void LoadText(std::string_view path, const Receiver& owner, std::function<void(std::string)> onLoaded);

/// Makes a font name stand for an installed face, given as a fontconfig pattern such as "Inter:black".
void RegisterFont(std::string_view name, std::string_view face);

} // namespace AssetLibrary
} // namespace brisq
