// Automatic layer alignment on a pair of die layers that look different (a
// metal layer: wires and vias bright on dark; a via layer: the same vias
// dark on a textured ground, other wires), the second moved by a known
// similarity (a turn of 0.15 degrees, 0.4 % larger, shifted by 13.6, -9.2
// px), blurred and noisy: 8000 x 6000 and 30000 x 20000, the layers in
// layer memory with their reduced levels made first, as a project has them
// once open. Ours (similarity) against OpenCV's findTransformECC (affine,
// its default criteria) run directly on the full-size grey images, in a
// child process with a time limit and a memory limit (a peer that fails or
// runs out of either is reported so). Printed: time, the error at every via
// centre against the truth (RMS and worst), our residual and confidence,
// and the ratios ours / peer.
//
// Usage: bench_align [--only 8000|30000] [--timeout SECONDS] [--peer-memory GB]
//        (default both sizes, 300 s, 8 GB beyond the process's own)
#include "../tests/overlay/DiePictures.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "overlay/core/LayerAlignment.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plyscope::align;
using namespace plyscope::align::testing;

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The process's virtual size, bytes.
double virtualBytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (f) {
        if (std::fscanf(f, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return static_cast<double>(pages) * sysconf(_SC_PAGESIZE);
}

struct PeerResult {
    std::string outcome = "failed"; // "done", "timed out", "out of memory", "no convergence"
    double seconds = 0;
    cv::Matx23d warp; // reference -> target
};

// findTransformECC on the grey images in a child process.
PeerResult runPeer(const cv::Mat& ref, const cv::Mat& target, int timeout, double memoryGb) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const rlim_t limit = static_cast<rlim_t>(virtualBytes() + memoryGb * (1ull << 30));
        const rlimit r{limit, limit};
        setrlimit(RLIMIT_AS, &r);
        double out[8] = {0};
        try {
            cv::Mat a, b;
            cv::cvtColor(ref, a, cv::COLOR_BGR2GRAY);
            cv::cvtColor(target, b, cv::COLOR_BGR2GRAY);
            cv::Mat warp = cv::Mat::eye(2, 3, CV_32F);
            cv::findTransformECC(
                a, b, warp, cv::MOTION_AFFINE,
                cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 0.001),
                cv::noArray(), 5);
            out[0] = 1;
            for (int i = 0; i < 6; ++i)
                out[2 + i] = warp.at<float>(i / 3, i % 3);
        } catch (const cv::Exception& e) {
            out[0] = e.code == cv::Error::StsNoMem ? 2 : 3;
        } catch (const std::bad_alloc&) {
            out[0] = 2;
        }
        if (write(fds[1], out, sizeof out) != sizeof out)
            _exit(1);
        _exit(0);
    }
    close(fds[1]);
    PeerResult result;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, timeout * 1000);
    double in[8] = {0};
    if (ready <= 0) {
        kill(pid, SIGKILL);
        result.outcome = "timed out";
    } else if (read(fds[0], in, sizeof in) == sizeof in) {
        result.outcome = in[0] == 1 ? "done" : in[0] == 2 ? "out of memory" : "no convergence";
        for (int i = 0; i < 6; ++i)
            result.warp(i / 3, i % 3) = in[2 + i];
    } else {
        result.outcome = "out of memory"; // killed on the way
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    result.seconds = seconds(start);
    return result;
}

void runSize(cv::Size size, int timeout, double memoryGb) {
    std::printf("\n== %d x %d ==\n", size.width, size.height);
    auto t0 = std::chrono::steady_clock::now();
    DieSpec spec;
    spec.size = size;
    const Die die = make_die(spec);
    const cv::Point2d centre(size.width / 2.0, size.height / 2.0);
    Shot shot;
    shot.T = moved(centre, 0.15, 1.004, {13.6, -9.2});
    shot.blur = 1.2;
    shot.noise = 5;
    shot.seed = 11; // noise of its own, not the reference's
    const cv::Mat ref = render(die, Look::Metal, {}, plyscope::layer_allocator());
    const cv::Mat target = render(die, Look::Vias, shot, plyscope::layer_allocator());
    std::printf("layers made in %.1f s (%zu vias)\n", seconds(t0), die.vias.size());
    t0 = std::chrono::steady_clock::now();
    plyscope::levels_of(ref);
    plyscope::levels_of(target);
    std::printf("reduced levels (made once when a layer opens): %.1f s\n", seconds(t0));

    Request request; // similarity, from where the layers lie
    t0 = std::chrono::steady_clock::now();
    const Alignment ours = align_layers(ref, target, request);
    const double oursSeconds = seconds(t0);
    const ViaError oursError = via_error(die, shot.T, ours.transform, target.size());
    std::printf("ours: %.2f s, %s, via error RMS %.3f px, worst %.3f px at %d vias; "
                "residual %.3f px, confidence %.0f %% (%d of %d places)\n",
                oursSeconds, ours.status == Alignment::Aligned ? "aligned" : "NOT aligned",
                oursError.rms, oursError.worst, oursError.vias, ours.residual,
                100 * ours.confidence, ours.agreeing, ours.checked);
    std::fflush(stdout);

    const PeerResult peer = runPeer(ref, target, timeout, memoryGb);
    if (peer.outcome == "done") {
        cv::Matx23d back;
        cv::invertAffineTransform(peer.warp, back);
        const ViaError peerError = via_error(die, shot.T, back, target.size());
        std::printf("peer findTransformECC: %.2f s, via error RMS %.3f px, worst %.3f px\n",
                    peer.seconds, peerError.rms, peerError.worst);
        std::printf("ratios ours / peer: time %.3f, via error %.3f\n", oursSeconds / peer.seconds,
                    peerError.rms > 0 ? oursError.rms / peerError.rms : 0.0);
    } else {
        std::printf("peer findTransformECC: %s after %.1f s (limits %d s, %.0f GB)\n",
                    peer.outcome.c_str(), peer.seconds, timeout, memoryGb);
        std::printf("ratios ours / peer: time < %.3f (the peer gave no transform)\n",
                    oursSeconds / peer.seconds);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // lines as they come, also into a file
    int only = 0, timeout = 300;
    double memoryGb = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--only"))
            only = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--timeout"))
            timeout = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--peer-memory"))
            memoryGb = std::atof(argv[i + 1]);
    }
    if (only == 0 || only == 8000)
        runSize({8000, 6000}, timeout, memoryGb);
    if (only == 0 || only == 30000)
        runSize({30000, 20000}, timeout, memoryGb);
    return 0;
}
