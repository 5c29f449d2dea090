// The desktop's Secret Service through libsecret. Account names and secrets are Windows-1252 game
// text; they are handed to the service as UTF-8. Before any libsecret call the session bus is asked,
// with a short timeout, whether a Secret Service owns or can activate its name: without a session
// bus or a service the store is unavailable at once, instead of waiting on D-Bus time-outs. This
// file keeps Qt out: the GLib headers and Qt's keywords do not mix.
#include "platform/secret_store.h"

#include "platform/paths.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

namespace client {
namespace {

constexpr const char* kServiceName = "org.freedesktop.secrets";
constexpr int kProbeTimeoutMs = 500;

const SecretSchema* PasswordSchema() {
    static const SecretSchema schema = {
        "local.client.AccountPassword",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// True when a Secret Service runs on the session bus or can be started by it.
bool ServiceReachable() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return false; // no bus: never let D-Bus auto-launch one
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    bool reachable = false;
    for (const char* method : {"NameHasOwner", "ListActivatableNames"}) {
        bool owner = std::strcmp(method, "NameHasOwner") == 0;
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
            owner ? g_variant_new("(s)", kServiceName) : nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE,
            kProbeTimeoutMs, nullptr, &error);
        if (!reply) {
            g_clear_error(&error);
            break;
        }
        if (owner) {
            gboolean has = FALSE;
            g_variant_get(reply, "(b)", &has);
            reachable = has;
        } else {
            GVariantIter* names = nullptr;
            g_variant_get(reply, "(as)", &names);
            const gchar* name = nullptr;
            while (g_variant_iter_loop(names, "&s", &name))
                if (std::strcmp(name, kServiceName) == 0) reachable = true;
            g_variant_iter_free(names);
        }
        g_variant_unref(reply);
        if (reachable) break;
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return reachable;
}

class DesktopSecrets final : public SecretStore {
public:
    bool Store(std::string_view account, std::string_view secret) override {
        if (!Reachable()) return false;
        std::string name = Cp1252ToUtf8(account), value = Cp1252ToUtf8(secret);
        std::string label = "Mot de passe du compte " + name;
        GError* error = nullptr;
        gboolean ok =
            secret_password_store_sync(PasswordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                       value.c_str(), nullptr, &error, "account", name.c_str(), nullptr);
        g_clear_error(&error);
        return ok;
    }

    std::optional<std::string> Lookup(std::string_view account) override {
        if (!Reachable()) return std::nullopt;
        std::string name = Cp1252ToUtf8(account);
        GError* error = nullptr;
        gchar* value =
            secret_password_lookup_sync(PasswordSchema(), nullptr, &error, "account", name.c_str(), nullptr);
        g_clear_error(&error);
        if (!value) return std::nullopt;
        std::string result = Utf8ToCp1252(value);
        secret_password_free(value);
        return result;
    }

    void Remove(std::string_view account) override {
        if (!Reachable()) return;
        std::string name = Cp1252ToUtf8(account);
        GError* error = nullptr;
        secret_password_clear_sync(PasswordSchema(), nullptr, &error, "account", name.c_str(), nullptr);
        g_clear_error(&error);
    }

private:
    // Probed once per run: the answer does not change while the client plays.
    bool Reachable() {
        if (!probed_) {
            reachable_ = ServiceReachable();
            probed_ = true;
        }
        return reachable_;
    }
    bool probed_ = false;
    bool reachable_ = false;
};

SecretStore* g_store = nullptr;

} // namespace

SecretStore& Secrets() {
    static DesktopSecrets desktop;
    return g_store ? *g_store : desktop;
}

void SetSecretStore(SecretStore* store) {
    g_store = store;
}

} // namespace client
