# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

"""Language and region utilities: the tongwell library for Python.

Absent values are None, lists are lists of str, unordered sets are frozensets
and the integer codes are enum.IntEnum classes (any int is still accepted where
the library accepts any value, and so is a member's label, as the tool writes
it). Results of several fields are named tuples: frozen, hashable and
comparable values with _asdict(). Calls that do ICU or file work release the
GIL.
"""

import inspect as _inspect
import re as _re
from typing import Any as _Any, NamedTuple as _NamedTuple, Optional as _Optional


# The result values, defined before the native module, which makes its
# results of them.
class LanguageRange(_NamedTuple):
    """One language range of an Accept-Language header."""

    range: str
    """Hyphen form in conventional case ("fr-CH"), or "*"."""
    weight: float
    """The weight, in (0, 1]."""


class Negotiation(_NamedTuple):
    """The language to serve and why."""

    language: str
    """An available language, or the default one; empty only when there is neither."""
    preference: _Optional[str]
    """The preference served as the caller wrote it; None when none is served."""
    preference_index: _Optional[int]
    """The position of that preference; None with the preference."""
    kind: _Any
    """How closely the language matches the preference (MatchKind)."""

    def __repr__(self):
        kind = f"MatchKind.{self.kind.name}" if hasattr(self.kind, "name") else repr(self.kind)
        return (f"Negotiation(language={self.language!r}, preference={self.preference!r}, "
                f"preference_index={self.preference_index!r}, kind={kind})")


class LanguageChoice(_NamedTuple):
    """One entry of a language picker."""

    code: str
    """The identifier as given."""
    name: str
    """The name in the display language, unique in its list."""
    endonym: str
    """The name in the language itself."""
    code_only: bool
    """No data names the language: the name is the code."""


from . import _native  # noqa: E402
from ._native import *  # noqa: F401,F403,E402

__version__ = "%.1f" % _native.VERSION_NUMBER


# ---- Signatures and argument errors of the native functions
#
# The native functions are wrapped so that help() shows their signature with
# the package's names, and so that a call with a wrong argument says which
# argument and why instead of listing the supported types.

class _Shown:
    """A default or annotation of a signature, shown as the text it holds."""

    def __init__(self, text):
        self.text = text

    def __repr__(self):
        return self.text


def _cleaned(text):
    text = text.replace("tongwell._native.", "")
    return _re.sub(r"<(\w+\.\w+): [-\d]+>", r"\1", text)


def _split_parameters(text):
    parameters, depth, start = [], 0, 0
    for index, character in enumerate(text):
        if character in "[(<":
            depth += 1
        elif character in "])>":
            depth -= 1
        elif character == "," and depth == 0:
            parameters.append(text[start:index].strip())
            start = index + 1
    if text[start:].strip():
        parameters.append(text[start:].strip())
    return parameters


def _parsed_signature(line):
    """The parameters [(name, annotation, default or None, keyword_only)] and
    the return annotation of a native signature line "f(a: T = d) -> R"."""
    opening = line.index("(")
    closing = line.rindex(") -> ")
    parameters, keyword_only = [], False
    for parameter in _split_parameters(line[opening + 1:closing]):
        if parameter == "*":
            keyword_only = True
            continue
        name, _, rest = parameter.partition(": ")
        annotation, _, default = rest.partition(" = ")
        parameters.append((name, annotation, default or None, keyword_only))
    return parameters, line[closing + len(") -> "):]


def _native_signatures(function):
    """The signature lines and the description of a native function."""
    lines = (function.__doc__ or "").split("\n")
    if len(lines) > 1 and lines[1] == "Overloaded function.":
        overloads = [line.split(". ", 1)[1] for line in lines if _re.match(r"\d+\. \w+\(", line)]
        first = lines.index(next(line for line in lines if line.startswith("1. ")))
        description = "\n".join(lines[first + 1:]).split("\n\n2. ")[0]
        return overloads, description.strip("\n")
    return [lines[0]], "\n".join(lines[1:]).strip("\n")


def _signature(overloads):
    """One signature for the overloads, an annotation holding each overload's."""
    parsed = [_parsed_signature(line) for line in overloads]
    parameters = []
    for position, (name, annotation, default, keyword_only) in enumerate(parsed[0][0]):
        annotations = []
        for overload, _ in parsed:
            if position < len(overload) and overload[position][1] not in annotations:
                annotations.append(overload[position][1])
        kind = _inspect.Parameter.KEYWORD_ONLY if keyword_only else _inspect.Parameter.POSITIONAL_OR_KEYWORD
        parameters.append(_inspect.Parameter(
            name, kind, annotation=_Shown(_cleaned(" | ".join(annotations))),
            default=_inspect.Parameter.empty if default is None else _Shown(_cleaned(default))))
    returned = " | ".join(dict.fromkeys(_cleaned(result) for _, result in parsed))
    return _inspect.Signature(parameters, return_annotation=_Shown(returned))


def _type_name(value):
    return type(value).__name__


def _text_problem(value, expected):
    """What is wrong with `value` as text, or None."""
    if not isinstance(value, str):
        return TypeError, f"{{argument}} must be {expected}, not {_type_name(value)}"
    try:
        value.encode("utf-8")
    except UnicodeEncodeError as error:
        surrogate = ord(value[error.start])
        return ValueError, f"{{argument}} is not valid Unicode: it holds the lone surrogate U+{surrogate:04X}"
    return None


def _argument_problem(value, annotation):
    """What is wrong with `value` for a parameter of `annotation`, or None."""
    choices = [choice.strip() for choice in annotation.split(" | ")]
    optional = any(choice.startswith("Optional[") for choice in choices)
    choices = [choice[len("Optional["):-1] if choice.startswith("Optional[") else choice for choice in choices]
    if value is None:
        if optional or "object" in choices:
            return None
        expected = " or ".join("a sequence of str" if choice == "Sequence[str]" else choice for choice in choices)
        return TypeError, f"{{argument}} must be {expected}, not None"
    problems = []
    for choice in choices:
        if choice == "str":
            problem = _text_problem(value, "str" + (" or None" if optional else ""))
        elif choice == "Sequence[str]":
            problem = _sequence_problem(value, optional)
        elif choice in ("int", "float", "bool", "object") or choice not in globals():
            problem = None
        elif isinstance(globals()[choice], type) and issubclass(globals()[choice], int):
            problem = _code_problem(value, choice)
        elif isinstance(globals()[choice], type):
            problem = None if isinstance(value, globals()[choice]) else (
                TypeError, f"{{argument}} must be {choice}, not {_type_name(value)}")
        else:
            problem = None
        if problem is None:
            return None
        problems.append(problem)
    # A value of the wrong type says so; text the library cannot read says why.
    return next((problem for problem in problems if problem[0] is ValueError), problems[0] if problems else None)


def _code_problem(value, enumeration):
    if isinstance(value, int) and not -2 ** 63 <= value < 2 ** 63:
        return TypeError, f"{{argument}} must be {enumeration}, a label or an int of 64 bits, not {value}"
    if isinstance(value, (int, str)):
        return None
    return TypeError, f"{{argument}} must be {enumeration} or str, not {_type_name(value)}"


def _sequence_problem(value, optional):
    expected = "a sequence of str" + (" or None" if optional else "")
    if isinstance(value, (str, bytes)) or not hasattr(value, "__getitem__") or not hasattr(value, "__len__"):
        return TypeError, f"{{argument}} must be {expected}, not {_type_name(value)}"
    for index, item in enumerate(value):
        problem = _text_problem(item, "str")
        if problem is not None:
            return problem[0], problem[1].replace("{argument}", f"item {index} of {{argument}}")
    return None


def _argument_error(name, signature, args, kwargs):
    """The error that says what is wrong with a call's arguments, or None."""
    try:
        bound = signature.bind(*args, **kwargs)
    except TypeError as error:
        return TypeError(f"{name}() {error}")
    for parameter, value in bound.arguments.items():
        problem = _argument_problem(value, signature.parameters[parameter].annotation.text)
        if problem is not None:
            return problem[0](f"{name}() " + problem[1].replace("{argument}", f"argument '{parameter}'"))
    return None


def _better_error(error, name, signature, args, kwargs):
    """Raises the error that says what is wrong with a call's arguments in
    place of pybind11's list of supported types, or `error` itself."""
    if "incompatible function arguments" in str(error):
        better = _argument_error(name, signature, args, kwargs)
        if better is not None:
            raise better from None
    raise error


def _wrapper_source(name, signature):
    """A function of the native one's own parameters that calls it with them;
    a call costs little more than the native call itself."""
    parameters, arguments = [], []
    for parameter in signature.parameters.values():
        keyword_only = parameter.kind is _inspect.Parameter.KEYWORD_ONLY
        if keyword_only and "*" not in parameters:
            parameters.append("*")
        default = "" if parameter.default is _inspect.Parameter.empty else f"=_defaults[{parameter.name!r}]"
        parameters.append(parameter.name + default)
        arguments.append(f"{parameter.name}={parameter.name}" if keyword_only else parameter.name)
    given = ", ".join(f"{parameter!r}: {parameter}" for parameter in signature.parameters)
    return (f"def {name}({', '.join(parameters)}):\n"
            f"    try:\n"
            f"        return _native_function({', '.join(arguments)})\n"
            f"    except TypeError as error:\n"
            f"        _better_error(error, {name!r}, _signature, (), {{{given}}})\n")


def _wrapped(function):
    overloads, description = _native_signatures(function)
    signature = _signature(overloads)
    defaults = {parameter.name: eval(parameter.default.text, globals())  # the package's own names
                for parameter in signature.parameters.values() if parameter.default is not _inspect.Parameter.empty}
    namespace = {"_native_function": function, "_defaults": defaults, "_signature": signature,
                 "_better_error": _better_error}
    exec(_wrapper_source(function.__name__, signature), namespace)
    call = namespace[function.__name__]
    call.__signature__ = signature
    call.__doc__ = description
    call.__module__ = __name__
    call.__qualname__ = function.__name__
    return call


for _name in dir(_native):
    _value = getattr(_native, _name)
    if not _name.startswith("_") and type(_value).__name__ == "builtin_function_or_method":
        globals()[_name] = _wrapped(_value)

# The methods of the value classes too; the carousel's stay as they are, as a
# subclass may override them and the native class calls those overrides.
for _class in (Locale, Bundle):  # noqa: F405
    for _name, _value in list(vars(_class).items()):
        if not _name.startswith("_") and type(_value).__name__ == "instancemethod":
            setattr(_class, _name, _wrapped(_value.__func__))
        elif not _name.startswith("_") and isinstance(_value, staticmethod):
            setattr(_class, _name, staticmethod(_wrapped(_value.__func__)))
del _class


def _item_repr(item):
    return f"LQLanguageCarouselItem({item.language_identifier!r}, data={item.data!r})"


LQLanguageCarouselItem.__repr__ = _item_repr  # noqa: F405


def known_display_name_for_language(language, display_language=None, context=0):
    """The name that data gives `language` in `display_language`, as
    display_name_for_language gives it; None where no data names the language
    (where display_name_for_language hands back the code as passed) and when
    `language` is None."""
    name = display_name_for_language(language, display_language, context)  # noqa: F405
    if name is None:
        return None
    choices = language_choices([language], display_language or "")  # noqa: F405
    if choices:
        return None if choices[0].code_only else name
    return None if name == language else name


# Everything shows itself as tongwell.NAME rather than tongwell._native.NAME.
__all__ = sorted({name for name in dir(_native) if not name.startswith("_")} | {"known_display_name_for_language"})
for _name in __all__:
    _value = globals()[_name]
    if isinstance(_value, type) or callable(_value):
        try:
            _value.__module__ = __name__
        except (AttributeError, TypeError):
            pass
del _name, _value
