#pragma once
// The entries of the stand-in's string lists that an export test answers: each fixture
// names its entries (the export's alerts and titles, the model's default names) and one
// service answers them. An entry not named leaves the caller's buffer as it was, as
// Planora does for a list or an index it does not have.

#include <cstdint>
#include <vector>

namespace standin {
class Host;
}

namespace pls_test {

struct SServedText {
  int32_t listId;
  int32_t index;
  const char* text;  // a constant of the tests, under 256 characters
};

// The host's string lists answer these entries from now on, and no others.
void ServeTexts(standin::Host& host, std::vector<SServedText> texts);

}  // namespace pls_test
