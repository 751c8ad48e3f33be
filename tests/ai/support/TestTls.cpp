/*
 * Gives tests an HTTPS service on the loopback address, secured by a certificate made at run time.
 * make_certificate writes a self-signed certificate and its key as PEM files, and both kinds of
 * server read them by path, so the files must exist first. TlsTestServer runs inside the test
 * process and calls its handler off the test's thread, so state shared with the test needs
 * synchronizing. StandinService starts a separate program and records a failed start in m_error,
 * where the other helpers throw.
 */
#include "TestTls.h"

#include <chrono>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace plyscope::ai::testing {

namespace {

// The free function is part of the type, so the OpenSSL objects are released on each way out,
// including a throw from check.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)> using Owned = std::unique_ptr<T, Deleter<T, Free>>;

void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("making a test certificate failed at ") + what);
}

void addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // X509_add_ext stores a copy, so this extension is still freed here.
    Owned<X509_EXTENSION, X509_EXTENSION_free> ext(
        X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
    check(ext && X509_add_ext(cert, ext.get(), -1) == 1, "an extension");
}

void writePem(const QString& path, const std::function<int(FILE*)>& write) {
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    check(f != nullptr, "opening a PEM file");
    const int ok = write(f);
    // Closed before the result is checked, so that a failed write does not leave the file open.
    std::fclose(f);
    check(ok == 1, "writing a PEM file");
}

} // namespace

TestCertificate make_certificate(const QString& dir, const QString& name,
                                 const QStringList& altNames) {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    check(key != nullptr, "the key");
    Owned<X509, X509_free> cert(X509_new());
    check(cert != nullptr, "the certificate");
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "the serial number");
    // With the top bit clear the DER integer needs no extra leading zero byte to stay positive.
    serial[0] &= 0x7F;
    Owned<BIGNUM, BN_free> bn(BN_bin2bn(serial, sizeof serial, nullptr));
    BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get()));
    // Starting an hour back tolerates a checker whose clock runs slightly behind. The certificate
    // expires after 24 hours.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    const QByteArray cn = ("plyscope test " + name).toUtf8();
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    // Issuer and subject are the same and the certificate's own key signs it, so a client can
    // trust it by loading this one file.
    X509_set_issuer_name(cert.get(), subject);
    // Must precede the extensions: the "hash" key identifier is computed from the public key.
    X509_set_pubkey(cert.get(), key.get());
    addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert.get(), NID_subject_key_identifier, "hash");
    // Each entry carries its type in OpenSSL's syntax, such as DNS:localhost or IP:127.0.0.1.
    if (!altNames.isEmpty())
        addExtension(cert.get(), NID_subject_alt_name, altNames.join(',').toStdString());
    // The signature covers the fields and extensions set above, so it comes last. X509_sign
    // returns the signature's length, hence the comparison with 0.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    TestCertificate out{dir + "/" + name + ".crt", dir + "/" + name + ".key"};
    writePem(out.certPath, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    writePem(out.keyPath, [&](FILE* f) {
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return out;
}

TlsTestServer::TlsTestServer(const TestCertificate& cert, Handler handler)
    : m_server(std::make_unique<httplib::SSLServer>(cert.certPath.toLocal8Bit().constData(),
                                                    cert.keyPath.toLocal8Bit().constData())) {
    if (!m_server->is_valid())
        throw std::runtime_error("the test server cannot use its certificate");
    m_server->Post("/Model", [handler](const httplib::Request& req, httplib::Response& res) {
        handler(req, res);
    });
    // Binding before the thread starts settles the port, so url() is complete once the constructor
    // returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    // m_listenEnded lets the wait below finish when listening fails at once and is_running() stays
    // false.
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
    // stop() only ends a server that has begun accepting.
    while (!m_server->is_running() && !m_listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsTestServer::~TlsTestServer() {
    // stop() makes listen_after_bind return. Without it join() would wait forever.
    m_server->stop();
    m_thread.join();
}

QString TlsTestServer::url() const {
    return QStringLiteral("https://127.0.0.1:%1/Model").arg(m_port);
}

StandinService::StandinService(const TestCertificate& cert) {
    m_process.start(PLYSCOPE_STANDIN_PATH, {"--cert", cert.certPath, "--key", cert.keyPath,
                                            "--host", "127.0.0.1", "--port", "0"});
    // The first line on stdout names the address once the service listens.
    QByteArray line;
    // The line may arrive in pieces, and each piece restarts the 30-second wait. A process that
    // ends or cannot start makes the wait fail, which leaves the loop.
    while (!line.contains('\n') && m_process.waitForReadyRead(30000))
        line += m_process.readAllStandardOutput();
    const QString text = QString::fromUtf8(line).trimmed();
    // The prefix is 13 characters long, so mid(13) keeps just what follows it.
    if (text.startsWith("Listening on "))
        m_url = text.mid(13);
    else
        m_error = "the stand-in did not start: " +
                  QString::fromUtf8(m_process.readAllStandardError()).trimmed();
}

StandinService::~StandinService() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end, and kills it after 10 seconds. The last wait lets a killed process
    // finish before m_process is destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(10000);
}

} // namespace plyscope::ai::testing
