// The prediction service's answer as the AI workers read it: the answer
// rules, the shapes' boxes, scores and texts, and the label numbers.
#include "FuzzSupport.h"
#include "ai/core/LabelOcr.h"
#include "ai/core/PredictionClient.h"

#include <cmath>

using namespace plyscope::ai;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QJsonArray shapes;
    try {
        shapes = result_shapes(parse_answer(fuzzBytes(data, size)));
    } catch (const ServiceError&) {
        return 0;
    }
    for (const QJsonValue& shape : shapes) {
        try {
            if (const auto box = shape_to_rect(shape))
                fuzzCheck(box->x1 <= box->x2 && box->y1 <= box->y2);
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
