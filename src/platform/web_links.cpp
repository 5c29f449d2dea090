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

} // namespace

bool IsWebAddress(std::string_view address) {
    QUrl url(ToQString(address).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return false;
    QString scheme = url.scheme().toLower();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) return false;
    static DesktopOpener desktop;
    (g_opener ? *g_opener : static_cast<WebOpener&>(desktop)).Open(address);
    return true;
}

void SetWebOpener(WebOpener* opener) {
    g_opener = opener;
}

} // namespace client
