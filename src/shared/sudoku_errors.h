#pragma once
// The one exception type of the core: conditions that cannot arise in play
// ("Error invdiff", a generator that ran out of cells, a broken invariant).
#include <stdexcept>
#include <string>

class EVornixError : public std::runtime_error {
public:
  explicit EVornixError(const std::string& text) : std::runtime_error(text) {}
};
