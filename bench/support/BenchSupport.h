// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Support shared by the benchmark programs.
//
// Every operation benchmark BM_<Operation> sits beside BM_<Operation>_Baseline,
// which does only the ICU calls (or the table search) that the operation
// cannot avoid, on the same inputs. scripts/bench pairs them by name and reads
// the target each operation answers to from its label (see setTarget). Each
// benchmark also reports the heap allocations of one iteration ("allocs").
#ifndef TONGWELL_BENCH_SUPPORT_BENCHSUPPORT_H_
#define TONGWELL_BENCH_SUPPORT_BENCHSUPPORT_H_

#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tongwell::bench {

// The number of calls to the global operator new in this process so far.
uint64_t allocationCount();

// Counts the allocations of a benchmark loop and reports them per iteration
// as the counter "allocs" when it goes out of scope. Declare it just before
// the loop.
class AllocationsPerIteration {
 public:
  explicit AllocationsPerIteration(benchmark::State& state) : state_(state), start_(allocationCount()) {}
  ~AllocationsPerIteration() {
    state_.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - start_),
                                                   benchmark::Counter::kAvgIterations);
  }
  AllocationsPerIteration(const AllocationsPerIteration&) = delete;
  AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

 private:
  benchmark::State& state_;
  uint64_t start_;
};

// The target an operation answers to, as scripts/bench reports it.
enum class Target {
  kIcuCalls,  // at most 1.3 times the baseline of the ICU calls it must make
  kTable,     // at most 2 times a binary search of the table, no allocation on a hit
  kScaling,   // the cost per item at 1,000 items at most 3 times that at 100
  kNone,      // measured and reported, with no target of its own
};

// Labels the benchmark with its target; call it once, after the loop. With
// `keptLimit`, the benchmark is also paired with BM_<Operation>_KeptBaseline
// (the same work with ICU's objects kept, as a caller who cares keeps them),
// and its ratio to that must be at most `keptLimit`.
void setTarget(benchmark::State& state, Target target, double keptLimit = 0);

// Labels a scaling benchmark with its target and reports state.range(0)
// items per iteration.
void setScaling(benchmark::State& state, double keptLimit = 0);

// The same for a layout whose 100,000 items answer to the cost per item at
// `reference` items instead of at 1,000.
void setScalingFrom(benchmark::State& state, int64_t reference);

// Hands out the entries of a list in turn, from the first again after the last.
template <typename T>
class Cycle {
 public:
  explicit Cycle(const std::vector<T>& items) : items_(items) {}
  const T& next() {
    const T& item = items_[position_];
    if (++position_ == items_.size()) position_ = 0;
    return item;
  }

 private:
  const std::vector<T>& items_;
  size_t position_ = 0;
};

// Language identifiers as callers pass them: keys of the supported-language
// table in hyphen form, one per common writing system and region variant.
const std::vector<std::string>& supportedIdentifiers();

// Identifiers that are no table key as written but whose canonical form is
// one (underscore forms, deprecated codes).
const std::vector<std::string>& canonicalizableIdentifiers();

// A user's preferred languages, most preferred first.
const std::vector<std::string>& preferredLanguages();

// One icu::LocaleMatcher over `supported`, each identifier parsed here as an
// operation that receives it as text must parse it, answering nothing rather
// than a default locale when nothing matches.
icu::LocaleMatcher buildMatcher(const std::vector<std::string>& supported);

// The position among the supported locales of the best match for `desired`
// (parsed here), or for the list of them taken together; -1 for none.
int32_t bestMatch(const icu::LocaleMatcher& matcher, const std::string& desired);
int32_t bestMatch(const icu::LocaleMatcher& matcher, const std::vector<std::string>& desired);

// ICU's ISO 639 language codes and ISO 3166 region codes, in ICU's order.
const std::vector<std::string>& isoLanguageCodes();
const std::vector<std::string>& isoRegionCodes();

// `count` distinct well-formed identifiers of real languages and regions, as a
// large available list would hold them ("fr-CA", "sw-KE", ...).
std::vector<std::string> availableLanguages(size_t count);

}  // namespace tongwell::bench

#endif  // TONGWELL_BENCH_SUPPORT_BENCHSUPPORT_H_
