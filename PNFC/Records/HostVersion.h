#pragma once
// Planora's major version, asked once per module: the layouts of record and format
// blocks depend on it.

#include <cstdint>

// The major version that HostGetVersion reported at the first call. It is kept for
// the life of the module, including the 0 left by a Planora that lacks the service.
uint8_t GetHostMajorVersion();

// Forgets the kept version, so that the next call asks again. Only tests, which run
// many hosts in one process, have a use for it.
void ResetHostMajorVersionForTesting();
