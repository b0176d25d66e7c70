# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Prints the directory, relative to an install prefix, where this interpreter
looks for packages installed under that prefix:

    python3 cmake/python-platlib.py /usr/local   ->  lib/python3.11/dist-packages on Debian

Debian's interpreter reads /usr/lib/python3/dist-packages (its own packages)
and /usr/local/lib/python3.11/dist-packages (local installs); a virtual
environment its site-packages; any other prefix gets the standard layout.
"""

import os
import sys
import sysconfig


def platlib(prefix):
    schemes = sysconfig.get_scheme_names()
    own_prefix = os.path.normpath(sys.prefix)
    in_virtual_environment = sys.prefix != sys.base_prefix
    if prefix == own_prefix:
        if "deb_system" in schemes and not in_virtual_environment:
            return sysconfig.get_path("platlib", "deb_system")
        return sysconfig.get_path("platlib", sysconfig.get_default_scheme())
    if "posix_local" in schemes and prefix == os.path.join(own_prefix, "local"):
        return sysconfig.get_path("platlib", "posix_local")
    return sysconfig.get_path("platlib", "posix_prefix", vars={"base": prefix, "platbase": prefix})


def main():
    prefix = os.path.normpath(os.path.abspath(sys.argv[1]))
    print(os.path.relpath(platlib(prefix), prefix))


if __name__ == "__main__":
    main()
