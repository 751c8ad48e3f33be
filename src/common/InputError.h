#pragma once
// The error of every reader of outside bytes (files, streams, images): its
// text is meant for the user and says what is wrong with the input, never a
// secret.
#include <stdexcept>
#include <string>

namespace plyscope {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace plyscope
