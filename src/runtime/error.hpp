#pragma once
// Errors the runtime raises. ArtError: the art lacks or mistypes something the code asked for.

#include <stdexcept>
#include <string>

namespace rt {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
