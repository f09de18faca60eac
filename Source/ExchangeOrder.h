#pragma once
// The order by a key that the layouts were always written in: an exchange sort (each
// place in turn takes the smallest of the items after it, swapping as it meets
// smaller ones). For equal keys it keeps no order of its own, and the generated files
// show the order it yields, so that is the order. With no two keys alike there is
// only one order by key, whichever sort finds it; that is the usual case (the control
// module keeps IDs unique), and large layouts cannot afford the exchange sort's
// quadratic steps, so then an ordinary sort finds it.

#include <algorithm>
#include <utility>
#include <vector>

namespace Formwright {

template <class Item, class KeyOf>
void OrderAsExchangeSortDoes(std::vector<Item>& items, KeyOf keyOf) {
  using Key = decltype(keyOf(items.front()));
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (const Item& item : items) keys.push_back(keyOf(item));
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) == keys.end()) {
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); });
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (keyOf(items[j]) < keyOf(items[i])) std::swap(items[i], items[j]);
}

}  // namespace Formwright
