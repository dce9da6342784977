#include "LocalTlsServer.h"
#include "support/Waits.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace WindowTest {

TestCertificate makeCertificate(const QString& folder, const QString& name)
{
    const QString keyPath = folder + "/" + name + ".key";
    const QString certPath = folder + "/" + name + ".crt";
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", keyPath, "-out", certPath, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    TestCertificate result;
    if (!openssl.waitForFinished(Zelto::Test::kHangLimitMs) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return result;
    QFile key(keyPath), cert(certPath);
    if (!key.open(QIODevice::ReadOnly) || !cert.open(QIODevice::ReadOnly))
        return result;
    result.key = QSslKey(&key, QSsl::Ec);
    const QList<QSslCertificate> certs = QSslCertificate::fromDevice(&cert);
    if (!certs.isEmpty())
        result.certificate = certs.first();
    return result;
}

LocalHttpServer::LocalHttpServer(const TestCertificate& tls)
    : m_tls(tls)
{
}

bool LocalHttpServer::start() { return listen(QHostAddress::LocalHost, 0); }

QUrl LocalHttpServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls.isNull() ? "http" : "https")
                    .arg(serverPort())
                    .arg(pathAndQuery));
}

void LocalHttpServer::incomingConnection(qintptr descriptor)
{
    ++connections;
    QTcpSocket* socket;
    if (m_tls.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto* tls = new QSslSocket(this);
        tls->setSocketDescriptor(descriptor);
        tls->setLocalCertificate(m_tls.certificate);
        tls->setPrivateKey(m_tls.key);
        tls->setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->startServerEncryption();
        socket = tls;
    }
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] { answer(socket, *buffer); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LocalHttpServer::answer(QTcpSocket* socket, QByteArray& buffer)
{
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requests << target;
    Response response;
    if (m_routes.contains(target))
        response = m_routes.value(target);
    else
        response.status = 404;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n" + response.headers + "\r\n";
    if (response.trickleMs > 0) {
        socket->write(reply);
        socket->flush();
        auto* clock = new QTimer(socket);
        auto left = std::make_shared<QByteArray>(response.body);
        connect(clock, &QTimer::timeout, socket, [socket, clock, left] {
            if (left->isEmpty()) {
                clock->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(left->left(1));
            socket->flush();
            left->remove(0, 1);
        });
        clock->start(response.trickleMs);
        return;
    }
    socket->write(reply + response.body);
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace WindowTest
