#pragma once
// The probe's actions; plugin_main has set the framework up for the call.

#include <cstdint>

#include "planora/contract/Records.h"

namespace probe {

// The block is null for initialise and terminate, and may be null for any action.
int32_t RunAction(int32_t action, Planora::LibraryParameterBlock* block, intptr_t* userData);

}  // namespace probe
