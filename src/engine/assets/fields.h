#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/json.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AudioClip;
class Pack;
struct Animation;

// A piece of a pack's JSON, read with care: a value of the wrong kind, or one that names nothing, throws.
class Fields {
 public:
  explicit Fields(const Json& json) : json_(&json) {}
  // The same, able to name the pack's pictures and clips, and the objects around `object`.
  Fields For(Pack& pack, SceneObject& object) const { return {*json_, &pack, &object}; }

  // Leaves `target` alone when the key is absent. It may be a bool, int, float, string, Vec2, Vec3, Color, Sprite or
  // clip; a Ref to an object or a component, given as a path from this object ("" itself, ".." its parent); or an
  // optional or vector of one of these.
  template <class T>
  void Read(std::string_view key, T& target) const {
    if (const auto field = Find(key)) field->To(target);
  }
  template <class T>
  T Get(std::string_view key, T otherwise = {}) const {
    Read(key, otherwise);
    return otherwise;
  }
  // For an enum, given the names of its values in their order.
  template <class Enum>
  void Read(std::string_view key, Enum& target, std::initializer_list<std::string_view> names) const {
    if (const auto field = Find(key)) target = static_cast<Enum>(field->IndexIn(names));
  }

  std::optional<Fields> Find(std::string_view key) const;
  // Of the list or the object under that key; none when it is absent.
  std::vector<Fields> Items(std::string_view key) const;
  std::vector<std::pair<std::string, Fields>> Members(std::string_view key) const;

  // The keys that `read` does not ask for.
  std::vector<std::string> KeysIgnoredBy(const std::function<void(const Fields&)>& read) const;

  // The value itself.
  bool IsList() const;
  std::vector<Fields> Items() const;
  template <class T>
  T As() const {
    T value{};
    To(value);
    return value;
  }
  [[noreturn]] void Reject(std::string_view expected) const;

 private:
  Fields(const Json& json, Pack* pack, SceneObject* object) : json_(&json), pack_(pack), object_(object) {}

  void To(bool& target) const;
  void To(int& target) const;
  void To(float& target) const;
  void To(std::string& target) const;
  void To(Vec2& target) const;
  void To(Vec3& target) const;
  void To(Color& target) const;
  void To(Sprite& target) const;
  void To(std::shared_ptr<const AudioClip>& target) const;
  void To(std::shared_ptr<const Animation>& target) const;
  void To(Ref<SceneObject>& target) const;
  template <class T>
  void To(Ref<T>& target) const {
    target = As<Ref<SceneObject>>()->template Get<T>();
    if (!target) Reject("an object with the right component");
  }
  template <class T>
  void To(std::optional<T>& target) const {
    target = As<T>();
  }
  template <class T>
  void To(std::vector<T>& target) const {
    target.clear();
    for (const Fields& item : Items()) target.push_back(item.As<T>());
  }

  int IndexIn(std::initializer_list<std::string_view> names) const;
  Fields Within(const Json& json) const { return Fields(json, pack_, object_); }

  const Json* json_;
  Pack* pack_ = nullptr;
  SceneObject* object_ = nullptr;
  std::vector<std::string>* unasked_ = nullptr;
};

// While one lasts, the names of the pictures that fields give on its thread are noted in it, each once.
class PictureNames {
 public:
  PictureNames();
  ~PictureNames();
  PictureNames(const PictureNames&) = delete;
  PictureNames& operator=(const PictureNames&) = delete;

  const std::vector<std::string>& Names() const { return names_; }
  void Note(const std::string& name);

 private:
  PictureNames* outer_;
  std::vector<std::string> names_;
};

// Throws when the text is no JSON, or is nested absurdly deep.
std::shared_ptr<const Json> ParsePackJson(std::string_view text);

}  // namespace engine
