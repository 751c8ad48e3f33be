// The global solve of the tile transforms: a sparse least-squares problem
// with an analytic Jacobian. Eigen's sparse Cholesky lives in this file only.
#include "stitch/core/Registration.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <queue>

namespace plyscope::stitch {

namespace {

// The reference points of a moving tile at which pairs must agree.
const cv::Vec3d kReferencePoints[4] = {{0, 0, 1}, {100, 0, 1}, {100, 100, 1}, {0, 100, 1}};
const double kIdentity[6] = {1, 0, 0, 0, 1, 0};
// How firmly tile 0 is held at the identity: its frame is the panorama's.
constexpr double kAnchorWeight = 10;

cv::Matx33d extended(const cv::Matx23d& M) {
    return {M(0, 0), M(0, 1), M(0, 2), M(1, 0), M(1, 1), M(1, 2), 0, 0, 1};
}

cv::Matx33d tileMatrix(const Eigen::VectorXd& x, int tile) {
    const double* v = x.data() + 6 * tile;
    return {v[0], v[1], v[2], v[3], v[4], v[5], 0, 0, 1};
}

// Residuals, in this order: for every pair (i, j, M) the disagreement of
// T_i * M and T_j at the four reference points of tile j (x for the four
// points, then y), then the anchor of tile 0. The tile matrices are affine,
// so the third coordinate stays 1 and needs no division.
void residuals(const std::vector<Edge>& edges, const Eigen::VectorXd& x, Eigen::VectorXd& f) {
    Eigen::Index r = 0;
    for (const Edge& e : edges) {
        const cv::Matx33d viaI = tileMatrix(x, e.i) * extended(e.M);
        const cv::Matx33d viaJ = tileMatrix(x, e.j);
        for (int k = 0; k < 4; ++k) {
            const cv::Vec3d a = viaI * kReferencePoints[k], b = viaJ * kReferencePoints[k];
            f[r + k] = a[0] - b[0];
            f[r + 4 + k] = a[1] - b[1];
        }
        r += 8;
    }
    for (int t = 0; t < 6; ++t)
        f[r + t] = kAnchorWeight * (x[t] - kIdentity[t]);
}

// The Jacobian of residuals(): a pair's residual at a reference point P is
// (row of T_i) . (M P) - (row of T_j) . P, so each of its 8 rows touches the
// three values of one row of T_i and of T_j: 12 of the 6n unknowns per pair.
// It does not depend on x.
Eigen::SparseMatrix<double> jacobian(const std::vector<Edge>& edges, int n) {
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(edges.size() * 48 + 6);
    int r = 0;
    for (const Edge& e : edges) {
        const cv::Matx33d M = extended(e.M);
        for (int k = 0; k < 4; ++k) {
            const cv::Vec3d q = M * kReferencePoints[k];
            const cv::Vec3d& p = kReferencePoints[k];
            for (int axis = 0; axis < 2; ++axis) { // x rows, then y rows
                const int row = r + 4 * axis + k;
                for (int c = 0; c < 3; ++c) {
                    entries.emplace_back(row, 6 * e.i + 3 * axis + c, q[c]);
                    entries.emplace_back(row, 6 * e.j + 3 * axis + c, -p[c]);
                }
            }
        }
        r += 8;
    }
    for (int t = 0; t < 6; ++t)
        entries.emplace_back(r + t, t, kAnchorWeight);
    Eigen::SparseMatrix<double> J(r + 6, 6 * n);
    J.setFromTriplets(entries.begin(), entries.end());
    return J;
}

// The start of the solve: tile 0 at the identity, every other tile placed
// through the pairs from tile 0 outwards (T_j = T_i M, T_i = T_j M^-1).
// Throws StitchError when some tile is reached by no chain of pairs: its
// place would be anyone's guess.
Eigen::VectorXd chainedStart(int n, const std::vector<Edge>& edges) {
    std::vector<std::vector<size_t>> touching(static_cast<size_t>(n));
    for (size_t k = 0; k < edges.size(); ++k) {
        touching[static_cast<size_t>(edges[k].i)].push_back(k);
        touching[static_cast<size_t>(edges[k].j)].push_back(k);
    }
    std::vector<cv::Matx33d> T(static_cast<size_t>(n), cv::Matx33d::eye());
    std::vector<bool> placed(static_cast<size_t>(n), false);
    std::queue<int> next;
    placed[0] = true;
    next.push(0);
    while (!next.empty()) {
        const int t = next.front();
        next.pop();
        for (size_t k : touching[static_cast<size_t>(t)]) {
            const Edge& e = edges[k];
            const int other = e.i == t ? e.j : e.i;
            if (placed[static_cast<size_t>(other)])
                continue;
            const cv::Matx33d M = extended(e.M);
            T[static_cast<size_t>(other)] =
                e.i == t ? T[static_cast<size_t>(t)] * M : T[static_cast<size_t>(t)] * M.inv();
            placed[static_cast<size_t>(other)] = true;
            next.push(other);
        }
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end())
        throw StitchError("the overlaps do not tie all images together");
    Eigen::VectorXd x(6 * n);
    for (int t = 0; t < n; ++t)
        for (int v = 0; v < 6; ++v)
            x[6 * t + v] = T[static_cast<size_t>(t)].val[v];
    return x;
}

} // namespace

std::vector<cv::Matx33d> solve_transforms(int n, const std::vector<Edge>& edges,
                                          const StepLog& log) {
    log(QStringLiteral("Global optimization using Least Squares"));
    if (n < 1)
        throw StitchError("no image to stitch");
    for (const Edge& e : edges)
        if (e.i < 0 || e.j < 0 || e.i >= n || e.j >= n)
            throw StitchError("a pair names an image that does not exist");
    Eigen::VectorXd x = chainedStart(n, edges);

    // Gauss-Newton on the normal equations, columns scaled to unit length so
    // that the translations (hundreds of pixels) and the linear parts (near
    // 1) weigh alike in the factorisation. The residuals are linear in the
    // unknowns, so the first step reaches the minimum up to rounding; the
    // next ones, on the same factorisation, take the rounding out.
    const Eigen::SparseMatrix<double> J = jacobian(edges, n);
    Eigen::VectorXd scale(J.cols());
    for (Eigen::Index c = 0; c < J.cols(); ++c)
        scale[c] = 1 / J.col(c).norm(); // no column is empty: every tile is in a pair
    const Eigen::SparseMatrix<double> Js = J * scale.asDiagonal();
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> normal(Js.transpose() * Js);
    if (normal.info() != Eigen::Success)
        throw StitchError("the overlaps do not tie all images together");

    Eigen::VectorXd f(J.rows());
    for (int iteration = 0; iteration < 5; ++iteration) {
        residuals(edges, x, f);
        const Eigen::VectorXd step = scale.cwiseProduct(normal.solve(-(Js.transpose() * f)));
        if (normal.info() != Eigen::Success || !step.allFinite())
            throw StitchError("the overlaps do not tie all images together");
        x += step;
        if (step.lpNorm<Eigen::Infinity>() <= 1e-12 * (1 + x.lpNorm<Eigen::Infinity>()))
            break;
    }

    log(QStringLiteral("Solution transformation"));
    std::vector<cv::Matx33d> out;
    out.reserve(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        out.push_back(tileMatrix(x, t));
    return out;
}

} // namespace plyscope::stitch
