# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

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
        pytest.param(lambda: t.exemplar_for_language(), id="missing-argument"),
        pytest.param(lambda: t.minimized_languages_from_languages("en"), id="str-for-list"),
        pytest.param(lambda: t.minimized_languages_from_languages(b"en"), id="bytes-for-list"),
        pytest.param(lambda: t.minimized_languages_from_languages(["en", 3]), id="int-in-list"),
        pytest.param(lambda: t.minimized_languages_from_languages({"en"}), id="set-for-list"),
        pytest.param(lambda: t.abbreviations_for_languages(None), id="none-for-required-list"),
        pytest.param(lambda: t.languages_for_region("IN", threshold=b"popular"), id="bytes-for-code"),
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
    assert {name for name in stubbed if not name.startswith("_")} | {"__version__"} == set(t.__all__) | {
        "__version__"}
    stubbed_members = {(node.name, member.name) for node in tree.body if isinstance(node, ast.ClassDef)
                       for member in node.body if isinstance(member, ast.FunctionDef)}
    stubbed_members |= {(node.name, member.target.id) for node in tree.body if isinstance(node, ast.ClassDef)
                        for member in node.body if isinstance(member, ast.AnnAssign)}
    for class_name in ("Locale", "Bundle", "LQUtilities", "LQLanguageCarouselItem", "LQLanguageCarousel",
                       "LanguageMatcher", "LanguageRange", "Negotiation", "LanguageChoice"):
        members = {name for name in vars(getattr(t, class_name)) if not name.startswith("_")}
        stubbed_public = {member for owner, member in stubbed_members if owner == class_name and member[0] != "_"}
        assert members == stubbed_public, class_name


def test_a_subclass_makes_carousels_of_its_own_type_in_the_stubs_too():
    import ast
    import os

    with open(os.path.join(os.path.dirname(t.__file__), "__init__.pyi"), encoding="utf-8") as file:
        tree = ast.parse(file.read())
    carousel = next(node for node in tree.body if isinstance(node, ast.ClassDef) and node.name == "LQLanguageCarousel")
    init = next(node for node in carousel.body if isinstance(node, ast.FunctionDef) and node.name == "init_with_items")
    assert ast.unparse(init.returns) == "Self"


# ---- Results as values: every field shown, frozen, hashable, comparable

RESULTS = [
    pytest.param(lambda: t.negotiate_language(["en", "fr"], "fr-CA"), id="negotiation"),
    pytest.param(lambda: t.negotiate_language(["en"], ["ja"]), id="negotiation-without-preference"),
    pytest.param(lambda: t.parse_accept_language("fr-CH;q=0.5")[0], id="range"),
    pytest.param(lambda: t.language_choices(["qqq"], "de")[0], id="choice"),
]


@pytest.mark.parametrize("make", RESULTS)
def test_results_show_every_field_and_evaluate_back(make):
    result = make()
    shown = repr(result)
    for field in result._fields:
        assert f"{field}=" in shown
    assert eval(shown, vars(t)) == result


@pytest.mark.parametrize("make", RESULTS)
def test_results_are_frozen_hashable_values(make):
    import dataclasses
    import json

    result = make()
    assert result == make() and hash(result) == hash(make())
    assert len({result, make()}) == 1
    assert list(result._asdict()) == list(result._fields)
    assert json.loads(json.dumps(result)) == [int(v) if isinstance(v, enum.IntEnum) else v for v in result]
    assert not dataclasses.is_dataclass(result)
    with pytest.raises(AttributeError):
        result.__setattr__(result._fields[0], "x")


def test_results_read_as_before():
    negotiation = t.negotiate_language(["en", "fr"], "fr-CA")
    assert repr(negotiation) == (
        "Negotiation(language='fr', preference='fr-CA', preference_index=0, kind=MatchKind.REGION)")
    assert negotiation.kind is t.MatchKind.REGION
    assert t.language_choices(["qqq"], "de")[0].code_only


def test_a_carousel_item_shows_its_identifier_and_data():
    assert repr(t.LQLanguageCarouselItem("ja")) == "LQLanguageCarouselItem('ja', data=None)"
    item = t.LQLanguageCarouselItem("zh-Hant-TW", {"id": 3})
    assert repr(item) == "LQLanguageCarouselItem('zh-Hant-TW', data={'id': 3})"
    again = eval(repr(item), vars(t))
    assert (again.language_identifier, again.data) == (item.language_identifier, item.data)


# ---- Codes by their labels, as the tool writes them

@pytest.mark.parametrize("enumeration,member,label", [
    (t.MatchKind, t.MatchKind.REGION, "region"),
    (t.RegionLanguageThreshold, t.RegionLanguageThreshold.POPULAR, "popular"),
    (t.RegionLanguageFilter, t.RegionLanguageFilter.KEYBOARD_LANGUAGES, "keyboard"),
    (t.DisplayNameContext, t.DisplayNameContext.BEGINNING_OF_SENTENCE, "beginning-of-sentence"),
    (t.DisplayNameLength, t.DisplayNameLength.SHORT, "short"),
    (t.DayPeriodPosition, t.DayPeriodPosition.BEFORE_HOUR, "before-hour"),
])
def test_members_have_the_tools_labels(enumeration, member, label):
    assert member.label == label
    assert enumeration.from_label(label) is member
    with pytest.raises(ValueError):
        enumeration.from_label(label.upper())


def test_labels_are_accepted_where_codes_are():
    assert t.languages_for_region("IN", threshold="minimum", filter="none") == t.languages_for_region(
        "IN", threshold=t.RegionLanguageThreshold.MINIMUM)
    assert t.regions_for_language("de", "popular") == t.regions_for_language("de", 2)
    assert t.display_name_for_language("fr", "fr", "beginning-of-sentence") == "Français"
    assert t.Locale("en").localized_string_for_language("en-US", length="short") == "English (US)"
    assert t.negotiate_language(["en-US", "da"], "nb, en;q=0.5", minimum="region").language == "en-US"
    with pytest.raises(ValueError, match="all, minimum or popular"):
        t.languages_for_region("IN", threshold="Popular")


# ---- Errors that name the argument, and signatures with the package's names

@pytest.mark.parametrize("call,error,message", [
    (lambda: t.display_name_for_language(b"en"), TypeError,
     "display_name_for_language() argument 'language' must be str or None, not bytes"),
    (lambda: t.exemplar_for_language("\ud800"), ValueError,
     "exemplar_for_language() argument 'language' is not valid Unicode: it holds the lone surrogate U+D800"),
    (lambda: t.minimized_languages_from_languages(["en", 3]), TypeError,
     "minimized_languages_from_languages() item 1 of argument 'languages' must be str, not int"),
    (lambda: t.minimized_languages_from_languages(["en", "\udc00"]), ValueError,
     "minimized_languages_from_languages() item 1 of argument 'languages' is not valid Unicode"),
    (lambda: t.minimized_languages_from_languages("en"), TypeError,
     "minimized_languages_from_languages() argument 'languages' must be a sequence of str or None, not str"),
    (lambda: t.abbreviations_for_languages(None), TypeError,
     "abbreviations_for_languages() argument 'languages' must be a sequence of str, not None"),
    (lambda: t.languages_for_region("IN", threshold=2 ** 70), TypeError,
     "languages_for_region() argument 'threshold' must be RegionLanguageThreshold, a label or an int of 64 bits"),
    (lambda: t.negotiate_language(["en"], 3), TypeError,
     "negotiate_language() argument 'preferred' must be str, not int"),
    (lambda: t.exemplar_for_language(), TypeError,
     "exemplar_for_language() missing 1 required positional argument: 'language'"),
    (lambda: t.Locale("en").is_equivalent_to("en"), TypeError,
     "is_equivalent_to() argument 'other' must be Locale, not str"),
    (lambda: t.Locale("fr").localized_string_for_language(b"de"), TypeError,
     "localized_string_for_language() argument 'language' must be str or None, not bytes"),
    (lambda: t.Locale.locale_with_identifier(None), TypeError,
     "locale_with_identifier() argument 'identifier' must be str, not None"),
    (lambda: t.languages_for_region("IN", colour=1), TypeError,
     "languages_for_region() got an unexpected keyword argument 'colour'"),
])
def test_errors_name_the_argument(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(message)
    assert "\n" not in str(raised.value)


def test_help_shows_the_public_names_and_enum_defaults():
    import inspect
    import pydoc

    shown = str(inspect.signature(t.negotiate_language))
    assert shown == ("(available: Sequence[str], preferred: str | Sequence[str], *, default_language: str = '', "
                     "minimum: MatchKind | str = MatchKind.RELATED) -> Negotiation")
    assert "threshold: RegionLanguageThreshold | str = RegionLanguageThreshold.ALL" in str(
        inspect.signature(t.languages_for_region))
    for name in t.__all__:
        function = getattr(t, name)
        if inspect.isfunction(function):
            page = pydoc.render_doc(function)
            assert "PyCapsule" not in page and "tongwell._native" not in page, name
    assert "length: DisplayNameLength | str = DisplayNameLength.FULL" in str(
        inspect.signature(t.Locale.localized_string_for_language))
    assert t.exemplar_for_language.__module__ == "tongwell"
    assert t.exemplar_for_language.__doc__.startswith("A short sample")


# ---- A name or None

def test_known_display_name_is_none_where_no_data_names_the_language():
    assert t.display_name_for_language("qqq", "de") == "qqq"
    assert t.known_display_name_for_language("qqq", "de") is None
    assert t.known_display_name_for_language("fr", "de") == "Französisch"
    assert t.known_display_name_for_language("fr", "de", "beginning-of-sentence") == "Französisch"
    assert t.known_display_name_for_language(None) is None
    codes = t.languages_for_region("IN")
    named = [t.known_display_name_for_language(code, "de") for code in codes]
    assert all(name is None or name != code for code, name in zip(codes, named))
