#pragma once
// Layouts drawn at random from a seed, for the checks that run a routine on many of them.
//
// Each holds what a regeneration settles: names equal but for letter case, IDs taken
// twice, places off whole units, neighbours named by UUID (some that do not exist),
// link ends dragged, offsets and group boxes. Every control has a UUID of its own: a
// UUID the control module makes is drawn at random, and would differ between two
// drawings compared.

#include <string>

// A drawing file of one active layer "Dialog" with 4 to 15 controls.
std::string RandomLayout(unsigned seed);

// How many layouts a check takes: FORMWRIGHT_RUN_CHECK_LAYOUTS when it is set (a longer
// check takes hundreds), otherwise a few, to stay fast.
unsigned RandomLayoutCount();
