#pragma once
// What the AI tests that talk to a loopback HTTPS server share: a fixture
// with a run-time certificate, scripted answers, and a recorder of what a
// worker reports during a run on the calling thread.
#include "TestTls.h"
#include "common/InstallationSettings.h"

#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>
#include <optional>
#include <ostream>
#include <vector>

namespace plyscope::ai::testing {

struct Line {
    QString text;
    int value;
    bool operator==(const Line&) const = default;
};
inline void PrintTo(const Line& l, std::ostream* os) {
    *os << '"' << l.text.toStdString() << "\" @" << l.value;
}

template <class Result> struct WorkerRun {
    std::vector<Line> lines;
    int finishedCount = 0;
    std::optional<Result> result;
};

// Connects to `worker`'s message and finished signals, then calls `run()`.
template <class Result, class Worker, class Run> WorkerRun<Result> record(Worker& worker, Run run) {
    WorkerRun<Result> out;
    QObject::connect(&worker, &Worker::message, [&](const QString& t, int v) {
        out.lines.push_back({t, v});
    });
    QObject::connect(&worker, &Worker::finished, [&](const std::optional<Result>& r) {
        ++out.finishedCount;
        out.result = r;
    });
    run();
    return out;
}

// A scripted answer of a test server.
inline void reply(httplib::Response& res, const QByteArray& body, int status = 200) {
    res.status = status;
    res.set_content(body.toStdString(), "application/json");
}

// A successful answer holding the given shapes (JSON texts).
inline QByteArray answer(const QByteArrayList& shapes) {
    return R"({"data": {"success": true, "data": {"shapes": [)" + shapes.join(", ") + "]}}}";
}

// A temporary folder with a certificate "service" for 127.0.0.1 and localhost.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cert = make_certificate(dir.path(), "service");
    }
    // Settings that reach `server` and trust its certificate.
    PredictionServiceSettings settingsFor(const TlsTestServer& server) const {
        return {server.url(), "/v1/predict", "UAT", cert.certPath, 30};
    }

    QTemporaryDir dir;
    TestCertificate cert;
};

} // namespace plyscope::ai::testing
