#include "TextReader.h"

#include <leptonica/allheaders.h>
#include <memory>
#include <opencv2/imgproc.hpp>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace standin {

namespace {

constexpr int kGoodTextHeight = 120; // smaller crops are enlarged to about this
constexpr int kMargin = 10;          // white margin Tesseract likes around text

tesseract::TessBaseAPI& engine() {
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    if (!api) {
        auto fresh = std::make_unique<tesseract::TessBaseAPI>();
        if (fresh->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
            throw std::runtime_error("Tesseract cannot load its English data");
        api = std::move(fresh);
    }
    return *api;
}

} // namespace

std::vector<TextLine> read_text(const cv::Mat& bgr) {
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    double scale = 1.0;
    if (gray.rows < kGoodTextHeight) {
        scale = static_cast<double>(kGoodTextHeight) / gray.rows;
        cv::resize(gray, gray, {}, scale, scale, cv::INTER_CUBIC);
    }
    // Dark text on a light label. Whatever dark touches the border (the picture
    // around a label crop) is whitened: Tesseract takes such a frame for content.
    cv::Mat bin;
    cv::threshold(gray, bin, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::copyMakeBorder(bin, bin, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::floodFill(bin, cv::Point(0, 0), cv::Scalar(255));
    cv::copyMakeBorder(bin(cv::Rect(1, 1, gray.cols, gray.rows)), bin, kMargin, kMargin, kMargin,
                       kMargin, cv::BORDER_CONSTANT, cv::Scalar(255));
    // A label crop holds one block of text; a whole picture may hold any layout.
    const bool wholePicture = bgr.cols > 1000 || bgr.rows > 1000;

    tesseract::TessBaseAPI& api = engine();
    api.SetPageSegMode(wholePicture ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_BLOCK);
    api.SetImage(bin.data, bin.cols, bin.rows, 1, static_cast<int>(bin.step[0]));
    api.SetSourceResolution(300);
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        return {};
    }
    std::vector<TextLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (!utf8)
                continue;
            std::string text(utf8.get());
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            if (text.empty())
                continue;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2);
            const cv::Rect box(
                cv::Point(static_cast<int>(x1 / scale), static_cast<int>(y1 / scale)),
                cv::Point(static_cast<int>(x2 / scale), static_cast<int>(y2 / scale)));
            lines.push_back({text, box, it->Confidence(tesseract::RIL_TEXTLINE) / 100.0});
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api.Clear();
    return lines;
}

} // namespace standin
