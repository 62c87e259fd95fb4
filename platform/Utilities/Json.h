// The JSON object type that settings and documents keep structured data in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Json {

// Always holds a JSON object (never an array or a plain value).
class Object {
public:
    Object() : m_value(nlohmann::json::object()) {}
    // Any non-object value gives an empty object.
    explicit Object(nlohmann::json value) : m_value(value.is_object() ? std::move(value) : nlohmann::json::object()) {}

    // Empty when the text is not valid JSON or not an object.
    static std::optional<Object> Parse(std::string_view text) {
        nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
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

}  // namespace Json
