// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The C++ side of the Python binding's benchmark: the calls that
// binding_overhead.py times from Python, made through libtongwell.so on the
// same inputs (inputs.json, the program's first argument), so that the
// difference is what the binding adds.
#include <benchmark/benchmark.h>
#include <tongwell/LanguageMatcher.h>
#include <tongwell/Negotiation.h>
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
using Lists = std::vector<std::vector<std::string>>;

// The negotiation inputs: the available list and the preference lists, each
// also as the Accept-Language header that names it.
struct NegotiationInputs {
  std::vector<std::string> available;
  Lists preferred;
  std::vector<std::string> headers;
};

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

// LanguageMatcher::negotiate on a kept matcher, preferences given as a list.
void keptMatcherNegotiate(benchmark::State& state, const NegotiationInputs& inputs) {
  const tongwell::LanguageMatcher matcher(inputs.available);
  for (auto _ : state) {
    for (const auto& preferred : inputs.preferred) benchmark::DoNotOptimize(matcher.negotiate(preferred));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.preferred.size()));
}

// LanguageMatcher::negotiate on a kept matcher, preferences given as a header.
void keptMatcherNegotiateHeader(benchmark::State& state, const NegotiationInputs& inputs) {
  const tongwell::LanguageMatcher matcher(inputs.available);
  for (auto _ : state) {
    for (const auto& header : inputs.headers) benchmark::DoNotOptimize(matcher.negotiate(header));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.headers.size()));
}

// The free negotiateLanguage over the same available list on every call.
void negotiateLanguage(benchmark::State& state, const NegotiationInputs& inputs) {
  for (auto _ : state) {
    for (const auto& preferred : inputs.preferred)
      benchmark::DoNotOptimize(tongwell::negotiateLanguage(inputs.available, preferred));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.preferred.size()));
}

NegotiationInputs negotiationInputs(const nlohmann::json& negotiation) {
  NegotiationInputs inputs{negotiation.at("available").get<std::vector<std::string>>(),
                           negotiation.at("preferred").get<Lists>(),
                           {}};
  for (const auto& preferred : inputs.preferred) {
    std::string header;
    for (const auto& language : preferred) header += (header.empty() ? "" : ", ") + language;
    inputs.headers.push_back(header);
  }
  return inputs;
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
  const auto negotiation = negotiationInputs(inputs.at("negotiation"));
  benchmark::RegisterBenchmark("DisplayNameForLanguage", displayNameForLanguage, pairs);
  benchmark::RegisterBenchmark("KeptMatcherNegotiate", keptMatcherNegotiate, negotiation);
  benchmark::RegisterBenchmark("KeptMatcherNegotiateHeader", keptMatcherNegotiateHeader, negotiation);
  benchmark::RegisterBenchmark("NegotiateLanguage", negotiateLanguage, negotiation);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
