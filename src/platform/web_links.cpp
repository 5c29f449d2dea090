#include "platform/web_links.h"

#include "platform/text_encoding.h"

#include <QDesktopServices>
#include <QUrl>

namespace client {
namespace {

class DesktopOpener final : public WebOpener {
public:
    void Open(std::string_view address) override {
        QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
    }
};

WebOpener* g_opener = nullptr;

// The blanks a server or an INI value may leave around an address; they are cut once, before the
// check, so the text checked is the text opened.
std::string_view TrimmedAddress(std::string_view address) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = address.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return address.substr(first, address.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool IsWebAddress(std::string_view address) {
    QUrl url(ToQString(address), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return false;
    QString scheme = url.scheme().toLower();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool OpenWebAddress(std::string_view text) {
    const std::string_view address = TrimmedAddress(text);
    if (!IsWebAddress(address)) return false;
    static DesktopOpener desktop;
    (g_opener ? *g_opener : static_cast<WebOpener&>(desktop)).Open(address);
    return true;
}

void SetWebOpener(WebOpener* opener) {
    g_opener = opener;
}

} // namespace client
