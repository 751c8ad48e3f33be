// Stitching rasters of 2000 x 1500 tiles, 20 % overlap, side by side in one
// run: a chip-like set (a metal layer of Manhattan wires on a 20-pixel
// pitch with vias, a perfectly periodic memory array over a few overlaps
// and flat pad fields over others, +-12 px stage jitter, per-tile gain and
// vignetting, JPEG q92; 5 x 5 by default, --chip-grid N) and a set
// (small jitter, mild exposure changes) cut from a real photograph, upscaled as far as the grid
// needs up to 2.4 times and mirrored beyond (10 x 10 and larger):
// plyscope-cli stitch (method auto, plain and with --refine) against
// OpenCV's cv::Stitcher in SCANS mode tuned to 2000 ORB features. At 3 x 3
// the no-ghosting method, the stock cv::Stitcher and Hugin's command-line
// pipeline (when installed) run too. Each runs as its own process on the
// same JPEG tiles, reading them and writing its panorama (ours a BigTIFF,
// the peers JPEG or TIFF as they write), with a time limit
// (a stitcher that cannot finish a size in it is reported as timed out);
// the benchmark prints wall, user and system time, peak memory (the
// process's maximum resident set), minor and major page faults, and the
// placement error of every tile in the panorama against its true offset,
// then the ratios ours / peer.
//
// The photograph: Elephants_5640x3172.jpg of Debian's mate-backgrounds
// package (apt-get install mate-backgrounds).
//
// Usage: bench_stitch [--grid N | RxC] [--chip-grid N | RxC] [--only photo|chip]
//                     [--timeout SECONDS] [--keep DIR] [PHOTO]
//        (default photograph 3 x 3, chip 5 x 5, 600 s per run)
//
// Placements are measured in each panorama alike: the 400 x 400 centre of
// every tile (a part no other tile overlaps) is found by normalised cross
// correlation with sub-pixel peak fitting, near where the tiles found
// before it predict it (over the whole panorama, reduced, for the first two
// and for any not found there); a tile whose centre is not found
// (correlation below 0.7) was dropped. The found centres are compared with
// the true ones after one similarity for the whole panorama (its origin,
// and a scale or turn the tool may give the whole picture), so the error is
// that of the tiles against each other. The local misalignment is the
// error of every neighbouring pair's offset (median, 95th percentile,
// worst); a tile is misplaced when it is not found or lies more than 2 px
// from where the fit puts it.
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include "../tests/stitch/ChipPictures.h"

#include <chrono>
#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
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

constexpr int kTileW = 2000, kTileH = 1500;
constexpr int kStepX = 1600, kStepY = 1200; // 20 % overlap
constexpr int kJitter = 6, kMargin = 10;
constexpr double kMaxUpscale = 2.4;
const char* const kPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";

struct Tile {
    std::string path;
    cv::Point2d origin; // true top-left corner in the source picture
};

struct Grid {
    int rows = 3, cols = 3;
};

std::vector<Tile> makeTiles(const std::string& photo, const fs::path& dir, Grid g) {
    cv::Mat src = cv::imread(photo, cv::IMREAD_COLOR);
    if (src.empty())
        return {};
    const cv::Size span(kStepX * (g.cols - 1) + kTileW + 2 * kMargin,
                        kStepY * (g.rows - 1) + kTileH + 2 * kMargin);
    // Enlarged as the grid needs, but no further than 2.4 times (what 6 x 6
    // needs): beyond that the detail of the photograph is gone and no
    // feature finder sees corners; larger grids continue it mirrored.
    const double need = std::min(
        kMaxUpscale, std::max(double(span.width) / src.cols, double(span.height) / src.rows));
    // Only the part of the photograph that the grid covers is enlarged.
    const cv::Rect cover(0, 0, std::min(src.cols, int(std::ceil(span.width / need)) + 1),
                         std::min(src.rows, int(std::ceil(span.height / need)) + 1));
    cv::resize(src(cover), src, cv::Size(), need, need, cv::INTER_CUBIC);
    if (src.cols < span.width || src.rows < span.height)
        cv::copyMakeBorder(src, src, 0, std::max(0, span.height - src.rows), 0,
                           std::max(0, span.width - src.cols), cv::BORDER_REFLECT_101);
    cv::RNG rng(2024);
    std::vector<Tile> tiles;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) {
            const cv::Point at(kMargin + c * kStepX + rng.uniform(-kJitter, kJitter + 1),
                               kMargin + r * kStepY + rng.uniform(-kJitter, kJitter + 1));
            const cv::Point origin(std::clamp(at.x, 0, src.cols - kTileW),
                                   std::clamp(at.y, 0, src.rows - kTileH));
            cv::Mat tile;
            src(cv::Rect(origin, cv::Size(kTileW, kTileH)))
                .convertTo(tile, -1, rng.uniform(0.92, 1.08), rng.uniform(-6.0, 6.0));
            char name[32];
            std::snprintf(name, sizeof name, "tile_%04d.jpg", r * g.cols + c);
            const fs::path path = dir / name;
            cv::imwrite(path.string(), tile, {cv::IMWRITE_JPEG_QUALITY, 95});
            tiles.push_back({path.string(), cv::Point2d(origin)});
        }
    return tiles;
}

// The chip-like set (tests/stitch/ChipPictures.h at the size of real
// tiles): the memory array over every third horizontal overlap of every
// other row, pad fields over some vertical ones (5 and 2 at 5 x 5), every
// tile still tied to its neighbours by others.
std::vector<Tile> makeChipTiles(const fs::path& dir, Grid g) {
    plyscope::stitch::testing::ChipSpec spec;
    spec.rows = g.rows;
    spec.cols = g.cols;
    spec.tile = cv::Size(kTileW, kTileH);
    spec.overlap = 0.2;
    spec.jitter = 12;
    spec.pitch = 20;
    spec.gain = 0.08;
    spec.vignetting = 0.15;
    spec.noise = 2.5;
    spec.jpeg = 92;
    spec.seed = 2024;
    auto at = [&](int r, int c) { return r * g.cols + c; };
    // Horizontal pairs in the array, vertical ones in pads, spread out.
    for (int r = 0; r < g.rows; r += 2)
        for (int c = (r / 2) % 2; c + 1 < g.cols; c += 3)
            spec.periodic.push_back({at(r, c), at(r, c + 1)});
    for (int r = 1; r + 1 < g.rows; r += 3)
        for (int c = 1; c < g.cols; c += 3)
            spec.flat.push_back({at(r, c), at(r + 1, c)});
    const plyscope::stitch::testing::ChipTiles chip = plyscope::stitch::testing::make_chip_tiles(spec);
    std::vector<Tile> tiles;
    for (size_t k = 0; k < chip.tiles.size(); ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "chip_%04zu.jpg", k);
        const fs::path path = dir / name;
        cv::imwrite(path.string(), chip.tiles[k], {cv::IMWRITE_JPEG_QUALITY, 95});
        tiles.push_back({path.string(), chip.origin[k]});
    }
    std::printf("chip set: %zu overlaps in the memory array, %zu in pad fields\n",
                spec.periodic.size(), spec.flat.size());
    return tiles;
}

struct Measured {
    bool ran = false;
    bool timedOut = false;
    double wall = 0, user = 0, sys = 0;
    double peakMiB = 0;
    long minorFaults = 0, majorFaults = 0;
};

// Runs argv as a child process (in a process group of its own, so that a
// pipeline ends whole at the time limit): wall, user and system time, peak
// resident memory (of the largest process, for a pipeline) and page faults.
Measured runChild(const std::vector<std::string>& args, const fs::path& log, double timeout) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!freopen(log.c_str(), "w", stderr) || !freopen(log.c_str(), "a", stdout))
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    setpgid(pid, pid); // whichever of the two comes first
    int status = 0;
    rusage usage{};
    Measured m;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (elapsed() > timeout) {
            kill(-pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            m.timedOut = true;
            break;
        }
        usleep(50000);
    }
    m.wall = elapsed();
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    m.user = seconds(usage.ru_utime);
    m.sys = seconds(usage.ru_stime);
    m.peakMiB = usage.ru_maxrss / 1024.0;
    m.minorFaults = usage.ru_minflt;
    m.majorFaults = usage.ru_majflt;
    m.ran = !m.timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

// The best match of `patch` inside `window` of the panorama, to a fraction
// of a pixel; not found below a correlation of 0.7.
Found matchIn(const cv::Mat& pano, const cv::Mat& patch, cv::Rect window) {
    window &= cv::Rect(0, 0, pano.cols, pano.rows);
    if (window.width <= patch.cols + 2 || window.height <= patch.rows + 2)
        return {};
    cv::Mat res;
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

// Finds tile centres in a panorama: over all of it, reduced, then exactly
// around the coarse place; or only around a predicted place.
struct Locator {
    explicit Locator(cv::Mat panorama) : pano(std::move(panorama)) {
        cv::resize(pano, small, cv::Size(), kScale, kScale, cv::INTER_AREA);
    }

    // Inside `region` (of the full panorama).
    Found within(const cv::Mat& patch, cv::Rect region) const {
        cv::Mat patchSmall, res;
        cv::resize(patch, patchSmall, cv::Size(), kScale, kScale, cv::INTER_AREA);
        const cv::Rect area = cv::Rect(int(region.x * kScale), int(region.y * kScale),
                                       int(region.width * kScale), int(region.height * kScale)) &
                              cv::Rect(0, 0, small.cols, small.rows);
        if (area.width < patchSmall.cols || area.height < patchSmall.rows)
            return {};
        cv::matchTemplate(small(area), patchSmall, res, cv::TM_CCOEFF_NORMED);
        cv::Point coarse;
        cv::minMaxLoc(res, nullptr, nullptr, nullptr, &coarse);
        const cv::Point2d centre((area.x + coarse.x) / kScale + patch.cols / 2.0,
                                 (area.y + coarse.y) / kScale + patch.rows / 2.0);
        return near(patch, centre, int(std::ceil(3 / kScale)));
    }

    Found near(const cv::Mat& patch, cv::Point2d centre, int pad) const {
        return matchIn(pano, patch,
                       cv::Rect(int(centre.x - patch.cols / 2.0) - pad,
                                int(centre.y - patch.rows / 2.0) - pad, patch.cols + 2 * pad,
                                patch.rows + 2 * pad));
    }

    static constexpr double kScale = 0.25;
    cv::Mat pano, small;
};

// The similarity (a, b, tx, ty) that takes `from` onto `to` best, by plain
// least squares over every point (no outlier rejection: a misplaced tile
// must count).
cv::Vec4d fitSimilarity(const std::vector<cv::Point2f>& from, const std::vector<cv::Point2f>& to) {
    const int n = int(from.size());
    cv::Mat lhs(2 * n, 4, CV_64F), rhs(2 * n, 1, CV_64F), A;
    for (int k = 0; k < n; ++k) {
        const cv::Point2f p = from[size_t(k)], o = to[size_t(k)];
        cv::Mat(cv::Matx14d(p.x, -p.y, 1, 0)).copyTo(lhs.row(2 * k));
        cv::Mat(cv::Matx14d(p.y, p.x, 0, 1)).copyTo(lhs.row(2 * k + 1));
        rhs.at<double>(2 * k) = o.x;
        rhs.at<double>(2 * k + 1) = o.y;
    }
    cv::solve(lhs, rhs, A, cv::DECOMP_SVD);
    return A.empty() ? cv::Vec4d(NAN, NAN, NAN, NAN) : cv::Vec4d(A);
}

cv::Point2d apply(const cv::Vec4d& s, cv::Point2f p) {
    return {s[0] * p.x - s[1] * p.y + s[2], s[1] * p.x + s[0] * p.y + s[3]};
}

struct Quality {
    int found = 0;
    double rms = NAN, max = NAN, scale = NAN;
    double median = NAN, p95 = NAN, worst = NAN; // local misalignment of neighbouring pairs
    int misplaced = 0;
};

Quality placementError(const std::string& panoPath, const std::vector<Tile>& tiles, Grid g) {
    Quality q;
    cv::Mat pano = cv::imread(panoPath, cv::IMREAD_GRAYSCALE);
    if (pano.empty())
        return q;
    const Locator locator(std::move(pano));
    std::vector<cv::Point2f> truth, seen;
    std::vector<int> which; // tile of each found centre
    const cv::Rect centre((kTileW - 400) / 2, (kTileH - 400) / 2, 400, 400);
    for (size_t k = 0; k < tiles.size(); ++k) {
        const Tile& t = tiles[k];
        const cv::Mat patch = cv::imread(t.path, cv::IMREAD_GRAYSCALE)(centre);
        const cv::Point2f at(float(t.origin.x + 200 + centre.x), float(t.origin.y + 200 + centre.y));
        // The first two tiles are looked for where every stitcher puts the
        // first row: in the panorama's top left corner. The others near
        // where the ones found predict them, or anywhere.
        Found f;
        if (truth.size() >= 2)
            f = locator.near(patch, apply(fitSimilarity(truth, seen), at), 48);
        else
            f = locator.within(patch, cv::Rect(0, 0, 2 * kStepX + kTileW, 2 * kStepY + kTileH));
        if (!f.found)
            f = locator.within(patch, cv::Rect(0, 0, INT_MAX / 2, INT_MAX / 2));
        if (!f.found)
            continue;
        truth.push_back(at);
        seen.emplace_back(f.centre);
        which.push_back(int(k));
    }
    q.found = int(truth.size());
    q.misplaced = int(tiles.size()) - q.found;
    if (q.found < 2)
        return q;
    const cv::Vec4d s = fitSimilarity(truth, seen);
    double sum = 0, worst = 0;
    for (int k = 0; k < q.found; ++k) {
        const double e = cv::norm(apply(s, truth[size_t(k)]) - cv::Point2d(seen[size_t(k)]));
        sum += e * e;
        worst = std::max(worst, e);
        q.misplaced += e > 2.0;
    }
    q.rms = std::sqrt(sum / q.found);
    q.max = worst;
    q.scale = std::hypot(s[0], s[1]);
    // Every neighbouring pair whose tiles were both found: its offset in the
    // panorama against the true one (turned and scaled as the whole is).
    std::vector<int> index(tiles.size(), -1);
    for (int k = 0; k < q.found; ++k)
        index[size_t(which[size_t(k)])] = k;
    std::vector<double> local;
    for (int i = 0; i < int(tiles.size()); ++i)
        for (int j : {i + 1, i + g.cols}) {
            if (j >= int(tiles.size()) || (j == i + 1 && j % g.cols == 0))
                continue;
            const int a = index[size_t(i)], b = index[size_t(j)];
            if (a < 0 || b < 0)
                continue;
            const cv::Point2d dt = cv::Point2d(truth[size_t(b)] - truth[size_t(a)]);
            const cv::Point2d expected(s[0] * dt.x - s[1] * dt.y, s[1] * dt.x + s[0] * dt.y);
            local.push_back(cv::norm(cv::Point2d(seen[size_t(b)] - seen[size_t(a)]) - expected));
        }
    if (!local.empty()) {
        std::sort(local.begin(), local.end());
        q.median = local[local.size() / 2];
        q.p95 = local[std::min(local.size() - 1, size_t(std::ceil(0.95 * local.size())) - 1)];
        q.worst = local.back();
    }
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

// One set of tiles through every stitcher, and its table.
void benchSet(const std::string& title, const std::vector<Tile>& tiles, Grid grid,
              const fs::path& dir, bool keepFiles, double timeout) {
    std::vector<std::string> files;
    for (const Tile& t : tiles)
        files.push_back(t.path);
    const bool small = grid.rows * grid.cols <= 9;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("\n== %s: %d x %d tiles of %d x %d, 20 %% overlap; time limit %.0f s a run; load "
                "average %.2f %.2f %.2f\n",
                title.c_str(), grid.rows, grid.cols, kTileW, kTileH, timeout, load[0], load[1],
                load[2]);

    const fs::path bin = fs::path(selfPath()).parent_path();
    const std::string cli = (bin / "plyscope-cli").string();
    std::vector<Row> rows;
    auto run = [&](const std::string& name, std::vector<std::string> args, const fs::path& out) {
        std::printf("running %s ...\n", name.c_str());
        std::fflush(stdout);
        fs::remove(out);
        Row row{name, runChild(args, dir / (title + " " + name + ".log"), timeout), {}};
        if (row.run.ran)
            row.quality = placementError(out.string(), tiles, grid);
        if (!keepFiles)
            fs::remove(out);
        rows.push_back(row);
    };
    struct Ours {
        const char* name;
        std::vector<std::string> options;
    };
    std::vector<Ours> ours = {{"plyscope auto", {"--method", "auto"}},
                              {"plyscope auto refine", {"--method", "auto", "--refine"}}};
    if (small)
        ours.push_back({"plyscope noghost", {"--method", "noghost"}});
    for (const Ours& o : ours) {
        // A BigTIFF: written as it is blended, never held whole.
        const fs::path out = dir / (title + " " + o.name + ".tif");
        std::vector<std::string> args = {cli,         "stitch", "--layout",
                                         "raster",    "--cols", std::to_string(grid.cols),
                                         "--overlap", "20"};
        args.insert(args.end(), o.options.begin(), o.options.end());
        args.insert(args.end(), {"-o", out.string()});
        args.insert(args.end(), files.begin(), files.end());
        run(o.name, args, out);
    }
    for (const char* kind : {"tuned", "stock"}) {
        if (!small && std::string(kind) == "stock")
            continue;
        const fs::path out = dir / (title + " stitcher " + kind + ".jpg");
        std::vector<std::string> args = {selfPath(), "--stitcher", kind, out.string()};
        args.insert(args.end(), files.begin(), files.end());
        run(std::string("cv::Stitcher ") + kind, args, out);
    }
    if (grid.rows * grid.cols <= 25 && onPath("pto_gen") && onPath("nona") && onPath("enblend")) {
        // Mosaic mode: flat tiles moved on a plane (TrX, TrY), the first held.
        const fs::path work = dir / (title + " hugin");
        fs::create_directories(work);
        const fs::path out = work / "hugin.tif";
        std::string script = "set -e; cd '" + work.string() + "'; pto_gen -o hugin.pto -p 0 -f 30";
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
    } else if (grid.rows * grid.cols <= 25) {
        std::printf("(Hugin's tools are not installed: apt-get install hugin-tools enblend)\n");
    }

    getloadavg(load, 3);
    std::printf("\n%s, %d x %d tiles; load average after the runs %.2f %.2f %.2f\n", title.c_str(),
                grid.rows, grid.cols, load[0], load[1], load[2]);
    std::printf("%-22s %8s %8s %9s %7s %8s %8s %8s %9s %8s %8s\n", "stitcher", "wall s", "user s",
                "peak MiB", "tiles", "median", "p95", "worst", "misplaced", "RMS px", "scale");
    for (const Row& r : rows) {
        if (!r.run.ran) {
            std::printf("%-22s %s after %.0f s (see %s)\n", r.name.c_str(),
                        r.run.timedOut ? "timed out" : "failed or refused", r.run.wall,
                        (dir / (title + " " + r.name + ".log")).c_str());
            continue;
        }
        std::printf("%-22s %8.2f %8.2f %9.0f %3d/%-3zu %8.3f %8.3f %8.3f %9d %8.4f %8.4f\n",
                    r.name.c_str(), r.run.wall, r.run.user, r.run.peakMiB, r.quality.found,
                    tiles.size(), r.quality.median, r.quality.p95, r.quality.worst,
                    r.quality.misplaced, r.quality.rms, r.quality.scale);
    }
    std::printf("(median, p95, worst: local misalignment of neighbouring tiles, px)\n");
    auto find = [&](const std::string& name) -> const Row* {
        for (const Row& r : rows)
            if (r.name == name && r.run.ran)
                return &r;
        return nullptr;
    };
    std::printf("\nratios (plyscope / peer): wall time, peak memory, p95 local misalignment\n");
    for (const Ours& o : ours)
        for (const char* peer : {"cv::Stitcher tuned", "cv::Stitcher stock", "Hugin"}) {
            const Row* a = find(o.name);
            const Row* b = find(peer);
            if (a && b)
                std::printf("  %-21s vs %-19s %6.3f %6.2f %6.2f\n", o.name, peer,
                            a->run.wall / b->run.wall, a->run.peakMiB / b->run.peakMiB,
                            a->quality.p95 / b->quality.p95);
        }
    if (const Row* a = find("plyscope auto"))
        std::printf("\nplyscope auto: %.3f s per tile\n", a->run.wall / tiles.size());
}

bool parseGrid(const std::string& v, Grid& g) {
    const int n = std::sscanf(v.c_str(), "%dx%d", &g.rows, &g.cols);
    if (n == 1)
        g.cols = g.rows;
    return n >= 1 && g.rows >= 1 && g.cols >= 1 && g.rows * g.cols >= 2 &&
           g.rows * g.cols <= 2500;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--stitcher") {
        std::vector<std::string> files(argv + 4, argv + argc);
        return stitcherChild(std::string(argv[2]) == "tuned", argv[3], files);
    }
    std::string photo = kPhoto, only;
    fs::path keep;
    Grid grid, chipGrid{5, 5};
    double timeout = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else if (a == "--timeout" && i + 1 < argc) {
            timeout = std::atof(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if ((a == "--grid" || a == "--chip-grid") && i + 1 < argc) {
            if (!parseGrid(argv[++i], a == "--grid" ? grid : chipGrid)) {
                std::fprintf(stderr, "bench_stitch: %s is N or RxC (2 to 2500 tiles)\n", a.c_str());
                return 2;
            }
        } else {
            photo = a;
        }
    }
    const fs::path dir =
        keep.empty() ? fs::temp_directory_path() / ("bench_stitch_" + std::to_string(getpid()))
                     : keep;
    fs::create_directories(dir);
    if (only.empty() || only == "chip") {
        const std::vector<Tile> chip = makeChipTiles(dir, chipGrid);
        benchSet("chip", chip, chipGrid, dir, !keep.empty(), timeout);
    }
    if (only.empty() || only == "photo") {
        if (!fs::exists(photo)) {
            std::printf("bench_stitch: no photograph at %s; install Debian's mate-backgrounds "
                        "(apt-get install mate-backgrounds) or name one. Skipped.\n",
                        photo.c_str());
        } else {
            const std::vector<Tile> tiles = makeTiles(photo, dir, grid);
            if (tiles.empty()) {
                std::printf("bench_stitch: cannot read %s\n", photo.c_str());
                return 1;
            }
            benchSet("photograph", tiles, grid, dir, !keep.empty(), timeout);
        }
    }
    if (keep.empty())
        fs::remove_all(dir);
    else
        std::printf("\ntiles, panoramas and logs kept in %s\n", dir.c_str());
    return 0;
}
