/*
 * Compares, searches and edits literal values. Lookups hand out pointers into the value they are
 * called on, so these last only while that value lives and its storage is not moved. A kind
 * mismatch or missing key gives null or nullopt instead of an error.
 */
#include "Literal.h"

namespace plyscope::project {

LiteralMap::LiteralMap() = default;
LiteralMap::~LiteralMap() = default;
LiteralMap::LiteralMap(const LiteralMap&) = default;
LiteralMap::LiteralMap(LiteralMap&&) noexcept = default;
LiteralMap& LiteralMap::operator=(const LiteralMap&) = default;
LiteralMap& LiteralMap::operator=(LiteralMap&&) noexcept = default;

bool LiteralList::operator==(const LiteralList& other) const {
    return items == other.items;
}
bool LiteralTuple::operator==(const LiteralTuple& other) const {
    return items == other.items;
}
// Order counts: {'a': 1, 'b': 2} and {'b': 2, 'a': 1} are unequal although both hold the same
// pairs.
bool LiteralMap::operator==(const LiteralMap& other) const {
    return entries == other.entries;
}

const Literal* LiteralMap::find(std::string_view key) const {
    for (const LiteralEntry& e : entries)
        if (e.key == key)
            return &e.value;
    return nullptr;
}

// The scan keeps keys unique, at a cost that grows with the map. Appending may reallocate the
// entries and so invalidates pointers that find() gave out earlier.
void LiteralMap::set(std::string key, Literal value) {
    for (LiteralEntry& e : entries) {
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    }
    entries.push_back({std::move(key), std::move(value)});
}

std::optional<bool> Literal::boolean() const {
    if (const bool* b = std::get_if<bool>(&value))
        return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Literal::integer() const {
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
        return *i;
    return std::nullopt;
}

// A boolean or a BigInteger gives nothing here.
std::optional<double> Literal::number() const {
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const double* d = std::get_if<double>(&value))
        return *d;
    return std::nullopt;
}

const std::vector<Literal>* Literal::sequence() const {
    if (const LiteralList* l = std::get_if<LiteralList>(&value))
        return &l->items;
    if (const LiteralTuple* t = std::get_if<LiteralTuple>(&value))
        return &t->items;
    return nullptr;
}

} // namespace plyscope::project
