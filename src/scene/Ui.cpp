#include "scene/Ui.h"

#include "uikit/ButtonFeedback.h"

namespace rsd::ui {

namespace {

void Place(eng::GameObject& o, eng::Vec2 centre, eng::Vec2 size) {
  o.transform.localPosition = centre;
  o.transform.size = size;
  o.transform.pivot = {0.5f, 0.5f};
}

// Children of a container share the container's coordinates: a bottom-left pivot at the origin.
void Cover(eng::GameObject& o, eng::Vec2 size) {
  o.transform.localPosition = {0, 0};
  o.transform.size = size;
  o.transform.pivot = {0, 0};
}

}  // namespace

eng::GameObject& MakeScreenRoot(eng::Scene& scene, const std::string& name, int sortingOrder, bool background) {
  eng::GameObject& root = scene.CreateObject(name);
  Cover(root, {kWidth, kHeight});
  root.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
  root.AddComponent<eng::CanvasGroup>();
  if (background) {
    eng::Image& image = root.AddComponent<eng::Image>();
    image.color = palette::kBackground;
    // An opaque screen takes every press that reaches it, so nothing beneath it reacts.
    image.raycastTarget = true;
  }
  return root;
}

eng::GameObject& MakeGroup(eng::GameObject& parent, const std::string& name) {
  eng::GameObject& group = parent.CreateChild(name);
  Cover(group, parent.transform.size);
  return group;
}

eng::GameObject& MakeExpandableContent(eng::GameObject& root, const std::string& name, eng::GameObject*& scaled) {
  eng::GameObject& outer = root.CreateChild(name);
  Place(outer, {root.transform.size.x / 2, root.transform.size.y / 2}, root.transform.size);
  eng::GameObject& inner = outer.CreateChild(name + "Layout");
  inner.transform.localPosition = {-root.transform.size.x / 2, -root.transform.size.y / 2};
  inner.transform.size = root.transform.size;
  inner.transform.pivot = {0, 0};
  scaled = &outer;
  return inner;
}

eng::GameObject& MakeRect(eng::GameObject& parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                          eng::Color color, float cornerRadius, bool raycastTarget) {
  eng::GameObject& o = parent.CreateChild(name);
  Place(o, centre, size);
  eng::Image& image = o.AddComponent<eng::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  image.raycastTarget = raycastTarget;
  return o;
}

eng::Text& MakeText(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 centre,
                    eng::Vec2 size, int fontSize, eng::Color color, eng::TextAlign align, bool bold) {
  eng::GameObject& o = parent.CreateChild(name);
  Place(o, centre, size);
  eng::Text& t = o.AddComponent<eng::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = align;
  t.bold = bold;
  return t;
}

eng::Text& MakeText(eng::GameObject& parent, const std::string& name, tx::Id text, eng::Vec2 centre, eng::Vec2 size,
                    int fontSize, eng::Color color, eng::TextAlign align, bool bold) {
  eng::Text& t = MakeText(parent, name, std::string(), centre, size, fontSize, color, align, bold);
  t.Bind(tx::Live(text));
  return t;
}

namespace {

// The button's own rect is the hit area; the look is drawn by its children.
eng::Button& MakeButtonRoot(eng::GameObject& parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
  eng::GameObject& button = parent.CreateChild(name);
  Place(button, centre, size);
  eng::Image& hit = button.AddComponent<eng::Image>();
  hit.color = {0, 0, 0, 0};
  hit.raycastTarget = true;
  return button.AddComponent<eng::Button>();
}

}  // namespace

eng::GameObject& MakeGradientButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                                    eng::Vec2 centre, eng::Vec2 size, int fontSize) {
  eng::Button& b = MakeButtonRoot(parent, name, centre, size);
  eng::GameObject& button = b.gameObject();

  // Children of a centred object are placed relative to its centre.
  eng::GameObject& gradation = button.CreateChild("ButtonGradation");
  Place(gradation, {0, 0}, size);
  // The underlay peeks out below the face: a low step that flattens while pressed.
  eng::GameObject& down = gradation.CreateChild("GradationDown");
  Place(down, {0, -5}, size);
  eng::Image& under = down.AddComponent<eng::Image>();
  under.color = palette::kUnderUp;
  under.cornerRadius = 22;
  under.raycastTarget = false;
  eng::GameObject& up = gradation.CreateChild("GradationUp");
  Place(up, {0, 2}, {size.x, size.y - 4});
  eng::Image& face = up.AddComponent<eng::Image>();
  face.color = eng::Color::White();
  face.cornerRadius = 22;
  face.raycastTarget = false;
  eng::Gradient& g = up.AddComponent<eng::Gradient>();
  g.top = palette::kGradTopUp;
  g.bottom = palette::kGradBottomUp;
  g.offset = palette::kGradOffsetUp;

  MakeText(button, "Label", label, {0, 2}, {size.x - 24, size.y - 8}, fontSize, palette::kText,
           eng::TextAlign::MiddleCenter, true);

  UtilButtonEvent& feedback = button.AddComponent<UtilButtonEvent>();
  b.onPointerDown = [&feedback] { feedback.OnPointerDown(); };
  b.onPointerUp = [&feedback] { feedback.OnPointerUp(); };
  return button;
}

eng::GameObject& MakeGradientButton(eng::GameObject& parent, const std::string& name, tx::Id label, eng::Vec2 centre,
                                    eng::Vec2 size, int fontSize) {
  eng::GameObject& button = MakeGradientButton(parent, name, std::string(), centre, size, fontSize);
  if (eng::GameObject* caption = button.Find("Label")) caption->GetComponent<eng::Text>()->Bind(tx::Live(label));
  return button;
}

eng::GameObject& MakeAnswerButton(eng::GameObject& parent, const std::string& name,
                                  const std::string& captionObjectName, const std::string& captionTextName,
                                  eng::Vec2 centre, eng::Vec2 size) {
  eng::Button& b = MakeButtonRoot(parent, name, centre, size);
  eng::GameObject& button = b.gameObject();

  eng::GameObject& background = button.CreateChild("BackgroundImage");
  Place(background, {0, 0}, size);
  eng::Image& image = background.AddComponent<eng::Image>();
  image.color = palette::kAnswerUp;
  image.cornerRadius = 18;
  image.raycastTarget = false;

  eng::GameObject& caption = button.CreateChild(captionObjectName);
  Place(caption, {0, 0}, size);
  MakeText(caption, captionTextName, "", {0, 0}, {size.x - 20, size.y - 8}, type::kButton, palette::kAnswerText,
           eng::TextAlign::MiddleCenter, true);

  UtilAnswerButtonEvent& feedback = button.AddComponent<UtilAnswerButtonEvent>();
  eng::GameObject* self = &button;
  b.onPointerDown = [&feedback, self] { feedback.OnPointerDown(*self); };
  b.onPointerUp = [&feedback, self] { feedback.OnPointerUp(*self); };
  return button;
}

}  // namespace rsd::ui
