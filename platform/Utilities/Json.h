// The JSON object type that settings and documents keep structured data in.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Json {

// How deep arrays and objects may nest in the JSON this program reads:
// writing or comparing a value recurses once per level.
inline constexpr int kMaxNesting = 256;

// The deepest nesting of arrays and objects in the text (brackets inside
// strings not counted).
inline int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The parsed text; a discarded value when it is not JSON or nests deeper
// than kMaxNesting.
inline nlohmann::json Parse(std::string_view text) {
    if (NestingDepth(text) > kMaxNesting) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

// Always holds a JSON object (never an array or a plain value).
class Object {
public:
    Object() : m_value(nlohmann::json::object()) {}
    // Any non-object value gives an empty object.
    explicit Object(nlohmann::json value) : m_value(value.is_object() ? std::move(value) : nlohmann::json::object()) {}

    // Empty when the text is not valid JSON (as Json::Parse reads it) or not an object.
    static std::optional<Object> Parse(std::string_view text) {
        nlohmann::json value = Json::Parse(text);
        if (value.is_discarded() || !value.is_object()) return std::nullopt;
        return Object(std::move(value));
    }
    std::string Dump() const { return m_value.dump(); }

    bool empty() const { return m_value.empty(); }
    const nlohmann::json& Value() const noexcept { return m_value; }
    nlohmann::json& operator[](const std::string& key) { return m_value[key]; }

    friend bool operator==(const Object& a, const Object& b) { return a.m_value == b.m_value; }

private:
    nlohmann::json m_value;
};

// Always holds a JSON array.
class Array {
public:
    Array() : m_value(nlohmann::json::array()) {}
    // Any non-array value gives an empty array.
    explicit Array(nlohmann::json value) : m_value(value.is_array() ? std::move(value) : nlohmann::json::array()) {}

    std::string Dump() const { return m_value.dump(); }
    size_t size() const { return m_value.size(); }
    bool empty() const { return m_value.empty(); }
    const nlohmann::json& Value() const noexcept { return m_value; }
    void push_back(nlohmann::json item) { m_value.push_back(std::move(item)); }

    friend bool operator==(const Array& a, const Array& b) { return a.m_value == b.m_value; }

private:
    nlohmann::json m_value;
};

}  // namespace Json
