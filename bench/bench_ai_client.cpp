// Detection of a 4000 × 3000 layer (35 tiles) against the stand-in service on
// 127.0.0.1: the client's own work per tile (JPEG + base64, request text,
// answer parsing) beside the round trip and the service's own time.
//
//   bench_ai_client [--benchmark_...]
#include "ai/core/AIDetect.h"
#include "ai/core/PredictionClient.h"
#include "support/Pictures.h"
#include "support/TestTls.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>

using namespace plyscope::ai;
using namespace plyscope::ai::testing;

namespace {

// Shares one local service and one synthetic layer between the two detection benchmarks, while the
// merge benchmark makes its own boxes and needs no service. The per-tile benchmark calls the
// client's steps by hand to time each one, and the whole-run benchmark drives the same work
// through AIDetect. Members initialise in declaration order and must keep it: the certificate is
// written into dir, the service starts with the certificate, and settings reads the service's URL
// and the certificate path.
struct Setup {
    QTemporaryDir dir;
    TestCertificate cert = make_certificate(dir.path(), "bench");
    StandinService service{cert};
    PredictionServiceSettings settings{service.url(), "/v1/predict", "UAT", cert.certPath, 30};
    cv::Mat layer = makeLayer();

    static cv::Mat makeLayer() {
        // The fixed seed gives repeated runs of one build the same wires, so their times compare.
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(0, 3999), y(0, 2999), len(-300, 300);
        std::vector<Wire> wires;
        for (int i = 0; i < 120; ++i) {
            const cv::Point a(x(rng), y(rng));
            wires.push_back({a, a + cv::Point(len(rng), len(rng)), 2 + i % 3});
        }
        return wire_picture(4000, 3000, wires);
    }
};

// Built on the first call and then reused, outside the timed loops. A service without a URL throws
// here, before anything is measured.
Setup& setup() {
    static Setup s;
    if (s.service.url().isEmpty())
        throw std::runtime_error(s.service.error().toStdString());
    return s;
}

// Moves t up to now, so consecutive calls time adjoining laps with no gap between them.
double msSince(std::chrono::steady_clock::time_point& t) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - t).count();
    t = now;
    return ms;
}

void BM_ClientSharePerTile(benchmark::State& state) {
    Setup& s = setup();
    const ServiceContext context = make_ssl_context(s.settings);
    const TilePlan plan = tile_plan(s.layer.cols, s.layer.rows);
    const Params params = default_params(*find_model("wire_bond"));
    double encode = 0, request = 0, roundTrip = 0, parse = 0, service = 0;
    size_t tiles = 0, boxes = 0;
    for (auto _ : state) {
        for (const TileOrigin& o : plan.origins) {
            auto t = std::chrono::steady_clock::now();
            // The tile is a view into the layer; its pixels are not copied before encoding.
            const QByteArray b64 = encode_tile(s.layer(cv::Rect(o.x, o.y, plan.tw, plan.th)));
            encode += msSince(t);
            const QByteArray body = build_request(context, "yoloe26_plyscope", b64, params);
            request += msSince(t);
            const QByteArray answer = post_request(context, body);
            roundTrip += msSince(t);
            const QJsonObject result = parse_answer(answer);
            for (const QJsonValue& shape : result_shapes(result))
                boxes += shape_to_rect(shape).has_value();
            parse += msSince(t);
            // The service reports this time itself. It lies within the round trip, so it is not
            // added to the client's share.
            service += result.value("elapsed_ms").toDouble();
            ++tiles;
        }
    }
    // The sums run over all iterations, so they are divided by the tiles handled (3 × 35 = 105),
    // not by the plan's 35.
    const double n = static_cast<double>(tiles);
    const double client = (encode + request + parse) / n;
    state.counters["tiles"] = static_cast<double>(plan.origins.size());
    state.counters["boxes/tile"] = static_cast<double>(boxes) / n;
    state.counters["encode_ms"] = encode / n;
    state.counters["request_ms"] = request / n;
    state.counters["parse_ms"] = parse / n;
    state.counters["client_ms"] = client;
    state.counters["roundtrip_ms"] = roundTrip / n;
    state.counters["service_ms"] = service / n;
    // With 3 ms of client work and a 27 ms round trip, the share is 3 / 30 = 0.1.
    state.counters["client_share"] = client / (client + roundTrip / n);
}
BENCHMARK(BM_ClientSharePerTile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole run as the AI window starts it: 35 tiles, merge, dedup.
void BM_DetectRun4000x3000(benchmark::State& state) {
    Setup& s = setup();
    size_t kept = 0;
    for (auto _ : state) {
        AIDetect worker(s.settings);
        // A run that ends without a result sets kept to 0; the counter shows the last iteration.
        QObject::connect(
            &worker, &AIDetect::finished,
            [&](const std::optional<DetectionResult>& r) { kept = r ? r->boxes.size() : 0; });
        worker.run(s.layer, "wire_bond", {{"conf_threshold", 0.5}});
    }
    state.counters["kept_boxes"] = static_cast<double>(kept);
}
BENCHMARK(BM_DetectRun4000x3000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Merging and duplicate removal of the raw boxes of a run, by their number:
// the time per box stays about the same as the run grows (near-linear).
void BM_MergeAndDedup(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Keeps the density near 400 boxes per 640 px tile, so that only the number grows: 10000 boxes
    // give 5 tiles a side (3200 px), 100000 give 15 (9600 px, about 444 a tile).
    const int side = 640 * std::max(1, static_cast<int>(std::sqrt(n / 400.0)));
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(0, side - 60), size(4, 60);
    std::vector<DetectionBox> raw(static_cast<size_t>(n));
    for (DetectionBox& b : raw) {
        b.rect.x1 = at(rng);
        b.rect.y1 = at(rng);
        b.rect.x2 = b.rect.x1 + size(rng);
        b.rect.y2 = b.rect.y1 + size(rng);
        // Left edge of the tile in which the box starts. With x1 = 1275 and x2 = 1300, tx is 640
        // and the box passes 1278, so it counts as cut on the right. The picture's outer edges
        // never count as cuts.
        const int tx = static_cast<int>(b.rect.x1) / 640 * 640;
        b.clipped.right = b.rect.x2 >= tx + 638 && tx + 640 < side;
        b.clipped.left = b.rect.x1 <= tx + 2 && tx > 0;
    }
    size_t kept = 0;
    for (auto _ : state)
        kept = dedup_boxes(merge_boxes(raw)).size();
    state.counters["kept_boxes"] = static_cast<double>(kept);
    // Inverting the rate gives CPU seconds per box: 10000 boxes in 20 ms make 2e-6.
    state.counters["us_per_box"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_MergeAndDedup)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
