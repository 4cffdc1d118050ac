#include "platform/Regex.h"

#include "platform/Assert.h"
#include "platform/backend/Handle.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace brisq {
namespace {

PCRE2_SPTR BytesOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

struct Regex::Impl {
    backend::Handle<pcre2_code, pcre2_code_free> code;
};

Regex::Regex(std::string_view pattern) : m_impl(std::make_unique<Impl>()) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    m_impl->code.reset(pcre2_compile(BytesOf(pattern), pattern.size(), 0, &error, &errorOffset, nullptr));
    BRISQ_ASSERT(m_impl->code);
}

Regex::~Regex() = default;

std::optional<std::vector<std::string_view>> Regex::Match(std::string_view text, size_t offset) const {
    const backend::Handle<pcre2_match_data, pcre2_match_data_free> match(
        pcre2_match_data_create_from_pattern(m_impl->code.get(), nullptr));
    const int found = pcre2_match(m_impl->code.get(), BytesOf(text), text.size(), offset, 0, match.get(), nullptr);
    if (found <= 0)
        return std::nullopt;

    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(match.get());
    std::vector<std::string_view> groups(pcre2_get_ovector_count(match.get()));
    for (size_t i = 0; i < static_cast<size_t>(found); ++i)
        if (ends[2 * i] != PCRE2_UNSET)
            groups[i] = text.substr(ends[2 * i], ends[2 * i + 1] - ends[2 * i]);
    return groups;
}

} // namespace brisq
