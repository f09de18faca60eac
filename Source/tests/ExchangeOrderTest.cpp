// The order by key of the layouts' exchange sort, found by an ordinary sort when no two
// keys are alike: either way it must be the order the exchange sort itself gives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Source/ExchangeOrder.h"
#include "planora/standin/tests/CaseNames.h"

namespace {

using Formwright::OrderAsExchangeSortDoes;

// A key and where the item came from, so that the order of equal keys shows.
using Item = std::pair<uint32_t, int>;

std::vector<Item> ByTheExchangeSort(std::vector<Item> items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j].first < items[i].first) std::swap(items[i], items[j]);
  return items;
}

std::vector<Item> Numbered(const std::vector<uint32_t>& keys) {
  std::vector<Item> items;
  for (std::size_t i = 0; i < keys.size(); ++i) items.emplace_back(keys[i], static_cast<int>(i));
  return items;
}

struct SKeys {
  const char* what;
  std::vector<uint32_t> keys;
};

void PrintTo(const SKeys& keys, std::ostream* out) { *out << keys.what; }

class ExchangeOrderTest : public ::testing::TestWithParam<SKeys> {};

TEST_P(ExchangeOrderTest, GivesTheExchangeSortsOrder) {
  std::vector<Item> items = Numbered(GetParam().keys);
  const std::vector<Item> expected = ByTheExchangeSort(items);
  OrderAsExchangeSortDoes(items, [](const Item& item) { return item.first; });
  EXPECT_EQ(items, expected);
}

std::vector<uint32_t> Scrambled(std::size_t count, uint32_t range, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(static_cast<uint32_t>(random() % range));
  return keys;
}

std::vector<uint32_t> Distinct(std::size_t count, unsigned seed) {
  std::vector<uint32_t> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(static_cast<uint32_t>(4 + i * 7));
  std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
  return keys;
}

INSTANTIATE_TEST_SUITE_P(Keys, ExchangeOrderTest,
                         ::testing::Values(SKeys{"none", {}}, SKeys{"one", {5}}, SKeys{"distinct", Distinct(300, 1)},
                                           SKeys{"distinct with the largest key", {7, 0xFFFFFFFFu, 4, 0, 9}},
                                           SKeys{"two alike among many", {9, 4, 12, 4, 7, 30, 1}},
                                           SKeys{"many alike", Scrambled(300, 12, 2)}, SKeys{"all alike", {3, 3, 3, 3}},
                                           SKeys{"descending", {9, 8, 7, 6, 5, 4}}),
                         CaseNamedBy<&SKeys::what>());

}  // namespace
