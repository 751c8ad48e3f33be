#pragma once
// The one error type of the project-file readers and writers: the error of
// every reader of outside bytes, so that a failure of a shared reader (a
// bounded read, an image decode) is caught where a project file's is.
#include "common/InputError.h"

namespace plyscope::project {

using FormatError = plyscope::InputError;

} // namespace plyscope::project
