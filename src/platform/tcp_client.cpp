#include "platform/tcp_client.h"

#include <QMetaObject>
#include <QTcpSocket>

namespace client {

struct TcpClient::Impl {
    TcpClient* owner = nullptr;
    QTcpSocket* socket = nullptr;
    std::string pending; // read off the socket, not yet handed to DataArrival
    bool posted = false; // a delivery call is queued
    std::string spare;

    QTcpSocket& Socket() {
        if (!socket) {
            socket = new QTcpSocket();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { TakeBytes(); });
            // The last bytes before a peer's close may still sit in the socket when it reports the close.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { TakeBytes(); });
        }
        return *socket;
    }

    void TakeBytes() {
        qint64 n = socket->bytesAvailable();
        if (n > 0) {
            size_t old = pending.size();
            pending.resize(old + static_cast<size_t>(n));
            qint64 got = socket->read(pending.data() + old, n);
            pending.resize(old + static_cast<size_t>(got > 0 ? got : 0));
        }
        if (!pending.empty()) Post();
    }

    void Post() {
        if (posted) return;
        posted = true;
        QMetaObject::invokeMethod(
            &Socket(), [this] { Deliver(); }, Qt::QueuedConnection);
    }

    void Deliver() {
        posted = false;
        // The batch is moved out first: DataArrival may yield, and bytes read meanwhile start a new
        // batch with its own call.
        std::string batch;
        batch.swap(pending);
        pending.swap(spare);
        pending.clear();
        if (owner->DataArrival) owner->DataArrival(batch);
        // Keep the larger buffer for the next batch.
        if (batch.capacity() > spare.capacity()) spare.swap(batch);
    }
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
}

TcpClient::~TcpClient() {
    delete impl_->socket;
}

void TcpClient::Connect() {
    QTcpSocket& s = impl_->Socket();
    s.abort();
    impl_->pending.clear();
    // A port outside 0..65535 names no server: the connection simply never opens.
    if (RemotePort < 0 || RemotePort > 65535) return;
    s.connectToHost(QString::fromLatin1(RemoteHost.data(), static_cast<qsizetype>(RemoteHost.size())),
                    static_cast<quint16>(RemotePort));
}

void TcpClient::Close() {
    if (!impl_->socket) return;
    impl_->socket->flush();
    impl_->socket->abort();
    impl_->pending.clear();
}

int TcpClient::State() const {
    if (!impl_->pending.empty()) return StateConnected;
    if (!impl_->socket) return StateClosed;
    switch (impl_->socket->state()) {
    case QAbstractSocket::HostLookupState:
        return StateResolvingHost;
    case QAbstractSocket::ConnectingState:
        return StateConnecting;
    case QAbstractSocket::ConnectedState:
        return StateConnected;
    case QAbstractSocket::ClosingState:
        return StateClosing;
    default:
        return StateClosed;
    }
}

void TcpClient::SendData(std::string_view bytes) {
    QTcpSocket& s = impl_->Socket();
    if (s.state() != QAbstractSocket::ConnectedState) return;
    s.write(bytes.data(), static_cast<qint64>(bytes.size()));
    s.flush();
}

void TcpClient::RequestArrival() {
    impl_->Post();
}

} // namespace client
