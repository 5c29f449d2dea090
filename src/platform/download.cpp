/*
 * Fetches a web address into a file while the caller waits. Fetch opens the target, starts the
 * request, then handles events until the reply finishes, writing the body as it arrives. Success
 * is judged only at the end, from the reply, the size limit, the writes and the announced length.
 */
#include "platform/download.h"

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/text_encoding.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace client {
namespace {

class NetworkDownloader final : public Downloader {
public:
    DownloadResult Fetch(std::string_view address, const std::filesystem::path& target,
                         int64_t maxBytes) override {
        DownloadResult result;
        QFile file(QString::fromStdString(target.string()));
        // No request is sent when the target cannot be opened; the result stays incomplete with
        // status 0.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return result;

        QNetworkRequest request(QUrl(ToQString(address)));
        // Always from the server: a copy kept by a cache could be an older map.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setTransferTimeout(kDownloadStallTimeoutMs);
        std::unique_ptr<QNetworkReply> reply(Manager().get(request));

        bool overflow = false, writeFailed = false;
        auto drain = [&] {
            while (reply->bytesAvailable() > 0 && !overflow) {
                QByteArray chunk = reply->read(64 * 1024);
                // Checked before writing, so the file never exceeds the limit: with maxBytes
                // 100000 and 65536 bytes written, a chunk of 40000 is dropped and the transfer
                // aborted.
                if (result.bytes + chunk.size() > maxBytes) {
                    overflow = true;
                    reply->abort();
                    break;
                }
                if (file.write(chunk) != chunk.size()) writeFailed = true;
                result.bytes += chunk.size();
            }
        };
        QObject::connect(reply.get(), &QNetworkReply::readyRead, drain);
        while (!reply->isFinished()) {
            DoEvents();
            if (!reply->isFinished()) Sleep(1);
        }
        // Picks up bytes still buffered when the reply finished.
        drain();
        QObject::disconnect(reply.get(), nullptr, nullptr, nullptr);
        if (!file.flush()) writeFailed = true;
        file.close();

        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool whole = true;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() != result.bytes) whole = false;
        // Qt reports HTTP failures such as 404 as reply errors, so they are incomplete too, with
        // the status telling why.
        result.complete = reply->error() == QNetworkReply::NoError && !overflow && !writeFailed && whole;
        return result;
    }

private:
    static QNetworkAccessManager& Manager() {
        // Created on the first fetch, since g_network is constructed before main and thus before
        // the application object.
        static QNetworkAccessManager* manager = new QNetworkAccessManager;
        return *manager;
    }
};

NetworkDownloader g_network;
Downloader* g_installed = nullptr;

} // namespace

Downloader& ActiveDownloader() {
    return g_installed ? *g_installed : g_network;
}

void SetDownloader(Downloader* downloader) {
    g_installed = downloader;
}

} // namespace client
