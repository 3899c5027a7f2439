#pragma once

#include <utility>

// A plain object of which there is one for the whole run, made on first use.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    static T instance;
    return &instance;
  }
};

namespace Norvet::Common {

// A Singleton that can be replaced.
template <class T>
class SingletonBase : public Singleton<T> {
 public:
  static void SetInstance(T instance) { *Singleton<T>::Instance() = std::move(instance); }
};

}  // namespace Norvet::Common
