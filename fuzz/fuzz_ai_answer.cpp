// The prediction service's answer as the AI workers read it: the answer
// rules, the shapes' boxes, scores and texts, and the label numbers. Boxes
// are finite, and no failure text holds a character that acts on a terminal.
#include "FuzzSupport.h"
#include "ai/core/LabelOcr.h"
#include "ai/core/PredictionClient.h"

#include <cmath>

using namespace plyscope::ai;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QJsonArray shapes;
    try {
        shapes = result_shapes(parse_answer(fuzzBytes(data, size)));
    } catch (const ServiceError& e) {
        for (QChar c : e.text())
            fuzzCheck(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format);
        return 0;
    }
    for (const QJsonValue& shape : shapes) {
        try {
            if (const auto box = shape_to_rect(shape))
                fuzzCheck(box->x1 <= box->x2 && box->y1 <= box->y2 && std::isfinite(box->x1) &&
                          std::isfinite(box->y1) && std::isfinite(box->x2) &&
                          std::isfinite(box->y2));
            shape_score(shape.toObject());
            shape_text(shape.toObject(), QStringLiteral("label"));
        } catch (const ServiceError&) {
        }
    }
    try {
        for (double n : extract_numbers(shapes).numbers)
            fuzzCheck(std::isfinite(n) && n >= 0);
    } catch (const ServiceError&) {
    }
    return 0;
}
