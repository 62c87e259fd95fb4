// A tiny English dictionary and thesaurus written into a folder, so tests
// need no installed data.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace SpellingTestData {

inline void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void WriteDictionary(const std::filesystem::path& folder) {
    Write(folder / "en_US.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
    Write(folder / "en_US.dic", "9\nthe\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\nfast\n");
}

// "quick" means fast or speedy.
inline void WriteThesaurus(const std::filesystem::path& folder) {
    const std::string data = "UTF-8\nquick|1\n(adj)|fast|speedy (similar term)\n";
    Write(folder / "th_en_US_v2.dat", data);
    Write(folder / "th_en_US_v2.idx", "UTF-8\n1\nquick|6\n");
}

// The installed English grammar dictionary, copied below `folder` ("en/").
inline bool CopyGrammarDictionary(const std::filesystem::path& folder) {
    const std::filesystem::path installed = "/usr/share/link-grammar/en";
    std::error_code error;
    std::filesystem::create_directories(folder / "en", error);
    std::filesystem::copy(installed, folder / "en", std::filesystem::copy_options::recursive, error);
    return !error && std::filesystem::exists(folder / "en" / "4.0.dict");
}

}  // namespace SpellingTestData
