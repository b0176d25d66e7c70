// The internet top-level domains of each region: its own country-code domain
// first, then any internationalized domains in the region's scripts and the
// domains of other regions that serve it ("uk" for GB, "cat" for ES).
//
// Labels are stored in Unicode, without dots; the ASCII-compatible form is
// made when asked for.
#ifndef TONGWELL_DATA_COUNTRYCODETOPLEVELDOMAINS_H_
#define TONGWELL_DATA_COUNTRYCODETOPLEVELDOMAINS_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct CountryCodeTopLevelDomainsRow {
  std::string_view region;                   // lower case, two letters
  std::span<const std::string_view> labels;  // stored order; the first equals region
};

// Every row, in ascending byte order of region.
std::span<const CountryCodeTopLevelDomainsRow> countryCodeTopLevelDomains();

// Returns the labels of `region` in stored order; absent when `region` is not
// a key. The comparison is exact: callers pass lower-case codes.
std::optional<std::span<const std::string_view>> findCountryCodeTopLevelDomains(std::string_view region);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_COUNTRYCODETOPLEVELDOMAINS_H_
