// plyscope-predict-standin: our stand-in for the remote prediction service,
// so that detection and label reading run end to end on one machine. It
// speaks the service's wire format over HTTPS and listens on loopback only.
//
//   plyscope-predict-standin --cert CERT.pem --key KEY.pem [--host 127.0.0.1] [--port 2000]
//
// --port 0 takes any free port. Once listening it prints one line,
// "Listening on https://HOST:PORT/Model", on stdout. SIGINT or SIGTERM stops it.
#include "Predict.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <httplib.h>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "plyscope-predict-standin: %s\n", why);
    std::fprintf(stderr, "usage: plyscope-predict-standin --cert CERT.pem --key KEY.pem "
                         "[--host 127.0.0.1] [--port 2000]\n");
    return 2;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // Qt's JSON needs no event loop, only the instance
    std::string cert, key, host = "127.0.0.1";
    int port = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return usage(("missing value after " + a).c_str());
        const std::string v = argv[++i];
        if (a == "--cert")
            cert = v;
        else if (a == "--key")
            key = v;
        else if (a == "--host")
            host = v;
        else if (a == "--port")
            port = std::atoi(v.c_str());
        else
            return usage(("unknown option " + a).c_str());
    }
    if (cert.empty() || key.empty())
        return usage("--cert and --key are required");
    if (!isLoopback(host))
        return usage("only loopback addresses are served (127.x.x.x, ::1, localhost)");
    if (port < 0 || port > 65535)
        return usage("--port must be 0 … 65535");

    // Signals are taken by one thread with sigwait, so the server stops cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::SSLServer server(cert.c_str(), key.c_str());
    if (!server.is_valid())
        return usage("cannot use the certificate and key");
    server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    server.set_payload_max_length(64 * 1024 * 1024);
    server.set_tcp_nodelay(true); // answers leave at once, not after a delayed ACK
    server.Post("/Model", [](const httplib::Request& req, httplib::Response& res) {
        const standin::Answer a = standin::answer_request(req.body);
        res.status = a.status;
        res.set_content(a.body, "application/json");
    });
    const int bound =
        port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "plyscope-predict-standin: cannot listen on %s:%d\n", host.c_str(),
                     port);
        return 2;
    }
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server.stop();
    });
    const std::string shownHost = host == "::1" ? "[::1]" : host;
    std::printf("Listening on https://%s:%d/Model\n", shownHost.c_str(), bound);
    std::fflush(stdout);
    const bool ok = server.listen_after_bind();
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM); // wakes sigwait if the server failed
        stopper.join();
    }
    return ok ? 0 : 2;
}
