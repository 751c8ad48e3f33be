#pragma once
// A value of the literal notation of the side files: None, booleans,
// integers, reals, strings, lists, tuples and string-keyed maps that keep
// their insertion order. Plain data: copyable, comparable, no Qt types, safe
// to hand from the loader thread to the GUI thread.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plyscope::project {

struct Literal;
struct LiteralEntry;

struct LiteralNone {
    bool operator==(const LiteralNone&) const = default;
};

// An integer outside the 64-bit range, kept exactly: its decimal text with a
// leading "-" when negative and no leading zeros. Readers that need a number
// from it fail instead of using a wrong value.
struct BigInteger {
    std::string digits;
    bool operator==(const BigInteger&) const = default;
};

struct LiteralList {
    std::vector<Literal> items;
    bool operator==(const LiteralList& other) const;
};

struct LiteralTuple {
    std::vector<Literal> items;
    bool operator==(const LiteralTuple& other) const;
};

// Entries in insertion order; keys are unique. The special members are
// defined where LiteralEntry is complete.
struct LiteralMap {
    std::vector<LiteralEntry> entries;

    LiteralMap();
    ~LiteralMap();
    LiteralMap(const LiteralMap&);
    LiteralMap(LiteralMap&&) noexcept;
    LiteralMap& operator=(const LiteralMap&);
    LiteralMap& operator=(LiteralMap&&) noexcept;

    const Literal* find(std::string_view key) const;
    // Replaces the value of an existing key in place, or appends the entry.
    void set(std::string key, Literal value);
    bool operator==(const LiteralMap& other) const;
};

struct Literal {
    using Value = std::variant<LiteralNone, bool, std::int64_t, BigInteger, double, std::string,
                               LiteralList, LiteralTuple, LiteralMap>;
    Value value;

    Literal() = default;
    Literal(LiteralNone) {}
    Literal(bool b) : value(b) {}
    // Any integer type whose every value fits in 64 signed bits.
    template <std::integral T>
    requires(!std::same_as<T, bool> && (std::is_signed_v<T> ? sizeof(T) <= 8 : sizeof(T) < 8))
        Literal(T i)
        : value(static_cast<std::int64_t>(i)) {}
    Literal(double d) : value(d) {}
    Literal(std::string s) : value(std::move(s)) {}
    Literal(const char* s) : value(std::string(s)) {}
    Literal(BigInteger b) : value(std::move(b)) {}
    Literal(LiteralList l) : value(std::move(l)) {}
    Literal(LiteralTuple t) : value(std::move(t)) {}
    Literal(LiteralMap m) : value(std::move(m)) {}

    bool isNone() const { return std::holds_alternative<LiteralNone>(value); }
    bool isString() const { return std::holds_alternative<std::string>(value); }
    bool isList() const { return std::holds_alternative<LiteralList>(value); }

    // Typed views; nothing (or null) when the value is of another kind.
    std::optional<bool> boolean() const;
    // A 64-bit integer (not a boolean, not a BigInteger).
    std::optional<std::int64_t> integer() const;
    // An integer or a real, as a double (integers beyond 2^53 round).
    std::optional<double> number() const;
    const std::string* string() const { return std::get_if<std::string>(&value); }
    const LiteralMap* map() const { return std::get_if<LiteralMap>(&value); }
    // The items of a list or a tuple: readers only index sequences.
    const std::vector<Literal>* sequence() const;

    bool operator==(const Literal& other) const { return value == other.value; }
};

struct LiteralEntry {
    std::string key;
    Literal value;
    bool operator==(const LiteralEntry&) const = default;
};

// Convenience builders for code and tests.
inline Literal list(std::vector<Literal> items) {
    return LiteralList{std::move(items)};
}
inline Literal tuple(std::vector<Literal> items) {
    return LiteralTuple{std::move(items)};
}

} // namespace plyscope::project
