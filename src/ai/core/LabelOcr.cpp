/*
 * Converts a label colour into HSV ranges, cuts blobs of that colour out of a BGR picture, and
 * reduces the texts of recognised shapes to a list of numbers. The colour half runs from
 * label_hsv_ranges into find_label_regions; the text half is extract_numbers with its patterns and
 * helpers. The halves exchange no data here: the text half takes shapes in the form the prediction
 * client returns and reads them with that client's shape_text.
 */
#include "LabelOcr.h"

#include "ai/core/PredictionClient.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace plyscope::ai {

// The colour goes through cvtColor as a single pixel, so it lands on the same 8-bit scale as the
// picture in find_label_regions. The default yellow becomes H 30, S 255, V 255, which gives one
// range: hue 20–40, saturation 155–255, value 180–255.
std::vector<HsvRange> label_hsv_ranges(Rgb rgb) {
    const auto clamp8 = [](int c) { return static_cast<uchar>(std::clamp(c, 0, 255)); };
    cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(clamp8(rgb.b), clamp8(rgb.g), clamp8(rgb.r)));
    cv::cvtColor(pixel, pixel, cv::COLOR_BGR2HSV);
    const cv::Vec3b hsv = pixel.at<cv::Vec3b>(0, 0);
    const int h = hsv[0], s = hsv[1], v = hsv[2];
    const int vLow = std::max(0, v - LABEL_VAL_TOL);
    const int vHigh = std::min(255, v + LABEL_VAL_TOL);

    // Hue means little in a near-grey colour, so the whole hue circle is allowed. The upper
    // saturation stays below 80 and needs no clamp. White (S 0, V 255) gives saturation 0–40 and
    // value 180–255.
    if (s < LABEL_GRAY_SAT)
        return {{{0, 0, vLow}, {179, s + LABEL_GRAY_SAT, vHigh}}};
    const int sLow = std::max(0, s - LABEL_SAT_TOL);
    const int sHigh = std::min(255, s + LABEL_SAT_TOL);
    const auto range = [&](int hLow, int hHigh) {
        return HsvRange{{hLow, sLow, vLow}, {hHigh, sHigh, vHigh}};
    };
    // Hue is a circle of 180 steps, but inRange cannot wrap, so the range is split. Pure red (H 0)
    // gives 0–10 and 170–179; H 175 gives 165–179 and 0–5 in the next branch.
    if (h - LABEL_HUE_TOL < 0)
        return {range(0, h + LABEL_HUE_TOL), range(180 + h - LABEL_HUE_TOL, 179)};
    if (h + LABEL_HUE_TOL > 179)
        return {range(h - LABEL_HUE_TOL, 179), range(0, h + LABEL_HUE_TOL - 180)};
    return {range(h - LABEL_HUE_TOL, h + LABEL_HUE_TOL)};
}

std::vector<LabelRegion> find_label_regions(const cv::Mat& img, Rgb rgb, int min_area) {
    if (img.empty() || img.type() != CV_8UC3)
        return {};
    cv::Mat hsv;
    cv::cvtColor(img, hsv, cv::COLOR_BGR2HSV);
    cv::Mat mask = cv::Mat::zeros(img.size(), CV_8UC1);
    for (const HsvRange& r : label_hsv_ranges(rgb)) {
        cv::Mat part;
        cv::inRange(hsv, cv::Scalar(r.low.h, r.low.s, r.low.v),
                    cv::Scalar(r.high.h, r.high.s, r.high.v), part);
        // Joining the ranges before labelling keeps a red label whose pixels fall on both sides of
        // hue 0 in one component.
        mask |= part;
    }
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);

    std::vector<LabelRegion> regions;
    for (int i = 1; i < n; ++i) { // 0 is the background
        const int x = stats.at<int>(i, cv::CC_STAT_LEFT);
        const int y = stats.at<int>(i, cv::CC_STAT_TOP);
        const int w = stats.at<int>(i, cv::CC_STAT_WIDTH);
        const int h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int a = stats.at<int>(i, cv::CC_STAT_AREA);
        // Both tests use the unpadded box. A 200×50 box needs 6000 coloured pixels, so thin frames
        // and scattered shapes drop out. The cast makes the product a double, which cannot
        // overflow as int could.
        if (a < min_area || a < LABEL_MIN_FILL * static_cast<double>(w) * h)
            continue;
        regions.push_back({std::max(0, x - LABEL_PAD), std::max(0, y - LABEL_PAD),
                           std::min(img.cols, x + w + LABEL_PAD),
                           std::min(img.rows, y + h + LABEL_PAD)});
    }
    // Top edges are compared exactly: labels at y1 100 and 101 count as two rows, whatever their
    // x1.
    std::stable_sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) {
        return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1;
    });
    return regions;
}

namespace {

// The fraction group does not capture, so the group numbers in LABEL_VALUE_RE stay 1 to 4. Signs
// and exponents are not matched.
const QString NUMBER_RE = QStringLiteral(R"(\d+(?:\.\d+)?)");

// Indexed value | Length value | micrometre value; digits and white space
// are Unicode's.
const QRegularExpression& LABEL_VALUE_RE() {
    // Group 1 is the index, 2 its value, 3 a Length value and 4 a value before a unit. In "[1]
    // 12.5 um" the first alternative consumes the number, so the unit adds no second hit.
    static const QRegularExpression re(QStringLiteral(R"([\[(【（]\s*(\d+)\s*[\])】）]\s*(%1))"
                                                      R"(|Length\s*[:：]?\s*(%1))"
                                                      R"(|(%1)\s*(?:um|μm|µm))")
                                           .arg(NUMBER_RE),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression& numberRe() {
    static const QRegularExpression re(NUMBER_RE, QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// A matched number read by the values of its digits (full-width ones too).
double numberValue(QStringView digits) {
    // Expects text matched by NUMBER_RE, since a character that is neither digit nor point has no
    // digit value. Overlong input makes strtod return infinity, which usable rejects.
    std::string ascii;
    for (char32_t c : digits.toUcs4())
        ascii += c == U'.' ? '.' : static_cast<char>('0' + QChar::digitValue(c));
    return std::strtod(ascii.c_str(), nullptr);
}

// The text member is the position in OcrResult::texts and breaks ties between equal indexes.
struct Hit {
    double value;
    std::optional<double> index;
    int text;
};

// Digit strings too long for a double are no measurement.
bool usable(double v) {
    return std::isfinite(v);
}

} // namespace

// Texts "[2] 8", "Length: 7" and "[1] 12.5" give the numbers 12.5, 8, 7.
OcrResult extract_numbers(const QJsonArray& shapes) {
    OcrResult out;
    for (const QJsonValue& shape : shapes) {
        if (!shape.isObject())
            throw ServiceError(QStringLiteral("a shape is not an object"));
        out.texts << shape_text(shape.toObject(), QStringLiteral("description"));
    }

    std::vector<Hit> hits;
    for (int t = 0; t < out.texts.size(); ++t) {
        auto it = LABEL_VALUE_RE().globalMatch(out.texts[t]);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            Hit hit{0.0, std::nullopt, t};
            // An index has at least one digit, so a length above zero proves that the first
            // alternative matched.
            if (m.capturedLength(1) > 0) {
                hit.value = numberValue(m.capturedView(2));
                hit.index = numberValue(m.capturedView(1));
            } else {
                hit.value =
                    numberValue(m.capturedLength(3) > 0 ? m.capturedView(3) : m.capturedView(4));
            }
            if (usable(hit.value))
                hits.push_back(hit);
        }
    }
    // Also reached when labelled values were found but none was finite. "3 x 4.5" then gives 3 and
    // 4.5.
    if (hits.empty()) {
        for (const QString& text : out.texts) {
            auto it = numberRe().globalMatch(text);
            while (it.hasNext())
                if (const double v = numberValue(it.next().capturedView()); usable(v))
                    out.numbers.push_back(v);
        }
        return out;
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.index.has_value() != b.index.has_value())
            return a.index.has_value();
        if (!a.index)
            return false; // unindexed hits keep their order
        return *a.index != *b.index ? *a.index < *b.index : a.text < b.text;
    });
    for (const Hit& h : hits)
        out.numbers.push_back(h.value);
    return out;
}

} // namespace plyscope::ai
