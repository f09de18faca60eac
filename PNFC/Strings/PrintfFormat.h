#pragma once
// Lets the compiler check the arguments of the framework's printf-style functions.

#if defined(__GNUC__)
#define PNFC_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define PNFC_PRINTF_FORMAT(formatIndex, firstArgument)
#endif
