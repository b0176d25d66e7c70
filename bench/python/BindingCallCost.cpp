// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The C++ side of the Python binding's benchmark: the calls that
// binding_overhead.py times from Python, made through libtongwell.so on the
// same inputs (inputs.json, the program's first argument), so that the
// difference is what the binding adds.
#include <benchmark/benchmark.h>
#include <tongwell/TongwellExtensions.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

using tongwell::TongwellExtensions;
using Pair = std::pair<std::string, std::string>;

void exemplarForLanguage(benchmark::State& state, const std::vector<std::string>& languages) {
  for (auto _ : state) {
    for (const auto& language : languages)
      benchmark::DoNotOptimize(TongwellExtensions::exemplarForLanguage(language));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(languages.size()));
}

void displayNameForLanguage(benchmark::State& state, const std::vector<Pair>& pairs) {
  for (auto _ : state) {
    for (const auto& [language, displayLanguage] : pairs) {
      benchmark::DoNotOptimize(TongwellExtensions::displayNameForLanguage(
          language, displayLanguage, tongwell::DisplayNameContextListOrMenu));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: BindingCallCost [benchmark options] INPUTS.json\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  const nlohmann::json inputs = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
  if (inputs.is_discarded()) {
    std::cerr << "BindingCallCost: cannot read " << argv[1] << '\n';
    return 2;
  }
  const auto languages = inputs.at("exemplar").get<std::vector<std::string>>();
  const auto pairs = inputs.at("display_name").get<std::vector<Pair>>();
  benchmark::RegisterBenchmark("ExemplarForLanguage", exemplarForLanguage, languages);
  benchmark::RegisterBenchmark("DisplayNameForLanguage", displayNameForLanguage, pairs);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
