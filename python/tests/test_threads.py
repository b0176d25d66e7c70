# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Threads calling the module at once get the answers one thread gets."""

from concurrent.futures import ThreadPoolExecutor

import tongwell as t

KEPT_MATCHER = t.LanguageMatcher(["en-GB", "fr-FR", "de"])  # one matcher shared by every thread

CALLS = [
    lambda: t.display_name_for_language("fr", "de"),
    lambda: t.display_name_for_region("JP", "ko", short=True),
    lambda: t.exemplar_for_language("ru"),
    lambda: t.languages_for_region("IN", subdivision="KA"),
    lambda: t.matched_languages_from_available_languages(["en-GB", "fr-FR", "de"], ["de-AT", "fr"]),
    lambda: t.Locale("ar_EG").localized_string_for_numbering_system("arab"),
    lambda: t.Locale("en_US").position_of_day_period_in_formatted_time(),
    lambda: sorted(t.supported_regions()),
    lambda: t.spoken_languages_for_languages(["zh-Hant-TW", "en-IN"], include_languages_for_region=True),
    lambda: t.negotiate_language(["en", "fr", "de"], "fr-CH, en;q=0.5"),
    lambda: t.find_languages("deu", display_language="en"),
    lambda: KEPT_MATCHER.matched_languages(["de-AT", "fr"]),
    lambda: KEPT_MATCHER.negotiate(["de-AT", "fr"], minimum="region"),
    lambda: KEPT_MATCHER.negotiate("fr-CH, de;q=0.5"),
]


def test_threads_agree_with_one_thread():
    expected = [call() for call in CALLS]
    rounds = 200

    def run(round_number):
        call_index = round_number % len(CALLS)
        return call_index, CALLS[call_index]()

    with ThreadPoolExecutor(max_workers=8) as pool:
        for call_index, answer in pool.map(run, range(rounds * len(CALLS))):
            assert answer == expected[call_index]


def test_threads_share_a_carousel_safely():
    items = [t.LQLanguageCarouselItem(language) for language in ("fr", "de", "ja", "ko", "it")]
    carousel = t.LQLanguageCarousel.init_with_items(items)

    def churn(round_number):
        if round_number % 3 == 0:
            carousel.merge_duplicates = not carousel.merge_duplicates
        return carousel.next_item()

    with ThreadPoolExecutor(max_workers=8) as pool:
        handed_out = list(pool.map(churn, range(2000)))
    assert all(any(item is original for original in items) for item in handed_out)


def test_daemon_threads_inside_library_calls_do_not_stop_the_exit():
    import subprocess
    import sys

    program = (
        "import threading, time, tongwell\n"
        "threading.Thread(target=lambda: [tongwell.user_languages() for _ in iter(int, 1)], daemon=True).start()\n"
        "time.sleep(0.2)\n"
    )
    for _ in range(10):
        finished = subprocess.run([sys.executable, "-c", program], capture_output=True, text=True, timeout=60)
        assert finished.returncode == 0, finished.stderr
