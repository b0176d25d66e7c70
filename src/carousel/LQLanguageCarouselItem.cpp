// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "tongwell/LQLanguageCarouselItem.h"

#include <cstdio>

namespace tongwell {

// Builds carousel items, each pairing a language identifier with optional shared data, and defines
// the string and integer kinds of that data. Both item factories end in the same two setters.
// Equality between data values is what the merging of duplicate items relies on.
LQCarouselItemData::~LQCarouselItemData() = default;

std::shared_ptr<const LQCarouselItemData> LQCarouselItemData::fromString(std::string value) {
  return std::make_shared<const LQCarouselStringData>(std::move(value));
}

std::shared_ptr<const LQCarouselItemData> LQCarouselItemData::fromInteger(int64_t value) {
  return std::make_shared<const LQCarouselIntegerData>(value);
}

// The cast fails for another kind and gives nullptr, so the string "5" never equals the integer 5,
// although both describe themselves as 5.
bool LQCarouselStringData::isEqual(const LQCarouselItemData& other) const {
  const auto* string = dynamic_cast<const LQCarouselStringData*>(&other);
  return string != nullptr && string->value_ == value_;
}

std::string LQCarouselStringData::description() const { return value_; }

bool LQCarouselIntegerData::isEqual(const LQCarouselItemData& other) const {
  const auto* integer = dynamic_cast<const LQCarouselIntegerData*>(&other);
  return integer != nullptr && integer->value_ == value_;
}

std::string LQCarouselIntegerData::description() const { return std::to_string(value_); }

// Keeps just the locale's identifier; locale() builds a Locale from it again on each call.
std::shared_ptr<LQLanguageCarouselItem> LQLanguageCarouselItem::initWithLocale(const Locale& locale,
                                                                               LQCarouselData data) {
  return initWithLanguageIdentifier(locale.languageIdentifier(), std::move(data));
}

std::shared_ptr<LQLanguageCarouselItem> LQLanguageCarouselItem::initWithLanguageIdentifier(
    std::string_view languageIdentifier, LQCarouselData data) {
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<LQLanguageCarouselItem> item(new LQLanguageCarouselItem());
  item->setLanguageIdentifier(languageIdentifier);
  item->setData(std::move(data));
  return item;
}

std::string LQLanguageCarouselItem::description() const {
  // Room for "0x", two hex digits per pointer byte and the terminator: 2 + 16 + 1 = 19 with 8-byte
  // pointers.
  char address[2 + 2 * sizeof(void*) + 1];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
  std::string text = "<LQLanguageCarouselItem: ";
  text += address;
  text += ">, language = ";
  text += languageIdentifier_;
  text += ", data = ";
  // Data may be null, so it is tested before the virtual call.
  text += data_ ? data_->description() : "(null)";
  return text;
}

Locale LQLanguageCarouselItem::locale() const { return Locale::localeWithIdentifier(languageIdentifier_); }

// Does not notify a carousel holding the item: its queue keeps the old order until one of its
// setters rebuilds it.
void LQLanguageCarouselItem::setLanguageIdentifier(std::string_view languageIdentifier) {
  languageIdentifier_ = languageIdentifier;
}

void LQLanguageCarouselItem::setData(LQCarouselData data) { data_ = std::move(data); }

}  // namespace tongwell
