# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Carousels from Python: items and their data, the queue, and subclasses
that override the ranking hooks."""

import sys

import pytest

import tongwell as t

Item = t.LQLanguageCarouselItem


def identifiers(items):
    return [item.language_identifier for item in items]


def test_items_keep_their_data_and_identity():
    payload = {"id": 7}
    items = [Item("fr", "text"), Item("de", 42), Item("ja", payload), Item("en"), Item("it", True)]
    assert [item.data for item in items] == ["text", 42, payload, None, True]
    assert items[2].data is payload
    carousel = t.LQLanguageCarousel.init_with_items(items)
    assert all(any(queued is item for item in items) for queued in carousel.queue)
    item = Item.init_with_locale(t.Locale("zh_TW"), 2 ** 80)
    assert item.language_identifier == "zh-TW" and item.data == 2 ** 80
    item.language_identifier = "pt-BR"
    item.data = None
    assert item.locale == t.Locale("pt-BR")
    assert item.description().endswith("language = pt-BR, data = (null)")


def test_next_item_cycles_and_stops():
    carousel = t.LQLanguageCarousel.init_with_items([Item("fr"), Item("de")])
    assert carousel.cycle and carousel.weighted_repetition and not carousel.randomize
    handed_out = [carousel.next_item() for _ in range(5)]
    assert identifiers(handed_out) == identifiers(carousel.queue) * 2 + identifiers(carousel.queue)[:1]
    carousel.cycle = False
    carousel.queue_index = 2
    assert carousel.next_item() is None
    assert t.LQLanguageCarousel().next_item() is None
    assert t.LQLanguageCarousel.init_with_items(None).queue is None


class Equal:
    def __init__(self, key):
        self.key = key

    def __eq__(self, other):
        return isinstance(other, Equal) and self.key == other.key

    def __str__(self):
        return "Equal(%s)" % self.key


class Unequal:
    def __eq__(self, other):
        raise RuntimeError("cannot compare")


def test_merging_compares_python_data_with_eq():
    carousel = t.LQLanguageCarousel.init_with_items(
        [Item("fr", Equal(1)), Item("fr-FR", Equal(1)), Item("fr-CA", Equal(2)), Item("de-DE", "x"), Item("de-AT", "x")])
    carousel.merge_duplicates = True
    assert sorted(str(item.data) for item in carousel.queue) == ["Equal(1)", "Equal(2)", "x"]
    assert any("data = Equal(2)" in item.description() for item in carousel.queue)


def test_failing_eq_counts_as_unequal(monkeypatch):
    reported = []
    monkeypatch.setattr(sys, "unraisablehook", reported.append)
    carousel = t.LQLanguageCarousel.init_with_items([Item("fr", Unequal()), Item("fr-FR", Unequal())])
    carousel.merge_duplicates = True
    assert len(carousel.queue) == 2
    assert reported and isinstance(reported[0].exc_value, RuntimeError)


class Reversed(t.LQLanguageCarousel):
    """Ranks by reversing whatever the library ranked."""

    def ranked_items_from_items(self, items, system_languages, preferred_languages, region):
        return list(reversed(super().ranked_items_from_items(items, system_languages, preferred_languages, region)))


class InSwitzerland(t.LQLanguageCarousel):
    def guessed_region(self):
        return "CH"


class Alphabetical(t.LQLanguageCarousel):
    def __init__(self):
        super().__init__()
        self.calls = []

    def ranked_items(self, items, use_preferred_languages, use_guessed_region):
        self.calls.append((len(items), use_preferred_languages, use_guessed_region))
        return sorted(items, key=lambda item: item.language_identifier)


def test_subclass_ranking_builds_the_queue():
    languages = ["ja", "it", "de", "ko"]
    plain = t.LQLanguageCarousel.init_with_items([Item(language) for language in languages])
    reversed_carousel = Reversed.init_with_items([Item(language) for language in languages])
    assert isinstance(reversed_carousel, Reversed)
    assert identifiers(reversed_carousel.queue) == list(reversed(identifiers(plain.queue)))

    alphabetical = Alphabetical.init_with_items([Item(language) for language in languages])
    assert identifiers(alphabetical.queue) == ["de", "it", "ja", "ko"]
    alphabetical.ranking_uses_guessed_region = True
    assert alphabetical.calls[-1] == (4, False, True)


def test_guessed_region_override_reaches_the_ranking():
    carousel = InSwitzerland.init_with_items([Item("ja"), Item("ko"), Item("it")])
    carousel.ranking_uses_guessed_region = True
    assert carousel.guessed_region() == "CH"
    assert identifiers(carousel.queue)[0] == "it"
    assert t.LQLanguageCarousel().guessed_region() is None


def test_protected_ranking_is_callable_and_overridable():
    items = [Item("fr"), Item("de")]
    assert len(t.LQLanguageCarousel().ranked_items(items, False, False)) == 2


class Broken(t.LQLanguageCarousel):
    def ranked_items(self, items, use_preferred_languages, use_guessed_region):
        raise ValueError("no ranking today")


class WrongAnswer(t.LQLanguageCarousel):
    def ranked_items(self, items, use_preferred_languages, use_guessed_region):
        return "fr"


def test_errors_in_overrides_reach_the_caller():
    with pytest.raises(ValueError, match="no ranking today"):
        Broken.init_with_items([Item("fr")])
    with pytest.raises(RuntimeError):
        WrongAnswer.init_with_items([Item("fr")])
    carousel = Broken()
    with pytest.raises(ValueError):
        carousel.items = [Item("fr")]
    assert carousel.next_item() is None


class _Meddling:
    """Data whose comparison changes the carousel or an item that is being merged."""

    def __init__(self, meddle):
        self.meddle = meddle

    def __eq__(self, other):
        self.meddle()
        return isinstance(other, _Meddling)

    __hash__ = object.__hash__


# The refused change raises inside __eq__, which the merge reports as unraisable.
@pytest.mark.filterwarnings("ignore::pytest.PytestUnraisableExceptionWarning")
def test_a_comparison_that_changes_the_carousel_during_a_merge_is_refused():
    carousel = t.LQLanguageCarousel()
    replacement = [t.LQLanguageCarouselItem("de")]
    items = []

    def replace_items():
        carousel.items = replacement

    def drop_data():
        for item in items:
            item.data = None

    for meddle in (replace_items, drop_data):
        items[:] = [t.LQLanguageCarouselItem(code, _Meddling(meddle)) for code in ("en", "en-GB", "fr", "en-US")]
        carousel.merge_duplicates = False
        carousel.items = items
        carousel.merge_duplicates = True
        assert carousel.items == items
        assert len(carousel.all_items()) <= len(items)


def test_threads_sharing_one_carousel():
    import threading

    class Harmless:
        def __eq__(self, other):
            return isinstance(other, Harmless)

        __hash__ = object.__hash__

    carousel = t.LQLanguageCarousel()
    lists = [[t.LQLanguageCarouselItem(code, Harmless()) for code in ("en", "en-GB", "fr", "fr-CA", "de")]
             for _ in range(3)]
    stop = threading.Event()

    def toggle():
        while not stop.is_set():
            carousel.merge_duplicates = not carousel.merge_duplicates

    def replace(round_robin=iter(range(10**9))):
        while not stop.is_set():
            carousel.items = lists[next(round_robin) % len(lists)]

    def read():
        while not stop.is_set():
            carousel.all_items()
            carousel.next_item()
            carousel.items

    threads = [threading.Thread(target=work) for work in (toggle, toggle, replace, replace, read, read)]
    for thread in threads:
        thread.start()
    stop.wait(3)
    stop.set()
    for thread in threads:
        thread.join()
    assert carousel.items in lists
