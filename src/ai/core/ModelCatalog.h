#pragma once
// The models the AI tools offer: what each one is called on screen, what is
// sent to the prediction service, which parameters it takes and where its
// results go. Constant data; readable from any thread.
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace plyscope::ai {

// The value of one model parameter as the request carries it.
using ParamValue = std::variant<bool, long long, double>;

struct Param {
    QString key;
    ParamValue value;
};
// Model parameters by key, in catalogue order.
using Params = std::vector<Param>;

// Description of one parameter, from which a form builds its input. Values
// left unset take the defaults of the input kind.
struct ParamSpec {
    QString key;
    QString type;  // "float", "int" or "bool"
    QString label; // text-table key
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> step;
    std::optional<int> decimals;
    std::optional<double> default_value;
};

struct ModelSpec {
    QString key;
    QString kind;      // "detect" or "ocr"
    QString label;     // text-table key
    QString api_model; // model id sent to the service (detection); empty for OCR
    QString group;     // annotation group that receives detected boxes
    QString prefix;    // first word of the names of detected boxes
    std::vector<ParamSpec> params;
    QStringList variants; // OCR models to choose from, sent instead of api_model
};

// Model keys in the order they are offered: "wire_bond", "die_size".
extern const QStringList MODEL_ORDER;
// One entry per key of MODEL_ORDER, in that order.
extern const std::vector<ModelSpec> MODEL_SPECS;

// The entry of `key`, or null when there is none.
const ModelSpec* find_model(const QString& key);

// The parameters of `model` at their default values (parameters of an
// unknown type are left out).
Params default_params(const ModelSpec& model);

} // namespace plyscope::ai
