#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace eng {

Scene& Behaviour::scene() const { return owner_->scene(); }
Ports& Behaviour::ports() const { return owner_->scene().ports(); }
bool Behaviour::isActiveAndEnabled() const { return enabled && !destroyed_ && owner_->activeInHierarchy(); }

GameObject::GameObject(Scene& scene, GameObject* parent, std::string name)
    : scene_(&scene), parent_(parent), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active && activeInHierarchy()) scene_->NotifyActivated(*this);
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

GameObject& GameObject::CreateChild(std::string name) {
  children_.push_back(std::unique_ptr<GameObject>(new GameObject(*scene_, this, std::move(name))));
  return *children_.back();
}

void GameObject::SetParent(GameObject& newParent) {
  if (parent_ == nullptr || &newParent == this) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
}

GameObject* GameObject::Find(std::string_view name) {
  if (name_ == name) return this;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (GameObject* f = children_[i]->Find(name)) return f;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
  behaviour->owner_ = this;
  Behaviour& b = *behaviour;
  components_.push_back(std::move(behaviour));
  if (scene_->started() && activeInHierarchy()) {
    b.awoken_ = true;
    b.Awake();
  }
}

void GameObject::DestroyComponent(Behaviour& behaviour) {
  if (behaviour.destroyed_) return;
  behaviour.destroyed_ = true;
  if (behaviour.awoken_) behaviour.OnDestroy();
  scene_->ScheduleComponentCleanup(*this);
}

void GameObject::Destroy(float delaySeconds) { scene_->ScheduleDestroy(*this, scene_->time() + delaySeconds); }

void GameObject::CollectGarbage() {
  std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
}

Vec2 GameObject::WorldScale() const {
  if (parent_ == nullptr) return {transform.localScale.x, transform.localScale.y};
  const Vec2 p = parent_->WorldScale();
  return {p.x * transform.localScale.x, p.y * transform.localScale.y};
}

Vec2 GameObject::WorldPosition() const {
  if (parent_ == nullptr) return transform.localPosition;
  const Vec2 p = parent_->WorldPosition();
  const Vec2 s = parent_->WorldScale();
  return {p.x + s.x * transform.localPosition.x, p.y + s.y * transform.localPosition.y};
}

Rect GameObject::WorldRect() const {
  const Vec2 pos = WorldPosition();
  const Vec2 s = WorldScale();
  const float w = transform.size.x * s.x;
  const float h = transform.size.y * s.y;
  return {pos.x - transform.pivot.x * w, pos.y - transform.pivot.y * h, w, h};
}

}  // namespace eng
