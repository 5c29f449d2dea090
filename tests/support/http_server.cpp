/*
 * Answers HTTP requests with prepared raw responses, looked up by exact path, and records the
 * requested paths in order. The work happens in Qt signal handlers, so a request is answered only
 * while the server's thread processes events.
 */
#include "http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace client::test {

struct TinyHttpServer::Impl {
    QTcpServer server;
};

TinyHttpServer::TinyHttpServer() : impl_(std::make_unique<Impl>()) {
    QObject::connect(&impl_->server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = impl_->server.nextPendingConnection()) {
            // Each connection has its own buffer, shared with the handler below, because a request
            // may arrive in several pieces.
            auto request = std::make_shared<std::string>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                QByteArray bytes = socket->readAll();
                request->append(bytes.constData(), static_cast<size_t>(bytes.size()));
                // The blank line ends the headers; until it arrives, the handler waits for more
                // bytes.
                if (request->find("\r\n\r\n") == std::string::npos) return;
                // "GET <path> HTTP/1.1"
                size_t start = request->find(' ') + 1;
                // For "GET /a.txt HTTP/1.1", start is 4 and the next space is at 10, so 6
                // characters give "/a.txt".
                std::string path = request->substr(start, request->find(' ', start) - start);
                requests.push_back(path);
                auto it = responses_.find(path);
                std::string answer = it != responses_.end()
                                         ? it->second
                                         : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                socket->write(answer.data(), static_cast<qint64>(answer.size()));
                // Qt sends the bytes still waiting to be written before it closes, and the
                // disconnected signal then deletes the socket.
                socket->disconnectFromHost();
            });
        }
    });
}

// Defined here because destroying impl_ needs the complete Impl.
TinyHttpServer::~TinyHttpServer() = default;

bool TinyHttpServer::Listen(std::string_view address, uint16_t port) {
    return impl_->server.listen(QHostAddress(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()))),
                                port);
}

// Serving the same path again replaces its earlier response.
void TinyHttpServer::Serve(std::string path, std::string response) {
    responses_[std::move(path)] = std::move(response);
}

std::string TinyHttpServer::Ok(std::string_view body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// Announces the full length but sends less: with a body of 10 bytes and sent = 4, the header says
// 10 and the connection closes after 4.
std::string TinyHttpServer::Cut(std::string_view body, size_t sent) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body.substr(0, sent));
}

} // namespace client::test
