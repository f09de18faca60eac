#pragma once
// The two text forms in which Uuidmint shows a UUID.

#include "PNFC/Strings/TXString.h"
#include "PNFC/Tools/CUUID.h"

// "{0123ABCD-4567-89EF-0123-456789ABCDEF}", as the registry writes it.
TXString UuidRegistryForm(const PNFC::Tools::CUUID& id);

// "{ 0x0123ABCD, 0x4567, 0x89EF, { 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF } }",
// an initializer of a C GUID structure.
TXString UuidCInitializerForm(const PNFC::Tools::CUUID& id);
