#include "platform/Shares.h"

#include <cstring>

namespace tongwell::platform {
namespace {

template <typename Entry>
using ShareQuery = int32_t (Services::*)(const char*, double, Entry*, int32_t, Status*) const;

// Counts, then fills a buffer of exactly the counted size: no region or
// language has a known upper limit of entries.
template <typename Entry>
std::optional<std::vector<Entry>> shares(ShareQuery<Entry> query, std::string_view code,
                                         double minimumShare) {
  // A code with a NUL inside would reach the services as another code.
  if (code.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string text(code);
  const Services& platform = services();
  Status status = kSuccess;
  const int32_t count = (platform.*query)(text.c_str(), minimumShare, nullptr, 0, &status);
  if (failed(status)) return std::nullopt;
  std::vector<Entry> entries;
  if (count <= 0) return entries;
  entries.resize(static_cast<size_t>(count));
  status = kSuccess;
  const int32_t filled = (platform.*query)(text.c_str(), minimumShare, entries.data(), count, &status);
  if (failed(status) || filled <= 0) return std::vector<Entry>();
  entries.resize(static_cast<size_t>(std::min(filled, count)));
  return entries;
}

}  // namespace

std::optional<std::vector<LanguageShare>> languageSharesOfRegion(std::string_view region,
                                                                 double minimumShare) {
  return shares<LanguageShare>(&Services::regionLanguageShares, region, minimumShare);
}

std::optional<std::vector<RegionShare>> regionSharesOfLanguage(std::string_view language,
                                                               double minimumShare) {
  return shares<RegionShare>(&Services::languageRegionShares, language, minimumShare);
}

std::string codeOf(const LanguageShare& entry) {
  return std::string(entry.language, strnlen(entry.language, sizeof entry.language));
}

std::string codeOf(const RegionShare& entry) {
  return std::string(entry.region, strnlen(entry.region, sizeof entry.region));
}

}  // namespace tongwell::platform
