# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Language and region utilities: the tongwell library for Python."""

import enum
from typing import Any, NamedTuple, Optional, Self, Sequence, Union

__version__: str
VERSION_NUMBER: float
VERSION_STRING: str
LQ_BACKSTOP_LANGUAGE: str
LQ_BACKSTOP_LOCALE: str

class _Labelled(enum.IntEnum):
    @property
    def label(self) -> str:
        """The name the tool gives the member ("popular", "list-or-menu")."""
    @classmethod
    def from_label(cls, label: str) -> Self:
        """The member whose label is `label`; ValueError when there is none."""

class RegionLanguageThreshold(_Labelled):
    """The strictness of a region-language query; any other value acts as ALL."""
    ALL = 0
    MINIMUM = 1
    POPULAR = 2

class RegionLanguageFilter(_Labelled):
    """The filter of a region-language query; any other value acts as NONE."""
    NONE = 0
    SYSTEM_LANGUAGES = 1
    KEYBOARD_LANGUAGES = 2

class DayPeriodPosition(_Labelled):
    """Where a locale writes the day period (AM, PM) in a time of day."""
    NONE = 0
    BEFORE_HOUR = 1
    AFTER_HOUR = 2

class DisplayNameContext(_Labelled):
    """Where a display name will stand; every other int is accepted."""
    LIST_OR_MENU = 3
    BEGINNING_OF_SENTENCE = 4
    MIDDLE_OF_SENTENCE = 5

class DisplayNameLength(_Labelled):
    """The length of a language name as ICU gives it; any other value acts as FULL."""
    FULL = 0
    SHORT = 1
    NARROW = 2

class MatchKind(_Labelled):
    """How closely the negotiated language matches the preference it serves, closest first."""
    EXACT = 0
    REGION = 1
    SCRIPT = 2
    RELATED = 3
    DEFAULT = 4

# ---- Supported languages and identifier transforms

def supported_languages() -> frozenset[str]:
    """The identifiers of every language that the library supports. Never empty."""
def exemplar_for_language(language: Optional[str]) -> Optional[str]:
    """A short sample of the language's script ("A", "Б"); None when neither it nor its canonical form is supported."""
def base_language_from_language(language: Optional[str]) -> Optional[str]:
    """The language and likely script without the region (zh-TW -> "zh-Hant"); "en", "" and None unchanged."""
def script_code_from_language(language: Optional[str]) -> Optional[str]:
    """The four-letter script after likely-subtag expansion ("Latn"); None when there is none."""
def language_from_language(language: Optional[str], region: Optional[str]) -> Optional[str]:
    """The base language of `language` with `region`; `language` unchanged when either is None or empty."""

# ---- Language lists

def minimized_languages_from_languages(languages: Optional[Sequence[str]]) -> list[str]:
    """The user's languages reduced to at most four entries of the minimized-language vocabulary."""
def device_language() -> str:
    """The device language as the platform reports it, unchanged."""
def base_system_languages() -> list[str]:
    """The base languages of the platform's system languages, in order, without duplicates."""
def matched_languages_from_available_languages(
    available: Optional[Sequence[str]], preferred: Optional[Sequence[str]]
) -> list[str]:
    """The available languages that serve the preferred languages, in the preferred languages' order."""
def related_languages_for_language(language: Optional[str]) -> list[str]:
    """The related languages of `language` (hi-IN -> "hi-Latn-IN"); empty when none or None."""
def languages_by_adding_related_languages_to_languages(languages: Optional[Sequence[str]]) -> list[str]:
    """Every language of the list and its related languages, without duplicates."""
def abbreviations_for_languages(languages: Sequence[str], minimize_variants: bool = False) -> list[str]:
    """One short abbreviation per language ("EN US", "한"), "" when there is none."""
def spoken_languages_for_language(language: Optional[str]) -> list[str]:
    """The spoken languages of a written language ("zh-Hant-TW" -> "cmn-TW")."""
def spoken_languages_for_languages(
    languages: Sequence[str], include_languages_for_region: bool = False
) -> list[str]:
    """The spoken languages of every language, in order and without duplicates."""
def available_spoken_languages() -> frozenset[str]:
    """Every spoken language of the platform's locales."""

class LanguageMatcher:
    """The available languages, read and prepared for matching once; usable from several threads."""
    def __init__(self, available: Optional[Sequence[str]]) -> None: ...
    def matched_languages(self, preferred: Union[str, Optional[Sequence[str]]]) -> list[str]:
        """The same list as matched_languages_from_available_languages(available, preferred).

        A str is an Accept-Language header: its languages, highest weight first."""
    def negotiate(
        self,
        preferred: Union[str, Sequence[str]],
        *,
        default_language: str = "",
        minimum: Union[MatchKind, str] = MatchKind.RELATED,
    ) -> Negotiation:
        """What negotiate_language(available, preferred, ...) answers, from the prepared list."""

# ---- Regions

def languages_for_region(
    region: Optional[str],
    subdivision: Optional[str] = None,
    threshold: Union[int, str] = RegionLanguageThreshold.ALL,
    filter: Union[int, str] = RegionLanguageFilter.NONE,
) -> Optional[list[str]]:
    """The languages used in `region` (or its subdivision) at the threshold, narrowed by the filter.

    None when the platform does not know the region and no filter applies."""
def regions_for_language(language: Optional[str], threshold: Union[int, str] = RegionLanguageThreshold.ALL) -> list[str]:
    """The regions in which `language` reaches the threshold's share, largest share first."""
def supported_regions() -> frozenset[str]:
    """The two-letter region codes that the library offers."""
def exemplar_region_for_language(language: Optional[str]) -> Optional[str]:
    """The region that stands for a language ("fr" -> "FR"); None for English without a region."""
def available_continents() -> list[str]:
    """The codes of the continents ("002", "019", ...), in ICU's order."""
def containing_continent_of_region(region: Optional[str]) -> Optional[str]:
    """The continent that contains `region` ("US" -> "019"); None when there is none."""
def containing_region_of_region(region: Optional[str]) -> Optional[str]:
    """The nearest region that contains `region` ("US" -> "021"); None for the world and unknown codes."""

# ---- Display names

def display_name_for_language(
    language: Optional[str], display_language: Optional[str] = None, context: Union[int, str] = 0
) -> Optional[str]:
    """The name of `language` in `display_language`; `language` as passed when nothing names it."""
def known_display_name_for_language(
    language: Optional[str], display_language: Optional[str] = None, context: Union[int, str] = 0
) -> Optional[str]:
    """As display_name_for_language, but None where no data names the language."""
def display_name_for_region(
    region: Optional[str], display_language: Optional[str] = None, context: Union[int, str] = 0, short: bool = False
) -> Optional[str]:
    """ICU's name of `region` in `display_language`; `region` as passed when ICU gives none."""

class Locale:
    """An immutable locale value made from an identifier."""
    def __init__(self, identifier: str) -> None: ...
    @staticmethod
    def locale_with_identifier(identifier: str) -> Locale: ...
    @property
    def identifier(self) -> str:
        """The underscore form with keywords after an at sign ("ar_EG@numbers=latn")."""
    @property
    def language_identifier(self) -> str:
        """The hyphen form without keywords ("en-US")."""
    @property
    def language_code(self) -> Optional[str]: ...
    @property
    def script_code(self) -> Optional[str]: ...
    @property
    def region_code(self) -> Optional[str]: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def is_equivalent_to(self, other: Locale) -> bool:
        """Whether the two locales expand to the same likely-subtag form."""
    def display_name_for_language(
        self, language: Optional[str], display_language: Optional[str] = None, context: Union[int, str] = 0
    ) -> Optional[str]: ...
    def localized_string_for_language(
        self, language: Optional[str], context: Union[int, str] = 0, length: Union[int, str] = DisplayNameLength.FULL
    ) -> Optional[str]:
        """The name of `language` in the receiver's language."""
    def display_name_for_region(
        self,
        region: Optional[str],
        display_language: Optional[str] = None,
        context: Union[int, str] = 0,
        short: bool = False,
    ) -> Optional[str]: ...
    def localized_string_for_region(
        self, region: Optional[str], context: Union[int, str] = 0, short: bool = False
    ) -> Optional[str]:
        """The name of `region` in the receiver's language."""
    def country_code_top_level_domains_using_punycode(self, punycode: bool = False) -> Optional[list[str]]:
        """The top-level domains of the receiver's region ("gb", "uk"); None when it has none."""
    def numbering_system(self) -> str:
        """The receiver's numbering system by its ICU name ("arab", "latn")."""
    def available_numbering_systems(self) -> list[str]:
        """The decimal numbering systems a user could choose for the receiver; always holds "latn"."""
    def localized_string_for_numbering_system(self, numbering_system: Optional[str], short: bool = False) -> str:
        """A sample number (123 when `short`, else 1234567890) in `numbering_system`."""
    def position_of_day_period_in_formatted_time(self) -> DayPeriodPosition:
        """Whether the hour pattern writes the day period before or after the hour."""

class Bundle:
    """A resource bundle: a directory of compiled ICU resource files (.res)."""
    def __init__(self, path: str) -> None: ...
    @property
    def path(self) -> str: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def localized_string_in_device_language_for_key(self, key: Optional[str]) -> Optional[str]:
        """The string for `key` in the localization that best serves the user's languages."""

class LQUtilities:
    @staticmethod
    def bundle() -> Bundle:
        """The library's own resource bundle."""

# ---- Carousel

class LQLanguageCarouselItem:
    """A language identifier and optional data; items are told apart by identity."""
    def __init__(self, language_identifier: str, data: Any = None) -> None: ...
    @staticmethod
    def init_with_language_identifier(language_identifier: str, data: Any = None) -> LQLanguageCarouselItem: ...
    @staticmethod
    def init_with_locale(locale: Locale, data: Any = None) -> LQLanguageCarouselItem: ...
    language_identifier: str
    data: Any
    @property
    def locale(self) -> Locale: ...
    def description(self) -> str: ...

class LQLanguageCarousel:
    """A queue of carousel items handed out one at a time; subclass it to rank your own way."""
    def __init__(self) -> None: ...
    @classmethod
    def init_with_items(cls, items: Optional[Sequence[LQLanguageCarouselItem]]) -> Self: ...
    def ranked_items_from_items(
        self,
        items: Sequence[LQLanguageCarouselItem],
        system_languages: Sequence[str],
        preferred_languages: Optional[Sequence[str]] = None,
        region: Optional[str] = None,
    ) -> list[LQLanguageCarouselItem]:
        """The items ordered by language; overridable."""
    def guessed_region(self) -> Optional[str]:
        """The region whose languages the ranking uses; overridable."""
    def ranked_items(
        self, items: Sequence[LQLanguageCarouselItem], use_preferred_languages: bool, use_guessed_region: bool
    ) -> list[LQLanguageCarouselItem]:
        """Ranks `items` with the platform's lists; overridable, and the queue is built with it."""
    def next_item(self) -> Optional[LQLanguageCarouselItem]: ...
    def all_items(self) -> Optional[list[LQLanguageCarouselItem]]: ...
    def reload_queue(self) -> None: ...
    items: Optional[list[LQLanguageCarouselItem]]
    queue: Optional[list[LQLanguageCarouselItem]]
    queue_index: int
    cycle: bool
    merge_duplicates: bool
    randomize: bool
    ranking_uses_guessed_region: bool
    ranking_uses_preferred_languages: bool
    weighted_repetition: bool

# ---- Negotiation and language pickers

class LanguageRange(NamedTuple):
    """One language range of an Accept-Language header."""
    range: str
    weight: float

class Negotiation(NamedTuple):
    """The language to serve and why."""
    language: str
    preference: Optional[str]
    preference_index: Optional[int]
    kind: MatchKind

class LanguageChoice(NamedTuple):
    """One entry of a language picker."""
    code: str
    name: str
    endonym: str
    code_only: bool

def parse_accept_language(header: str) -> list[LanguageRange]:
    """The ranges of an Accept-Language header, highest weight first, without those of weight 0."""
def negotiate_language(
    available: Sequence[str],
    preferred: Union[str, Sequence[str]],
    *,
    default_language: str = "",
    minimum: Union[MatchKind, str] = MatchKind.RELATED,
) -> Negotiation:
    """The one available language that best serves the preferred languages (a list or a header)."""
def fallback_chain(language: str) -> list[str]:
    """The identifiers to try for a translation catalogue, most specific first, ending before root."""
def user_languages() -> list[str]:
    """The user's effective preferred languages, most preferred first; empty only when memory runs out."""
def language_choices(languages: Optional[Sequence[str]] = None, display_language: str = "") -> list[LanguageChoice]:
    """Picker entries sorted by their names in the display language's collation."""
def find_languages(query: str, display_language: str = "") -> list[str]:
    """The languages that `query` finds by code or name, best first."""
