#pragma once
// Calling conventions of the plug-in boundary. On 32-bit Windows, numbered services
// and the service lookup use the C convention and interface operations the standard
// call; on every other target both collapse to the platform's one convention.

#if defined(_WIN32) && !defined(_WIN64)
#define PN_CDECL __cdecl
#define PN_STDCALL __stdcall
#else
#define PN_CDECL
#define PN_STDCALL
#endif

#if defined(_WIN32)
#define PN_EXPORT extern "C" __declspec(dllexport)
#else
#define PN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
