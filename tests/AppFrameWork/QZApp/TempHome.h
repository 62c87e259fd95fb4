// A fresh QZCORE_HOME folder for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/QvoString.h"

class TempHome {
public:
    TempHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qzdocs-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        m_path = made ? made : "";
        const char* old = std::getenv("QZCORE_HOME");
        m_hadOld = old != nullptr;
        if (old) m_old = old;
        ::setenv("QZCORE_HOME", m_path.c_str(), 1);
    }
    ~TempHome() {
        if (m_hadOld) ::setenv("QZCORE_HOME", m_old.c_str(), 1);
        else ::unsetenv("QZCORE_HOME");
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    QvoString Wide(const std::string& relative = "") const {
        return QvoString::FromUtf8(relative.empty() ? m_path : m_path + "/" + relative);
    }
    // Creates an empty file (and its folders) under the home.
    QvoString Touch(const std::string& relative) const {
        std::filesystem::path file = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::FILE* f = std::fopen(file.c_str(), "w");
        if (f) std::fclose(f);
        return QvoString::FromUtf8(file.string());
    }

private:
    std::string m_path;
    std::string m_old;
    bool m_hadOld = false;
};
