#include "velmo/facebook/FacebookGraph.h"

#include "Main.h"
#include "platform/Browser.h"
#include "platform/URLLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brisq {

namespace {

using nlohmann::json;

/// Follows the keys down through nested objects; null where one is missing.
const json& At(const json& root, std::initializer_list<const char*> path) {
    static const json MISSING;
    const json* value = &root;
    for (const char* key : path) {
        const auto found = value->find(key);
        if (found == value->end())
            return MISSING;
        value = &*found;
    }
    return *value;
}

std::string Text(const json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

} // namespace

std::optional<GraphUser> GraphUser::Parse(std::string_view text) {
    const json answer = json::parse(text, nullptr, /*allow_exceptions=*/false);
    GraphUser user;
    user.id = Text(At(answer, {"id"}));
    if (user.id.empty())
        return std::nullopt;
    user.name = Text(At(answer, {"name"}));
    user.pictureUrl = Text(At(answer, {"picture", "data", "url"}));
    if (const json& friends = At(answer, {"friends", "data"}); friends.is_array()) {
        auto& ids = user.friendIds.emplace();
        for (const json& entry : friends) {
            if (std::string id = Text(At(entry, {"id"})); !id.empty())
                ids.push_back(std::move(id));
        }
    }
    return user;
}

void FacebookGraph::Get(std::string_view user, std::string_view fields, Answer onAnswer) {
    const std::string url = fmt::format("{}{}?fields={}&access_token={}", Main::settings.socialGraph,
                                        PercentEncode(user), PercentEncode(fields), PercentEncode(accessToken));
    const auto request = m_requests.insert(m_requests.end(), std::make_shared<URLLoader>());
    (*request)->LoadText(url, [this, request, onAnswer = std::move(onAnswer)](const std::optional<std::string>& text) {
        Retire(*request);
        m_requests.erase(request);
        onAnswer(text ? GraphUser::Parse(*text) : std::nullopt);
    });
}

} // namespace brisq
