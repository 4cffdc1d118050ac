#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

/// A Perl-compatible regular expression over bytes.
class Regex {
public:
    explicit Regex(std::string_view pattern);
    ~Regex();

    /// The first match at or after `offset`: the whole of it, then each group, as views into `text`.
    std::optional<std::vector<std::string_view>> Match(std::string_view text, size_t offset = 0) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace brisq
