#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisq {

/// Opens a web page in the system's browser. Puts "http://" before "www."; refuses control characters and every
/// scheme but http and https. Returns whether the address was accepted.
bool OpenLink(std::string_view url);
/// Replaces what is done with an accepted address; null brings the browser back.
void SetLinkHandler(std::function<void(const std::string&)> handler);

/// Makes a text safe as one path segment or query value.
std::string PercentEncode(std::string_view text);

/// The bridge to a web page that hosts the client. On the desktop there is none, and calls do nothing.
class ExternalInterface {
public:
    using Value = std::variant<std::string, int, bool>;
    using Arguments = std::vector<Value>;
    using Callback = std::function<void(const Arguments&)>;

    class Host {
    public:
        virtual ~Host() = default;
        virtual void Call(const std::string& name, const Arguments& arguments) = 0;
        virtual void AddCallback(const std::string& name, Callback callback) = 0;
    };

    /// The host must outlive its use; null removes it.
    static void SetHost(Host* host);

    static bool Available();
    static void Call(const std::string& name, const Arguments& arguments = {});
    static void AddCallback(const std::string& name, Callback callback);
};

} // namespace brisq
