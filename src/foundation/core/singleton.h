#pragma once

#include <utility>

namespace Norvet::Common {
template <class T>
class SingletonBase;
}  // namespace Norvet::Common

// A plain object of which there is one for the whole run, made on first use.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    static T instance;
    return &instance;
  }

 private:
  // Only the type itself, or the settable variant, derives from it.
  Singleton() = default;
  friend T;
  friend class Norvet::Common::SingletonBase<T>;
};

namespace Norvet::Common {

// A Singleton that can be replaced.
template <class T>
class SingletonBase : public Singleton<T> {
 public:
  static void SetInstance(T instance) { *Singleton<T>::Instance() = std::move(instance); }

 private:
  SingletonBase() = default;
  friend T;
};

}  // namespace Norvet::Common
