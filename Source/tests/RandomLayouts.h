#pragma once
// Layouts drawn at random from a seed, for the checks that run a routine on many of them.
//
// Each holds what a regeneration settles: names equal but for letter case, IDs taken
// twice, places off whole units, neighbours named by UUID (some that do not exist),
// link ends dragged, offsets and group boxes. Every control has a UUID of its own: a
// UUID the control module makes is drawn at random, and would differ between two
// drawings compared.

#include <string>
#include <vector>

// What a layout's controls are drawn from: their IDs (one taken twice is drawn twice as
// often) and the types of those that are no group box.
struct SRandomLayoutChoices {
  std::vector<int> IDs = {0, 4, 5, 5, 6, 7, 12, -2};
  std::vector<std::string> types = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox", "kStaticTextGroup"};
};

// A drawing file of one active layer "Dialog" with 4 to 15 controls.
std::string RandomLayout(unsigned seed, const SRandomLayoutChoices& choices = {});

// How many layouts a check takes: FORMWRIGHT_RUN_CHECK_LAYOUTS when it is set (a longer
// check takes hundreds), otherwise a few, to stay fast.
unsigned RandomLayoutCount();
