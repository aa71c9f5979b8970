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

namespace {
struct Placement {
  Vec2 position;
  Vec2 scale;
};
// Position and scale in one walk up the parents; asking for each on its own would walk the chain
// again at every level.
Placement Place(const GameObject& o) {
  const RectTransform& t = o.transform;
  if (o.parent() == nullptr) return {t.localPosition, {t.localScale.x, t.localScale.y}};
  const Placement p = Place(*o.parent());
  return {{p.position.x + p.scale.x * t.localPosition.x, p.position.y + p.scale.y * t.localPosition.y},
          {p.scale.x * t.localScale.x, p.scale.y * t.localScale.y}};
}
}  // namespace

Vec2 GameObject::WorldScale() const { return Place(*this).scale; }

Vec2 GameObject::WorldPosition() const { return Place(*this).position; }

Rect GameObject::WorldRect() const {
  const auto [pos, s] = Place(*this);
  const float w = transform.size.x * s.x;
  const float h = transform.size.y * s.y;
  return {pos.x - transform.pivot.x * w, pos.y - transform.pivot.y * h, w, h};
}

}  // namespace eng
