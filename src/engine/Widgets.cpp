#include "engine/Widgets.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/Scene.h"

namespace eng {

void Image::SetNativeSize() {
  if (sprite != nullptr) gameObject().transform.size = sprite->nativeSize;
}

namespace {
// Matches "<size=N>" at position i; on success sets the size and the tag length.
bool MatchSizeOpen(const std::string& s, std::size_t i, int& size, std::size_t& len) {
  static constexpr std::string_view kOpen = "<size=";
  if (s.compare(i, kOpen.size(), kOpen) != 0) return false;
  std::size_t j = i + kOpen.size();
  int value = 0;
  std::size_t digits = 0;
  while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && digits < 6) {
    value = value * 10 + (s[j] - '0');
    ++j;
    ++digits;
  }
  if (digits == 0 || j >= s.size() || s[j] != '>') return false;
  size = value;
  len = j + 1 - i;
  return true;
}
constexpr std::string_view kClose = "</size>";
}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, int baseSize) {
  std::vector<TextRun> runs;
  std::vector<int> stack{baseSize};
  std::string current;
  auto flush = [&] {
    if (!current.empty()) runs.push_back({std::move(current), stack.back()});
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    int size;
    std::size_t len;
    if (text[i] == '<' && MatchSizeOpen(text, i, size, len)) {
      flush();
      stack.push_back(size);
      i += len;
    } else if (text[i] == '<' && stack.size() > 1 && text.compare(i, kClose.size(), kClose) == 0) {
      flush();
      stack.pop_back();
      i += kClose.size();
    } else {
      current.push_back(text[i]);
      ++i;
    }
  }
  flush();
  return runs;
}

std::string StripRichText(const std::string& text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text, 0)) out += r.text;
  return out;
}

std::size_t Utf8Length(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool InputField::Insert(const std::string& utf8) {
  if (utf8.empty()) return true;
  if (allSelected_) {
    text.clear();
    allSelected_ = false;
  }
  bool refused = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    len = std::min(len, utf8.size() - i);
    std::string cp = utf8.substr(i, len);
    i += len;
    if (digitsOnly && !(cp.size() == 1 && std::isdigit(static_cast<unsigned char>(cp[0])))) {
      refused = true;
      continue;
    }
    if (characterLimit > 0 && Utf8Length(text) >= static_cast<std::size_t>(characterLimit)) {
      refused = true;
      continue;
    }
    text += cp;
  }
  return !refused;
}

void InputField::Backspace() {
  if (allSelected_) {
    text.clear();
    allSelected_ = false;
  }
  if (text.empty()) return;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

void InputField::EndEdit() {
  focused_ = false;
  allSelected_ = false;
  composition.clear();
  if (onEndEdit) onEndEdit(text);
}

void ScrollRect::ScrollBy(float canvasUnits) {
  if (content == nullptr) return;
  const float viewport = gameObject().transform.size.y;
  const float scrollable = std::max(0.0f, content->transform.size.y - viewport);
  if (scrollable <= 0) {
    verticalNormalizedPosition = 1.0f;
  } else {
    verticalNormalizedPosition = std::clamp(verticalNormalizedPosition + canvasUnits / scrollable, 0.0f, 1.0f);
  }
  Apply();
}

void ScrollRect::Apply() {
  if (content == nullptr) return;
  const RectTransform& vt = gameObject().transform;
  const float scrollable = std::max(0.0f, content->transform.size.y - vt.size.y);
  verticalNormalizedPosition = std::clamp(verticalNormalizedPosition, 0.0f, 1.0f);
  // Content hangs from the viewport's top edge and moves up as the position goes to 0.
  content->transform.pivot = {0.5f, 1.0f};
  content->transform.localPosition = {0.0f, (1.0f - vt.pivot.y) * vt.size.y + (1.0f - verticalNormalizedPosition) * scrollable};
}

void ScrollRect::Update(float) { Apply(); }

std::size_t PictureHash(Scene& scene) {
  std::size_t h = static_cast<std::size_t>(1469598103934665603ull);  // truncated where size_t has 32 bits
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  const auto mixFloat = [&mix](float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  };
  const auto mixColor = [&mixFloat](const Color& c) {
    mixFloat(c.r);
    mixFloat(c.g);
    mixFloat(c.b);
    mixFloat(c.a);
  };
  scene.Visit([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    mix(reinterpret_cast<std::uintptr_t>(&o));
    const RectTransform& t = o.transform;
    for (float f : {t.localPosition.x, t.localPosition.y, t.size.x, t.size.y, t.localScale.x, t.localScale.y}) mixFloat(f);
    if (const auto* g = o.GetComponent<CanvasGroup>()) mixFloat(g->alpha);
    if (const auto* i = o.GetComponent<Image>(); i != nullptr && i->enabled) {
      mix(reinterpret_cast<std::uintptr_t>(i->sprite));
      mixColor(i->color);
    }
    if (const auto* x = o.GetComponent<Text>(); x != nullptr && x->enabled) {
      mix(std::hash<std::string>{}(x->text));
      mix(static_cast<std::size_t>(x->fontSize));
      mixColor(x->color);
    }
    if (const auto* g = o.GetComponent<Gradient>()) {
      mixColor(g->top);
      mixColor(g->bottom);
      mixFloat(g->offset);
    }
    if (const auto* f = o.GetComponent<InputField>()) {
      mix(std::hash<std::string>{}(f->text + '\x1f' + f->composition));
      mix(f->focused() ? 1 : 0);
      mix(f->allSelected() ? 1 : 0);
    }
    if (const auto* s = o.GetComponent<ScrollRect>()) mixFloat(s->verticalNormalizedPosition);
  });
  return h;
}

}  // namespace eng
