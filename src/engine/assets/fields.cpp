/*
 * Turns the JSON of a pack into engine values, and throws a Failure with a quote of the value when
 * its kind is wrong or its name finds nothing. ParsePackJson bounds nesting and key counts while
 * it parses. A Fields then points at one value in that tree; Find, Items and Members step to inner
 * values through Within, which hands on the same pack and object. Reading ends in the To overload
 * for the target's type. A Fields owns none of what it points at, so the JSON, the pack and the
 * object must outlive it.
 */
#include "engine/assets/fields.h"

#include <algorithm>
#include <array>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/pack.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;
constexpr std::size_t kMostMembers = 8192;  // Keys are searched one by one.
// Less than 2^24, so whole numbers up to it survive the trip through float that To(int) makes.
constexpr double kLargestNumber = 1e7;
constexpr std::size_t kLongestQuote = 60;

// The innermost PictureNames alive on this thread, or null. They are chained through outer_, so
// they must be destroyed in the reverse order of their making.
thread_local PictureNames* noting = nullptr;

}  // namespace

PictureNames::PictureNames() : outer_(std::exchange(noting, this)) {}

PictureNames::~PictureNames() { noting = outer_; }

void PictureNames::Note(const std::string& name) {
  if (std::ranges::find(names_, name) == names_.end()) names_.push_back(name);
}

std::shared_ptr<const Json> ParsePackJson(std::string_view text) {
  // Keys counted so far in the open object at each depth. The parser reports an object's start at
  // the depth around it and its keys one deeper, hence the depth + 1 below. A start at depth 64
  // resets slot 65, the last of the 66.
  std::array<std::size_t, kDeepestNesting + 2> members{};
  const auto watch = [&members](int depth, Json::parse_event_t event, Json&) {
    if (depth > kDeepestNesting) throw Failure("JSON is nested too deep");
    if (event == Json::parse_event_t::object_start) members[depth + 1] = 0;
    if (event == Json::parse_event_t::key && ++members[depth] > kMostMembers) throw Failure("JSON has too many keys");
    return true;
  };
  return std::make_shared<const Json>(Json::parse(text, watch));
}

std::optional<Fields> Fields::Find(std::string_view key) const {
  if (!json_->is_object()) Reject("an object");
  // Struck off before the search, so a key whose value is null still counts as asked for.
  if (unasked_) std::erase(*unasked_, key);
  for (const auto& [name, value] : json_->get_ref<const Json::object_t&>()) {
    // A null is passed over like an absent key, so the caller's default stays.
    if (name == key && !value.is_null()) return Within(value);
  }
  return std::nullopt;
}

std::vector<Fields> Fields::Items(std::string_view key) const {
  const auto field = Find(key);
  return field ? field->Items() : std::vector<Fields>();
}

std::vector<std::pair<std::string, Fields>> Fields::Members(std::string_view key) const {
  std::vector<std::pair<std::string, Fields>> members;
  const auto field = Find(key);
  if (!field) return members;
  if (!field->json_->is_object()) field->Reject("an object");
  for (const auto& [name, value] : field->json_->get_ref<const Json::object_t&>()) {
    // Null members are handed on here, though Find would pass over them.
    members.emplace_back(name, Within(value));
  }
  return members;
}

std::vector<std::string> Fields::KeysIgnoredBy(const std::function<void(const Fields&)>& read) const {
  std::vector<std::string> keys;
  for (const auto& member : json_->items()) keys.push_back(member.key());
  Fields watched = *this;
  // Within does not hand this pointer on, so keys read from nested objects strike nothing off this
  // list. As `keys` is local, `read` must not keep the Fields it is given.
  watched.unasked_ = &keys;
  read(watched);
  return keys;
}

bool Fields::IsList() const { return json_->is_array(); }

std::vector<Fields> Fields::Items() const {
  if (!IsList()) Reject("a list");
  std::vector<Fields> items;
  items.reserve(json_->size());
  for (const Json& item : *json_) items.push_back(Within(item));
  return items;
}

void Fields::Reject(std::string_view expected) const {
  // Escaped to ASCII, the text can be cut at any byte without splitting a character.
  const std::string found = json_->dump(-1, ' ', true).substr(0, kLongestQuote);
  throw Failure(fmt::format("{}expected {}, found {}", object_ ? object_->name + ": " : "", expected, found));
}

void Fields::To(bool& target) const {
  if (!json_->is_boolean()) Reject("true or false");
  target = json_->get<bool>();
}

// Fractions are dropped towards zero: 2.9 gives 2 and -2.9 gives -2. The limit in To(float) keeps
// the cast within the range of an int.
void Fields::To(int& target) const { target = static_cast<int>(As<float>()); }

void Fields::To(float& target) const {
  if (!json_->is_number() || std::abs(json_->get<double>()) > kLargestNumber) Reject("a number");
  target = json_->get<float>();
}

void Fields::To(std::string& target) const {
  if (!json_->is_string()) Reject("a text");
  target = json_->get<std::string>();
}

// One number stands for both.
void Fields::To(Vec2& target) const {
  if (IsList() && json_->size() != 2) Reject("[x, y]");
  target = IsList() ? Vec2(Within((*json_)[0]).As<float>(), Within((*json_)[1]).As<float>()) : Vec2(As<float>());
}

// One number stands for all three; two leave z as it is.
void Fields::To(Vec3& target) const {
  if (!IsList()) {
    target = Vec3(As<float>());
    return;
  }
  if (json_->size() != 2 && json_->size() != 3) Reject("[x, y] or [x, y, z]");
  for (int axis = 0; axis < std::ssize(*json_); ++axis) Within((*json_)[axis]).To(target[axis]);
}

void Fields::To(Color& target) const {
  constexpr std::size_t kOpaqueLength = std::string_view("#rrggbb").size();
  const auto text = As<std::string>();
  // Without an alpha the colour is opaque: "#ff8000" becomes "#ff8000ff", which splits below into
  // 0xff8000 and an alpha of 255 / 255 = 1.
  const std::string full = text.size() == kOpaqueLength ? text + "ff" : text;
  if (full.size() != kOpaqueLength + 2 || full[0] != '#') Reject("#rrggbb or #rrggbbaa");
  unsigned rgba = 0;
  const char* end = full.data() + full.size();
  // Parsing must reach the end, so a stray letter such as the g in "#12345g" is rejected and not
  // cut off.
  if (std::from_chars(full.data() + 1, end, rgba, 16).ptr != end) Reject("#rrggbb or #rrggbbaa");
  target = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 0xff);
}

void Fields::To(Sprite& target) const {
  const auto name = As<std::string>();
  if (noting) noting->Note(name);
  // The pack's own picture hides a built-in one of the same name.
  target = pack_ ? pack_->FindSprite(name) : Sprite();
  if (!target) target = Resources::FindSprite(name);
  if (!target) Reject("the name of a picture");
}

void Fields::To(std::shared_ptr<const AudioClip>& target) const {
  const auto name = As<std::string>();
  target = pack_ ? pack_->FindClip(name) : nullptr;
  if (!target) target = Resources::FindClip(name);
  if (!target) Reject("the name of a clip");
}

void Fields::To(std::shared_ptr<const Animation>& target) const {
  if (!pack_) Reject("no animation here");
  // The pack caches by the address of this JSON value, so repeated reads of the same value share
  // one animation.
  target = pack_->AnimationOf(*json_);
}

void Fields::To(Ref<SceneObject>& target) const {
  target = object_;
  for (const auto& step : Split(As<std::string>(), "/")) {
    // Empty steps are skipped, which makes "" the object itself. "../Icon" goes to the parent,
    // then to its child Icon. Once a step finds nothing the rest are passed over, and the check
    // below rejects the path.
    if (target && !step.empty()) target = step == ".." ? target->Parent() : target->FindChild(step);
  }
  // The parentless object above a template's root is the workbench.
  if (!target || !target->Parent()) Reject("the path of an object");
}

int Fields::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Reject("one of " + Join(names, ", "));
  // The position becomes the enum's value, counted from 0: among "left" and "right", "right" gives
  // 1.
  return static_cast<int>(found - names.begin());
}

}  // namespace engine
