#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class URLLoader;

/// The social network's answer about one user. A field that it lacks is empty.
struct GraphUser {
    std::string id, name, pictureUrl;
    std::optional<std::vector<std::string>> friendIds;

    /// Nothing unless the text is a JSON object with an id.
    static std::optional<GraphUser> Parse(std::string_view json);
};

/// Keeps the access token and asks the social network's Graph interface with it. Requests end with this object.
class FacebookGraph {
public:
    using Answer = std::function<void(const std::optional<GraphUser>&)>;

    std::string accessToken; ///< Empty when there is none. Never to be shown or logged.

    /// `user` is a uid or "me". The answer comes between frames, and is empty after any failure.
    void Get(std::string_view user, std::string_view fields, Answer onAnswer);

private:
    std::list<std::shared_ptr<URLLoader>> m_requests;
};

} // namespace brisq
