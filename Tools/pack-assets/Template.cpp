#include "Template.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace brisq::assets {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 8;

/// Replaces each stretch from `open` to `close` by what `replace` makes of the text between them.
std::string ReplaceMarked(std::string_view text, std::string_view open, std::string_view close, const auto& replace) {
    std::string result;
    for (size_t start = text.find(open); start != std::string_view::npos; start = text.find(open)) {
        const size_t inner = start + open.size();
        const size_t end = text.find(close, inner);
        if (end == std::string_view::npos)
            throw std::runtime_error(fmt::format("{} is never closed", open));
        result += text.substr(0, start);
        result += replace(text.substr(inner, end - inner));
        text.remove_prefix(end + close.size());
    }
    return result += text;
}

const std::string& Lookup(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    if (found == parameters.end())
        throw std::runtime_error("no value for " + name);
    return found->second;
}

/// Works out "a + b * c - d / e", multiplying and dividing first.
double Calculate(const Words& words, const Parameters& parameters) {
    const auto number = [&](const std::string& word) {
        return std::stod(std::isalpha(static_cast<unsigned char>(word[0])) ? Lookup(parameters, word) : word);
    };
    double sum = 0;
    double term = number(words.at(0));
    for (size_t i = 1; i < words.size(); i += 2) {
        const std::string& operation = words[i];
        const double operand = number(words.at(i + 1));
        if (operation == "*") {
            term *= operand;
        } else if (operation == "/") {
            term /= operand;
        } else if (operation == "+" || operation == "-") {
            sum += term;
            term = operation == "+" ? operand : -operand;
        } else {
            throw std::runtime_error("unknown operation " + operation);
        }
    }
    return sum + term;
}

std::string Evaluate(std::string_view expression, const Parameters& parameters) {
    if (const size_t bar = expression.find('|'); bar != std::string_view::npos) {
        const auto found = parameters.find(expression.substr(0, bar));
        return found != parameters.end() ? found->second : std::string(expression.substr(bar + 1));
    }
    const Words words = SplitWords(expression);
    return words.size() == 1 ? Lookup(parameters, words.front()) : fmt::format("{:g}", Calculate(words, parameters));
}

std::string Expand(const std::filesystem::path& root, std::string_view source, const Parameters& parameters,
                   int depth) {
    if (depth > MAX_INCLUDE_DEPTH)
        throw std::runtime_error(fmt::format("{} includes itself", source));
    const std::string filled = ReplaceMarked(ReadFile(root / source), "{{", "}}", [&](std::string_view expression) {
        return Evaluate(expression, parameters);
    });
    return ReplaceMarked(filled, "<?include ", "?>",
                         [&](std::string_view part) { return Expand(root, part, parameters, depth + 1); });
}

} // namespace

std::string ExpandTemplate(const std::filesystem::path& root, const std::string& source, const Parameters& parameters) {
    return Expand(root, source, parameters, 0);
}

} // namespace brisq::assets
