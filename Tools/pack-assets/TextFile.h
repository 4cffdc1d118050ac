#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reading the text sources. Like the rest of the packer, it reports a failure by throwing std::runtime_error.
namespace brisq::assets {

using Words = std::vector<std::string>;
using Parameters = std::map<std::string, std::string, std::less<>>;

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view text);

/// Splits at blanks, except between double quotes, which are dropped.
Words SplitWords(std::string_view line);
/// The words of each line, leaving out empty lines and those that start with '#'.
std::vector<Words> SplitLines(const std::string& text);
/// The rows of a table whose first line names the columns.
std::vector<Parameters> SplitTable(const std::string& text);

} // namespace brisq::assets
