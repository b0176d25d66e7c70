"""How Python values cross into the library and back: wrong types raise
TypeError, absent is None, sets are frozensets, codes are IntEnums."""

import enum

import pytest

import tongwell as t


class NotText:
    def __str__(self):
        return "en"


class NoInit(t.LQLanguageCarousel):
    def __init__(self):  # forgets super().__init__()
        pass


@pytest.mark.parametrize(
    "call",
    [
        pytest.param(lambda: t.exemplar_for_language(b"en"), id="bytes-for-str"),
        pytest.param(lambda: t.exemplar_for_language(7), id="int-for-str"),
        pytest.param(lambda: t.exemplar_for_language(NotText()), id="object-for-str"),
        pytest.param(lambda: t.exemplar_for_language("\ud800"), id="lone-surrogate"),
        pytest.param(lambda: t.exemplar_for_language(), id="missing-argument"),
        pytest.param(lambda: t.minimized_languages_from_languages("en"), id="str-for-list"),
        pytest.param(lambda: t.minimized_languages_from_languages(b"en"), id="bytes-for-list"),
        pytest.param(lambda: t.minimized_languages_from_languages(["en", 3]), id="int-in-list"),
        pytest.param(lambda: t.minimized_languages_from_languages({"en"}), id="set-for-list"),
        pytest.param(lambda: t.abbreviations_for_languages(None), id="none-for-required-list"),
        pytest.param(lambda: t.languages_for_region("IN", threshold="popular"), id="str-for-code"),
        pytest.param(lambda: t.languages_for_region("IN", threshold=2 ** 70), id="code-out-of-range"),
        pytest.param(lambda: t.languages_for_region("IN", colour=1), id="unknown-keyword"),
        pytest.param(lambda: t.Locale(None), id="none-for-locale"),
        pytest.param(lambda: t.Locale("en").is_equivalent_to("en"), id="str-for-locale"),
        pytest.param(lambda: t.Bundle(b"/tmp"), id="bytes-for-path"),
        pytest.param(lambda: t.LanguageMatcher("en"), id="str-for-matcher-list"),
        pytest.param(lambda: t.LanguageMatcher(["en"]).matched_languages([b"en"]), id="bytes-in-matcher-list"),
        pytest.param(lambda: t.LQLanguageCarouselItem(None), id="none-for-identifier"),
        pytest.param(lambda: t.LQLanguageCarousel().ranked_items_from_items(["fr"], []), id="str-for-item"),
        pytest.param(lambda: setattr(t.LQLanguageCarousel(), "items", ["fr"]), id="str-for-items"),
        pytest.param(lambda: NoInit.init_with_items(None), id="subclass-without-super-init"),
        pytest.param(lambda: t.LQLanguageCarousel.init_with_items.__func__(int, None), id="init-with-items-of-int"),
    ],
)
def test_wrong_types_raise_type_error(call):
    with pytest.raises(TypeError):
        call()


@pytest.mark.parametrize(
    "call,expected",
    [
        (lambda: t.exemplar_for_language(None), None),
        (lambda: t.base_language_from_language(None), None),
        (lambda: t.language_from_language("fr-FR", None), "fr-FR"),
        (lambda: t.display_name_for_language(None), None),
        (lambda: t.display_name_for_region(None, "en"), None),
        (lambda: t.minimized_languages_from_languages(None), []),
        (lambda: t.matched_languages_from_available_languages(None, None), []),
        (lambda: t.related_languages_for_language(None), []),
        (lambda: t.spoken_languages_for_language(None), []),
        (lambda: t.Bundle("").localized_string_in_device_language_for_key(None), None),
        # Region codes are case-sensitive in the library (the tool upper-cases what users type).
        (lambda: t.containing_continent_of_region("us"), None),
    ],
)
def test_absent_is_none(call, expected):
    assert call() == expected


def test_sequences_of_any_kind_are_lists():
    assert t.abbreviations_for_languages(("en-US", "ko")) == t.abbreviations_for_languages(["en-US", "ko"])
    assert t.minimized_languages_from_languages(("de", "fr")) == t.minimized_languages_from_languages(["de", "fr"])


def test_sets_are_frozensets():
    for catalogue in (t.supported_languages(), t.supported_regions(), t.available_spoken_languages()):
        assert isinstance(catalogue, frozenset) and catalogue
    assert "zh-Hant-TW" in t.supported_languages()
    assert "KP" not in t.supported_regions()


def test_codes_are_int_enums():
    for code in (t.RegionLanguageThreshold, t.RegionLanguageFilter, t.DayPeriodPosition,
                 t.DisplayNameContext, t.DisplayNameLength):
        assert issubclass(code, enum.IntEnum)
        assert code.__module__ == "tongwell"
    assert t.RegionLanguageThreshold.POPULAR == 2
    position = t.Locale("en_US").position_of_day_period_in_formatted_time()
    assert position is t.DayPeriodPosition.AFTER_HOUR


def test_locale_is_a_value():
    locale = t.Locale("zh-Hant_TW@calendar=japanese")
    assert (locale.language_code, locale.script_code, locale.region_code) == ("zh", "Hant", "TW")
    assert locale.language_identifier == "zh-Hant-TW"
    assert t.Locale("fr").region_code is None
    assert t.Locale("en_US") == t.Locale.locale_with_identifier("en_US")
    assert len({t.Locale("en_US"), t.Locale("en_US"), t.Locale("en_GB")}) == 2
    assert repr(t.Locale("en_US")) == "Locale('en_US')"
    with pytest.raises(AttributeError):
        locale.identifier = "fr"


def test_malformed_locale_has_absent_subtags():
    locale = t.Locale("%%%-" * 100)
    assert locale.language_code is None and locale.region_code is None
    assert t.Locale("").numbering_system() == "latn"


def test_constants():
    assert t.LQ_BACKSTOP_LANGUAGE == "en-US"
    assert t.LQ_BACKSTOP_LOCALE == "en_US"
    assert t.VERSION_NUMBER == 74.0
    assert t.__version__ == "74.0"
    assert t.VERSION_STRING.endswith("\n")
    assert isinstance(t.LQUtilities.bundle(), t.Bundle)
    assert t.Bundle("/x") == t.Bundle("/x") and t.Bundle("/x").path == "/x"


def test_docstrings_come_from_the_headers():
    assert "canonical form" in t.exemplar_for_language.__doc__
    assert "subdivision" in t.languages_for_region.__doc__
    assert t.Locale.numbering_system.__doc__


HOSTILE_TEXT = ["", "é" * 300, "\u0000abc", "zh-" + "x" * 5000, "\U0001F600-US", "a\u0301", "-", "_@=;", "en_US@" * 50]
TEXT_OPERATIONS = [
    t.exemplar_for_language, t.base_language_from_language, t.script_code_from_language,
    t.related_languages_for_language, t.spoken_languages_for_language, t.regions_for_language,
    t.languages_for_region, t.exemplar_region_for_language, t.containing_continent_of_region,
    t.containing_region_of_region, t.display_name_for_language, t.display_name_for_region,
    lambda text: t.language_from_language(text, text),
    lambda text: t.display_name_for_language("fr", text),
    lambda text: t.Locale(text).localized_string_for_numbering_system(text),
    lambda text: t.Locale(text).available_numbering_systems(),
    lambda text: t.Locale(text).country_code_top_level_domains_using_punycode(True),
    lambda text: t.Locale(text).position_of_day_period_in_formatted_time(),
    lambda text: t.minimized_languages_from_languages([text, "en"]),
    lambda text: t.abbreviations_for_languages([text], minimize_variants=True),
    lambda text: t.Bundle(text).localized_string_in_device_language_for_key(text),
]


@pytest.mark.parametrize("operation", TEXT_OPERATIONS)
def test_malformed_text_gets_an_answer(operation):
    for text in HOSTILE_TEXT:
        answer = operation(text)
        assert answer is None or isinstance(answer, (str, list, int))


def test_stubs_name_what_the_module_has():
    import ast
    import os

    with open(os.path.join(os.path.dirname(t.__file__), "__init__.pyi"), encoding="utf-8") as file:
        tree = ast.parse(file.read())
    stubbed = {node.name for node in tree.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    stubbed |= {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    assert stubbed == set(t.__all__) | {"__version__"}
    stubbed_members = {(node.name, member.name) for node in tree.body if isinstance(node, ast.ClassDef)
                       for member in node.body if isinstance(member, ast.FunctionDef)}
    stubbed_members |= {(node.name, member.target.id) for node in tree.body if isinstance(node, ast.ClassDef)
                        for member in node.body if isinstance(member, ast.AnnAssign)}
    for class_name in ("Locale", "Bundle", "LQUtilities", "LQLanguageCarouselItem", "LQLanguageCarousel",
                       "LanguageMatcher", "LanguageRange", "Negotiation", "LanguageChoice"):
        members = {name for name in vars(getattr(t, class_name)) if not name.startswith("_")}
        stubbed_public = {member for owner, member in stubbed_members if owner == class_name and member[0] != "_"}
        assert members == stubbed_public, class_name
