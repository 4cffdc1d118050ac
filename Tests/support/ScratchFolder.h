#pragma once

#include "platform/AssetLibrary.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace brisq {

/// An empty folder beside the test program, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("Cannot make " + m_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    std::string Path(const std::string& name = "") const { return m_path + '/' + name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

    /// Empty for a file that is not there.
    std::string Read(const std::string& name) const {
        std::ifstream file(Path(name));
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string m_path = AssetLibrary::ApplicationDirectory() + "scratch-XXXXXX";
};

} // namespace brisq
