#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/records/json/field_kinds.h"

// Field tables. Only the .cpp that lists a record's fields includes this, so each table is compiled once.

// At global scope: VEXA_RECORD(Response::Notice, notice_id, title, published)
#define VEXA_RECORD(Type, ...) VEXA_DERIVED_RECORD(Type, void, __VA_ARGS__)

// The same for a record that adds its fields, 52 at most, to those of `Base`.
#define VEXA_DERIVED_RECORD(Type, Base, ...)                            \
  namespace records {                                                   \
  BOOST_DESCRIBE_STRUCT(Described<::Type>, (), (__VA_ARGS__))           \
  [[maybe_unused]] const RecordType& TypeOf(Tag<::Type>) {              \
    static const RecordType type = DescribeRecord<::Type, Base>(#Type); \
    return type;                                                        \
  }                                                                     \
  }

namespace records {

// How one type of field is read and written, behind plain pointers.
struct FieldKind {
  void (*read)(const Value& value, Reading reading, void* field);
  void (*write)(Writer& writer, std::string_view key, const void* field);
};

struct Field {
  std::string_view name;
  void* (*locate)(void* record);
  const FieldKind* kind;
};

// A record's fields by their JSON keys, inherited and static ones included.
class RecordType {
 public:
  // A field of the base is hidden by an own field of the same name.
  RecordType(std::string_view name, const std::vector<Field>& ownFields, const RecordType* base,
             void* (*toBase)(void*));

  void Read(const Value& object, Reading reading, void* record) const;
  void Write(Writer& writer, const void* record) const;

 private:
  struct Entry {
    Field field;
    int basesUp;  // How many steps toward the base lead to the record that declares it.
  };

  void* Locate(const Entry& entry, void* record) const;

  std::string name_;
  const RecordType* base_;
  void* (*toBase_)(void*);
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, std::size_t> indexOf_;
};

// Lets the fields of a record of any namespace be described from this one.
template <class T>
struct Described : T {};

template <class T>
inline constexpr FieldKind kKindOf = {
    [](const Value& value, Reading reading, void* field) { Read(value, reading, *static_cast<T*>(field)); },
    [](Writer& writer, std::string_view key, const void* field) {
      if (IsLeftOut(*static_cast<const T*>(field))) return;
      writer.NextMember(key);
      Write(writer, *static_cast<const T*>(field));
    }};

template <class T, auto kPointer>
void* LocateField([[maybe_unused]] void* record) {
  if constexpr (std::is_member_pointer_v<decltype(kPointer)>) {
    return &(static_cast<T*>(record)->*kPointer);
  } else {
    return kPointer;
  }
}

template <class Owner, class T>
constexpr const FieldKind* KindOf(T Owner::*) {
  return &kKindOf<T>;
}
template <class T>
constexpr const FieldKind* KindOf(T*) {
  return &kKindOf<T>;
}

template <class T, template <class...> class List, class... Member>
std::vector<Field> FieldsOf(List<Member...>) {
  return {Field{Member::name, &LocateField<T, Member::pointer>, KindOf(Member::pointer)}...};
}

template <class T, class Base>
RecordType DescribeRecord(std::string_view name) {
  namespace describe = boost::describe;
  const auto fields =
      FieldsOf<T>(describe::describe_members<Described<T>, describe::mod_public | describe::mod_any_member>());
  if constexpr (std::is_void_v<Base>) {
    return {name, fields, nullptr, nullptr};
  } else {
    const auto toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
    return {name, fields, &TypeOf(Tag<Base>()), toBase};
  }
}

}  // namespace records
