#pragma once

// A small HTTPS server on the loopback address for the news tests, with a
// self-signed certificate made by the test; and the certificate maker.

#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace WindowTest {

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    bool isNull() const { return certificate.isNull() || key.isNull(); }
};
// A certificate for 127.0.0.1 made with the openssl tool into `folder`;
// null when the tool is missing or fails.
TestCertificate makeCertificate(const QString& folder, const QString& name);

class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray headers; // extra header lines, each ending in "\r\n"
        QByteArray body;
        // > 0: the body goes out one byte per this many milliseconds.
        int trickleMs = 0;
    };

    // Without a certificate the server speaks plain HTTP.
    explicit LocalHttpServer(const TestCertificate& tls = TestCertificate());
    bool start();
    void route(const QString& pathAndQuery, const Response& response) { m_routes[pathAndQuery] = response; }
    QUrl url(const QString& pathAndQuery) const;
    // Every request line received ("/path?query"), and connections accepted.
    QStringList requests;
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(QTcpSocket* socket, QByteArray& buffer);

    TestCertificate m_tls;
    QMap<QString, Response> m_routes;
};

} // namespace WindowTest
