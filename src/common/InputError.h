#pragma once
// The error of every reader of outside bytes (files, streams, images): its
// text is meant for the user and says what is wrong with the input, never a
// secret.
#include <exception>
#include <stdexcept>
#include <string>

namespace plyscope {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

// Work that does not fit in memory, told before the allocation where the need
// is known; `needed` and `available` are bytes, 0 when unknown (a library's
// allocation failed).
class MemoryShortage : public InputError {
public:
    MemoryShortage(const std::string& what, long long needed, long long available)
        : InputError(what), m_needed(needed), m_available(available) {}
    long long needed() const { return m_needed; }
    long long available() const { return m_available; }

private:
    long long m_needed;
    long long m_available;
};

// Whether `e` is a failure for want of memory: MemoryShortage, std::bad_alloc
// or the image library's "insufficient memory".
bool is_memory_failure(const std::exception& e);

// The text of `e` for a user: a library's memory failure in our words, not
// the library's; every other failure its own text.
std::string failure_text(const std::exception& e);

} // namespace plyscope
