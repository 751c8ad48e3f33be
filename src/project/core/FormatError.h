#pragma once
// The one error type of the project-file readers and writers. Its text is
// meant for the user: it says what is wrong with the file, never a secret.
#include <stdexcept>
#include <string>

namespace plyscope::project {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace plyscope::project
