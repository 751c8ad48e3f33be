// Stitching a 3 x 3 raster of 2000 x 1500 tiles (20 % overlap, small jitter,
// mild exposure changes) cut from a real photograph: plyscope-cli stitch
// (methods auto and noghost) against OpenCV's cv::Stitcher in SCANS mode,
// stock and tuned to 2000 ORB features, and Hugin's command-line pipeline
// when it is installed. Each runs as its own process on the same JPEG
// tiles, reading them and writing its panorama; the benchmark prints wall
// time, peak memory (the process's maximum resident set) and the placement
// error of every tile in the panorama against its true offset.
//
// The photograph: Elephants_5640x3172.jpg of Debian's mate-backgrounds
// package (apt-get install mate-backgrounds), upscaled to cover the grid.
//
// Usage: bench_stitch [PHOTO] [--keep DIR]
//
// Placements are measured in each panorama alike: the 400 x 400 centre of
// every tile (a part no other tile overlaps) is found by normalised cross
// correlation with sub-pixel peak fitting; a tile whose centre is not found
// (correlation below 0.7) was dropped. The found centres are compared with
// the true ones after one similarity for the whole panorama (its origin,
// and a scale or turn the tool may give the whole picture), so the error is
// that of the tiles against each other.
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 3, kCols = 3, kTileW = 2000, kTileH = 1500;
constexpr int kStepX = 1600, kStepY = 1200; // 20 % overlap
constexpr int kJitter = 6, kMargin = 10;
const char* const kPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";

struct Tile {
    std::string path;
    cv::Point origin; // true top-left corner in the source picture
};

std::vector<Tile> makeTiles(const std::string& photo, const fs::path& dir) {
    cv::Mat src = cv::imread(photo, cv::IMREAD_COLOR);
    if (src.empty())
        return {};
    const double need = std::max(double(kStepX * (kCols - 1) + kTileW + 2 * kMargin) / src.cols,
                                 double(kStepY * (kRows - 1) + kTileH + 2 * kMargin) / src.rows);
    cv::resize(src, src, cv::Size(), need, need, cv::INTER_CUBIC);
    cv::RNG rng(2024);
    std::vector<Tile> tiles;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const cv::Point at(kMargin + c * kStepX + rng.uniform(-kJitter, kJitter + 1),
                               kMargin + r * kStepY + rng.uniform(-kJitter, kJitter + 1));
            const cv::Point origin(std::clamp(at.x, 0, src.cols - kTileW),
                                   std::clamp(at.y, 0, src.rows - kTileH));
            cv::Mat tile;
            src(cv::Rect(origin, cv::Size(kTileW, kTileH)))
                .convertTo(tile, -1, rng.uniform(0.92, 1.08), rng.uniform(-6.0, 6.0));
            const fs::path path = dir / ("tile_" + std::to_string(r * kCols + c) + ".jpg");
            cv::imwrite(path.string(), tile, {cv::IMWRITE_JPEG_QUALITY, 95});
            tiles.push_back({path.string(), origin});
        }
    return tiles;
}

struct Measured {
    bool ran = false;
    double wall = 0;
    double peakMiB = 0;
};

// Runs argv as a child process: wall time and peak resident memory (of the
// largest process, for a pipeline).
Measured runChild(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(log.c_str(), "w", stderr) || !freopen(log.c_str(), "a", stdout))
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Measured m;
    m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m.peakMiB = usage.ru_maxrss / 1024.0;
    m.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

// cv::Stitcher in SCANS mode, as a child of this program.
int stitcherChild(bool tuned, const std::string& out, const std::vector<std::string>& files) {
    std::vector<cv::Mat> imgs;
    for (const std::string& f : files)
        imgs.push_back(cv::imread(f, cv::IMREAD_COLOR));
    cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::SCANS);
    if (tuned)
        stitcher->setFeaturesFinder(cv::ORB::create(2000));
    cv::Mat pano;
    const cv::Stitcher::Status status = stitcher->stitch(imgs, pano);
    if (status != cv::Stitcher::OK) {
        std::fprintf(stderr, "cv::Stitcher failed with status %d\n", int(status));
        return 1;
    }
    std::fprintf(stderr, "cv::Stitcher used %zu of %zu tiles\n", stitcher->component().size(),
                 imgs.size());
    return cv::imwrite(out, pano, {cv::IMWRITE_JPEG_QUALITY, 95}) ? 0 : 1;
}

// Sub-pixel offset of a correlation peak from its neighbours.
double parabola(float l, float c, float r) {
    const double d = l - 2.0 * c + r;
    return std::abs(d) < 1e-9 ? 0 : 0.5 * (l - r) / d;
}

struct Found {
    bool found = false;
    cv::Point2d centre;
};

Found locate(const cv::Mat& pano, const cv::Mat& patch) {
    const double s = 0.25;
    cv::Mat panoSmall, patchSmall, res;
    cv::resize(pano, panoSmall, cv::Size(), s, s, cv::INTER_AREA);
    cv::resize(patch, patchSmall, cv::Size(), s, s, cv::INTER_AREA);
    if (panoSmall.cols < patchSmall.cols || panoSmall.rows < patchSmall.rows)
        return {};
    cv::matchTemplate(panoSmall, patchSmall, res, cv::TM_CCOEFF_NORMED);
    cv::Point coarse;
    cv::minMaxLoc(res, nullptr, nullptr, nullptr, &coarse);
    const int pad = 12;
    const cv::Rect window = cv::Rect(cv::Point(int(coarse.x / s) - pad, int(coarse.y / s) - pad),
                                     patch.size() + cv::Size(2 * pad, 2 * pad)) &
                            cv::Rect(0, 0, pano.cols, pano.rows);
    if (window.width <= patch.cols + 2 || window.height <= patch.rows + 2)
        return {};
    cv::matchTemplate(pano(window), patch, res, cv::TM_CCOEFF_NORMED);
    double score = 0;
    cv::Point best;
    cv::minMaxLoc(res, nullptr, &score, nullptr, &best);
    if (score < 0.7)
        return {};
    double dx = 0, dy = 0;
    if (best.x > 0 && best.x + 1 < res.cols)
        dx = parabola(res.at<float>(best.y, best.x - 1), res.at<float>(best),
                      res.at<float>(best.y, best.x + 1));
    if (best.y > 0 && best.y + 1 < res.rows)
        dy = parabola(res.at<float>(best.y - 1, best.x), res.at<float>(best),
                      res.at<float>(best.y + 1, best.x));
    return {true, cv::Point2d(window.x + best.x + dx + patch.cols / 2.0,
                              window.y + best.y + dy + patch.rows / 2.0)};
}

struct Quality {
    int found = 0;
    double rms = NAN, max = NAN, scale = NAN;
};

Quality placementError(const std::string& panoPath, const std::vector<Tile>& tiles) {
    Quality q;
    cv::Mat pano = cv::imread(panoPath, cv::IMREAD_GRAYSCALE);
    if (pano.empty())
        return q;
    std::vector<cv::Point2f> truth, seen;
    const cv::Rect centre((kTileW - 400) / 2, (kTileH - 400) / 2, 400, 400);
    for (const Tile& t : tiles) {
        const cv::Mat tile = cv::imread(t.path, cv::IMREAD_GRAYSCALE);
        const Found f = locate(pano, tile(centre));
        if (!f.found)
            continue;
        ++q.found;
        truth.emplace_back(cv::Point2f(t.origin) + cv::Point2f(200 + centre.x, 200 + centre.y));
        seen.emplace_back(f.centre);
    }
    if (q.found < 2)
        return q;
    // One similarity for the whole panorama, by plain least squares over
    // every tile (no outlier rejection: a misplaced tile must count).
    cv::Mat lhs(2 * q.found, 4, CV_64F), rhs(2 * q.found, 1, CV_64F), A;
    for (int k = 0; k < q.found; ++k) {
        const cv::Point2f p = truth[size_t(k)], o = seen[size_t(k)];
        cv::Mat(cv::Matx14d(p.x, -p.y, 1, 0)).copyTo(lhs.row(2 * k));
        cv::Mat(cv::Matx14d(p.y, p.x, 0, 1)).copyTo(lhs.row(2 * k + 1));
        rhs.at<double>(2 * k) = o.x;
        rhs.at<double>(2 * k + 1) = o.y;
    }
    cv::solve(lhs, rhs, A, cv::DECOMP_SVD);
    if (A.empty())
        return q;
    const double a = A.at<double>(0), b = A.at<double>(1), tx = A.at<double>(2),
                 ty = A.at<double>(3);
    double sum = 0, worst = 0;
    for (int k = 0; k < q.found; ++k) {
        const cv::Point2f p = truth[size_t(k)];
        const cv::Point2d predicted(a * p.x - b * p.y + tx, b * p.x + a * p.y + ty);
        const double e = cv::norm(predicted - cv::Point2d(seen[size_t(k)]));
        sum += e * e;
        worst = std::max(worst, e);
    }
    q.rms = std::sqrt(sum / q.found);
    q.max = worst;
    q.scale = std::hypot(a, b);
    return q;
}

std::string selfPath() {
    return fs::canonical("/proc/self/exe").string();
}

bool onPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct Row {
    std::string name;
    Measured run;
    Quality quality;
};

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--stitcher") {
        std::vector<std::string> files(argv + 4, argv + argc);
        return stitcherChild(std::string(argv[2]) == "tuned", argv[3], files);
    }
    std::string photo = kPhoto;
    fs::path keep;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else
            photo = a;
    }
    if (!fs::exists(photo)) {
        std::printf("bench_stitch: no photograph at %s; install Debian's mate-backgrounds "
                    "(apt-get install mate-backgrounds) or name one. Skipped.\n",
                    photo.c_str());
        return 0;
    }
    const fs::path dir =
        keep.empty() ? fs::temp_directory_path() / ("bench_stitch_" + std::to_string(getpid()))
                     : keep;
    fs::create_directories(dir);
    const std::vector<Tile> tiles = makeTiles(photo, dir);
    if (tiles.empty()) {
        std::printf("bench_stitch: cannot read %s\n", photo.c_str());
        return 1;
    }
    std::vector<std::string> files;
    for (const Tile& t : tiles)
        files.push_back(t.path);
    std::printf("%d x %d tiles of %d x %d from %s, %d %% overlap, jitter +-%d px\n", kRows, kCols,
                kTileW, kTileH, photo.c_str(), 100 - 100 * kStepX / kTileW, kJitter);

    const fs::path bin = fs::path(selfPath()).parent_path();
    const std::string cli = (bin / "plyscope-cli").string();
    std::vector<Row> rows;
    auto run = [&](const std::string& name, std::vector<std::string> args, const fs::path& out) {
        std::fflush(stdout);
        fs::remove(out);
        Row row{name, runChild(args, dir / (name + ".log")), {}};
        if (row.run.ran)
            row.quality = placementError(out.string(), tiles);
        rows.push_back(row);
    };
    for (const char* method : {"auto", "noghost"}) {
        const fs::path out = dir / (std::string("plyscope_") + method + ".jpg");
        std::vector<std::string> args = {cli,        "stitch", "--layout",  "raster",
                                         "--cols",   "3",      "--overlap", "20",
                                         "--method", method,   "-o",        out.string()};
        args.insert(args.end(), files.begin(), files.end());
        run(std::string("plyscope ") + method, args, out);
    }
    for (const char* kind : {"stock", "tuned"}) {
        const fs::path out = dir / (std::string("stitcher_") + kind + ".jpg");
        std::vector<std::string> args = {selfPath(), "--stitcher", kind, out.string()};
        args.insert(args.end(), files.begin(), files.end());
        run(std::string("cv::Stitcher ") + kind, args, out);
    }
    if (onPath("pto_gen") && onPath("nona") && onPath("enblend")) {
        // Mosaic mode: flat tiles moved on a plane (TrX, TrY), the first held.
        const fs::path out = dir / "hugin.tif";
        std::string script = "set -e; cd '" + dir.string() + "'; pto_gen -o hugin.pto -p 0 -f 30";
        for (const std::string& f : files)
            script += " '" + f + "'";
        script += "; cpfind --multirow -o hugin.pto hugin.pto"
                  "; cpclean -o hugin.pto hugin.pto"
                  "; pto_var --opt 'TrX,TrY,!TrX0,!TrY0' -o hugin.pto hugin.pto"
                  "; autooptimiser -n -o hugin.pto hugin.pto"
                  "; pano_modify --projection=0 --fov=AUTO --canvas=AUTO --crop=AUTO -o hugin.pto "
                  "hugin.pto"
                  "; nona -m TIFF_m -o hugin_part hugin.pto"
                  "; enblend -o hugin.tif hugin_part*.tif";
        run("Hugin", {"/bin/sh", "-c", script}, out);
    } else {
        std::printf("(Hugin's tools are not installed: apt-get install hugin-tools enblend)\n");
    }

    std::printf("\n%-20s %8s %10s %7s %9s %9s %8s\n", "stitcher", "wall s", "peak MiB", "tiles",
                "RMS px", "max px", "scale");
    for (const Row& r : rows) {
        if (!r.run.ran) {
            std::printf("%-20s failed (see %s)\n", r.name.c_str(),
                        (dir / (r.name + ".log")).c_str());
            continue;
        }
        std::printf("%-20s %8.2f %10.0f %5d/9 %9.3f %9.3f %8.4f\n", r.name.c_str(), r.run.wall,
                    r.run.peakMiB, r.quality.found, r.quality.rms, r.quality.max, r.quality.scale);
    }
    auto find = [&](const std::string& name) -> const Row* {
        for (const Row& r : rows)
            if (r.name == name && r.run.ran)
                return &r;
        return nullptr;
    };
    std::printf("\nratios (plyscope / peer): wall time, peak memory, RMS error\n");
    for (const char* ours : {"plyscope auto", "plyscope noghost"})
        for (const char* peer : {"cv::Stitcher stock", "cv::Stitcher tuned", "Hugin"}) {
            const Row* a = find(ours);
            const Row* b = find(peer);
            if (a && b)
                std::printf("  %-17s vs %-19s %6.2f %6.2f %6.2f\n", ours, peer,
                            a->run.wall / b->run.wall, a->run.peakMiB / b->run.peakMiB,
                            a->quality.rms / b->quality.rms);
        }
    if (keep.empty())
        fs::remove_all(dir);
    else
        std::printf("\ntiles, panoramas and logs kept in %s\n", dir.c_str());
    return 0;
}
