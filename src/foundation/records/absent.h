#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// The kinds of field that a message can leave out. Each tests false while it is absent, and using it then throws.

namespace records {

[[noreturn]] void ThrowAbsent(const std::type_info& type);
[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

}  // namespace records

// A record, or none. Copies refer to the same record, so a change made through one is seen through all.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(T record) : record_(std::make_shared<T>(std::move(record))) {}
  template <std::derived_from<T> Derived>
  Shared(const Shared<Derived>& derived) : record_(derived.record_) {}

  static Shared New() { return Shared(T{}); }

  explicit operator bool() const { return record_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!record_) records::ThrowAbsent(typeid(T));
    return *record_;
  }

  // True for the very same record.
  bool operator==(const Shared&) const = default;

 private:
  template <class>
  friend class Shared;
  std::shared_ptr<T> record_;
};

// An array, or none, which is not the same as an empty one. It is copied like a vector.
template <class T>
class Array {
 public:
  using value_type = T;

  Array() = default;
  Array(std::nullptr_t) {}
  Array(std::vector<T> items) : items_(std::move(items)) {}
  Array(std::initializer_list<T> items) : items_(std::vector<T>(items)) {}

  static Array Empty() { return std::vector<T>(); }

  // These three never throw.
  explicit operator bool() const { return items_.has_value(); }
  bool HasItems() const { return items_ && !items_->empty(); }
  const std::vector<T>& OrEmpty() const {
    static const std::vector<T> kNone;
    return items_ ? *items_ : kNone;
  }

  std::vector<T>& operator*() { return Require(), *items_; }
  const std::vector<T>& operator*() const { return Require(), *items_; }
  T& operator[](std::ptrdiff_t index) { return (**this)[Checked(index)]; }
  const T& operator[](std::ptrdiff_t index) const { return (**this)[Checked(index)]; }
  int Length() const { return static_cast<int>(size()); }
  std::size_t size() const { return (**this).size(); }
  auto begin() { return (**this).begin(); }
  auto end() { return (**this).end(); }
  auto begin() const { return (**this).begin(); }
  auto end() const { return (**this).end(); }

  // Adding to an absent array makes it present.
  void push_back(T item) { (items_ ? *items_ : items_.emplace()).push_back(std::move(item)); }

  bool operator==(const Array&) const = default;

 private:
  void Require() const {
    if (!items_) records::ThrowAbsent(typeid(T[]));
  }
  std::size_t Checked(std::ptrdiff_t index) const {
    if (index < 0 || index >= Length()) records::ThrowBadIndex(index, size());
    return static_cast<std::size_t>(index);
  }

  std::optional<std::vector<T>> items_;
};

// An array of records; an entry can be absent too.
template <class T>
using Records = Array<Shared<T>>;

// A text, or none, for the few fields where that differs from the empty text. All others are plain strings.
class OptionalText {
 public:
  OptionalText() = default;
  OptionalText(std::string text) : text_(std::move(text)), present_(true) {}
  OptionalText(const char* text) : OptionalText(std::string(text)) {}

  explicit operator bool() const { return present_; }
  const std::string& OrEmpty() const { return text_; }
  const std::string* operator->() const { return &**this; }
  const std::string& operator*() const {
    if (!present_) records::ThrowAbsent(typeid(OptionalText));
    return text_;
  }

  bool operator==(const OptionalText&) const = default;

 private:
  std::string text_;
  bool present_ = false;
};
