// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Carousel items: a language paired with a value of the caller's.
///
/// An item is a shared object. Carousels, their queues and ranked lists hold
/// the caller's own items and tell them apart by identity: two items made from
/// the same identifier and the same value are still two items. The library
/// reads only an item's language; its `data` is opaque except that duplicate
/// merging compares two values for equality and `description` shows the
/// value's text.
#ifndef TONGWELL_LQLANGUAGECAROUSELITEM_H_
#define TONGWELL_LQLANGUAGECAROUSELITEM_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tongwell/Locale.h"
#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

/// The caller's payload of an item: any value that can compare itself with
/// another and describe itself in text. Derive from it for values of your own,
/// or use the string and integer wrappers below.
class TONGWELL_API LQCarouselItemData {
 public:
  virtual ~LQCarouselItemData();

  /// Whether `other` is an equal value; false for values of another kind.
  virtual bool isEqual(const LQCarouselItemData& other) const = 0;

  /// The value's text form, as `LQLanguageCarouselItem::description` shows it.
  virtual std::string description() const = 0;

  /// A shared string value.
  static std::shared_ptr<const LQCarouselItemData> fromString(std::string value);

  /// A shared integer value.
  static std::shared_ptr<const LQCarouselItemData> fromInteger(int64_t value);
};

/// An item's data: shared, and absent when null.
using LQCarouselData = std::shared_ptr<const LQCarouselItemData>;

/// A string value; equal only to a string value with the same bytes. Its text
/// form is the string itself.
class TONGWELL_API LQCarouselStringData final : public LQCarouselItemData {
 public:
  /// Wraps `value`.
  explicit LQCarouselStringData(std::string value) : value_(std::move(value)) {}
  /// The wrapped string.
  const std::string& value() const { return value_; }
  bool isEqual(const LQCarouselItemData& other) const override;
  std::string description() const override;

 private:
  std::string value_;
};

/// An integer value; equal only to an integer value with the same number. Its
/// text form is the number in decimal.
class TONGWELL_API LQCarouselIntegerData final : public LQCarouselItemData {
 public:
  /// Wraps `value`.
  explicit LQCarouselIntegerData(int64_t value) : value_(value) {}
  /// The wrapped integer.
  int64_t value() const { return value_; }
  bool isEqual(const LQCarouselItemData& other) const override;
  std::string description() const override;

 private:
  int64_t value_;
};

/// An item of a carousel: a language identifier and optional shared data.
class TONGWELL_API LQLanguageCarouselItem {
 public:
  /// A new item for the locale's hyphen-form language identifier.
  static std::shared_ptr<LQLanguageCarouselItem> initWithLocale(const Locale& locale,
                                                                LQCarouselData data = nullptr);

  /// A new item; the identifier is stored as given, without normalization or
  /// check.
  static std::shared_ptr<LQLanguageCarouselItem> initWithLanguageIdentifier(
      std::string_view languageIdentifier, LQCarouselData data = nullptr);

  /// Items are told apart by identity; copying one would make a different item.
  LQLanguageCarouselItem(const LQLanguageCarouselItem&) = delete;
  LQLanguageCarouselItem& operator=(const LQLanguageCarouselItem&) = delete;

  /// "<LQLanguageCarouselItem: 0x...>, language = zh-Hant-TW, data = ..." with
  /// the text form of the data, or "(null)" when it is absent.
  std::string description() const;

  /// A new Locale made from the current identifier on every call.
  Locale locale() const;

  /// The language identifier, as given.
  const LanguageIdentifier& languageIdentifier() const { return languageIdentifier_; }
  /// Replaces the language identifier, stored as given.
  void setLanguageIdentifier(std::string_view languageIdentifier);

  /// The shared data, null when absent.
  const LQCarouselData& data() const { return data_; }
  /// Replaces the data; null makes it absent.
  void setData(LQCarouselData data);

 private:
  LQLanguageCarouselItem() = default;

  LanguageIdentifier languageIdentifier_;
  LQCarouselData data_;
};

}  // namespace tongwell

#endif  // TONGWELL_LQLANGUAGECAROUSELITEM_H_
