/*
 * Holds the authorization value in one process-wide state, backed by libsecret. The first Get asks
 * the secret store and remembers the answer; Set replaces the remembered value and then updates
 * the store, so later reads come from memory.
 */
#include "cloud/CloudSessionStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <optional>

namespace CloudSessionStore {
namespace {

constexpr const char* kItem = "MavikCloud/MavikCloudAuthCookie";

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "QZCore.CloudSession", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SecretSchemaAttributeType(0)}}};
    return &schema;
}

// Without a session bus no Secret Service can answer; asking would only try
// to start one.
bool HasSessionBus() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

struct State {
    // No value means not looked up yet; an empty string means looked up or set, with nothing kept.
    std::optional<QvoString> value;  // known for this session
    bool secretService = false;
};
State& Current() {
    static State state;
    return state;
}

}  // namespace

QvoString Get() {
    State& state = Current();
    if (state.value) return *state.value;
    // Recorded before the lookup, so a missing bus or a failed lookup also counts as known and is
    // not tried again.
    state.value = QvoString();
    if (!HasSessionBus()) return *state.value;
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", kItem, nullptr);
    // An item that is not found gives neither a secret nor an error, and still counts as a service
    // that answered.
    state.secretService = !error;
    if (error) g_error_free(error);
    if (secret) {
        state.value = QvoString::FromUtf8(secret);
        secret_password_free(secret);
    }
    return *state.value;
}

void Set(const QvoString& value) {
    State& state = Current();
    // Memory is updated first, so the value holds for this process even when storing it fails.
    state.value = value;
    if (!HasSessionBus()) {
        state.secretService = false;
        return;
    }
    GError* error = nullptr;
    if (value.empty())
        secret_password_clear_sync(Schema(), nullptr, &error, "name", kItem, nullptr);
    else
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "QZCore cloud session", value.ToUtf8().c_str(),
                                   nullptr, &error, "name", kItem, nullptr);
    state.secretService = !error;
    if (error) g_error_free(error);
}

bool UsesSecretService() { return Current().secretService; }

}  // namespace CloudSessionStore
