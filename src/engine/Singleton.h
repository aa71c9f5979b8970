#pragma once
// Single-instance services: one process-wide slot per service type.
//
// Instance() yields the slot's object; an empty slot is first filled by looking up the one active,
// live object of the type in the scene; when there is none it logs
// "<Type> をアタッチしているGameObjectはありません" and yields nothing. Each service calls
// CheckInstance() in its creation step: an empty slot takes this object; a slot holding another object
// makes this object remove its own service component (not its scene object). A destroyed object
// leaves an empty slot.
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {

std::string ShortTypeName(const char* mangled);
void LogMissingService(const std::string& typeName);

template <class T>
class SingletonService : public Behaviour {
 public:
  ~SingletonService() override { Release(); }

  static T* Instance() {
    if (slot_ != nullptr && slot_->destroyed()) slot_ = nullptr;
    if (slot_ == nullptr) {
      if (Scene* scene = Scene::Current()) slot_ = scene->FindObjectOfType<T>();
      if (slot_ == nullptr) {
        LogMissingService(ShortTypeName(typeid(T).name()));
        return nullptr;
      }
      holder_ = slot_;
    }
    return slot_;
  }

  // True when this object holds the slot after the call.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (slot_ != nullptr && slot_->destroyed()) slot_ = nullptr;
    if (slot_ == nullptr) {
      slot_ = self;
      holder_ = this;
      return true;
    }
    if (slot_ == self) return true;
    gameObject().DestroyComponent(*this);
    return false;
  }

  // Whether the slot currently holds a live object (no lookup, no log line).
  static bool HasInstance() { return slot_ != nullptr && !slot_->destroyed(); }

  void OnDestroy() override { Release(); }

 private:
  // Compares base addresses: during destruction the derived part is already gone.
  void Release() {
    if (holder_ == this) {
      slot_ = nullptr;
      holder_ = nullptr;
    }
  }
  static inline T* slot_ = nullptr;
  static inline const SingletonService* holder_ = nullptr;
};

}  // namespace eng
