#pragma once

/// Marks what lumora_host.dll exports.
#if !defined(_WIN32)
#define LU_HOST_API
#elif defined(lumora_host_EXPORTS)
#define LU_HOST_API __declspec(dllexport)
#else
#define LU_HOST_API __declspec(dllimport)
#endif
