# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""The extension module tongwell._native, compiled from src/*.cpp against the
installed library that pkg-config finds (set PKG_CONFIG_PATH for a prefix of
your own). The package's version is the library's. $CMAKE_BUILD_PARALLEL_LEVEL
sets how many sources compile at once (default: one per core)."""

import glob
import os
import shlex
import subprocess
import sysconfig

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension, build_ext
from setuptools import setup


def pkg_config(*arguments):
    try:
        result = subprocess.run(["pkg-config", *arguments, "tongwell"], check=True, capture_output=True, text=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise SystemExit(
            "The tongwell Python package is built against an installed libtongwell; pkg-config does not find "
            "tongwell.pc (install the library, or set PKG_CONFIG_PATH to its lib/pkgconfig): " + str(error))
    return result.stdout.strip()


def system_library_directories():
    """The directories the dynamic loader searches without being told."""
    directories = {"/lib", "/usr/lib", "/lib64", "/usr/lib64"}
    multiarch = sysconfig.get_config_var("MULTIARCH")
    if multiarch:
        directories |= {f"/lib/{multiarch}", f"/usr/lib/{multiarch}"}
    return directories


include_dirs = [flag[2:] for flag in shlex.split(pkg_config("--cflags-only-I")) if flag.startswith("-I")]
library_dir = pkg_config("--variable=libdir")
runtime_library_dirs = [] if os.path.realpath(library_dir) in system_library_directories() else [library_dir]

ParallelCompile("CMAKE_BUILD_PARALLEL_LEVEL").install()
setup(
    version=pkg_config("--modversion"),
    ext_modules=[
        Pybind11Extension(
            "tongwell._native",
            sorted(glob.glob("src/*.cpp")),
            include_dirs=include_dirs,
            library_dirs=[library_dir],
            libraries=["tongwell"],
            runtime_library_dirs=runtime_library_dirs,
            cxx_std=20,
        )
    ],
    cmdclass={"build_ext": build_ext},
)
