#include "TextFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brisq::assets {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << text).flush())
        throw std::runtime_error("cannot write " + path.string());
}

Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : line) {
        if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        if (c == '"')
            inQuotes = !inQuotes;
        else
            words.back() += c;
    }
    return words;
}

std::vector<Words> SplitLines(const std::string& text) {
    std::vector<Words> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (Words words = SplitWords(line); !words.empty() && !line.starts_with('#'))
            lines.push_back(std::move(words));
    }
    return lines;
}

std::vector<Parameters> SplitTable(const std::string& text) {
    const std::vector<Words> lines = SplitLines(text);
    std::vector<Parameters> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        const Words& columns = lines.front();
        const Words& cells = lines[i];
        if (cells.size() != columns.size())
            throw std::runtime_error(
                fmt::format("row {} has {} cells for {} columns", cells.front(), cells.size(), columns.size()));
        Parameters& row = rows.emplace_back();
        for (size_t column = 0; column < columns.size(); ++column)
            row[columns[column]] = cells[column];
    }
    return rows;
}

} // namespace brisq::assets
