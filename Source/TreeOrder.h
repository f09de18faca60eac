#pragma once
// The control tree's walking order, which every walk of the tree keeps: a control, then
// everything inside it, then everything to its right, then the next control below and
// on down that chain.
//
// The walk keeps its own stack of controls still to come, so a layout whose chains run
// to tens of thousands of controls needs no more of the thread's stack than a small
// one: Planora calls the modules on its main thread, whose stack may be as small as 1 MB.

#include <vector>

#include "Source/SElementNode.h"

namespace Formwright {

// Calls visit(node) for every node from root on, in tree order. A visit that answers
// false ends the walk of what hangs from that node: its inner items, its right
// neighbours and the chain below it.
template <class Visit>
void WalkTreeOrder(SElementNode* root, Visit&& visit) {
  std::vector<SElementNode*> waiting;
  if (root != nullptr) waiting.push_back(root);
  while (!waiting.empty()) {
    SElementNode* node = waiting.back();
    waiting.pop_back();
    if (!visit(node)) continue;
    // Taken from the back: pushed in the reverse of the order they come in.
    if (node->below != nullptr) waiting.push_back(node->below);
    if (node->right != nullptr) waiting.push_back(node->right);
    if (node->firstInner != nullptr) waiting.push_back(node->firstInner);
  }
}

}  // namespace Formwright
