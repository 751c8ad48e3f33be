/*
 * Holds the constant table of models and answers questions about it. find_model searches the table
 * by key, and default_params turns an entry's parameter descriptions into the Params list that
 * build_request accepts.
 */
#include "ModelCatalog.h"

namespace plyscope::ai {

const QStringList MODEL_ORDER = {QStringLiteral("wire_bond"), QStringLiteral("die_size")};

// Members are filled by position, so reordering ModelSpec or ParamSpec means reordering these
// entries too.
const std::vector<ModelSpec> MODEL_SPECS = {
    {
        QStringLiteral("wire_bond"),
        QStringLiteral("detect"),
        QStringLiteral("AI_Model_WireBond"),
        QStringLiteral("yoloe26_plyscope"),
        QStringLiteral("AI-打線"),
        QStringLiteral("AI"),
        {{QStringLiteral("conf_threshold"), QStringLiteral("float"),
          QStringLiteral("AI_ConfThreshold"), 0.0, 1.0, 0.05, 2, 0.8}},
        {},
    },
    {
        QStringLiteral("die_size"),
        QStringLiteral("ocr"),
        QStringLiteral("AI_Model_DieSize"),
        {},
        {},
        {},
        {},
        {QStringLiteral("ppocr_v4_ch"), QStringLiteral("ppocr_v4_en"),
         QStringLiteral("ppocr_v5_ch"), QStringLiteral("ppocr_v5_en")},
    },
};

// The pointer leads into MODEL_SPECS; callers must not delete it.
const ModelSpec* find_model(const QString& key) {
    for (const ModelSpec& m : MODEL_SPECS)
        if (m.key == key)
            return &m;
    return nullptr;
}

Params default_params(const ModelSpec& model) {
    Params out;
    for (const ParamSpec& p : model.params) {
        // An unset default counts as 0. The type text picks the variant's alternative, and an int
        // default loses its fraction: 2.7 becomes 2.
        const double v = p.default_value.value_or(0.0);
        if (p.type == QLatin1String("float"))
            out.push_back({p.key, v});
        else if (p.type == QLatin1String("int"))
            out.push_back({p.key, static_cast<long long>(v)});
        else if (p.type == QLatin1String("bool"))
            out.push_back({p.key, v != 0.0});
    }
    return out;
}

} // namespace plyscope::ai
