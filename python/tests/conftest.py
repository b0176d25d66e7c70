# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Shared set-up of the Python tests: a fixed user, and the built tool.

Both the module and the tool read the user's settings from the environment
and the preference directories, so each test process gets its own empty
preference directories and a fixed language before tongwell is imported.
"""

import json
import os
import subprocess
import tempfile

import pytest

_settings = tempfile.mkdtemp(prefix="tongwell-python-tests-")
os.environ.update(
    {
        "HOME": _settings,
        "XDG_CONFIG_HOME": os.path.join(_settings, "config"),
        "XDG_CONFIG_DIRS": os.path.join(_settings, "xdg"),
        "LANGUAGE": "de:en",
        "LANG": "de_DE.UTF-8",
    }
)
for _variable in ("LC_ALL", "LC_MESSAGES"):
    os.environ.pop(_variable, None)

TOOL = os.environ.get("TONGWELL_TOOL", "")


def run_tool(arguments):
    """The tool's JSON answer for the arguments."""
    answer = subprocess.run([TOOL, *arguments], capture_output=True, text=True, check=False)
    assert answer.returncode == 0, answer.stderr
    return json.loads(answer.stdout)


def as_json(value):
    """A Python answer in the tool's JSON form: sets sorted by code point, enums as numbers."""
    if isinstance(value, (set, frozenset)):
        return sorted(value)
    if isinstance(value, list):
        return [as_json(element) for element in value]
    if isinstance(value, int) and not isinstance(value, bool):
        return int(value)
    return value


@pytest.fixture
def tool():
    if not TOOL:
        pytest.skip("the tool is not built (TONGWELL_TOOL is empty)")
    return run_tool
