// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The one source of the names the library and the tool show: languages,
// regions, scripts and subdivisions, each named in one display language with
// one capitalization, one length and one style.
//
// A language is named by the library's override tables first (the Marigold
// edition's, on devices with that capability, then the general one), then by
// ICU's locale display names. Regions, scripts and subdivisions have no
// tables: ICU names them.
//
// Two styles share those tables and that order:
// - Standard: what displayNameForLanguage and displayNameForRegion answer.
//   ICU's standard names ("English (United Kingdom)"), the caller's
//   capitalization and length.
// - Picker: a language picker's entries. ICU's dialect names ("British
//   English") capitalized for a list or menu whatever the caller's context,
//   at full length; the code stands in for a subtag ICU cannot name
//   ("English (XY)") but never for the language itself, which then has no
//   name. Override names come back as stored in both styles. The picker's
//   list also adds a region, script or code to entries that would read the
//   same (LanguageChoices.cpp).
//
// An engine is immutable once made (it opens ICU's objects at its first
// name) and may be shared by any number of threads. It keeps nothing that
// the platform answers: the tables' matcher is asked on every call.
// namesEngine() keeps the last few engines made.
#ifndef TONGWELL_NAMES_NAMESENGINE_H_
#define TONGWELL_NAMES_NAMESENGINE_H_

#include <unicode/locid.h>
#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/FindOrBuildCache.h"
#include "tongwell/types.h"

namespace tongwell::internal {

enum class NamesStyle : uint8_t { Standard, Picker };

// What an engine is made for.
struct NamesKey {
  // Normalized; absent asks for ICU's default locale and skips the tables.
  // One that ICU's char* API cannot take is read by the tables only: ICU
  // names nothing in the Standard style, and in its default locale in the
  // Picker style.
  OptionalString displayLanguage;
  UDisplayContext capitalization = UDISPCTX_CAPITALIZATION_NONE;  // Standard only
  UDisplayContext length = UDISPCTX_LENGTH_FULL;                  // Standard only
  NamesStyle style = NamesStyle::Standard;
  bool marigold = false;  // whether the Marigold table is read first
};

// ICU's region-name call, uldn_regionDisplayName unless a test stands in a
// name of its own making: same arguments, same status conventions.
using RegionNameSource = int32_t (*)(const ULocaleDisplayNames* handle, const char* region, UChar* result,
                                     int32_t capacity, UErrorCode* status);

// Region names of this many UTF-16 code units or more are refused.
inline constexpr int32_t kRegionNameLimit = 150;

struct RememberedName;

class NamesEngine {
 public:
  explicit NamesEngine(NamesKey key);
  ~NamesEngine();
  NamesEngine(const NamesEngine&) = delete;
  NamesEngine& operator=(const NamesEngine&) = delete;

  const NamesKey& key() const { return key_; }

  // The name of a normalized language identifier: a table's, else ICU's.
  // Absent when neither names it (ICU's Standard names then echo the code,
  // which counts as a name here) or the identifier is empty.
  OptionalString languageName(std::string_view normalizedLanguage) const;

  // The name a table gives, or else ICU's when ICU holds names in the display
  // language itself rather than in its default locale: what the language is
  // called by its readers when the display language is the language.
  OptionalString ownLanguageName(std::string_view normalizedLanguage) const;

  // ICU's name of a region code ("AT", "419"); absent when ICU reports an
  // error, the name is kRegionNameLimit units or longer, or the code holds
  // bytes ICU's char* API cannot take.
  OptionalString regionName(std::string_view region, RegionNameSource source = uldn_regionDisplayName) const;

  // ICU's name of a script code ("Hant"); absent when ICU has none.
  OptionalString scriptName(std::string_view script) const;

  // ICU's name of a subdivision's Unicode identifier ("inka"); absent when
  // ICU has none (ICU 72 has none at all).
  OptionalString subdivisionName(std::string_view subdivision) const;

  // ICU's locale of the display language: its default locale where there is
  // none or ICU's char* API cannot take it.
  const icu::Locale& locale() const { return locale_; }

 private:
  struct Handle;
  // Null when ICU could not open it.
  static std::unique_ptr<Handle> open(const std::string& identifier, std::span<UDisplayContext> contexts);
  OptionalString tableName(const std::string& language) const;
  // A table's name, else ICU's kept one (absent where ICU is not asked).
  OptionalString tableOrIcuName(const std::string& language) const;
  // ICU's answer for `code` of the kind given ('L' language, 'R' region),
  // from the memo or else from `answer()`, then kept. Null when ICU names
  // nothing in this engine or `answer()` gives nothing to keep.
  template <typename Answer>
  std::shared_ptr<const RememberedName> remembered(char kind, std::string_view code, Answer&& answer) const;
  // Null when ICU is not asked for the identifier.
  std::shared_ptr<const RememberedName> icuLanguageName(const std::string& language) const;
  OptionalString computedIcuLanguageName(const std::string& language) const;
  const ULocaleDisplayNames* names() const;
  const ULocaleDisplayNames* substitutingNames() const;

  NamesKey key_;
  std::string icuIdentifier_;  // empty: ICU names nothing
  std::string memoPrefix_;     // what the memo's queries of this engine begin with
  icu::Locale locale_;
  bool hasOwnNames_ = false;
  // ICU's names, opened at the first name that is not in the memo; in the
  // Picker style, also the names with codes for unnamed subtags, opened at
  // the first name that needs them.
  mutable std::once_flag namesOpened_;
  mutable std::unique_ptr<Handle> names_;
  mutable std::once_flag substitutingOpened_;
  mutable std::unique_ptr<Handle> substituting_;
};

using NamesEngineHandle = std::shared_ptr<const NamesEngine>;

// Whether a table or ICU's data may name a normalized language in itself: the
// tables have a row for it, or ICU has names in its language. False means
// that ownLanguageName is absent in that language's own engine.
bool mayHaveOwnName(std::string_view normalizedLanguage);

// The engine for `key`, one of the last kKeptNamesEngines made. Never null.
NamesEngineHandle namesEngine(const NamesKey& key);

// The Standard engine for a display language as the caller wrote it,
// resolved as resolvedDisplayLanguage does. Each thread finds its last few
// engines again by the text alone when that text is a supported identifier,
// which resolves to itself without asking the platform. Never null.
NamesEngineHandle standardNamesEngine(StringArg displayLanguage, UDisplayContext capitalization,
                                      UDisplayContext length, bool marigold);

// How many engines are kept.
inline constexpr size_t kKeptNamesEngines = 16;

// ---- ICU's answers, kept ---------------------------------------------------
//
// What ICU names is a function of the code and the engine's key over data
// that never changes in a process, so the engines keep ICU's answers in one
// memo: a repeated name is one lookup. Only ICU's answers are kept; the
// tables' names depend on the platform's matcher, which is asked on every
// call.

// A kept answer and the bytes of its query, for the memo's weight. A
// language's answer also says which tables have a row for the code, so that
// a code without one asks no table.
struct RememberedName {
  OptionalString name;
  size_t queryBytes = 0;
  bool generalRow = false;
  bool marigoldRow = false;
};

// The bytes an answer holds in the memo: its query (kept twice, in the
// order and the index), its name, and the memo's own structures.
struct RememberedNameWeight {
  size_t operator()(const RememberedName& remembered) const noexcept;
};

using NameMemo = platform::FindOrBuildCache<std::string, RememberedName, platform::StringHash,
                                            platform::StringEqual, RememberedNameWeight>;

// The bytes the memo keeps at most; the least recently used answers go first.
inline constexpr size_t kNameMemoBytes = 512 * 1024;

// The one memo of every engine.
NameMemo& nameMemo();

// The display language D of a name query, normalized: the argument, or the
// host application's first localization when the argument is empty or
// absent. Absent when neither gives one.
OptionalString resolvedDisplayLanguage(StringArg displayLanguage);

// The UTF-8 form of `length` UTF-16 code units; unpaired surrogates become
// U+FFFD.
std::string utf8FromUtf16(const UChar* units, int32_t length);

}  // namespace tongwell::internal

#endif  // TONGWELL_NAMES_NAMESENGINE_H_
