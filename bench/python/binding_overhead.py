#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""What the Python binding adds to a C++ call, and Babel beside it.

Times, in one run and on the inputs of inputs.json:
  - tongwell.exemplar_for_language, tongwell.display_name_for_language,
    LanguageMatcher.negotiate on a kept matcher (preferences as lists and as
    headers) and tongwell.negotiate_language from Python, beside the same
    calls in C++ through libtongwell.so (the BindingCallCost program); the
    difference is the binding's overhead, which for the kept matcher's
    negotiate must be at most OVERHEAD_TARGET_NS;
  - Babel's Locale.parse, Locale.get_display_name and territory languages
    beside tongwell's Locale, display_name_for_language and
    languages_for_region, Babel both per call and with its Locale objects kept,
    and babel.negotiate_locale beside tongwell.negotiate_language.

Each figure is the median of --repeats repetitions of CPU time per call; each
repetition runs every workload once, in a random order.
Prints a Markdown table.
  binding_overhead.py --call-cost build-bench/bench/python/BindingCallCost [--repeats N] [--smoke]
"""

import argparse
import collections
import json
import os
import random
import statistics
import subprocess
import sys
import time
import timeit

import babel
import babel.languages
from babel import Locale as BabelLocale

import tongwell

INPUTS_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "inputs.json")
MINIMUM_SHARE = 5.0  # tongwell's RegionLanguageThreshold.MINIMUM: a share of at least 0.05
OVERHEAD_TARGET_NS = 1000  # LanguageMatcher.negotiate from Python beside the C++ call
# Python call -> (C++ benchmark of BindingCallCost, whether the overhead target applies).
OVERHEAD_ROWS = (
    ("exemplar", "ExemplarForLanguage", False),
    ("display name", "DisplayNameForLanguage", False),
    ("LanguageMatcher.negotiate (list)", "KeptMatcherNegotiate", True),
    ("LanguageMatcher.negotiate (header)", "KeptMatcherNegotiateHeader", True),
    ("negotiate_language", "NegotiateLanguage", False),
)


def per_call_once(statement, calls, number):
    """The CPU time of one call, in nanoseconds, over `number` runs of the statement."""
    return timeit.Timer(statement, timer=time.process_time).timeit(number=number) / (number * calls) * 1e9


def cxx_per_call_once(program, smoke):
    """One run of the C++ figures: benchmark name -> CPU nanoseconds per call."""
    arguments = [program, "--benchmark_format=json", "--benchmark_min_time=%s" % ("0.000001" if smoke else "0.1")]
    report = json.loads(subprocess.run([*arguments, INPUTS_PATH], check=True, capture_output=True,
                                       text=True).stdout)
    # One iteration makes one call per input; items_per_second counts the calls per CPU second.
    return {run["name"]: 1e9 / run["items_per_second"] for run in report["benchmarks"]}


def territory_languages_babel(territory):
    info = babel.languages.get_territory_language_info(territory)
    return sorted((language for language, data in info.items() if data["population_percent"] >= MINIMUM_SHARE),
                  key=lambda language: -info[language]["population_percent"])


def python_workloads(inputs):
    """Each workload: (name, {variant: (statement as a callable, calls per statement)})."""
    languages = inputs["exemplar"]
    pairs = inputs["display_name"]
    identifiers = inputs["locale_parse"]
    territories = inputs["territory"]
    available = inputs["negotiation"]["available"]
    preferences = inputs["negotiation"]["preferred"]
    headers = [", ".join(preferred) for preferred in preferences]
    negotiate = tongwell.negotiate_language
    kept_negotiate = tongwell.LanguageMatcher(available).negotiate
    kept = [(BabelLocale.parse(language, sep="-"), BabelLocale.parse(display, sep="-")) for language, display in pairs]
    context = tongwell.DisplayNameContext.LIST_OR_MENU
    exemplar = tongwell.exemplar_for_language
    display_name = tongwell.display_name_for_language
    return [
        ("exemplar", {"tongwell": (lambda: [exemplar(language) for language in languages], len(languages))}),
        ("display name", {
            "tongwell": (lambda: [display_name(language, display, context) for language, display in pairs], len(pairs)),
            "babel per call": (lambda: [BabelLocale.parse(language, sep="-").get_display_name(
                BabelLocale.parse(display, sep="-")) for language, display in pairs], len(pairs)),
            "babel kept": (lambda: [language.get_display_name(display) for language, display in kept], len(pairs)),
        }),
        ("locale parse", {
            "tongwell": (lambda: [tongwell.Locale(identifier) for identifier in identifiers], len(identifiers)),
            "babel": (lambda: [BabelLocale.parse(identifier) for identifier in identifiers], len(identifiers)),
        }),
        ("territory languages", {
            "tongwell": (lambda: [tongwell.languages_for_region(territory,
                                                                threshold=tongwell.RegionLanguageThreshold.MINIMUM)
                                  for territory in territories], len(territories)),
            "babel": (lambda: [territory_languages_babel(territory) for territory in territories], len(territories)),
        }),
        ("LanguageMatcher.negotiate (list)", {
            "tongwell": (lambda: [kept_negotiate(preferred) for preferred in preferences], len(preferences))}),
        ("LanguageMatcher.negotiate (header)", {
            "tongwell": (lambda: [kept_negotiate(header) for header in headers], len(headers))}),
        ("negotiation", {
            "tongwell": (lambda: [negotiate(available, preferred) for preferred in preferences], len(preferences)),
            "babel": (lambda: [babel.negotiate_locale(preferred, available, sep="-") for preferred in preferences],
                      len(preferences)),
        }),
        ("python loop alone", {"len()": (lambda: [len(language) for language in languages], len(languages))}),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--call-cost", required=True, help="the BindingCallCost program")
    parser.add_argument("--repeats", type=int, default=10)
    parser.add_argument("--smoke", action="store_true", help="run each workload for a moment: a check, not a timing")
    options = parser.parse_args()
    repeats = 1 if options.smoke else options.repeats
    number = 1 if options.smoke else 20000

    with open(INPUTS_PATH, encoding="utf-8") as file:
        inputs = json.load(file)
    workloads = python_workloads(inputs)
    for _, variants in workloads:  # first calls load data and fill caches
        for statement, _calls in variants.values():
            statement()
    # Each repetition runs every Python workload and the C++ program once, in a
    # random order, so that a change of the machine's load falls on all of them.
    samples = collections.defaultdict(list)
    jobs = [("c++", None)] + [(name, variant) for name, variants in workloads for variant in variants]
    statements = {(name, variant): statement for name, variants in workloads
                  for variant, statement in variants.items()}
    for _ in range(repeats):
        random.shuffle(jobs)
        for job in jobs:
            if job[0] == "c++":
                for benchmark, nanoseconds in cxx_per_call_once(options.call_cost, options.smoke).items():
                    samples[("c++", benchmark)].append(nanoseconds)
            else:
                statement, calls = statements[job]
                samples[job].append(per_call_once(statement, calls, max(1, number // calls)))
    figures = {job: statistics.median(values) for job, values in samples.items()}

    print("Python %s, Babel %s; median of %d repetitions, CPU time per call." % (
        sys.version.split()[0], babel.__version__, repeats))
    print()
    print("| Call | C++ (ns) | Python (ns) | Binding overhead (ns) | Target | Result |")
    print("|---|---:|---:|---:|---|---|")
    for name, benchmark, targeted in OVERHEAD_ROWS:
        workload = "negotiation" if name == "negotiate_language" else name
        cxx_ns = figures[("c++", benchmark)]
        overhead = figures[(workload, "tongwell")] - cxx_ns
        target, result = ("≤ %d ns" % OVERHEAD_TARGET_NS, "met" if overhead <= OVERHEAD_TARGET_NS else "**missed**") \
            if targeted else ("", "")
        print("| %s | %.0f | %.0f | %.0f | %s | %s |" % (name, cxx_ns, figures[(workload, "tongwell")], overhead,
                                                        target, result))
    print("| (a Python loop calling len()) | | %.0f | | | |" % figures[("python loop alone", "len()")])
    print()
    print("| Job | tongwell (ns) | Babel (ns) | Babel ÷ tongwell |")
    print("|---|---:|---:|---:|")
    for name, babel_variant in (("display name", "babel per call"), ("display name", "babel kept"),
                                ("locale parse", "babel"), ("territory languages", "babel"),
                                ("negotiation", "babel")):
        ours = figures[(name, "tongwell")]
        theirs = figures[(name, babel_variant)]
        label = name if babel_variant == "babel" else "%s (%s)" % (name, babel_variant.replace("babel ", "Babel "))
        print("| %s | %.0f | %.0f | %.2f |" % (label, ours, theirs, theirs / ours))


if __name__ == "__main__":
    main()
