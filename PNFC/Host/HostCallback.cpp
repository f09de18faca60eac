/*
 * Holds the callback every service wrapper is handed; SetHostCallback replaces it.
 */
#include "PNFC/Host/HostCallback.h"

HostCallback gHostCallback = nullptr;

void SetHostCallback(HostCallback callback) { gHostCallback = callback; }
