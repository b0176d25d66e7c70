// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// One stored list read from the user's preference file, as every operation
// that consults the stored languages does on each call, for a file of the
// usual size and one of 64 KiB. The baseline is what a caller who wants
// every change seen at once would write: read the whole file and parse it
// with nlohmann-json on every call.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "support/BenchSupport.h"

namespace tongwell::bench {
namespace {

namespace fs = std::filesystem;
using platform::PreferenceLevel;

// A user's configuration directory of its own holding a preference file of
// about `size` bytes.
class PreferenceFile {
 public:
  explicit PreferenceFile(size_t size) {
    std::string pattern = (fs::temp_directory_path() / "tongwell-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    fs::create_directories(directory_ / "tongwell");
    file_ = directory_ / "tongwell" / "preferences.json";
    std::string json = R"({"SystemLanguages": ["fr-CH", "en-GB", "de-CH", "it-CH"], "Filler": [)";
    while (json.size() + 16 < size) json += R"("filler-entry",)";
    json += R"("end"]})";
    std::ofstream(file_, std::ios::binary) << json;
    previous_ = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_CONFIG_HOME", directory_.c_str(), 1);
  }
  ~PreferenceFile() {
    setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    fs::remove_all(directory_);
  }
  const fs::path& file() const { return file_; }

 private:
  fs::path directory_;
  fs::path file_;
  std::string previous_;
};

void BM_StoredList(benchmark::State& state) {
  const PreferenceFile preferences(static_cast<size_t>(state.range(0)));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::storedList(PreferenceLevel::kUser, "SystemLanguages"));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_StoredList)->Arg(200)->Arg(64 << 10);

void BM_StoredList_Baseline(benchmark::State& state) {
  const PreferenceFile preferences(static_cast<size_t>(state.range(0)));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    std::ifstream in(preferences.file(), std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(in), {});
    const nlohmann::json document = nlohmann::json::parse(content, nullptr, false);
    std::vector<std::string> list;
    if (document.is_object() && document.contains("SystemLanguages")) {
      list = document["SystemLanguages"].get<std::vector<std::string>>();
    }
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_StoredList_Baseline)->Arg(200)->Arg(64 << 10);

}  // namespace
}  // namespace tongwell::bench
