"""Language and region utilities: the tongwell library for Python.

Absent values are None, lists are lists of str, unordered sets are frozensets
and the integer codes are enum.IntEnum classes (any int is still accepted where
the library accepts any value). Calls that do ICU or file work release the GIL.
"""

from . import _native
from ._native import *  # noqa: F401,F403

__version__ = "%.1f" % _native.VERSION_NUMBER

# Everything shows itself as tongwell.NAME rather than tongwell._native.NAME.
__all__ = [name for name in dir(_native) if not name.startswith("_")]
for _name in __all__:
    _value = getattr(_native, _name)
    if isinstance(_value, type) or callable(_value):
        try:
            _value.__module__ = __name__
        except (AttributeError, TypeError):
            pass
del _name, _value
