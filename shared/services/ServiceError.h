// The one error type that every platform service raises. Each caller decides what a failure
// means there: a bug report, a start-up message, or a neutral value to go on with.
#pragma once

#include <stdexcept>
#include <string>

namespace orbilo {

class ServiceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbilo
