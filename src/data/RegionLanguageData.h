// The library's corrections to the platform's region languages, and the
// languages of India's subdivisions.
//
// A region entry may hold override and remove lists under the adjustment keys
// below. The entry of IN also holds its subdivisions; a subdivision entry
// holds its "all" map of language shares, which is the only source of its
// languages, and may hold adjustment lists of its own. Absent adjustments are
// distinct from empty ones: an empty override list still replaces the answer.
//
// Codes are upper case and matched exactly; every map ascends in byte order of
// its keys.
#ifndef TONGWELL_DATA_REGIONLANGUAGEDATA_H_
#define TONGWELL_DATA_REGIONLANGUAGEDATA_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

inline constexpr std::string_view kMinimumOverride = "minimum.override";
inline constexpr std::string_view kMinimumRemove = "minimum.remove";
inline constexpr std::string_view kPopularOverride = "popular.override";
inline constexpr std::string_view kPopularRemove = "popular.remove";

struct RegionLanguageAdjustment {
  std::string_view key;                         // one of the four keys above
  std::span<const std::string_view> languages;  // stored order; may be empty
};

// A language's share of a subdivision's population. Shares are kept at single
// precision because that is the precision at which they are compared.
struct SubdivisionShare {
  std::string_view language;
  float share;
};

// What a region entry and a subdivision entry have in common.
struct RegionLanguageEntry {
  std::span<const RegionLanguageAdjustment> adjustments;  // ascending key
  std::span<const SubdivisionShare> shares;  // the "all" map, ascending language; empty for a region
};

struct RegionLanguageSubdivision {
  std::string_view subdivision;
  RegionLanguageEntry entry;
};

struct RegionLanguageRegion {
  std::string_view region;
  RegionLanguageEntry entry;
  std::span<const RegionLanguageSubdivision> subdivisions;  // ascending subdivision; empty but for IN
};

// The whole table, in ascending byte order of region.
std::span<const RegionLanguageRegion> regionLanguageData();

// Returns the entry of `region`, or with a subdivision the entry of that
// subdivision of `region`; absent when there is none. An empty subdivision
// string is looked up like any other code (and is never found).
std::optional<RegionLanguageEntry> findRegionLanguageEntry(std::string_view region,
                                                           std::optional<std::string_view> subdivision);

// Returns the list that `entry` holds under the adjustment key `key`; absent
// when the entry lacks the key (an empty list is returned as empty).
std::optional<std::span<const std::string_view>> findRegionLanguageAdjustment(
    const RegionLanguageEntry& entry, std::string_view key);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_REGIONLANGUAGEDATA_H_
