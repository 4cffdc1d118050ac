#include "Settings.h"

#include "platform/Address.h"
#include "platform/Regex.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace brisq {

namespace {

/// Decimal digits, from 1 to 65535: the rule that a port in an address follows too.
std::optional<int> PortNumber(std::string_view text) {
    constexpr int MOST = 65535;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    int number = 0;
    for (const char digit : text)
        if ((number = number * 10 + (digit - '0')) > MOST)
            return std::nullopt;
    return number >= 1 ? std::optional(number) : std::nullopt;
}

/// Reads each kind of setting, and says what was expected when it cannot. Values are never quoted: one may be secret.
class Reader {
public:
    explicit Reader(const LaunchParameters& parameters) : m_parameters(parameters) {}

    void Text(const char* name, std::string& setting) const {
        if (const auto value = Matching(name, "^[^\\x00-\\x1F]+\\z", "a text"))
            setting = *value;
    }

    void Host(const char* name, std::string& setting) const {
        if (const auto value = Checked(name, IsHost, "a host name or address"))
            setting = *value;
    }

    /// Keeps the default's closing slash, or its lack of one, since paths are appended to it.
    void Address(const char* name, std::string& setting) const {
        auto value = Checked(name, IsWebAddress, "an http or https address");
        if (!value)
            return;
        value->erase(value->find_last_not_of('/') + 1);
        setting = setting.ends_with('/') ? *value + '/' : *value;
    }

    void Switch(const char* name, bool& setting) const {
        if (const auto value = Matching(name, "^(true|false)\\z", "true or false"))
            setting = *value == "true";
    }

    void Port(const char* name, int& setting) const {
        if (const auto value = Checked(
                name, [](std::string_view text) { return PortNumber(text).has_value(); },
                "a port from 1 to 65535, in decimal digits"))
            setting = *PortNumber(*value);
    }

    void List(const char* name, std::vector<std::string>& setting) const {
        std::istringstream items(FindParameter(m_parameters, name).value_or(""));
        for (std::string item; std::getline(items, item, ',');)
            if (!item.empty())
                setting.push_back(item);
    }

    static void Secret(const char* variable, std::string& setting) {
        if (const char* value = std::getenv(variable))
            setting = value;
    }

    [[noreturn]] static void Refuse(const char* name, const char* expected) {
        throw Settings::Error(fmt::format("The setting {} must be {}.", name, expected));
    }

private:
    std::optional<std::string> Checked(const char* name, const auto& valid, const char* expected) const {
        auto value = FindParameter(m_parameters, name);
        if (value && !valid(*value))
            Refuse(name, expected);
        return value;
    }

    std::optional<std::string> Matching(const char* name, const char* pattern, const char* expected) const {
        return Checked(
            name, [pattern](std::string_view value) { return Regex(pattern).Match(value).has_value(); }, expected);
    }

    const LaunchParameters& m_parameters;
};

} // namespace

std::optional<std::string> FindParameter(const LaunchParameters& parameters, std::string_view name) {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? std::nullopt : std::optional(parameter->second);
}

Settings Settings::Read(const LaunchParameters& parameters) {
    const Reader read(parameters);
    Settings settings;

    read.Address("gateway", settings.gateway);
    read.Address("localGateway", settings.localGateway);
    read.Host("fallbackHost", settings.fallbackHost);
    read.Port("fallbackPort", settings.fallbackPort);
    read.Switch("LOCAL_FLAG", settings.LOCAL_FLAG);
    read.Switch("bLocal", settings.bLocal);
    // Constants reads these two; they are checked here with the others.
    bool developerSwitch = false;
    read.Switch("debugger", developerSwitch);
    read.Switch("posttest", developerSwitch);

    read.Address("website", settings.website);
    read.Address("tourneySite", settings.tourneySite);
    read.Address("localTourneySite", settings.localTourneySite);
    read.Address("downloadPage", settings.downloadPage);
    read.Text("downloadSiteName", settings.downloadSiteName);
    read.Address("communityPage", settings.communityPage);
    read.Address("poolSite", settings.poolSite);
    read.Address("secondSisterSite", settings.secondSisterSite);
    read.Address("exchangeRates", settings.exchangeRates);
    read.Address("sharePicture", settings.sharePicture);
    read.Address("screenshotPicture", settings.screenshotPicture);

    read.Address("socialSite", settings.socialSite);
    read.Address("socialGraph", settings.socialGraph);
    read.Address("socialPoolPage", settings.socialPoolPage);
    read.Text("socialAppId", settings.socialAppId);
    read.Address("loadTestPicture", settings.loadTestPicture);
    read.Text("steamAppId", settings.steamAppId);

    read.Text("company", settings.company);
    read.Text("packageName", settings.packageName);
    read.List("administrators", settings.administrators);

    Reader::Secret("BRISQ_GUEST_PASS", settings.guestPass);
    Reader::Secret("BRISQ_SOCIAL_SECRET", settings.socialSecret);
    Reader::Secret("BRISQ_ADMIN_MODE", settings.adminModeValue);
    if (!Regex("^[0-9]{6}\\z").Match(settings.guestPass))
        Reader::Refuse("BRISQ_GUEST_PASS", "six digits");
    return settings;
}

} // namespace brisq
