#pragma once
// Loopback HTTPS for the AI tests and benchmarks: certificates made at run
// time, an in-process server with a scripted handler, and the stand-in
// prediction service as a child process. Everything listens on 127.0.0.1 only.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace plyscope::ai::testing {

struct TestCertificate {
    QString certPath; // PEM certificate, self-signed; also the file to trust
    QString keyPath;  // PEM private key
};

// Writes a fresh self-signed certificate (P-256, valid for a day) for the
// given subject alternative names ("IP:127.0.0.1", "DNS:localhost") into
// `dir` as NAME.crt and NAME.key. Throws std::runtime_error on failure.
TestCertificate make_certificate(const QString& dir, const QString& name,
                                 const QStringList& altNames = {"IP:127.0.0.1", "DNS:localhost"});

// An HTTPS server on a free port of 127.0.0.1 answering every POST to /Model
// with `handler`, which runs on the server's threads. Stops when destroyed.
class TlsTestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    TlsTestServer(const TestCertificate& cert, Handler handler);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    int port() const { return m_port; }
    QString url() const;

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_listenEnded{false};
};

// The stand-in prediction service (PLYSCOPE_STANDIN_PATH) started on a free
// port of 127.0.0.1 with `cert`; stopped when destroyed.
class StandinService {
public:
    explicit StandinService(const TestCertificate& cert);
    ~StandinService();
    StandinService(const StandinService&) = delete;
    StandinService& operator=(const StandinService&) = delete;

    // Empty when the service did not start; error() then says why.
    const QString& url() const { return m_url; }
    const QString& error() const { return m_error; }

private:
    QProcess m_process;
    QString m_url;
    QString m_error;
};

} // namespace plyscope::ai::testing
