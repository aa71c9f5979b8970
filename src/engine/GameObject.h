#pragma once
// Scene objects: a name, an active flag, a parent, children, a rect transform and behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Scene;
class GameObject;
struct Ports;

// Position of the pivot relative to the parent's pivot (scaled by the parent), y up.
struct RectTransform {
  Vec2 localPosition;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Vec3 localScale{1, 1, 1};
};

class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  // Creation step: runs once, when the owner is first active in the scene.
  virtual void Awake() {}
  // First-frame step: before the first Update.
  virtual void Start() {}
  virtual void Update(float /*deltaSeconds*/) {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  // True while this behaviour changes what is on screen from frame to frame on its own (a running
  // stopwatch, a counter counting up): the window keeps drawing at its full rate meanwhile.
  virtual bool Animating() const { return false; }

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  Ports& ports() const;
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  bool enabled = true;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetActive(bool active);
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;

  GameObject* parent() const { return parent_; }
  std::vector<GameObject*> children() const;
  std::size_t childCount() const { return children_.size(); }
  GameObject& CreateChild(std::string name);
  // Moves this object under another parent (kept last among its children).
  void SetParent(GameObject& newParent);

  // Depth-first search of the subtree (this object included) by name.
  GameObject* Find(std::string_view name);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Removes one behaviour (it gets OnDestroy now and is freed at the end of the frame).
  void DestroyComponent(Behaviour& behaviour);
  // Destroys this object and its subtree after `delaySeconds` of scene time (0: end of this frame).
  void Destroy(float delaySeconds = 0.0f);
  bool destroyed() const { return destroyed_; }
  // Tweens and sequences tied to an object stop when this token expires.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  Scene& scene() const { return *scene_; }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  RectTransform transform;

  // World-space values (canvas units), following the parent chain.
  Vec2 WorldPosition() const;
  Vec2 WorldScale() const;
  Rect WorldRect() const;

 private:
  friend class Scene;
  GameObject(Scene& scene, GameObject* parent, std::string name);
  void Attach(std::unique_ptr<Behaviour> behaviour);
  void CollectGarbage();

  Scene* scene_;
  GameObject* parent_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

template <class T>
T* Behaviour::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace eng
