# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""The module and the tool give the same answer for the same input.

Each row: an id, the Python call, and the tool's arguments for the same
operation. Sets are compared in the tool's sorted form.
"""

import os

import pytest

import tongwell as t
from conftest import as_json

Locale = t.Locale
Threshold = t.RegionLanguageThreshold
Filter = t.RegionLanguageFilter
Context = t.DisplayNameContext


def cases(*rows):
    return pytest.mark.parametrize("call,arguments", [pytest.param(c, a, id=i) for i, c, a in rows])


def check(tool, call, arguments):
    assert as_json(call()) == tool(arguments)


@cases(
    ("supported", lambda: t.supported_languages(), ["supported-languages"]),
    ("exemplar", lambda: t.exemplar_for_language("ja"), ["exemplar", "ja"]),
    ("exemplar-canonical", lambda: t.exemplar_for_language("zh_TW"), ["exemplar", "zh_TW"]),
    ("exemplar-unknown", lambda: t.exemplar_for_language("qqq"), ["exemplar", "qqq"]),
    ("exemplar-empty", lambda: t.exemplar_for_language(""), ["exemplar", ""]),
    ("base-language", lambda: t.base_language_from_language("zh-TW"), ["base-language", "zh-TW"]),
    ("base-language-plain", lambda: t.base_language_from_language("en"), ["base-language", "en"]),
    ("script", lambda: t.script_code_from_language("sr-RS"), ["script-code", "sr-RS"]),
    ("script-none", lambda: t.script_code_from_language("zzz"), ["script-code", "zzz"]),
    ("replace-region", lambda: t.language_from_language("zh-TW", "HK"), ["replace-region", "zh-TW", "HK"]),
    ("replace-empty", lambda: t.language_from_language("fr-FR", ""), ["replace-region", "fr-FR", ""]),
    ("equivalent", lambda: Locale("zh_TW").is_equivalent_to(Locale("zh-Hant-TW")),
     ["equivalent", "--locale", "zh_TW", "zh-Hant-TW"]),
    ("not-equivalent", lambda: Locale("en").is_equivalent_to(Locale("en-GB")),
     ["equivalent", "--locale", "en", "en-GB"]),
)
def test_identifiers(tool, call, arguments):
    check(tool, call, arguments)


@cases(
    ("minimized", lambda: t.minimized_languages_from_languages(["en-GB", "fr-CA", "de", "ja", "es-419"]),
     ["minimized-languages", "en-GB", "fr-CA", "de", "ja", "es-419"]),
    ("device-language", lambda: t.device_language(), ["device-language"]),
    ("base-system", lambda: t.base_system_languages(), ["base-system-languages"]),
    ("matched", lambda: t.matched_languages_from_available_languages(["en-GB", "fr-FR"], ["fr-CA", "en-US"]),
     ["matched-languages", "--available", "en-GB,fr-FR", "--preferred", "fr-CA,en-US"]),
    ("kept-matcher", lambda: t.LanguageMatcher(["en-GB", "fr-FR", "de"]).matched_languages(["de-AT", "fr-CA"]),
     ["matched-languages", "--available", "en-GB,fr-FR,de", "--preferred", "de-AT,fr-CA"]),
    ("kept-matcher-header",
     lambda: t.LanguageMatcher(["en-GB", "fr-FR", "de"]).matched_languages("de-AT;q=0.5, fr-CA, *"),
     ["matched-languages", "--available", "en-GB,fr-FR,de", "--preferred", "de-AT;q=0.5, fr-CA, *"]),
    ("matched-empty", lambda: t.matched_languages_from_available_languages([], ["de"]),
     ["matched-languages", "--available", "", "--preferred", "de"]),
    ("related", lambda: t.related_languages_for_language("hi-IN"), ["related-languages", "hi-IN"]),
    ("add-related", lambda: t.languages_by_adding_related_languages_to_languages(["en", "hi", "ja"]),
     ["add-related-languages", "en", "hi", "ja"]),
    ("abbreviations", lambda: t.abbreviations_for_languages(["en-US", "en-GB", "ko", "fr-CA"]),
     ["abbreviations", "en-US", "en-GB", "ko", "fr-CA"]),
    ("abbreviations-minimized", lambda: t.abbreviations_for_languages(["en-US", "fr-CA"], minimize_variants=True),
     ["abbreviations", "en-US", "fr-CA", "--minimize-variants"]),
    ("spoken", lambda: t.spoken_languages_for_language("zh-Hant-TW"), ["spoken-languages", "zh-Hant-TW"]),
    ("spoken-list", lambda: t.spoken_languages_for_languages(["en-IN", "pt-BR"], include_languages_for_region=True),
     ["spoken-languages", "en-IN", "pt-BR", "--include-region-languages"]),
    ("available-spoken", lambda: t.available_spoken_languages(), ["available-spoken-languages"]),
)
def test_languages(tool, call, arguments):
    check(tool, call, arguments)


@cases(
    ("region", lambda: t.languages_for_region("CH"), ["region-languages", "CH"]),
    ("subdivision", lambda: t.languages_for_region("IN", subdivision="KA", threshold=Threshold.MINIMUM),
     ["region-languages", "IN", "--subdivision", "KA", "--threshold", "minimum"]),
    ("popular-keyboard", lambda: t.languages_for_region("IN", threshold=Threshold.POPULAR,
                                                        filter=Filter.KEYBOARD_LANGUAGES),
     ["region-languages", "IN", "--threshold", "popular", "--filter", "keyboard"]),
    ("unknown-region", lambda: t.languages_for_region("QQ"), ["region-languages", "QQ"]),
    ("any-threshold", lambda: t.languages_for_region("BE", threshold=7), ["region-languages", "BE", "--threshold", "7"]),
    ("regions-for", lambda: t.regions_for_language("fr", Threshold.POPULAR),
     ["regions-for-language", "fr", "--threshold", "popular"]),
    ("supported-regions", lambda: t.supported_regions(), ["supported-regions"]),
    ("exemplar-region", lambda: t.exemplar_region_for_language("fr"), ["exemplar-region", "fr"]),
    ("exemplar-region-en", lambda: t.exemplar_region_for_language("en"), ["exemplar-region", "en"]),
    ("continents", lambda: t.available_continents(), ["continents"]),
    ("continent", lambda: t.containing_continent_of_region("US"), ["containing-continent", "US"]),
    ("containing", lambda: t.containing_region_of_region("US"), ["containing-region", "US"]),
    ("containing-world", lambda: t.containing_region_of_region("001"), ["containing-region", "001"]),
    ("domains", lambda: Locale("en_GB").country_code_top_level_domains_using_punycode(False),
     ["top-level-domains", "--locale", "en_GB"]),
    ("domains-punycode", lambda: Locale("zh_CN").country_code_top_level_domains_using_punycode(punycode=True),
     ["top-level-domains", "--locale", "zh_CN", "--punycode"]),
    ("domains-none", lambda: Locale("fr").country_code_top_level_domains_using_punycode(),
     ["top-level-domains", "--locale", "fr"]),
)
def test_regions(tool, call, arguments):
    check(tool, call, arguments)


@cases(
    ("language", lambda: t.display_name_for_language("fr", "de"), ["language-name", "fr", "--display-language", "de"]),
    ("language-user", lambda: t.display_name_for_language("cmn-TW"), ["language-name", "cmn-TW"]),
    ("language-context", lambda: t.display_name_for_language("fr", "fr", Context.BEGINNING_OF_SENTENCE),
     ["language-name", "fr", "--display-language", "fr", "--context", "4"]),
    ("language-unknown", lambda: t.display_name_for_language("qqq-x", "en"),
     ["language-name", "qqq-x", "--display-language", "en"]),
    ("language-locale", lambda: Locale("de_DE").localized_string_for_language("en-US", length=t.DisplayNameLength.SHORT),
     ["language-name", "en-US", "--locale", "de_DE", "--length", "1"]),
    ("region", lambda: t.display_name_for_region("FR", "de"), ["region-name", "FR", "--display-language", "de"]),
    ("region-short", lambda: t.display_name_for_region("GB", "en", short=True),
     ["region-name", "GB", "--display-language", "en", "--short"]),
    ("region-unknown", lambda: t.display_name_for_region("QQ", "en"), ["region-name", "QQ", "--display-language", "en"]),
    ("region-locale", lambda: Locale("fr_FR").localized_string_for_region("DE", Context.LIST_OR_MENU),
     ["region-name", "DE", "--locale", "fr_FR", "--context", "3"]),
)
def test_names(tool, call, arguments):
    check(tool, call, arguments)


@cases(
    ("numbering", lambda: Locale("ar_EG").numbering_system(), ["numbering-system", "--locale", "ar_EG"]),
    ("numbering-keyword", lambda: Locale("ar_EG@numbers=latn").numbering_system(),
     ["numbering-system", "--locale", "ar_EG@numbers=latn"]),
    ("numbering-systems", lambda: Locale("hi_IN").available_numbering_systems(),
     ["numbering-systems", "--locale", "hi_IN"]),
    ("sample", lambda: Locale("ar_EG").localized_string_for_numbering_system("arab"),
     ["numbering-sample", "--locale", "ar_EG", "arab"]),
    ("sample-short", lambda: Locale("th_TH").localized_string_for_numbering_system("thai", short=True),
     ["numbering-sample", "--locale", "th_TH", "thai", "--short"]),
    ("day-period-after", lambda: Locale("en_US").position_of_day_period_in_formatted_time(),
     ["day-period-position", "--locale", "en_US"]),
    ("day-period-before", lambda: Locale("ko_KR").position_of_day_period_in_formatted_time(),
     ["day-period-position", "--locale", "ko_KR"]),
    ("day-period-none", lambda: Locale("de_DE").position_of_day_period_in_formatted_time(),
     ["day-period-position", "--locale", "de_DE"]),
)
def test_presentation(tool, call, arguments):
    check(tool, call, arguments)


BUNDLES = os.environ.get("TONGWELL_TEST_BUNDLES", "")
STRINGS = os.path.join(BUNDLES, "strings-bundle")


@pytest.mark.skipif(not BUNDLES, reason="the test bundles are not built (TONGWELL_TEST_BUNDLES is empty)")
@cases(
    ("key", lambda: t.Bundle(STRINGS).localized_string_in_device_language_for_key("greeting"),
     ["localized-string", "--bundle", STRINGS, "greeting"]),
    ("missing-key", lambda: t.Bundle(STRINGS).localized_string_in_device_language_for_key("farewell"),
     ["localized-string", "--bundle", STRINGS, "farewell"]),
)
def test_localized_strings(tool, call, arguments):
    check(tool, call, arguments)


def identifiers(items):
    return [item.language_identifier if item is not None else None for item in items]


def items(*languages):
    return [t.LQLanguageCarouselItem(language) for language in languages]


@cases(
    ("rank", lambda: identifiers(t.LQLanguageCarousel().ranked_items_from_items(
        items("ja", "fr-FR", "de", "en-US"), [], ["de-CH", "fr"])),
     ["rank-items", "ja", "fr-FR", "de", "en-US", "--preferred", "de-CH,fr"]),
    ("rank-region", lambda: identifiers(t.LQLanguageCarousel().ranked_items_from_items(
        items("ja", "it", "de", "fr"), ["ja"], None, "CH")),
     ["rank-items", "ja", "it", "de", "fr", "--system", "ja", "--region", "CH"]),
    ("carousel", lambda: identifiers(t.LQLanguageCarousel.init_with_items(items("fr", "de", "fr")).queue),
     ["carousel", "fr", "de", "fr"]),
)
def test_carousel(tool, call, arguments):
    check(tool, call, arguments)
