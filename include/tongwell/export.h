/// @file
/// Symbol visibility for the tongwell shared library.
///
/// The library is built with hidden visibility; only declarations marked
/// TONGWELL_API are exported. Consumers see the same macro as a no-op import.
#ifndef TONGWELL_EXPORT_H_
#define TONGWELL_EXPORT_H_

#if defined(TONGWELL_BUILDING)
#define TONGWELL_API __attribute__((visibility("default")))
#else
#define TONGWELL_API
#endif

#endif  // TONGWELL_EXPORT_H_
