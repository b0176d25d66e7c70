# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Negotiation and language pickers: the module against the tool, and the
results as immutable values."""

import pytest

import tongwell as t
from conftest import as_json


def negotiation_json(result):
    return {"language": result.language, "preference": result.preference,
            "preferenceIndex": result.preference_index, "kind": result.kind.name.lower()}


def ranges_json(ranges):
    return [{"range": entry.range, "weight": entry.weight} for entry in ranges]


def choices_json(choices):
    return [{"code": c.code, "name": c.name, "endonym": c.endonym, "codeOnly": c.code_only} for c in choices]


@pytest.mark.parametrize("call,arguments", [
    pytest.param(lambda: ranges_json(t.parse_accept_language("fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5")),
                 ["parse-accept-language", "fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5"], id="parse"),
    pytest.param(lambda: ranges_json(t.parse_accept_language(";;q=x,")), ["parse-accept-language", ";;q=x,"],
                 id="parse-malformed"),
    pytest.param(lambda: negotiation_json(t.negotiate_language(["en", "fr", "de"], ["fr-CH", "en"])),
                 ["negotiate", "--available", "en,fr,de", "--preferred", "fr-CH,en"], id="negotiate-list"),
    pytest.param(lambda: negotiation_json(t.negotiate_language(["en-US", "da"], "nb, en;q=0.5",
                                                               minimum=t.MatchKind.REGION)),
                 ["negotiate", "--available", "en-US,da", "--accept-language", "nb, en;q=0.5", "--minimum", "region"],
                 id="negotiate-header"),
    pytest.param(lambda: negotiation_json(t.negotiate_language(["en", "fr"], ["ja"], default_language="fr")),
                 ["negotiate", "--available", "en,fr", "--preferred", "ja", "--default", "fr"], id="negotiate-default"),
    pytest.param(lambda: t.fallback_chain("zh-HK"), ["fallback-chain", "zh-HK"], id="fallback"),
    pytest.param(lambda: t.fallback_chain("pt-AO"), ["fallback-chain", "pt-AO"], id="fallback-parent"),
    pytest.param(lambda: t.user_languages(), ["user-languages"], id="user-languages"),
    pytest.param(lambda: choices_json(t.language_choices(["de-AT", "zh-TW", "zh-CN", "qqq"], display_language="de")),
                 ["language-choices", "de-AT", "zh-TW", "zh-CN", "qqq", "--display-language", "de"], id="choices"),
    pytest.param(lambda: t.find_languages("deu", display_language="en"),
                 ["find-language", "deu", "--display-language", "en"], id="find-code"),
    pytest.param(lambda: t.find_languages("franz", display_language="de"),
                 ["find-language", "franz", "--display-language", "de"], id="find-name"),
])
def test_negotiation_against_tool(tool, call, arguments):
    assert as_json(call()) == tool(arguments)


# Deprecated codes and their names, and a language with a region by the
# name the library gives it.
@pytest.mark.parametrize("query,display_language,first", [
    ("tl", "en", "fil"),
    ("tagalog", "en", "fil"),
    ("English (Canada)", "en", "en-CA"),
    ("Deutsch (Österreich)", "en", "de-AT"),
])
def test_find_languages_first(query, display_language, first):
    assert t.find_languages(query, display_language=display_language)[0] == first


def test_results_are_immutable_values():
    result = t.negotiate_language(["en", "fr"], "fr-CA")
    assert (result.language, result.kind) == ("fr", t.MatchKind.REGION)
    assert result == t.negotiate_language(["en", "fr"], ["fr-CA"])
    with pytest.raises(AttributeError):
        result.language = "en"
    entry = t.parse_accept_language("de;q=0.5")[0]
    with pytest.raises(AttributeError):
        entry.weight = 1.0
    assert issubclass(t.MatchKind, int)


@pytest.mark.parametrize("call", [
    lambda: t.negotiate_language("en", ["fr"]),
    lambda: t.negotiate_language(["en"], None),
    lambda: t.negotiate_language(["en"], ["fr"], minimum=17),
    lambda: t.parse_accept_language(None),
    lambda: t.find_languages(b"de"),
])
def test_negotiation_wrong_arguments(call):
    with pytest.raises((TypeError, ValueError)):
        call()


# A kept matcher negotiates as negotiate_language does over the same list,
# from a list or a header, with the same options.
@pytest.mark.parametrize("preferred,options", [
    (["fr-CH", "en"], {}),
    ("nb, en;q=0.5", {"minimum": t.MatchKind.REGION}),
    (["ja"], {"default_language": "fr"}),
    ("ja, *;q=0.5", {"default_language": "de"}),
    ([], {}),
])
def test_kept_matcher_negotiates_alike(preferred, options):
    available = ["en-US", "fr", "da", "no"]
    kept = t.LanguageMatcher(available).negotiate(preferred, **options)
    assert kept == t.negotiate_language(available, preferred, **options)
    assert type(kept) is t.Negotiation


# A header gives a kept matcher the languages it names, highest weight first;
# the wildcard names none.
@pytest.mark.parametrize("header,languages", [
    ("de-AT;q=0.5, fr-CA, *", ["fr-CA", "de-AT"]),
    ("*, en;q=0.1", ["en"]),
    ("de;q=0", []),
    ("", []),
])
def test_kept_matcher_matches_a_header(header, languages):
    matcher = t.LanguageMatcher(["en-GB", "fr-FR", "de"])
    assert matcher.matched_languages(header) == matcher.matched_languages(languages)


@pytest.mark.parametrize("call", [
    lambda: t.LanguageMatcher(["en"]).negotiate(None),
    lambda: t.LanguageMatcher(["en"]).negotiate([b"en"]),
    lambda: t.LanguageMatcher(["en"]).negotiate(["fr"], minimum=17),
    lambda: t.LanguageMatcher(["en"]).negotiate(["fr"], "de"),
])
def test_kept_matcher_negotiate_wrong_arguments(call):
    with pytest.raises((TypeError, ValueError)):
        call()


@pytest.mark.parametrize("call,error,message", [
    (lambda m: m.negotiate(), TypeError, "negotiate() missing 1 required positional argument: 'preferred'"),
    (lambda m: m.negotiate(["fr"], colour=1), TypeError, "negotiate() got an unexpected keyword argument 'colour'"),
    (lambda m: m.negotiate(["fr"], preferred=["de"]), TypeError,
     "negotiate() got multiple values for argument 'preferred'"),
    (lambda m: m.negotiate(3), TypeError, "negotiate() argument 'preferred' must be str or a sequence of str, not int"),
    (lambda m: m.negotiate(["fr", b"de"]), TypeError, "negotiate() item 1 of argument 'preferred' must be str, not bytes"),
    (lambda m: m.negotiate("\ud800"), ValueError, "negotiate() argument 'preferred' is not valid Unicode"),
    (lambda m: m.negotiate(["fr", "\udc00"]), ValueError, "negotiate() item 1 of argument 'preferred' is not valid"),
    (lambda m: m.negotiate(["fr"], default_language=None), TypeError,
     "negotiate() argument 'default_language' must be str, not NoneType"),
    (lambda m: m.negotiate(["fr"], minimum=1.0), TypeError,
     "negotiate() argument 'minimum' must be MatchKind or str, not float"),
    (lambda m: m.negotiate(["fr"], minimum="closest"), ValueError, "'closest' is not a MatchKind label"),
])
def test_kept_matcher_negotiate_errors_name_the_argument(call, error, message):
    with pytest.raises(error) as raised:
        call(t.LanguageMatcher(["en"]))
    assert str(raised.value).startswith(message)


def test_kept_matcher_negotiate_takes_options_by_name_only():
    import inspect

    assert str(inspect.signature(t.LanguageMatcher.negotiate)) == (
        "(self, /, preferred, *, default_language='', minimum=<MatchKind.RELATED: 3>)")
    matcher = t.LanguageMatcher(["en-US", "da"])
    assert matcher.negotiate(preferred="nb", minimum="region", default_language="en-US") == (
        "en-US", None, None, t.MatchKind.DEFAULT)
