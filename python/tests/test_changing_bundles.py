# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""A bundle whose files change under the process that reads them: every answer
is the old string, the new one or None, never a crash."""

import os
import shutil
import subprocess
import tempfile
import threading

import pytest

import tongwell as t

GENRB = shutil.which("genrb")


def compiled(directory, name, source):
    """The .res bytes genrb makes of `source` for the file `name`."""
    text = os.path.join(directory, name + ".txt")
    with open(text, "w", encoding="utf-8") as out:
        out.write(source)
    subprocess.run([GENRB, "-q", "-e", "UTF-8", "-d", directory, text], check=True, capture_output=True)
    with open(os.path.join(directory, name + ".res"), "rb") as compiled_file:
        return compiled_file.read()


@pytest.mark.skipif(GENRB is None, reason="needs genrb")
def test_rewritten_truncated_replaced_and_removed_files():
    directory = tempfile.mkdtemp(prefix="tongwell-changing-bundle-")
    sources = tempfile.mkdtemp(prefix="tongwell-bundle-sources-")
    try:
        compiled(directory, "root", 'root { rootOnly { "root" } }')
        compiled(directory, "res_index", 'res_index:table(nofallback) { InstalledLocales { fr { "" } } }')
        long_greeting = "B" * 300
        versions = [
            compiled(sources, "fr", 'fr { greeting { "Salut" } }'),
            compiled(sources, "fr", 'fr { greeting { "%s" } other { "x" } }' % long_greeting),
            compiled(sources, "fr", 'fr { farewell { "Au revoir" } a { "1" } b { "2" } }'),
        ]
        damaged = versions[1][:64] + b"\xff" * (len(versions[1]) - 64)
        path = os.path.join(directory, "fr.res")
        with open(path, "wb") as out:
            out.write(versions[0])
        bundle = t.Bundle(directory)
        assert bundle.localized_string_in_device_language_for_key("greeting") == "Salut"

        done = threading.Event()

        def write():
            for round_number in range(2000):
                kind = round_number % 6
                if kind < 3:
                    with open(path, "r+b" if os.path.exists(path) else "wb") as out:
                        out.truncate(0)
                        out.write(versions[kind])
                elif kind == 3:
                    with open(path, "r+b" if os.path.exists(path) else "wb") as out:
                        out.write(damaged)
                elif kind == 4:
                    os.truncate(path, 0)
                else:
                    os.remove(path)
            done.set()

        writer = threading.Thread(target=write)
        writer.start()
        allowed = {None, "Salut", long_greeting}
        answers = set()
        while not done.is_set():
            answers.add(bundle.localized_string_in_device_language_for_key("greeting"))
        writer.join()
        assert answers <= allowed

        fresh = path + ".new"
        with open(fresh, "wb") as out:
            out.write(versions[1])
        os.rename(fresh, path)
        assert bundle.localized_string_in_device_language_for_key("greeting") == long_greeting
    finally:
        shutil.rmtree(directory)
        shutil.rmtree(sources)
